#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "platform/storage/NrbfCodes.h"

namespace Nrbf {
namespace {

/// Records within records. Writers nest value types only, so this is generous; it is there to protect the stack.
constexpr int kDeepestNesting = 200;

void Require(bool holds, const char* problem) {
    if (!holds) throw FormatError(std::string("damaged object stream: ") + problem);
}

/// The bytes that have not been read yet.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    std::string_view Take(std::size_t count) {
        Require(count <= rest_.size(), "it ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Get() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t Int() { return Get<std::int32_t>(); }

    std::int32_t Count() {
        const std::int32_t count = Int();
        Require(count >= 0, "a count is negative");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string_view Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a text's length is too long");
            const std::uint64_t byte = Get<std::uint8_t>();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
    }

private:
    std::string_view rest_;
};

struct Null {};
/// Something that no shape can ask for, such as an array.
struct Skipped {};
struct Link {
    std::int32_t id;
};
using Stored = std::variant<Null, Skipped, Link, bool, std::int64_t, double, std::string_view>;

struct NamedValue {
    std::string_view name;
    Stored value;
};

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    /// For each member: the primitive that is stored bare, or nothing where a record stands.
    std::vector<std::optional<Primitive>> primitives;
};

/// Whatever has an id: an instance of a class, a text or an array.
struct Entity {
    std::shared_ptr<const ClassLayout> layout;
    /// Without the null ones, which may be far more than the bytes. Not a map: comparing a class's names again for each
    /// of its instances would let a hostile stream take hours.
    std::vector<NamedValue> members;
    Stored value = Skipped{};
};

const Member* FindMember(const Object& object, std::string_view name) {
    const auto found = std::ranges::find(object.members, name, &Member::name);
    return found == object.members.end() ? nullptr : &*found;
}

const Object* FindClass(const Object& shape, std::string_view className) {
    if (shape.className == className) return &shape;
    for (const Member& member : shape.members) {
        const auto* nested = std::get_if<Object>(&member.value);
        if (const Object* found = nested ? FindClass(*nested, className) : nullptr) return found;
    }
    return nullptr;
}

/// Splits a stream into entities, without following any reference.
class Parser {
public:
    Parser(std::string_view bytes, const Object& shape) : in_(bytes), shape_(shape) {
        Require(in_.Get<Record>() == Record::Header, "it has no header");
        rootId = in_.Int();
        in_.Int();  // the id of a remote call's headers
        Require(in_.Int() == kMajorVersion && in_.Int() == kMinorVersion, "its version is unknown");
        for (Record kind; (kind = NextKind()) != Record::MessageEnd;) ReadRecord(kind, 0);
    }

    std::int32_t rootId = 0;
    std::map<std::int32_t, Entity> entities;

private:
    /// Passes over libraries, which may be announced ahead of any record.
    Record NextKind() {
        Record kind;
        while ((kind = in_.Get<Record>()) == Record::Library) {
            in_.Int();
            in_.Text();
        }
        return kind;
    }

    Stored ReadRecord(Record kind, int depth) {
        Require(depth <= kDeepestNesting, "it is nested too deeply");
        if (kind == Record::Null) return Null{};
        if (kind == Record::TypedPrimitive) return ReadPrimitive(in_.Get<Primitive>());
        const Link link{in_.Int()};
        if (kind == Record::Reference) return link;
        const auto [entry, isNew] = entities.try_emplace(link.id);
        Require(isNew, "an id is used twice");
        ReadEntity(kind, entry->second, depth + 1);
        return link;
    }

    void ReadEntity(Record kind, Entity& entity, int depth) {
        switch (kind) {
            case Record::String: entity.value = in_.Text(); return;
            case Record::ClassWithId: return ReadInstance(entity, KnownLayout(in_.Int()), depth);
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: return ReadInstance(entity, ReadLayout(kind), depth);
            case Record::Array: return SkipArray(depth);
            case Record::ObjectArray:
            case Record::StringArray: return SkipItems(in_.Count(), std::nullopt, depth);
            case Record::PrimitiveArray: {
                const std::int32_t count = in_.Count();
                return SkipItems(count, in_.Get<Primitive>(), depth);
            }
            default: Require(false, "a record is unknown or out of place");
        }
    }

