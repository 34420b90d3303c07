#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/UiGraphic.h"

struct TextLayout;

enum class Align { Start, Centre, End };  ///< left to right, or top to bottom

/// The share of the spare room that lies before something so aligned.
constexpr float ShareOf(Align align) {
    return static_cast<float>(align) / 2;
}

/// Lengths are canvas units.
struct TextStyle {
    float size = 48;  ///< of the em
    bool italic = true;
    Align align = Align::Centre;
    bool wrap = false;
    float lineSpacing = 1.2f;             ///< in ems
    Color top = kWhite, bottom = kWhite;  ///< a gradient over each line, multiplied by the graphic's colour
    float outline = 0;                    ///< outside the letters; with the shadow's blur, at most a sixth of the size
    Color outlineColor = kBlack;
    UiShadow shadow;
    float weight = 0;  ///< thickens the strokes, at the outline's expense
};

/// A label. It shrinks to fit its rectangle, so it is never cut off; a side of length 0 sets no limit.
///
/// The text is UTF-8 and may hold line breaks, `IconText`s and the tags <color=#RRGGBB[AA]>, <size=PERCENT%>, <i> and
/// <b>, each with its closing tag. Anything else in angle brackets is shown as it stands.
class UiText : public UiGraphic {
public:
    explicit UiText(std::string text = {}, const TextStyle& style = {});
    ~UiText() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// Without tags and icons.
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// The room it takes at full size; wrapping text keeps to its rectangle's width.
    Vec2 PreferredSize() const;
    /// Raised when the text or the style changes.
    Event<> onLayoutChanged;

    void Paint(UiPainter& painter, const Rect& area) const override;

private:
    void Changed();

    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<TextLayout> natural_, fitted_;  ///< made when first needed
};
