/*
 * Turns a tree of objects into the bytes of .NET's binary serialization format. Stream works
 * through a queue: a nested object is queued and leaves only a reference in its parent, unless it
 * is null or a value type, which is written in place. Libraries, classes and strings are written
 * out once and named by id afterwards.
 */
#include <deque>
#include <map>

#include "platform/storage/NrbfCodes.h"

namespace Nrbf {
namespace {

class Writer {
public:
    std::string Stream(const Object& root) && {
        Put(Record::Header, Enqueue(root), std::int32_t{-1}, kMajorVersion, kMinorVersion);
        // PutObject may add to the queue, so the front entry goes only after its members are
        // written. Entries point into the caller's tree, which must stay alive until the loop
        // ends.
        for (; !queue_.empty(); queue_.pop_front()) PutObject(*queue_.front().object, queue_.front().id);
        Put(Record::MessageEnd);
        return std::move(bytes_);
    }

private:
    using Ids = std::map<std::string, std::int32_t>;
    struct Queued {
        const Object* object;
        std::int32_t id;
    };

    // Copies the raw bytes of each argument without padding, so the argument's type decides how
    // wide the field is.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (bytes_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    /// The length comes first, seven bits to a byte.
    void PutText(const std::string& text) {
        std::size_t length = text.size();
        // A length of 300 gives 0xAC, its low seven bits with the top bit set because more
        // follows, and then 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    std::int32_t Enqueue(const Object& object) {
        queue_.push_back({&object, ++lastId_});
        return lastId_;
    }

    void Announce(const std::string& library) {
        if (libraries_.contains(library)) return;
        Put(Record::Library, libraries_[library] = ++lastId_);
        PutText(library);
    }

    void PutObject(const Object& object, std::int32_t id) {
        // The class name alone is the key. Later objects of that name send only their values, so
        // they need the same members, in the same order, as the first.
        const auto [described, isFirst] = classes_.try_emplace(object.className, id);
        if (isFirst) {
            PutClass(object, id);
        } else {
            Put(Record::ClassWithId, id, described->second);
        }
        for (const Member& member : object.members) {
            std::visit([&](const auto& value) { PutValue(value, member.isNull); }, member.value);
        }
    }

    void PutClass(const Object& object, std::int32_t id) {
        Announce(object.library);
        for (const Member& member : object.members) {
            // PutTypeDetail looks up these ids in the middle of the class record, where no library
            // record can be put, so they are handed out beforehand.
            if (const auto* nested = std::get_if<Object>(&member.value)) Announce(nested->library);
        }
        Put(Record::ClassWithMembersAndTypes, id);
        PutText(object.className);
        Put(static_cast<std::int32_t>(object.members.size()));
        for (const Member& member : object.members) PutText(member.name);
        for (const Member& member : object.members) Put(TypeOf(member.value));
        for (const Member& member : object.members) PutTypeDetail(member.value);
        Put(libraries_[object.library]);
    }

    static MemberType TypeOf(const Member::Value& value) {
        if (PrimitiveOf(value)) return MemberType::Primitive;
        return std::holds_alternative<Object>(value) ? MemberType::Class : MemberType::String;
    }

    void PutTypeDetail(const Member::Value& value) {
        if (const auto primitive = PrimitiveOf(value)) Put(*primitive);
        if (const auto* nested = std::get_if<Object>(&value)) {
            PutText(nested->className);
            Put(libraries_[nested->library]);
        }
    }

    template <class Number>
    void PutValue(Number number, bool /*isNull*/) {
        Put(number);
    }

    void PutValue(const std::string& text, bool isNull) {
        if (isNull) return Put(Record::Null);
        if (strings_.contains(text)) return Put(Record::Reference, strings_[text]);
        Put(Record::String, strings_[text] = ++lastId_);
        PutText(text);
    }

    void PutValue(const Object& object, bool isNull) {
        if (isNull) return Put(Record::Null);
        if (object.isValueType) return PutObject(object, -++lastId_);  // negative: nothing refers to it
        Put(Record::Reference, Enqueue(object));
    }

    std::string bytes_;
    std::deque<Queued> queue_;
    Ids libraries_, classes_, strings_;
    // Objects, libraries and strings share this counter, so their ids never clash; the root gets
    // 1.
    std::int32_t lastId_ = 0;
};

}  // namespace

std::string Write(const Object& root) {
    return Writer().Stream(root);
}

}  // namespace Nrbf
