#pragma once

#include "platform/ui/UiGraphic.h"

class Texture;

enum class FillMode {
    Horizontal,  ///< from the left
    Radial,      ///< clockwise from the top
};

/// Lengths are canvas units.
struct BoxStyle {
    /// A radius that makes a disc or a pill of any rectangle.
    static constexpr float kRound = 1e4f;

    Color top = kWhite, bottom = kWhite;  ///< a gradient, multiplied by the graphic's colour
    float radius = 0;
    float outline = 0;  ///< inside the edge
    Color outlineColor = kBlack;
    UiShadow shadow;
    float slant = 0;     ///< how far it leans right for each unit of height
    float softness = 0;  ///< blurs the edge, for glows
};

/// A rounded box, plain or showing a texture.
class UiImage : public UiGraphic {
public:
    explicit UiImage(const BoxStyle& boxStyle = {}) : style(boxStyle) {}

    BoxStyle style;
    std::shared_ptr<const Texture> texture;
    /// The part of the texture that is shown, 0 to 1 from its lower left. Move it to scroll a repeating texture.
    Rect uvRect{0, 0, 1, 1};
    /// Crops the texture to the rectangle's shape in place of stretching it.
    bool cropToFit = false;
    FillMode fillMode = FillMode::Horizontal;

    /// The share that is drawn, held within 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }

    void Paint(UiPainter& painter, const Rect& area) const override;

private:
    float fillAmount_ = 1;
};
