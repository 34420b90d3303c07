/*
 * Keeps a label's string and style and sets them as glyphs when they are asked for. Two layouts
 * are cached: a natural one for measuring and one fitted to the painted area. Each is made again
 * when the room it was made for differs, so a resized rectangle needs no notice. A new text or
 * style drops both.
 */
#include "platform/ui/UiText.h"

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

UiText::UiText(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

UiText::~UiText() = default;

void UiText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

std::string UiText::PlainText() const {
    std::string plain;
    for (const RichCharacter& character : ParseRichText(text_)) {
        if (!Font::IsIcon(character.code)) plain += EncodeUtf8(character.code);
    }
    return plain;
}

void UiText::SetStyle(const TextStyle& style) {
    style_ = style;
    Changed();
}

Vec2 UiText::PreferredSize() const {
    // Width 0 sets no limit. Wrapping text needs a UiRect on the same object.
    const float width = style_.wrap ? Object().Get<UiRect>()->Width() : 0;
    if (!natural_ || natural_->room.x != width) {
        natural_ = std::make_unique<TextLayout>(TextLayout::Set(text_, style_, width));
    }
    return natural_->size;
}

void UiText::Paint(UiPainter& painter, const Rect& area) const {
    const Vec2 room(area.width, area.height);
    if (!fitted_ || fitted_->room != room) fitted_ = std::make_unique<TextLayout>(TextLayout::Fit(text_, style_, room));
    const float scale = fitted_->scale;
    const Vec2 spare = room - fitted_->size * scale;
    // With 200 units to spare across, Start begins at 0, Centre at 100 and End at 200. Down the
    // area the text is always centred, and y points up.
    const Vec2 topLeft(area.x + spare.x * ShareOf(style_.align), area.y + area.height - spare.y / 2);

    // Layer by layer, so that no letter's outline covers its neighbour.
    const auto paintLayer = [&](const LetterInk& ink, Vec2 offset, bool isFace) {
        for (const TextLayout::Letter& letter : fitted_->letters) {
            LetterInk own = ink;
            // A colour tag replaces both gradient and tint. Its alpha is left out here because the
            // next line multiplies it in; otherwise 0.5 would count as 0.25.
            if (isFace && letter.color) own.top = own.bottom = letter.color->WithAlpha(1);
            const float alpha = color.a * letter.color.value_or(kWhite).a;
            own.top.a *= alpha;
            own.bottom.a *= alpha;
            painter.Letter(*letter.glyph, topLeft + (letter.pen + offset) * scale, letter.size * scale, own);
        }
    };
    const UiShadow& shadow = style_.shadow;
    const float outline = style_.outline * scale;
    // The graphic's alpha is likewise applied once, in paintLayer.
    const Color tint = color.WithAlpha(1);
    if (shadow.color.a > 0)
        paintLayer({shadow.color, shadow.color, outline, shadow.blur * scale}, shadow.offset, false);
    if (outline > 0) paintLayer({style_.outlineColor, style_.outlineColor, outline}, Vec2(0), false);
    paintLayer({style_.top * tint, style_.bottom * tint, style_.weight * scale}, Vec2(0), true);
}

void UiText::Changed() {
    // Both go before the event, since a listener may ask for PreferredSize at once.
    natural_.reset();
    fitted_.reset();
    onLayoutChanged();
}
