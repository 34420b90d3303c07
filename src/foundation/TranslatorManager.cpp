/*
 * Collects the UI's label texts, joins them with commas into one query and splits the answer back
 * into a list. Translate does the collecting at once and starts GetRequest as a routine, which
 * waits frame by frame for the reply. The result therefore appears in output some time after
 * Translate has returned. Failures are logged and leave output empty.
 */
#include "foundation/TranslatorManager.h"

#include <fmt/format.h>

#include "framework/GUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/WebRequest.h"
#include "platform/services/ServicesConfig.h"
#include "platform/ui/UiText.h"

namespace ZorvGame::Ultilities {
namespace {

/// Beyond ASCII, the lead bytes from À up to the symbols, and those of the East Asian scripts, count as letters.
bool HasLetter(const std::string& text) {
    // Taking unsigned char matters, since isalpha is undefined for negative values. Byte 0xE2
    // leads punctuation and symbols such as the bullet, so a label holding only a bullet and
    // digits has no letter.
    return std::ranges::any_of(
        text, [](unsigned char c) { return std::isalpha(c) || (c >= 0xC3 && c <= 0xED && c != 0xE2); });
}

/// The answer begins [[["first,second", and goes on with things that are of no use here.
std::vector<std::string> Translations(std::string_view answer) {
    // Skips the opening brackets and quote, then cuts at the next quote: [[["Play,Shop", yields
    // Play and Shop. If there is nothing but brackets and quotes, find returns npos, and min
    // limits the removal to the whole text.
    answer.remove_prefix(std::min(answer.find_first_not_of("[\""), answer.size()));
    return Split(answer.substr(0, answer.find('"')), ',');
}

}  // namespace

std::map<LANGUAGE, std::string> TranslatorManager::Codes() {
    using enum LANGUAGE;
    // Every LANGUAGE value needs an entry, because GetRequest looks codes up with at, which throws
    // for a missing key.
    return {{English, "en"}, {Arabic, "ar"},     {French, "fr"},    {Spanish, "es"}, {Portuguese, "pt"},
            {Hindi, "hi"},   {Indonesian, "id"}, {Filipino, "tl"},  {Turkish, "tr"}, {Thai, "th"},
            {Malay, "ms"},   {Japanese, "ja"},   {Vietnamese, "vi"}};
}

void TranslatorManager::Translate() {
    GetAllTextInput();
    if (input.empty()) return Log::Error("There's nothing to translate!!");
    translateString = fmt::format("{}", fmt::join(input, ","));
    Start(GetRequest());
}

void TranslatorManager::GetAllTextInput() {
    allTexts = GUIManager::Instance().Object().GetAllInChildren<UiText>();
    // Labels showing just numbers or symbols are dropped here, so allTexts keeps only those whose
    // text is sent.
    std::erase_if(allTexts, [](const Ref<UiText>& label) { return !HasLetter(label->PlainText()); });
    for (const Ref<UiText>& label : allTexts) input.push_back(label->Text());
}

Routine TranslatorManager::GetRequest() {
    output.clear();
    const std::string host = ServicesConfig::Section("translation").Text("host");
    if (host.empty()) co_return Log::Error("Translation failed: services.json names no host");
    // The joined text is escaped because spaces, ampersands or non-ASCII characters would
    // otherwise break the query string.
    WebRequest request(fmt::format("{}/translate_a/single?client=gtx&sl={}&tl={}&dt=t&q={}", host, languageDic.at(from),
                                   languageDic.at(to), WebRequest::Escape(translateString)));
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Error().empty()) co_return Log::Error("Translation failed: {}", request.Error());
    output = Translations(request.Text());
}

}  // namespace ZorvGame::Ultilities
