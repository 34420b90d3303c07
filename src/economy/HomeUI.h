#pragma once

#include "framework/HubEnums.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Animator;
class BikeUIItem;
class ParticleSystem;
class UiText;

/// The home scene's display of a bike's figures, and its celebration of an unlock.
class HomeUI : public Component {
public:
    Ref<Animator> flashAnim;  ///< trigger "Flash"
    Ref<UiText> bikeName;
    Ref<SceneObject> star;  ///< a row of star images
    Ref<UiText> textSpeed, textLean, textAcceleration;
    Ref<Animator> flashLightEffect;  ///< trigger "FlashLight"
    Ref<ParticleSystem> conffetiEffect;
    // World positions, and rotations in degrees.
    Vec3 flashCharacterPos{0}, flashCharacterRot{0}, flashBikePos{0}, flashBikeRot{0};
    Vec3 conffetiCharacterPos{0}, conffetiBikePos{0};

    void UpdateUIHomeBike(const BikeUIItem& item);
    void UnlockEffect(ZorvGame::Ultilities::PANEL panel);

private:
    void PlaceEffects(Vec3 confetti, Vec3 flash, Vec3 flashRotation);
};
