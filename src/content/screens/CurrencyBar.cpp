/*
 * Adds the counters for energy, coins and diamonds at the top right, one pill for each row of
 * kBalances. AddTextCurrency is told which currency its label stands for, and a press on a pill
 * leads to the store.
 */
#include "content/screens/Screens.h"
#include "economy/AddTextCurrency.h"

namespace {

constexpr Vec2 kPillSize{320, 76};
// The distance from one pill to the next: 320 for the pill and 36 for the gap.
constexpr float kPillPitch = 356;

struct Balance {
    const char* name;
    CURRENCY currency;
    Emblem emblem;
};

/// From left to right.
constexpr Balance kBalances[] = {
    {"Energy", CURRENCY::Energy, Emblem::Energy},
    {"Coins", CURRENCY::Money, Emblem::Coin},
    {"Diamonds", CURRENCY::Diamond, Emblem::Diamond},
};

void BuildCounter(Ui counter, Balance balance) {
    const PillParts pill = counter.Pill({.name = balance.name,
                                         .emblem = balance.emblem,
                                         .plusName = std::string("More") + balance.name,
                                         .size = kPillSize,
                                         .routed = ButtonName::ToStoreGUI});
    AddTextCurrency& label = pill.amount.Object().Add<AddTextCurrency>();
    label.currency = balance.currency;
    label.energyCountDownText = pill.note;
}

}  // namespace

void AddCurrencyBar(ScreenSet& screens) {
    std::vector<ElementDef> counters;
    for (const Balance& balance : kBalances) {
        // Counted before the push, so the size is the index of the current pill. The three get 2,
        // 1 and 0, which puts them at x = -760, -404 and -48 and keeps the table's order from left
        // to right.
        const auto fromRight = static_cast<float>(std::size(kBalances) - 1 - counters.size());
        counters.push_back({.name = std::string(balance.name) + " Counter",
                            .build = [balance](Ui ui) { BuildCounter(ui, balance); },
                            .motion = Motion::FromAbove(),
                            .anchor = Anchor::TopRight,
                            .at = {-48 - fromRight * kPillPitch, -44},
                            .size = kPillSize});
    }
    screens.Add(POPUP::CurrencyInfoPanel, screens.roots.topBar, counters);
}
