#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Up, Down, Left, Right,
           Space, Enter, Escape, LeftShift);

/// One report of a finger. Positions are pixels from the screen's lower left corner.
struct FingerReport {
    enum class Stage { Down, Move, Up, Cancel };
    Stage stage = Stage::Down;
    int finger = 0;  ///< any number from 0 up that stays the same until the finger lifts
    Vec2 pixel{0};
};

/// Fingers, wheel and keys. The window or a script feeds them at any time; they take effect, in order, at the start
/// of the next frame.
namespace Input {

void FingerDown(int finger, Vec2 pixel);
void FingerMove(int finger, Vec2 pixel);
void FingerUp(int finger, Vec2 pixel);
/// Notches are positive away from the player.
void Wheel(Vec2 pixel, float notches);
/// Repeats of the same state are ignored.
void SetKey(Key key, bool down);
/// Cancels every finger and lifts every key, at once.
void ReleaseAll();

bool IsKeyDown(Key key);

/// While off, a finger that lands beside another is ignored. It starts on.
bool IsMultiTouch();
void SetMultiTouch(bool enabled);

struct Events {
    Event<const FingerReport&> finger;
    Event<Vec2, float> wheel;  ///< pixel, notches
    Event<Key, bool> key;      ///< down or up
    Event<> allReleased;       ///< in place of a report for each finger and key
};
Events& Listen();

}  // namespace Input
