#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Trees of class records, as streams in the published MS-NRBF format.
namespace Nrbf {

class FormatError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Member;

struct Object {
    std::string className;
    std::string library;
    std::vector<Member> members;
    /// Written in place, as enums are, rather than referred to.
    bool isValueType = false;
};

struct Member {
    using Value = std::variant<bool, std::int32_t, std::int64_t, float, std::string, Object>;

    std::string name;
    /// Gives the member's type even when it is null.
    Value value;
    /// Only texts and objects can be written as null.
    bool isNull = false;
    /// Set by `Read`: the stream holds this member as another type, so it comes back null.
    bool isMistyped = false;
};

std::string Write(const Object& root);

/// Fills a copy of `shape` from the stream, by member name; nothing when the stream's root is null. Members that the
/// stream lacks or holds as another type come back null, and whatever else it holds is skipped, never built. Bytes
/// after its end are ignored. Work and memory are bounded by the stream's size. Throws `FormatError` when it is
/// damaged or its root is of another class than `shape`.
std::optional<Object> Read(std::string_view bytes, const Object& shape);

}  // namespace Nrbf
