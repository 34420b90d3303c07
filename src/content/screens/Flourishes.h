#pragma once

#include "content/ui/UiKit.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Ease.h"

/// Plays `clip` on the object from the moment it is enabled. It starts in the clip's first pose.
Animator& Animate(SceneObject& object, AnimationClip clip);

/// The share of the time from `from` to `to` that has passed at `t`, eased: for the stages of one clip.
float Stage(float t, float from, float to, Ease ease = Ease::Linear);

/// The game's name over its wheel, 1000 × 460 units at full size.
struct LogoParts {
    Ui root, wheel, streaks, firstWord, secondWord;
};
LogoParts AddLogo(Ui ui, Anchor anchor, Vec2 at, float scale = 1);

/// A rider on a bike that faces right, 270 × 240 units about the point where its wheels meet the ground.
Ui AddBikeFigure(Ui ui);

/// A strip of yellow and black, wider than any screen.
void AddHazardTape(Ui ui, Anchor anchor, Vec2 at);

/// Colour that bleeds in from all four edges of the screen.
void AddEdgeGlow(Ui ui, Color color, float depth);
