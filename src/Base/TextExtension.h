#pragma once

#include <string>

#include "platform/core/Event.h"

class UiText;

namespace TextExtension {

/// Writes `value` into a pattern such as "#0", "0.00", "#,##0" or "x0": 0 is a digit that is always shown, # one that
/// may be left out, a comma groups thousands, and what stands before and after is kept.
std::string FormatNumber(double value, const std::string& format);

/// Counts the label from one number to the other, pops it, then calls `actionOnDone`. A count that is under way on the
/// label is completed first. Does nothing without a label.
void DONumber(Ref<UiText> target, float startValue, float endValue, float duration, const std::string& format,
              Action actionOnDone = {});
/// In half a second, in whole numbers.
void DONumber(Ref<UiText> target, float startValue, float endValue, Action actionOnDone = {});

}  // namespace TextExtension
