/*
 * Gives names to the numbers that mark records, member types and primitives in the stream. Their
 * values are the bytes themselves, so reordering or inserting an entry would make existing streams
 * unreadable.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/storage/Nrbf.h"

// The format's numbering, shared by its reader and writer.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

// Counted from 0, which makes String 6 and MessageEnd 11.
enum class Record : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    MessageEnd,
    Library,
    ShortNullRun,
    NullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray
};

// PrimitiveArray must stay last, because the reader refuses codes above it.
enum class MemberType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

// The value 4 is left out, so Decimal needs its explicit 5. The reader refuses Null and String as
// bare values.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
    Null,
    String
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// Nothing for texts and objects, which are records of their own.
inline std::optional<Primitive> PrimitiveOf(const Member::Value& value) {
    // The reader relies on this when a stream omits its types: a wrong answer would make it take
    // the wrong number of bytes.
    if (std::holds_alternative<bool>(value)) return Primitive::Boolean;
    if (std::holds_alternative<std::int32_t>(value)) return Primitive::Int32;
    if (std::holds_alternative<std::int64_t>(value)) return Primitive::Int64;
    if (std::holds_alternative<float>(value)) return Primitive::Single;
    return std::nullopt;
}

}  // namespace Nrbf
