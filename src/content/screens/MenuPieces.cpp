/*
 * Holds the small pieces that several menus share: a heading, a rating star, and helpers that
 * describe or group popup elements. The helpers return definitions or references, and the calling
 * screen places and wires them.
 */
#include "content/screens/MenuPieces.h"

#include "content/screens/EveryFrame.h"
#include "economy/StarColors.h"
#include "framework/SmallPopup.h"

using namespace ZorvGame::Ultilities;

void AddMenuHeading(Ui screen, const std::string& title, const std::string& subtitle) {
    // With a subtitle the title moves up from -44 to -28. Its 76 units then end at -104, just
    // where the subtitle begins.
    const float lift = subtitle.empty() ? 0 : 16;
    screen.Label({.name = "Heading",
                  .text = title,
                  .look = TextLook::Title,
                  .fontSize = 64,
                  .align = Align::Start,
                  .anchor = Anchor::TopLeft,
                  .at = {184, lift - 44},
                  .size = {600, 76}});
    screen.Label({.name = "Subheading",
                  .text = subtitle,
                  .look = TextLook::Caption,
                  .align = Align::Start,
                  .anchor = Anchor::TopLeft,
                  .at = {188, -104},
                  .size = {600, 36}});
}

UiGraphic& AddRatingStar(Ui row, float size) {
    UiGraphic& star = row.Symbol({.name = "Star", .icon = Icon::Star, .size = size});
    UiGroup& fade = star.Object().Add<UiGroup>();  // a solid white star would be taken for a prize
    // Whoever rates the star sets only its colour. The fade is derived from that colour every
    // frame, so it must use exactly StarColor(false) for an unearned star.
    star.Object().Add<EveryFrame>([&star, &fade] { fade.alpha = star.color == StarColor(false) ? 0.3f : 1; });
    return star;
}

SmallPopup& AddOwnGroup(Ui screen, std::string name, const std::vector<ElementDef>& elements) {
    SceneObject& layer = screen.Layer(std::move(name)).Object();
    SmallPopup& popup = layer.Add<SmallPopup>();
    popup.popups = PopupGroup(layer, elements);
    return popup;
}

ElementDef PoppingElement(std::string name, std::function<void(Ui)> build, Vec2 at, Vec2 size) {
    // Filled in by position, so it depends on the order of ElementDef's first six members.
    return {std::move(name), std::move(build), Motion::Pop(), Anchor::Centre, at, size};
}

ElementDef OfferCloseButton(std::string name, Vec2 at) {
    // No event is routed here, so the button does nothing until its offer finds it by name.
    const auto build = [](Ui ui) { ui.Button({.name = "CloseOffer", .icon = Icon::Close, .color = Palette::kRed}); };
    return PoppingElement(std::move(name), build, at, Vec2(116));
}
