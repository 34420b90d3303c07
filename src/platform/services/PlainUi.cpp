/*
 * Builds the plain canvases, boxes, buttons and texts of the local services from the platform's UI
 * parts. A canvas comes first, boxes and texts are added beneath it, and a box can then be turned
 * into a button.
 */
#include "platform/services/PlainUi.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace PlainUi {

SceneObject& CreateCanvas(std::string name, int sortOrder) {
    SceneObject& canvas = Canvas::Create(std::move(name), sortOrder).Object();
    canvas.KeepAcrossScenes();
    return canvas;
}

SceneObject& AddBox(SceneObject& parent, std::string name, const RectDef& place, Color color, float radius) {
    SceneObject& box = UiRect::Create(parent, std::move(name), place).Object();
    // The same colour at top and bottom leaves no gradient.
    box.Add<UiImage>(BoxStyle{.top = color, .bottom = color, .radius = radius});
    return box;
}

UiButton& MakeButton(SceneObject& box) {
    // The image must already be there, as AddBox leaves it, since it is used without a null check.
    box.Get<UiImage>()->receivesPointer = true;
    return box.Add<UiButton>();
}

UiText& AddText(SceneObject& parent, std::string text, float size, Color color, const RectDef& place) {
    const TextStyle style{.size = size, .italic = false, .top = color, .bottom = color};
    return UiRect::Create(parent, "Text", place).Object().Add<UiText>(std::move(text), style);
}

}  // namespace PlainUi