    Stored ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return in_.Get<std::uint8_t>() != 0;
            case Primitive::Byte: return std::int64_t{in_.Get<std::uint8_t>()};
            case Primitive::SByte: return std::int64_t{in_.Get<std::int8_t>()};
            case Primitive::Int16: return std::int64_t{in_.Get<std::int16_t>()};
            case Primitive::UInt16: return std::int64_t{in_.Get<std::uint16_t>()};
            case Primitive::Int32: return std::int64_t{in_.Get<std::int32_t>()};
            case Primitive::UInt32: return std::int64_t{in_.Get<std::uint32_t>()};
            case Primitive::Int64: return in_.Get<std::int64_t>();
            case Primitive::Single: return double{in_.Get<float>()};
            case Primitive::Double: return in_.Get<double>();
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: in_.Take(8); break;
            case Primitive::Decimal: in_.Text(); break;
            case Primitive::Char: SkipCharacter(); break;
            default: Require(false, "a primitive type is unknown");
        }
        return Skipped{};
    }

    /// Returns how many 16-bit units the UTF-8 character stands for.
    int SkipCharacter() {
        const int length = std::max(1, std::countl_one(in_.Get<std::uint8_t>()));
        in_.Take(length - 1);
        return length >= 4 ? 2 : 1;
    }

    /// Reads what follows a type's code, and returns the primitive if that is what the type is.
    std::optional<Primitive> ReadTypeDetail(MemberType type) {
        Require(type <= MemberType::PrimitiveArray, "a member type is unknown");
        if (type == MemberType::Primitive) return in_.Get<Primitive>();
        if (type == MemberType::PrimitiveArray) in_.Get<Primitive>();
        if (type == MemberType::SystemClass || type == MemberType::Class) in_.Text();
        if (type == MemberType::Class) in_.Int();
        return std::nullopt;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(Record kind) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = in_.Text();
        for (std::int32_t left = in_.Count(); left > 0; --left) layout->memberNames.push_back(in_.Text());
        if (kind == Record::ClassWithMembersAndTypes || kind == Record::SystemClassWithMembersAndTypes) {
            for (const char type : in_.Take(layout->memberNames.size())) {
                layout->primitives.push_back(ReadTypeDetail(static_cast<MemberType>(type)));
            }
        } else {
            TakeTypesFromShape(*layout);
        }
        if (kind == Record::ClassWithMembersAndTypes || kind == Record::ClassWithMembers) in_.Int();  // its library
        return layout;
    }

    /// A writer may leave the types out, trusting the reader to know the class.
    void TakeTypesFromShape(ClassLayout& layout) const {
        const Object* known = FindClass(shape_, layout.name);
        for (const std::string_view name : layout.memberNames) {
            const Member* member = known ? FindMember(*known, name) : nullptr;
            layout.primitives.push_back(member ? PrimitiveOf(member->value) : std::nullopt);
        }
    }

    std::shared_ptr<const ClassLayout> KnownLayout(std::int32_t id) const {
        const auto found = entities.find(id);
        Require(found != entities.end() && found->second.layout, "a class was never described");
        return found->second.layout;
    }

    /// Reads what fills the next of `slotsLeft` slots, and says how many it fills: a run of nulls fills several.
    std::pair<Stored, std::int64_t> ReadSlots(std::optional<Primitive> bare, std::int64_t slotsLeft, int depth) {
        if (bare) return {ReadPrimitive(*bare), 1};
        const Record kind = NextKind();
        if (kind != Record::ShortNullRun && kind != Record::NullRun) return {ReadRecord(kind, depth), 1};
        const std::int64_t count = kind == Record::NullRun ? in_.Count() : in_.Get<std::uint8_t>();
        Require(count <= slotsLeft, "a run of nulls is too long");
        return {Null{}, count};
    }

    void ReadInstance(Entity& entity, std::shared_ptr<const ClassLayout> layout, int depth) {
        entity.layout = layout;
        const std::int64_t total = std::ssize(layout->memberNames);
        for (std::int64_t index = 0; index < total;) {
            const auto [value, count] = ReadSlots(layout->primitives[index], total - index, depth);
            if (!std::holds_alternative<Null>(value)) entity.members.push_back({layout->memberNames[index], value});
            index += count;
        }
    }

    void SkipItems(std::int64_t count, std::optional<Primitive> bare, int depth) {
        while (count > 0) count -= bare == Primitive::Char ? SkipCharacter() : ReadSlots(bare, count, depth).second;
    }

    void SkipArray(int depth) {
        constexpr std::uint8_t kFirstKindWithBounds = 3, kLastKind = 5;
        const auto kind = in_.Get<std::uint8_t>();
        Require(kind <= kLastKind, "an array's kind is unknown");
        const std::int32_t rank = in_.Count();
        std::int64_t count = 1;
        for (std::int32_t dimension = 0; dimension < rank; ++dimension) {
            count *= in_.Count();
            Require(count <= std::numeric_limits<std::int32_t>::max(), "an array is too large");
        }
        if (kind >= kFirstKindWithBounds) in_.Take(sizeof(std::int32_t) * rank);
        SkipItems(count, ReadTypeDetail(in_.Get<MemberType>()), depth);
    }

    Cursor in_;
    const Object& shape_;
};

