#pragma once

#include "platform/scene/SceneObject.h"

class UiImage;
class UiText;

/// The view of a native ad. None is ever asked for, so it only keeps its content out of sight.
class AdmobNativeUI : public Component {
public:
    static constexpr const char* TAG = "ADMOB_NATIVE ";

    bool isTest = false;
    Ref<SceneObject> adContent;
    Ref<UiImage> adIcon, adChoices, adImage320x50, adImage600x314;
    Ref<UiText> adHeadline, adAdvertiser, adCallToAction;
    int reloadMax = 3;

    std::string adUnitId() const;
    void LoadAd() {}
    void DestroyAd() {}

private:
    void OnEnable() override;

    std::string _adUnitId = "sample-native";
};
