#pragma once

#include "content/ui/UiKit.h"
#include "framework/CURRENCY.h"

// Pictures of what is on sale. Each is one child, about 300 units across at a scale of 1, with its middle `at`.

/// Of coins, diamonds or energy.
Emblem EmblemOf(CURRENCY currency);
Color ColorOf(CURRENCY currency);

enum class Bulk { One, Few, Stack, Heap, Chest };

Ui AddPile(Ui ui, CURRENCY currency, Bulk bulk, Vec2 at = Vec2(0), float scale = 1);
Ui AddNoAdsSign(Ui ui, Vec2 at = Vec2(0), float scale = 1);

/// A card with a lit window for a picture `pictureAt`, and a footer for a button.
CardParts AddSaleCard(Ui ui, CardDef def, Vec2 pictureAt = Vec2(0));

/// Lets a touch anywhere on `area` press `button`, which lies within it.
void SpreadButtonOver(Ui button, Ui area);
