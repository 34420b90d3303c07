/*
 * Lends the label of its object to GUIManager as the counter of the chosen currency, and has that
 * counter refreshed at once. On disabling, a slot is emptied only if it still holds this object's
 * own label, so a successor that has already registered keeps its place.
 */
#include "economy/AddTextCurrency.h"

#include "economy/CurrencyManager.h"
#include "framework/GUIManager.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

void AddTextCurrency::OnEnable() {
    GUIManager& gui = GUIManager::Instance();
    const Ref<UiText> label = Object().Get<UiText>();
    if (currency == CURRENCY::Money) {
        gui.textCoins = label;
        gui.UpdateCoins();
    } else if (currency == CURRENCY::Diamond) {
        gui.textDiamond = label;
        gui.UpdateDiamond();
    } else if (currency == CURRENCY::Energy) {
        gui.energyCountDownText = energyCountDownText;
        gui.textEnergy = label;
        // Comes after the countdown label is registered, because EnergyCheck waits for one.
        CurrencyManager::Instance().ShowEnergyCountDown();
        gui.UpdateEnergy();
    }
}

void AddTextCurrency::OnDisable() {
    // A newer currency bar may have registered while this one was still on its way out.
    const auto withdraw = [](Ref<UiText>& registered, Ref<UiText> own) {
        if (registered == own) registered = nullptr;
    };
    GUIManager& gui = GUIManager::Instance();
    for (Ref<UiText>* counter : {&gui.textCoins, &gui.textDiamond, &gui.textEnergy}) {
        withdraw(*counter, Object().Get<UiText>());
    }
    withdraw(gui.energyCountDownText, energyCountDownText);
}
