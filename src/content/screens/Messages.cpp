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

void BuildMessage(Ui ui, const Message& message) {
    const BoxStyle plate{.top = Palette::kNavy,
                         .bottom = Palette::kInk,
                         .radius = 36,
                         .outline = 6,
                         .outlineColor = message.color,
                         .shadow = {Palette::kInk.WithAlpha(0.6f), {0, -8}, 24}};
    ui.Box({.style = plate, .anchor = Anchor::Fill});
    ui.Symbol({.icon = message.icon, .color = message.color, .anchor = Anchor::Left, .at = {36, 0}, .size = 92});
    ui.Label(
        {.text = message.headline, .align = Align::Start, .anchor = Anchor::Left, .at = {150, 22}, .size = {620, 60}});
    ui.Label({.text = message.advice,
              .look = TextLook::Caption,
              .fontSize = 32,
              .align = Align::Start,
              .anchor = Anchor::Left,
              .at = {150, -30},
              .size = {620, 42}});
}

}  // namespace

void AddMessages(ScreenSet& screens) {
    // Messages that are up together stand one below the other.
    const Ui column =
        Ui(screens.roots.messages)
            .Column({.spacing = 16, .align = Align::Start, .anchor = Anchor::Top, .at = {0, -210}, .size = {800, 640}});
    for (const Message& message : kMessages) {
        screens.Add(message.popup, column.Object(),
                    {{.name = std::string(ToString(message.popup)),
                      .build = [&message](Ui ui) { BuildMessage(ui, message); },
                      .motion = Motion::Pop(0.2f),
                      .anchor = Anchor::Top,
                      .size = {800, 144},
                      .sound = message.sound}});
    }
}
