/*
 * Builds, writes and animates colours for materials, and formats them as hexadecimal text. The
 * integer alpha is scaled and passed to the float version, so both treat negative values alike.
 */
#include "Base/ColorExtend.h"

#include <fmt/core.h>

#include "platform/render/MeshRenderer.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Tween.h"

namespace ColorExtend {

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha < 0 ? 1 : alpha);
}

Color SetAlpha(Color color, int alpha) {
    return SetAlpha(color, alpha / 255.0f);
}

Color SetColor(MeshRenderer& renderer, Color color) {
    return SetColor(*renderer.material, color);
}

Color SetAlpha(MeshRenderer& renderer, float alpha) {
    return SetAlpha(renderer.OwnMaterial(), alpha);
}

Color DOColor(MeshRenderer& renderer, const Gradient& gradient, float duration, float from, float to) {
    // The tween runs on after this call returns, so the function holds its own reference to the
    // renderer and a copy of the gradient.
    const auto paint = [target = Ref(renderer), gradient](float time) {
        return SetColor(target->OwnMaterial(), gradient.Evaluate(time));
    };
    Tweens::Number(&renderer, from, to, duration, paint);
    // Paints the first colour at once instead of waiting for the tween's first step.
    return paint(from);
}

std::string ConverterColor(Color color, int alpha) {
    std::string digits;
    // A channel of 0.5 gives 127.5, which rounds to 128 and prints as "80"; a value of 1.2 is
    // clamped and prints as "FF".
    for (const float channel : {color.r, color.g, color.b, SetAlpha(color, alpha).a}) {
        digits += fmt::format("{:02X}", std::lround(Clamp01(channel) * 255));
    }
    return digits;
}

std::string ConvertStringColor(const std::string& str, Color color) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(color, 255), str);
}

}  // namespace ColorExtend
