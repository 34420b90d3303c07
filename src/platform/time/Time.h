#pragma once

#include <cstdint>

/// The run's clocks, in seconds. Game time is real time multiplied by the time scale.
namespace Time {

/// Game time of this frame; the fixed step while one is running.
float Delta();
float RealDelta();
/// `Delta` evened out over the last few frames.
float SmoothDelta();
double Now();
double RealNow();
/// Seconds since 1970, UTC.
double Wall();
std::int64_t Frame();

float Scale();
void SetScale(float scale);
/// While it is held, game time stands still whatever the scale is. For what interrupts the game from outside: the
/// scale stays the game's own, and holds again afterwards.
bool IsHeld();
void SetHeld(bool held);

/// The step that a run starts with, and that content is tuned for.
inline constexpr float kNormalFixedStep = 0.02f;
/// Game time of one physics step.
float FixedStep();
void SetFixedStep(float seconds);
/// How far this frame lies between the last fixed step and the next, 0 to 1.
float StepFraction();

}  // namespace Time
