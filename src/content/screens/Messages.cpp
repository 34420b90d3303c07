/*
 * Turns a fixed table of notices into popups, one for each row. AddMessages makes one column at
 * the bottom of the messages root the spawn point of them all, and registers each row with a build
 * function that hands it to BuildMessage for drawing. The row also supplies the popup's name and
 * sound, so a further notice for an existing POPUP value takes no more than another row.
 */
#include "content/screens/Screens.h"

namespace {

struct Message {
    POPUP popup;
    const char* headline;
    const char* advice;
    Icon icon;
    Color color;
    SoundName sound;
};

// Has to keep static storage: the build functions registered below hold references to these rows
// and can run after AddMessages has returned.
constexpr Message kMessages[] = {
    {POPUP::ThanksPurchase, "Thanks for your purchase!", "Enjoy the ride.", Icon::Heart, Palette::kGreen,
     SoundName::Teng},
    {POPUP::NotEnoughDiamond, "Not enough diamonds", "The store has diamond packs.", Icon::Cart, Palette::kCyan,
     SoundName::Error},
    {POPUP::SomethingWentWrong, "Something went wrong", "Please try again.", Icon::Alert, Palette::kRed,
     SoundName::Error},
    {POPUP::NoMoreEnergy, "No more energy", "Wait for a refill, or visit the store.", Icon::Bolt, Palette::kYellow,
     SoundName::Error},
};

// The icon ends at 30 + 68 = 98, and both lines of text run from 120 to 690, inside the element's
// width of 720. A longer text needs a smaller font or a wider element.
void BuildMessage(Ui ui, const Message& message) {
    const BoxStyle plate{.top = Palette::kNavy,
                         .bottom = Palette::kInk,
                         .radius = 36,
                         .outline = 6,
                         .outlineColor = message.color,
                         .shadow = {Palette::kInk.WithAlpha(0.6f), {0, -8}, 24}};
    ui.Box({.style = plate, .anchor = Anchor::Fill});
    ui.Symbol({.icon = message.icon, .color = message.color, .anchor = Anchor::Left, .at = {30, 0}, .size = 68});
    ui.Label({.text = message.headline,
              .fontSize = 42,
              .align = Align::Start,
              .anchor = Anchor::Left,
              .at = {120, 17},
              .size = {570, 52}});
    ui.Label({.text = message.advice,
              .look = TextLook::Caption,
              .fontSize = 29,
              .align = Align::Start,
              .anchor = Anchor::Left,
              .at = {120, -22},
              .size = {570, 38}});
}

}  // namespace

void AddMessages(ScreenSet& screens) {
    // Under the cards of the store and the lists, and over the ad banner. Messages that are up together pile upwards.
    const Ui column =
        Ui(screens.roots.messages)
            .Column({.spacing = 16, .align = Align::End, .anchor = Anchor::Bottom, .at = {0, 102}, .size = {720, 640}});
    // All four messages up at once take 4 * 104 + 3 * 16 = 464 of the column's height of 640.
    for (const Message& message : kMessages) {
        screens.Add(message.popup, column.Object(),
                    {{.name = std::string(ToString(message.popup)),
                      .build = [&message](Ui ui) { BuildMessage(ui, message); },
                      .motion = Motion::Pop(0.2f),
                      .anchor = Anchor::Top,
                      .size = {720, 104},
                      .sound = message.sound}});
    }
}
