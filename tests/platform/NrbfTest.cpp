/*
 * Checks the reader and writer of the NRBF serialization format against byte streams put together
 * by hand. Small helpers spell bytes, numbers and texts, Stream wraps records in a header and an
 * end mark, and BikeWith slips a foreign member into a known class. Read takes an object that
 * describes the expected shape and returns its members in that order, or nothing for a null root;
 * malformed streams throw FormatError.
 */
#include "platform/storage/Nrbf.h"

#include <gtest/gtest.h>

using namespace Nrbf;

namespace {

// Streams are spelled out by hand here, with the format's own numbers, so that the reader and the writer are checked
// against the format and not only against each other.

std::string B(std::initializer_list<int> bytes) {
    return {bytes.begin(), bytes.end()};
}
// Lowest byte first, as the format wants it; the conversion to char keeps the low eight bits, so
// -1 becomes four bytes of 0xFF.
std::string I(int value) {
    return B({value, value >> 8, value >> 16, value >> 24});
}
// The length counts UTF-8 bytes, so "Vélo" has 5. One length byte is enough only up to 127; longer
// texts need the form checked at the end of the writer's test.
std::string T(const std::string& text) {
    return B({static_cast<int>(text.size())}) + text;
}
std::string Stream(int rootId, const std::string& records) {
    return B({0}) + I(rootId) + I(-1) + I(1) + I(0) + records + B({11});
}

const std::string kLibrary = B({12}) + I(2) + T("Lib");

Object Bike(int gears, const std::string& name) {
    return {"Bike", "Lib", {{"gears", gears}, {"name", name}}};
}

/// A bike with one more member, of this type and with this value, between the two that the reader knows.
std::string BikeWith(int type, const std::string& typeDetail, const std::string& value) {
    // The type bytes of the three members come first, then the details in the same order: 8 says
    // that gears is a 32-bit integer, typeDetail belongs to the extra member, and a text has none.
    const std::string layout = T("Bike") + I(3) + T("gears") + T("extra") + T("name") + B({0, type, 1, 8}) + typeDetail;
    // Ids 1, 2 and 3 are taken by the bike, the library and the name, so values passed in must
    // number their own records differently.
    return Stream(1, kLibrary + B({5}) + I(1) + layout + I(2) + I(6) + value + B({6}) + I(3) + T("Vélo"));
}

void ExpectBike(const std::string& stream) {
    // The expected shape holds 0 and an empty name, so 6 and "Vélo" can only have come from the
    // stream.
    const Object bike = Read(stream, Bike(0, "")).value();
    EXPECT_EQ(std::get<int>(bike.members[0].value), 6);
    EXPECT_EQ(std::get<std::string>(bike.members[1].value), "Vélo");
}

}  // namespace

TEST(Nrbf, WritesReferencesSharedTextsNullsAndEnumsInPlace) {
    const auto gear = [](int value) { return Object{"Gear", "Lib", {{"value__", value}}, true}; };
    const Object garage{
        "Garage",
        "Lib",
        {{"bike", Bike(6, "X")}, {"owner", "X"}, {"note", "", true}, {"low", gear(1)}, {"high", gear(4)}}};
    const std::string names = T("bike") + T("owner") + T("note") + T("low") + T("high");
    const std::string types = B({4, 1, 1, 4, 4}) + T("Bike") + I(2) + T("Gear") + I(2) + T("Gear") + I(2);
    // Enums are written in place, under negative ids. The first one carries the layout of its
    // class; the second merely points back to it by -5 and adds its own value.
    const std::string low = B({5}) + I(-5) + T("Gear") + I(1) + T("value__") + B({0, 8}) + I(2) + I(1);
    const std::string high = B({1}) + I(-6) + I(-5) + I(4);
    // The bike is a reference to record 3, which follows the garage. "X" is written once as record
    // 4, and the bike's name refers to it.
    const std::string values = B({9}) + I(3) + B({6}) + I(4) + T("X") + B({10}) + low + high;
    const std::string bike =
        B({5}) + I(3) + T("Bike") + I(2) + T("gears") + T("name") + B({0, 1, 8}) + I(2) + I(6) + B({9}) + I(4);
    EXPECT_EQ(Write(garage),
              Stream(1, kLibrary + B({5}) + I(1) + T("Garage") + I(5) + names + types + I(2) + values + bike));
    // 300 takes two length bytes: its low seven bits, 44, with the continuation bit make 0xAC, and
    // the remaining 2 follows.
    EXPECT_NE(Write(Bike(1, std::string(300, 'a'))).find(B({0xAC, 0x02}) + "aaa"), std::string::npos);
}

