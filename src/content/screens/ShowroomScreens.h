#pragma once

#include "content/bikes/BikeCatalog.h"
#include "economy/Inventory.h"
#include "platform/render/Material.h"
#include "platform/scene/Assets.h"

/// The best rating that a bike can have.
inline constexpr int kBikeStars = 5;

/// The button that stands for a skin in the garage or on the rider screen. It is named like the skin.
Template SkinButtonTemplate(Inventory::Kind kind, const SkinDef& skin, MaterialRef material);
