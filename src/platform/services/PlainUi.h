#pragma once

#include "platform/ui/UiRect.h"

class UiButton;
class UiText;

/// The flat, upright look of the local services, which sets them apart from the game.
namespace PlainUi {

inline constexpr Color kMarkColor = Color::Hex(0xFFD84A);  ///< behind the words that say what a stand-in is
inline constexpr Color kDarkText = Color::Hex(0x23232B);

/// It survives scene loads.
SceneObject& CreateCanvas(std::string name, int sortOrder);
SceneObject& AddBox(SceneObject& parent, std::string name, const RectDef& place, Color color, float radius);
/// Makes a box of `AddBox` take touches.
UiButton& MakeButton(SceneObject& box);
UiText& AddText(SceneObject& parent, std::string text, float size, Color color,
                const RectDef& place = RectDef::At(Anchor::Fill));

}  // namespace PlainUi
