#pragma once

#include <map>

#include "foundation/Singleton.h"

class UiText;

namespace ZorvGame::Ultilities {

enum class LANGUAGE {
    English,
    Arabic,
    French,
    Spanish,
    Portuguese,
    Hindi,
    Indonesian,
    Filipino,
    Turkish,
    Thai,
    Malay,
    Japanese,
    Vietnamese
};

/// A developer's tool: sends the UI's texts to a web translation service. The labels are left as they are.
/// The service is "host" in the section "translation" of services.json, as in "https://example.com"; there is no
/// default.
class TranslatorManager : public Singleton<TranslatorManager> {
public:
    std::vector<Ref<UiText>> allTexts;
    LANGUAGE from = LANGUAGE::English;
    LANGUAGE to = LANGUAGE::English;
    std::vector<std::string> input;
    std::string translateString;
    /// Empty after a request that failed.
    std::vector<std::string> output;
    const std::map<LANGUAGE, std::string> languageDic = Codes();

    void Translate();
    /// Adds the text of every label under the UI hub that holds a letter, shown or not.
    void GetAllTextInput();
    Routine GetRequest();

private:
    static std::map<LANGUAGE, std::string> Codes();
};

}  // namespace ZorvGame::Ultilities
