#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/services/AdBasics.h"

class UiButton;
class UiImage;
class UiText;

/// The looks of the sample ads. Each call fills an object's rectangle with the next made-up product.
namespace SampleAdArt {

struct FullScreenParts {
    Ref<UiText> countdown;
    Ref<UiImage> progress;
    Ref<UiButton> close;
};

FullScreenParts FullScreen(SceneObject& area);
void View(SceneObject& area, InlineAdSize size);

}  // namespace SampleAdArt
