#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

struct Material;
class Showroom;

/// One skin of the model on show. Pressing it tries the skin on. Its first child is the lock mark.
class SkinButton : public Component {
public:
    Vec3 arrowPos{0};  ///< of the selection marker
    std::shared_ptr<Material> skin;
    int skinPrice = 0;      ///< coins
    int watchAdsCount = 0;  ///< rewarded views that unlock it
    int currentWatchAdsCount = 0;
    Ref<SceneObject> lockImage;

    /// Owned for the player's current bike or rider.
    bool isUnlock() const;
    void ChangeSkin();

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Selects this button, marks it and puts its skin on the model.
    void TryOn();

    virtual Showroom& Owner() const = 0;
    /// Tells the UI hub that this is the selected one.
    virtual void Select() = 0;
};

class BikeSkinUI : public SkinButton {
    Showroom& Owner() const override;
    void Select() override;
};

class CharacterSkinUpgrade : public SkinButton {
    Showroom& Owner() const override;
    void Select() override;
};
