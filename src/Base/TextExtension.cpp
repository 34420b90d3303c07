/*
 * Formats numbers by a pattern and animates a label from one number to another. FormatNumber
 * splits the pattern into prefix, digits and suffix, rounds the value, and has WholePart and
 * FractionPart fit the digits to their halves. DONumber calls it at each step of a tween, and Pop
 * then swells and shrinks the label before the caller's action runs.
 */
#include "Base/TextExtension.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiText.h"

namespace TextExtension {
namespace {

std::string WholePart(std::string digits, const std::string& pattern) {
    const std::size_t least = std::ranges::count(pattern, '0');
    // A zero has no digits of its own; the padding below restores as many as the pattern demands.
    // "#" thus shows nothing and "#0" shows "0".
    if (digits == "0") digits.clear();
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');
    if (pattern.find(',') == pattern.npos) return digits;
    // Works from the right, so earlier insertions don't shift later ones: "1234567" becomes
    // "1234,567", then "1,234,567". `at` is signed because it falls below zero.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

std::string FractionPart(std::string digits, const std::string& pattern) {
    // With the pattern "0#", "50" shrinks to "5", but "00" keeps one zero.
    const std::size_t least = std::ranges::count(pattern, '0');
    while (digits.size() > least && digits.back() == '0') digits.pop_back();
    return digits.empty() ? digits : '.' + digits;
}

void Pop(Ref<SceneObject> label, const Action& done) {
    // The second tween starts only when the first completes. Both hold copies of `done`, as this
    // call returns long before they finish.
    Tweens::Scale(*label, 1.1f, 0.125f).SetEase(Ease::InCubic).OnComplete([label, done] {
        Tweens::Scale(*label, 1.0f, 0.25f).SetEase(Ease::OutCubic).OnComplete(done);
    });
}

}  // namespace

std::string FormatNumber(double value, const std::string& format) {
    const std::size_t first = format.find_first_of("#0");
    // Without a digit place the format itself is the result, and the value is not shown.
    if (first == format.npos) return format;
    const std::size_t end = format.find_last_of("#0") + 1;
    // The added point guarantees a second part: "#0" splits into "#0" and an empty fraction.
    const std::vector<std::string> pattern = Split(format.substr(first, end - first) + '.', '.');

    const double unit = std::pow(10.0, pattern[1].size());
    // Rounds halves away from zero, so 2.5 in "#0" gives 3. The sign is judged after this: −0.001
    // in "0.00" shows no minus.
    const double rounded = std::round(value * unit) / unit;
    const std::vector<std::string> digits = Split(fmt::format("{:.{}f}.", std::abs(rounded), pattern[1].size()), '.');
    return fmt::format("{}{}{}{}{}", rounded < 0 ? "-" : "", format.substr(0, first), WholePart(digits[0], pattern[0]),
                       FractionPart(digits[1], pattern[1]), format.substr(end));
}

void DONumber(Ref<UiText> target, float startValue, float endValue, float duration, const std::string& format,
              Action actionOnDone) {
    if (!target) return;
    // The count runs on the label and the pop on its object, so both have to be ended before a new
    // count starts.
    Tweens::Kill(*target, true);
    Tweens::Kill(target->Object(), true);
    const auto show = [target, format](float value) { target->SetText(FormatNumber(value, format)); };
    Tweens::Number(target.Get(), startValue, endValue, duration, show).OnComplete([target, actionOnDone] {
        Pop(target->Object(), actionOnDone);
    });
}

void DONumber(Ref<UiText> target, float startValue, float endValue, Action actionOnDone) {
    DONumber(target, startValue, endValue, 0.5f, "#0", std::move(actionOnDone));
}

}  // namespace TextExtension
