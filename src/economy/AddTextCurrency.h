#pragma once

#include "framework/CURRENCY.h"
#include "platform/scene/Component.h"

class UiText;

/// Sits on the label of one balance and lends it to the UI hub while it is enabled.
class AddTextCurrency : public Component {
public:
    CURRENCY currency = CURRENCY::Money;
    Ref<UiText> energyCountDownText;  ///< for energy only

private:
    void OnEnable() override;
    void OnDisable() override;
};