TEST(Nrbf, SkipsUnknownMembersOfEveryType) {
    const std::string systemClass = B({4}) + I(-9) + T("Guid") + I(1) + T("a") + B({0, 7}) + B({1, 2});
    // Lengths here follow the format's own counting. The array "a🏍" has 3 characters because the
    // emoji takes two UTF-16 units, and the four texts are one text, a run of two nulls and a
    // reference. The billion nulls fill a few bytes, so memory must not be set aside by the
    // declared count.
    const struct {
        const char* what;
        std::string stream;
    } cases[] = {
        {"double", BikeWith(0, B({6}), I(0) + I(0))},
        {"character", BikeWith(0, B({3}), "ế")},
        {"decimal", BikeWith(0, B({5}), T("12.50"))},
        {"date", BikeWith(0, B({13}), I(1) + I(2))},
        {"boxed number", BikeWith(2, "", B({8, 8}) + I(7))},
        {"itself", BikeWith(4, T("Bike") + I(2), B({9}) + I(1))},
        {"system class", BikeWith(3, T("Guid"), systemClass)},
        {"late library", BikeWith(2, "", B({12}) + I(8) + T("Other") + B({3}) + I(9) + T("Empty") + I(0) + I(8))},
        {"numbers", BikeWith(7, B({8}), B({15}) + I(9) + I(2) + B({8}) + I(1) + I(2))},
        {"characters", BikeWith(7, B({3}), B({15}) + I(9) + I(3) + B({3}) + "a🏍")},
        {"texts", BikeWith(6, "", B({17}) + I(9) + I(4) + B({6}) + I(10) + T("a") + B({13, 2, 9}) + I(10))},
        {"a billion nulls", BikeWith(5, "", B({16}) + I(9) + I(1'000'000'000) + B({14}) + I(1'000'000'000))},
        {"grid with bounds",
         BikeWith(2, "", B({7}) + I(9) + B({5}) + I(2) + I(2) + I(2) + I(1) + I(1) + B({0, 2}) + "abcd")},
    };
    for (const auto& [what, stream] : cases) {
        SCOPED_TRACE(what);
        ExpectBike(stream + "bytes after the end");
    }
}

TEST(Nrbf, ReadsUntypedClassesAndReferencesInAnyOrder) {
    const std::string text = B({6}) + I(3) + T("Vélo");
    // This record kind names the members but not their types, so the reader must learn from the
    // expected shape that gears is an integer. The members also come in the opposite order.
    const std::string untyped = B({3}) + I(1) + T("Bike") + I(2) + T("name") + T("gears") + I(2) + B({9}) + I(3);
    ExpectBike(Stream(1, text + kLibrary + untyped + I(6)));
    // The root is object 7, which borrows the layout of object 1, and its name refers to a text
    // that comes later. Returning object 1 would give 0 gears.
    ExpectBike(Stream(7, kLibrary + untyped + I(0) + B({1}) + I(7) + I(1) + B({9}) + I(3) + I(6) + text));
    EXPECT_FALSE(Read(Stream(0, ""), Bike(0, "")));
}

TEST(Nrbf, AMemberOfAnotherTypeComesBackNullAndCostsNothingElse) {
    const Object gear{"Gear", "Lib", {{"value__", 6}}, true};
    const struct {
        const char* what;
        Member::Value gears;
    } cases[] = {
        {"a boolean", true},
        {"a float", 6.0f},
        {"a text", "six"},
        {"a record", gear},
        {"a wider number", std::int64_t{1} << 40},
    };
    for (const auto& [what, gears] : cases) {
        SCOPED_TRACE(what);
        const Object bike = Read(Write({"Bike", "Lib", {{"gears", gears}, {"name", "Vélo"}}}), Bike(3, "")).value();
        EXPECT_TRUE(bike.members[0].isNull && bike.members[0].isMistyped);
        EXPECT_FALSE(bike.members[1].isNull || bike.members[1].isMistyped);
        EXPECT_EQ(std::get<std::string>(bike.members[1].value), "Vélo");
    }
    // A member that is absent is null but not mistyped, which tells it apart from one that was
    // there with another type.
    const Object lacking = Read(Write({"Bike", "Lib", {{"name", 5}}}), Bike(3, "")).value();
    EXPECT_TRUE(lacking.members[0].isNull && !lacking.members[0].isMistyped);
    EXPECT_TRUE(lacking.members[1].isNull && lacking.members[1].isMistyped);
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested;
    // Each array holds the next as its single element, nearly 100,000 deep. The ids start at 10 to
    // keep clear of those in BikeWith.
    for (int id = 10; id < 100'000; ++id) nested += B({16}) + I(id) + I(1);
    const int most = 0x7FFFFFFF;
    const struct {
        const char* what;
        std::string stream;
    } cases[] = {
        {"another class", Write({"Car", "Lib"})},
        {"missing root", Stream(5, B({6}) + I(3) + T("a"))},
        {"endless nesting", BikeWith(2, "", nested)},
        {"huge member count", Stream(1, B({5}) + I(1) + T("Bike") + I(most))},
        {"huge text", Stream(1, B({6}) + I(1) + B({0xFF, 0xFF, 0xFF, 0xFF, 0x07}))},
        {"huge grid", BikeWith(2, "", B({7}) + I(9) + B({2}) + I(3) + I(most) + I(most) + I(most) + B({0, 2}))},
        {"nulls past the end", BikeWith(2, "", B({13, 200}))},
        {"id used twice", BikeWith(2, "", B({6}) + I(1) + T("a"))},
    };
    // The refusal must be a FormatError, so the huge counts have to be rejected before they lead
    // to a failed allocation, and the nesting before the stack runs out.
    for (const auto& [what, stream] : cases) EXPECT_THROW(Read(stream, Bike(0, "")), FormatError) << what;
}
