#pragma once

#include <string>

#include "platform/core/Math.h"

class MeshRenderer;
struct Gradient;

/// Whatever has a `color`: UI graphics and materials.
template <class T>
concept Colored = std::same_as<decltype(T::color), Color>;

/// Shorthands for colours. The setters return the colour that they wrote.
namespace ColorExtend {

/// In both, a negative alpha means opaque. The integer one counts to 255.
Color SetAlpha(Color color, float alpha);
Color SetAlpha(Color color, int alpha);

Color GetColor(const Colored auto& object) {
    return object.color;
}
Color SetColor(Colored auto& object, Color color) {
    return object.color = color;
}
Color SetAlpha(Colored auto& object, float alpha) {
    return object.color = object.color.WithAlpha(alpha);
}

/// Changes the material for all who share it.
Color SetColor(MeshRenderer& renderer, Color color);
// These two give the renderer a material of its own first.
Color SetAlpha(MeshRenderer& renderer, float alpha);
/// Runs through the gradient between two of its times, and returns the first colour.
Color DOColor(MeshRenderer& renderer, const Gradient& gradient, float duration, float from = 0, float to = 1);

/// "RRGGBBAA"; `alpha` counts to 255.
std::string ConverterColor(Color color, int alpha = 255);
/// Wraps the text in a rich-text colour tag.
std::string ConvertStringColor(const std::string& str, Color color);

}  // namespace ColorExtend
