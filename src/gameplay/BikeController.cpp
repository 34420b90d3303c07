/*
 * Runs the player's bike. `OnStart` dresses the bike and chooses the rider before the rig is
 * prepared; from then on the fixed step applies controls, levelling and the hold on the spline,
 * while the frame update handles clock, flips, landings and engine effects. Both skip their riding
 * work once `IsRidden` is false. Boost, lean lock and vibration are coroutines that clear the
 * flags which the other methods here read.
 */
#include "gameplay/BikeController.h"

#include "economy/Inventory.h"
#include "foundation/GameDatas.h"
#include "foundation/VibrationManager.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelSetting.h"
#include "gameplay/SceneDataHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Joint.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kBoostPush = 15;  ///< newtons
constexpr float kBoostSeconds = 1;
constexpr float kBoostDownPull = 30;
constexpr float kSlowMotionLeanMultiplier = 5000;
/// How much faster than its usual limit the body may spin in a lean tutorial's slow motion: enough for the lesson's
/// roll to be over in under two seconds of holding, so that a newcomer's first hold ends upright.
constexpr float kLessonSpinFactor = 3.8f;
constexpr float kFinishLevelling = 15;
constexpr float kCoastingAngularDrag = 0.5f;
constexpr float kVibratingShake = 0.8f;
constexpr int kFlipPay = 5;

bool IsPlaying() {
    return GameManager::Instance().gameStatus == GAMESTATUS::Playing;
}

/// The last of that name, or null.
MaterialRef FindSkin(const std::vector<MaterialRef>& skins, const std::string& name) {
    const auto found = std::find_if(skins.rbegin(), skins.rend(), [&](const auto& skin) { return skin->name == name; });
    return found == skins.rend() ? nullptr : *found;
}

}  // namespace

float BikeController::SpeedLean() const {
    return GameManager::Instance().isTimeLeanSlowMotion ? kSlowMotionLeanMultiplier : kLeanMultiplier;
}

void BikeController::GasClick() {
    gassClick = true;
    Start(IGasClick());
}

Routine BikeController::IGasClick() {
    co_await Seconds(0.15);
    gassClick = false;
}

void BikeController::LeanMotionSetup(bool slowMotion) {
    rearFork->Object().Get<HingeJoint>()->limits = slowMotion ? HingeJoint::Limits{} : kSwingArmLimits;
    frontFork->Object().Get<ConfigurableJoint>()->linearLimit = slowMotion ? 0 : kForkTravel;
    if (hips) hips->linearLimit = slowMotion ? 0 : kHipsTravel;  // a crash takes the joint away
    // Worked out from the stored usual limit, not the current one, so repeated calls do not
    // multiply up. `OnStart` must have stored it first, or the limit would become 0.
    body->maxAngularVelocity = usualSpinLimit_ * (slowMotion ? kLessonSpinFactor : 1);
}

void BikeController::CantLean() {
    isAutoBalance = cantLean = true;
    Start(AllowLeanOnceLanded());
}

// Tests before it waits, and needs both wheels down in the same frame: one that touches and lifts
// again before the other lands does not end the lock.
Routine BikeController::AllowLeanOnceLanded() {
    while (!isFrontWheelGrounded() || !isRearWheelGrounded()) co_await NextFrame();
    cantLean = false;
}

void BikeController::Boost() {
    isBoosting = true;
    nitroAudio->Play();
    // `Push` does not switch this off again; the zoom started below does, once the view is back to
    // normal.
    GameManager::Instance().gameSceneData->EnableChromatic(true);
    GUIManager::Instance().PlayNitroEffect();
    CameraManager::Instance().ZoomOut();
    nitroEffect->Object().SetActive(true);
    // Must be set before `Push` starts, since its loop ends at once when no time is left.
    speedBoostTime = kBoostSeconds;
    Start(Push());
}

Routine BikeController::Push() {
    for (; speedBoostTime > 0; co_await NextFrame()) {
        // Weighted by the frame's time: whole forces would pile up between steps, and without end during a pause.
        const float seconds = Time::Scale() > 0 ? Time::SmoothDelta() : 0;
        speedBoostTime -= seconds;
        // A frame of 0.02 s gives 15 * 0.02 = 0.3 newton seconds, and a whole boost about 15,
        // whatever the frame rate.
        body->AddImpulse(body->Object().Right() * kBoostPush * seconds);
    }
    nitroEffect->Object().SetActive(false);
    isBoosting = false;
}

void BikeController::OnStart() {
    initSpeed = speed;
    usualSpinLimit_ = body->maxAngularVelocity;
    if (ignoreTensor) body->SetInertia(baseTensor, baseInertiaTensorRotation);
    DressBike();
    ChooseRider();
    targetLookAt = LevelManager::Instance().currentLevelSetting->targetLookAt->Parent();
    PrepareRig();
}

void BikeController::DressBike() {
    const MaterialRef skin =
        FindSkin(bikeSkins, Inventory::CurrentSkin(Inventory::Kind::Bike, GameDatas::CurrentBike()));
    if (!skin) return;
    for (const Ref<MeshRenderer>& part : skinMeshs) part->material = skin;
}

