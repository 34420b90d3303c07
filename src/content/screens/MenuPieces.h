#pragma once

#include "content/ui/PopupKit.h"

class UiGraphic;
namespace ZorvGame::Ultilities {
class SmallPopup;
}

// What the home menus and the result screens have in common.

/// The heading beside the back button, with a quiet line beneath.
void AddMenuHeading(Ui screen, const std::string& title, const std::string& subtitle = {});
/// A white star that a rating tints.
UiGraphic& AddRatingStar(Ui row, float size);
/// A screen's own group, whose elements are made on a new layer of it.
ZorvGame::Ultilities::SmallPopup& AddOwnGroup(Ui screen, std::string name, const std::vector<ElementDef>& elements);
/// An element that springs up with its middle `at`, from the middle of the screen.
ElementDef PoppingElement(std::string name, std::function<void(Ui)> build, Vec2 at, Vec2 size);
/// An element with the round button "CloseOffer", which its offer binds.
ElementDef OfferCloseButton(std::string name, Vec2 at = Vec2(0));
