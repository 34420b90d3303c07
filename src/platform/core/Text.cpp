/*
 * Byte-wise helpers that change case, trim, replace, split and shorten text. Trim and
 * FirstCharacters return views into the caller's text, which must outlive the result; the others
 * return strings of their own.
 */
#include "platform/core/Text.h"

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return upper;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "a" to "aa" turns "aba" into "aabaa" and ends.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes have the form 10xxxxxx and are skipped. With a count of 1, "éa" is
        // cut at byte 2, where the second character starts.
        const bool startsCharacter = (text[at] & 0xC0) != 0x80;
        if (startsCharacter && count-- == 0) return text.substr(0, at);
    }
    return text;
}
