#pragma once

#include <string>

#include "platform/scene/Component.h"

class UiGroup;
class UiSlider;
class UiText;

namespace Base::Ads {

/// The ads layer's short message to the player. The static operations act on the last toast that was created.
class AdsToast : public Component {
public:
    Ref<SceneObject> content;           ///< switched on and off; the first child when not set
    Ref<SceneObject> contentTransform;  ///< the first child when not set
    Ref<UiGroup> canvasGroup;           ///< that of `contentTransform` when not set
    Ref<SceneObject> loadingObject;
    Ref<UiText> message;
    bool isToUpperCase = false;
    Ref<UiSlider> loadingSlider;

    static void ShowNotice(const std::string& text, float durationAutoHide);
    static void ShowLoading(const std::string& text, float durationAutoHide);
    static void HideLoading();

    /// Replaces whatever is showing, from the next frame on. An empty text does nothing.
    void Show(const std::string& text, float durationAutoHide);

private:
    /// Empty, after a warning, when there is no toast.
    static Ref<AdsToast> Required();
    static void ShowWith(bool isLoading, const std::string& text, float durationAutoHide);

    void OnCreate() override;
    Routine WaitToShow(std::string text, float durationAutoHide);
    Routine DOAutoHide();
    void Hide();

    float elapsedTime = 0;  ///< seconds left
};

}  // namespace Base::Ads