/// A member that the stream holds as something else than the shape expects. It costs that member only.
struct WrongType {};

void Expect(bool holds) {
    if (!holds) throw WrongType{};
}

/// Fills a shape from the entities. It follows the shape, not the stream, so a cycle of references leads nowhere.
class Filler {
public:
    explicit Filler(const std::map<std::int32_t, Entity>& entities) : entities_(entities) {}

    void Fill(Object& object, const Stored& stored) const {
        const Entity& entity = Follow(stored);
        Expect(entity.layout && entity.layout->name == object.className);
        for (Member& member : object.members) {
            const auto found = std::ranges::find(entity.members, member.name, &NamedValue::name);
            member.isNull = found == entity.members.end();
            member.isMistyped = false;
            if (member.isNull) continue;
            try {
                std::visit([&](auto& value) { Fill(value, found->value); }, member.value);
            } catch (const WrongType&) {
                member.isNull = member.isMistyped = true;
            }
        }
    }

private:
    template <class T>
    static T As(const Stored& stored) {
        Expect(std::holds_alternative<T>(stored));
        return std::get<T>(stored);
    }

    const Entity& Follow(const Stored& stored) const {
        const auto found = entities_.find(As<Link>(stored).id);
        Require(found != entities_.end(), "a reference leads nowhere");
        return found->second;
    }

    void Fill(bool& value, const Stored& stored) const { value = As<bool>(stored); }
    void Fill(float& value, const Stored& stored) const { value = static_cast<float>(As<double>(stored)); }
    void Fill(std::int64_t& value, const Stored& stored) const { value = As<std::int64_t>(stored); }
    void Fill(std::string& value, const Stored& stored) const { value = As<std::string_view>(Follow(stored).value); }
    void Fill(std::int32_t& value, const Stored& stored) const {
        const std::int64_t number = As<std::int64_t>(stored);
        Expect(number == static_cast<std::int32_t>(number));  // a wider number than the shape's
        value = static_cast<std::int32_t>(number);
    }

    const std::map<std::int32_t, Entity>& entities_;
};

}  // namespace

std::optional<Object> Read(std::string_view bytes, const Object& shape) {
    const Parser parser(bytes, shape);
    if (parser.entities.empty() && parser.rootId <= 0) return std::nullopt;
    Object root = shape;
    try {
        Filler(parser.entities).Fill(root, Link{parser.rootId});
    } catch (const WrongType&) {
        Require(false, "it holds a record of another class");
    }
    return root;
}

}  // namespace Nrbf