// One index picks the model, hip joint, lean data and skin mesh, so the four lists must agree in
// order and length; `at` throws if one is too short. If no skin matches, the mesh keeps the
// material it has.
void BikeController::ChooseRider() {
    const std::string name = GameDatas::CurrentCharacter();
    const auto named = std::ranges::find_if(character, [&](const auto& model) { return model->name == name; });
    // A bike cannot be ridden without a rider, so an unknown name gets the first.
    const std::size_t chosen = named == character.end() ? 0 : named - character.begin();
    for (std::size_t i = 0; i < character.size(); ++i) character[i]->SetActive(i == chosen);
    hips = hipCharacter.at(chosen);
    playerLean = allLeanData.at(chosen);

    const std::string skinName = Inventory::CurrentSkin(Inventory::Kind::Rider, name);
    if (const MaterialRef skin = FindSkin(GUIManager::Instance().playerSkins, skinName)) {
        playerSkinMesh.at(chosen)->material = skin;
    }
}

void BikeController::OnFixedUpdate() {
    LimitWheelSpin();
    if (!IsRidden()) return;
    if (IsPlaying()) ObeyControls();
    if (GameManager::Instance().finish) {
        // Set after the throttle was applied, so these replace the player's input from the next
        // step on: the bike drives on with the gas held while it is levelled.
        accelerate = true;
        brake = false;
        LevelBody(kFinishLevelling);
    }
    HoldToSpline();
}

void BikeController::ObeyControls() {
    ApplyThrottle();
    if (accelerate) body->AddForce(body->Object().Right() * kGasPush);
    // `cantLean` is tested first, so `ApplyLean` is not even called during the lock. The bike then
    // coasts, and as `CantLean` also sets `isAutoBalance`, it levels itself.
    if (cantLean || !ApplyLean(SpeedLean())) Coast();
}

void BikeController::Coast() {
    PressFrontWheelDown(isBoosting ? kBoostDownPull : kFrontDownPull);
    if (isAutoBalance) {
        LevelBody(SpeedLean());
    } else {
        // Puts back a moderate drag, because `LevelBody` leaves an unlimited one behind.
        body->angularDrag = kCoastingAngularDrag;
    }
}

// Turns the body a share of the way to level in each step: with a step of 0.02 s, rate 15 closes
// about 0.3 of the gap. The unlimited drag keeps leftover spin from working against this.
void BikeController::LevelBody(float rate) {
    SceneObject& object = body->Object();
    object.SetLocalRotation(Nlerp(object.LocalRotation(), kNoRotation, Time::FixedStep() * rate));
    body->angularDrag = Physics::kUnlimited;
}

void BikeController::OnUpdate() {
    // The status stays Playing while an offer follows the finish, but the race is over.
    if (IsPlaying() && !crashed) RunClock();
    CarryLookTarget();
    if (IsRidden()) {
        if (IsPlaying()) PoseHips(playerLean);
        MeasureJumpHeight();
        CountFlips();
        HandleLanding();
        UpdateEngineEffects();
    }
    engineAudio->pitch = pitch;
}

void BikeController::RunClock() {
    LevelManager& level = LevelManager::Instance();
    level.levelTime += Time::Delta();
    GUIManager::Instance().UpdateLevelTimeGUI(level.levelTime);
    GUIManager::Instance().UpdatePlayerPosGUI(PlayerPosOnSpline());
}

void BikeController::CountFlips() {
    // Read before `CompletesFlip` is called, so the direction is that of the turn as it stood
    // before the check.
    const bool turningPositive = _angle >= 0;
    if (!CompletesFlip()) return;
    // A turn completed while grounded earns nothing.
    if (!isGrounded()) PayFlip(turningPositive);
    spinCount = 0;
}

void BikeController::PayFlip(bool turnedPositive) {
    GUIManager& gui = GUIManager::Instance();
    PlayFlipSound();
    gui.SpawnCoinBlastEffect(body->Position());
    gui.PlayCoinEffect();

    LevelManager& level = LevelManager::Instance();
    ++level.levelFlipTime;
    level.SetLevelMoney(level.LevelMoney() + kFlipPay);

    // Which flip it was depends on where the bike faces along x: a positive turn is a front flip
    // when `forward.x` is negative and a back flip otherwise, and a negative turn is the reverse.
    if (turnedPositive == (sampleBody.forward.x < 0)) {
        gui.FrontFlipEffect();
    } else {
        gui.BackFlipEffect();
    }
    Log::Info("Completed a full spin!, Total {}", ++spinCount);
    if (spinCount == 1) PlayFlipVoice();
}

void BikeController::PlayFlipVoice() {
    constexpr SoundName kVoices[] = {SoundName::PlayerYell, SoundName::PlayerLaugh, SoundName::PlayerEcited};
    constexpr int kCount = std::size(kVoices);
    // The step is 1 or 2 places: after index 2 comes (2 + 1 + 0) % 3 = 0 or (2 + 1 + 1) % 3 = 1.
    lastVoiceIndex = (lastVoiceIndex + 1 + Random::Game().Index(kCount - 1)) % kCount;  // never the same twice
    SoundManager::Instance().PlaySound(kVoices[lastVoiceIndex]);
}

void BikeController::HandleLanding() {
    if (!IsPlaying()) {
        // Outside play the height is cleared, so that none of it carries over into the next
        // stretch of play.
        highestDitanceOnGround = 0;
    } else if (DetectLanding()) {
        // `isVibrate` holds back another vibration for half a second, so quick bounces give one,
        // but each detected landing is still announced.
        if (shakeValue > kVibratingShake && !isVibrate && GameDatas::GUIShake() == "true") Start(VibrateOnLanding());
        AnnounceLanding();
    }
}

Routine BikeController::VibrateOnLanding() {
    isVibrate = true;
    VibrationManager::Vibrate(1);
    co_await Seconds(0.5);
    isVibrate = false;
}
