/*
 * Builds the confirmation sheet for a local purchase and passes the player's answer to one
 * callback. `Open` makes a canvas, puts the dialog component on it and then adds the sheet with
 * its two buttons, both bound to `Answer` with opposite values. `Answer` takes the whole canvas
 * down before it calls back, so a dialog ends with its first answer.
 */
#include "platform/services/PurchaseDialog.h"

#include "platform/services/PlainUi.h"
#include "platform/services/StoreService.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using namespace PlainUi;

namespace {

constexpr int kSortOrder = 950;  // over banners, under full-screen ads
constexpr Color kConfirm = Color::Hex(0x1E9E57);
constexpr Color kQuiet = Color::Hex(0xE4E7EE);
constexpr Color kQuietText = Color::Hex(0x6B7080);

RectDef Line(float y, float height) {
    return RectDef::At(Anchor::Centre, {0, y}, {820, height});
}

SceneObject& AddSheet(SceneObject& canvas, const StoreProduct& product) {
    SceneObject& shade = AddBox(canvas, "Shade", RectDef::At(Anchor::Fill), kBlack.WithAlpha(0.65f), 0);
    // The shade fills the canvas and takes the pointer, so a press beside the sheet does not land
    // on what lies behind.
    shade.Get<UiImage>()->receivesPointer = true;
    SceneObject& sheet = AddBox(shade, "Sheet", RectDef::At(Anchor::Centre, {0, 20}, {920, 680}), kWhite, 40);
    AddText(AddBox(sheet, "Mark", Line(254, 76), kMarkColor, 20), "Test purchase: nothing is charged", 42, kDarkText);
    SceneObject& disc = AddBox(sheet, "Sign", RectDef::At(Anchor::Centre, {0, 122}, Vec2(124)), kQuiet, 62);
    AddText(disc, IconText(Icon::Cart), 72, kQuietText);
    AddText(sheet, product.title, 50, kDarkText, Line(10, 64));
    AddText(sheet, product.price, 76, kConfirm, Line(-76, 90));
    return sheet;
}

UiButton& AddChoice(SceneObject& sheet, std::string name, std::string text, float x, Color color, Color textColor) {
    SceneObject& button = AddBox(sheet, std::move(name), RectDef::At(Anchor::Bottom, {x, 48}, {396, 124}), color, 62);
    AddText(button, std::move(text), 48, textColor);
    return MakeButton(button);
}

}  // namespace

PurchaseDialog& PurchaseDialog::Open(const StoreProduct& product, Answered answered) {
    SceneObject& canvas = CreateCanvas("PurchaseDialog", kSortOrder);
    PurchaseDialog& dialog = canvas.Add<PurchaseDialog>(std::move(answered));
    SceneObject& sheet = AddSheet(canvas, product);
    // Centred 212 to either side of the middle and 396 wide, the buttons span 14 to 410 on their
    // side: 28 units between them and 50 to the sheet's edges.
    AddChoice(sheet, "CancelPurchase", "Cancel", -212, kQuiet, kDarkText).onClick =
        Bind(dialog, &PurchaseDialog::Answer, false);
    AddChoice(sheet, "ConfirmPurchase", "Confirm", 212, kConfirm, kWhite).onClick =
        Bind(dialog, &PurchaseDialog::Answer, true);
    return dialog;
}

void PurchaseDialog::Answer(bool isConfirmed) {
    // Hidden first, so that the dialog is out of sight when the callback runs, however soon
    // `Destroy` takes effect.
    Object().SetActive(false);
    Object().Destroy();
    // The exchange empties the member before the call, so a second answer, even one given from
    // inside the callback, finds nothing to call.
    if (const Answered answered = std::exchange(answered_, {})) answered(isConfirmed);
}
