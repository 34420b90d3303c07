/*
 * Turns tagged UTF-8 text into characters that carry their own look, and code points back into
 * UTF-8. ParseRichText keeps a stack of looks: an opening tag pushes a changed copy of the top, a
 * closing one pops it, and a character takes the look on top. What is no known tag is read as
 * plain text.
 */
#include "platform/ui/RichText.h"

#include <bit>
#include <charconv>

#include "platform/ui/Icon.h"

namespace {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte count the bytes of the character: 0xE2 has three, and
    // with 0x82 0xAC after it gives 0x20AC. A single one marks a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, to be read next as the start of another character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// The whole number that stands between `prefix` and `suffix`, if that is all the tag holds.
std::optional<std::uint32_t> NumberIn(std::string_view tag, std::string_view prefix, std::string_view suffix,
                                      int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto [rest, error] = std::from_chars(tag.data() + prefix.size(), end, number, base);
    return error == std::errc() && std::string_view(rest, end) == suffix ? std::optional(number) : std::nullopt;
}

/// Opens or closes a tag on the stack of looks. False if it is none of ours.
bool ApplyTag(std::string_view tag, std::vector<RichCharacter>& looks) {
    if (tag == "/color" || tag == "/size" || tag == "/i" || tag == "/b") {
        // The bottom look stays, so a surplus closing tag changes nothing and `looks.back()`
        // remains valid.
        if (looks.size() > 1) looks.pop_back();
        return true;
    }
    constexpr std::string_view kColor = "color=#";
    RichCharacter look = looks.back();
    const auto hex = NumberIn(tag, kColor, "", 16);
    if (hex && tag.size() == kColor.size() + 6) {
        look.color = Color::Hex(*hex);
    } else if (hex && tag.size() == kColor.size() + 8) {
        // The last two of eight digits are split off as a share of 255: FF000080 gives FF0000 and
        // 128/255.
        look.color = Color::Hex(*hex >> 8, (*hex & 255) / 255.0f);
    } else if (const auto percent = NumberIn(tag, "size=", "%", 10)) {
        look.scale = *percent / 100.0f;
    } else if (tag == "i") {
        look.italic = true;
    } else if (tag != "b") {  // the typeface is as bold as can be already
        return false;
    }
    looks.push_back(look);
    return true;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters, looks(1);
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1), looks)) {
            text.remove_prefix(close + 1);
        } else if (const char32_t code = TakeCharacter(text); code >= ' ' || code == '\n') {
            characters.emplace_back(looks.back()).code = code;
        }
    }
    return characters;
}

std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (int i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    // The shift leaves `length` ones at the top of the low byte, and the cast drops what is above:
    // for 0x20AC, 0x1FE0 | 2 becomes 0xE2.
    bytes[0] = static_cast<char>(0xFF00 >> length | code);
    return bytes;
}

std::string IconText(Icon icon) {
    return icon == Icon::None ? "" : EncodeUtf8(static_cast<char32_t>(icon));
}
