#pragma once

#include "content/ui/UiKit.h"
#include "framework/PopupData.h"

/// How a popup element arrives and leaves.
struct Motion {
    using Steps = std::vector<ZorvGame::Ultilities::Settings>;
    Steps in, out;

    // Each slides in from that side of the screen, and back out to it.
    static Motion FromAbove(float seconds = 0.3f);
    static Motion FromBelow(float seconds = 0.3f);
    static Motion FromLeft(float seconds = 0.3f);
    static Motion FromRight(float seconds = 0.3f);
    /// Springs up from small while it fades in: dialogs.
    static Motion Pop(float seconds = 0.3f);
    /// Slams down from large while it fades in: headlines, stars.
    static Motion Stamp(float seconds = 0.3f);
    static Motion Fade(float seconds = 0.25f);
};

struct ElementDef {
    std::string name;  ///< of the template, so unique in the game
    /// Fills the element, whose rectangle is placed already. It runs anew at each showing: capture by value or `Ref`.
    std::function<void(Ui)> build;
    Motion motion = Motion::Fade();
    /// The element's own place. Slides start just off the screen, so give a sliding element its true size.
    Anchor anchor = Anchor::Fill;
    Vec2 at{0}, size{0};
    float showDelay = 0, closeDelay = 0;  ///< seconds
    SoundName sound = SoundName::None;
    Action onShow;
};

/// Registers the element's template and describes the element, to be made under `spawnPoint`.
ZorvGame::Ultilities::PopupData Element(SceneObject& spawnPoint, const ElementDef& def);
/// A group of elements, in show order.
ZorvGame::Ultilities::Popups PopupGroup(POPUP popup, SceneObject& spawnPoint, const std::vector<ElementDef>& elements);
/// A group without a name, for a `SmallPopup`.
ZorvGame::Ultilities::Popups PopupGroup(SceneObject& spawnPoint, const std::vector<ElementDef>& elements);
/// An element that darkens the screen and stops touches, to come first in a dialog's group.
ElementDef DimmerElement(std::string name);
