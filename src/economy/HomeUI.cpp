/*
 * Fills the home scene's labels and stars from a bike's item, and celebrates an unlock with
 * confetti, a flash and sounds. The two jobs share no state, and the effect objects are reused by
 * moving them to the bike or the character first.
 */
#include "economy/HomeUI.h"

#include <fmt/core.h>

#include "economy/ShowroomItem.h"
#include "economy/StarColors.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr SoundName kCheers[] = {SoundName::PlayerYell, SoundName::PlayerLaugh,   SoundName::PlayerEcited,
                                 SoundName::PlayerAha,  SoundName::PlayerAlright, SoundName::PlayerAwesome};

void Play(SoundName sound) {
    SoundManager::Instance().PlaySound(sound, AudioSetting::Default, 1);
}

}  // namespace

void HomeUI::UpdateUIHomeBike(const BikeUIItem& item) {
    flashAnim->SetTrigger("Flash");
    bikeName->SetText(item.bikeName);
    // The loop follows the images present, not the rating: 3 stars on a row of 5 light the first
    // three, and a rating above the row's length lights them all.
    for (int i = 0; i < star->ChildCount(); ++i) star->Child(i).Get<UiGraphic>()->color = StarColor(i < item.stars);
    textSpeed->SetText(fmt::format("{}KM/H", item.topSpeed));
    textLean->SetText(fmt::format("{}Nm", item.lean));
    textAcceleration->SetText(fmt::format("{}S", item.acceleration));
}

void HomeUI::UnlockEffect(PANEL panel) {
    // Another panel moves nothing, so the effects play where they were last placed.
    if (panel == PANEL::Bike) PlaceEffects(conffetiBikePos, flashBikePos, flashBikeRot);
    if (panel == PANEL::Character) PlaceEffects(conffetiCharacterPos, flashCharacterPos, flashCharacterRot);

    // The bound comes from the array, so a cheer added there joins the draw.
    Play(kCheers[Random::Game().Index(std::size(kCheers))]);
    const Action shutter = [] { Play(SoundName::CameraFlash); };
    GameManager::Instance().DelayFucns(0, 0.5f, shutter, shutter);
    flashLightEffect->SetTrigger("FlashLight");
    conffetiEffect->Play();
}

void HomeUI::PlaceEffects(Vec3 confetti, Vec3 flash, Vec3 flashRotation) {
    conffetiEffect->Object().SetPosition(confetti);
    flashLightEffect->Object().SetPosition(flash);
    flashLightEffect->Object().SetEuler(flashRotation);
}
