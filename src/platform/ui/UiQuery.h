#pragma once

#include "platform/scene/SceneObject.h"

/// What a player would see and touch, for scripts and tests. Points are screen pixels.
///
/// Visible means active, not transparent, not scaled flat and on the screen; an item that is only scrolled out of
/// view counts, and so does one that something else covers.
namespace UiQuery {

/// Without tags and icons, in drawing order.
std::vector<std::string> VisibleTexts();
/// The objects of the visible buttons, toggles and sliders, in drawing order.
std::vector<Ref<SceneObject>> VisibleControls();
/// The topmost of them with that name.
Ref<SceneObject> FindControl(std::string_view name);

/// The middle of the object's rectangle, or another share of it from its lower left.
Vec2 ScreenPoint(const SceneObject& object, Vec2 share = Vec2(0.5f));
/// The object whose listeners a touch there would reach or, if there are none, whose graphic would stop it.
Ref<SceneObject> TargetAt(Vec2 pixel);
/// Scrolls the views that hold the object, if its middle is out of view.
void ScrollIntoView(const SceneObject& object);
/// False while a `UiInputSystem` is switched off.
bool IsInputOn();

}  // namespace UiQuery
