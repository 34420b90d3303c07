#pragma once

#include "content/ui/UiKit.h"

/// A bar that the game moves as a slider, and the player cannot.
inline UiSlider& AddProgressSlider(Ui ui, const BarDef& def) {
    UiImage& fill = ui.Bar(def);
    UiSlider& slider = fill.Object().Parent()->Add<UiSlider>();
    slider.fill = fill;
    slider.interactable = false;
    return slider;
}
