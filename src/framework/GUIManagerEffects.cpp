/*
 * Gives the player feedback: counters that pulse when they change, rewards that fly to a counter,
 * short effects and timed messages. A reward passes through SpawnEffect to DelayMoneyEffect, which
 * credits it only after the flight; until then it waits in flyIns_, and OnAppQuit pays out
 * whatever is still there. Each message has its own flag, set by OpenMessage and cleared by
 * CloseMessage, which keeps it from being opened twice.
 */
#include "Base/ParticleLockAt.h"
#include "ads/AdsManager.h"
#include "economy/CurrencyManager.h"
#include "foundation/GameDatas.h"
#include "foundation/ZorvHelper.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/PopupManager.h"
#include "framework/SoundManager.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace ZorvGame::Ultilities {
namespace {

using namespace Base::Ads;

// Seconds.
constexpr float kFlyInSeconds = 2.5f;
constexpr float kMessageSeconds = 3;
constexpr float kMessageCloses = 0.5f;
constexpr float kFlipBannerSeconds = 1.5f;

constexpr int kFreeCoins = 500;

// Grows the object to 1.15 and back to 1 in 0.25 s each, then runs onDone, so that comes 0.5 s
// after the start. Both halves carry kBusyTweenId, so allowPressButton is false while they move.
void Pulse(Ref<SceneObject> object, Action onDone = {}) {
    constexpr float kHalf = 0.25f;
    // A pulse that is still running would otherwise go on scaling the same object against the new
    // one.
    Tweens::Kill(*object);
    Tweens::Scale(*object, 1.15f, kHalf).SetId(kBusyTweenId).OnComplete([object, onDone] {
        Tweens::Scale(*object, 1.0f, kHalf).SetId(kBusyTweenId).OnComplete(onDone);
    });
}

void UpdateCounter(const Ref<UiText>& label, std::string text) {
    if (!label) return;
    Pulse(label->Object());
    label->SetText(std::move(text));
}

/// A counter's emblem is a sibling of its label.
Ref<SceneObject> EmblemBeside(const Ref<UiText>& label, int child) {
    // Without a registered label there is no counter to aim at, and the effect gets an empty
    // target.
    return label ? &label->Object().Parent()->Child(child) : nullptr;
}

void DestroyAfter(float seconds, SceneObject& object) {
    GameManager::Instance().DelayFucn(seconds, Bind(object, &SceneObject::Destroy));
}

}  // namespace

void GUIManager::UpdateCoins() {
    UpdateCounter(textCoins, std::to_string(GameDatas::Coin()));
}

void GUIManager::UpdateDiamond() {
    UpdateCounter(textDiamond, std::to_string(GameDatas::Diamond()));
}

void GUIManager::UpdateEnergy() {
    // With 3 energy and a maximum of 5 the label reads "3/5".
    UpdateCounter(textEnergy, std::to_string(CurrencyManager::Energy()) + "/" + std::to_string(GameDatas::MaxEnergy()));
}

void GUIManager::UpdateEnergyText(const std::string& time) {
    if (energyCountDownText) energyCountDownText->SetText(time);
}

void GUIManager::SpawnEffect(CURRENCY currency, const Template& goEffect, Vec3 whereTo, Ref<SceneObject> target,
                             int valueToAdd) {
    SceneObject& effect = Instantiate(goEffect, whereTo, kNoRotation);
    effect.Get<ParticleLockAt>()->target = target;
    Start(DelayMoneyEffect(currency, effect, valueToAdd));
}

Routine GUIManager::DelayMoneyEffect(CURRENCY currency, Ref<SceneObject> go, int valueToAdd) {
    // Held by pointer so that each reward has its own identity: two rewards of the same currency
    // and value remain separate entries, and the erase below removes only this one.
    const auto flyIn = flyIns_.emplace_back(std::make_shared<FlyIn>(FlyIn{currency, valueToAdd}));
    co_await Seconds(kFlyInSeconds);
    // Credits only if the entry was still in the list. Once OnAppQuit has taken it, the erase
    // finds nothing and the value is not paid a second time.
    if (std::erase(flyIns_, flyIn) > 0) CurrencyManager::Credit(currency, valueToAdd);
    // The effect may have been destroyed during the wait, and the credit above does not depend on
    // it.
    if (go) go->Destroy();
}

void GUIManager::OnAppQuit() {
    // The exchange empties the list before the first credit, so a routine that wakes up later
    // finds no entry of its own.
    for (const auto& flyIn : std::exchange(flyIns_, {})) CurrencyManager::Credit(flyIn->currency, flyIn->value);
}

void GUIManager::MoneyEffect(Vec3 whereTo, int moneyToAdd) {
    MoneyEffect(whereTo, moneyToAdd, EmblemBeside(textCoins, 2));
}

void GUIManager::MoneyEffect(Vec3 whereTo, int moneyToAdd, Ref<SceneObject> target) {
    SpawnEffect(CURRENCY::Money, getMoneyEffect, whereTo, target, moneyToAdd);
}

void GUIManager::EnergyEffect(Vec3 whereTo, int energyToAdd) {
    EnergyEffect(whereTo, energyToAdd, EmblemBeside(textEnergy, 4));
}

void GUIManager::EnergyEffect(Vec3 whereTo, int energyToAdd, Ref<SceneObject> target) {
    SpawnEffect(CURRENCY::Energy, getEnergyEffect, whereTo, target, energyToAdd);
}

void GUIManager::DiamondEffect(Vec3 whereTo, int diamondToAdd) {
    DiamondEffect(whereTo, diamondToAdd, EmblemBeside(textDiamond, 2));
}

void GUIManager::DiamondEffect(Vec3 whereTo, int diamondToAdd, Ref<SceneObject> target) {
    SpawnEffect(CURRENCY::Diamond, getDiamondEffect, whereTo, target, diamondToAdd);
}

void GUIManager::GetFreeCoin(Ref<UiRect> rect) {
    // The reward is due even if the player has left the panel by the time it comes.
    const Action pay = [hub = Ref(*this), rect] {
        // If the rect is gone by now, the coins start from the origin instead.
        hub->MoneyEffect(rect ? rect->Object().Position() : Vec3(0), kFreeCoins);
    };
    const auto onAnswer = [pay](AdEvent event, AdType) {
        // Other events reach this callback too, and only a successful showing earns the reward.
        if (event != AdEvent::ShowSuccess) return;
        ZorvHelper::LogEarnVitualCurrencyFBDefault(kFreeCoins, "Home Bonus 500");
        // The coins set off after 0.5 s and are credited 2.5 s later, so the balance rises about 3
        // s after the answer.
        GameManager::Instance().DelayFucn(0.5f, pay);
    };
    AdsManager::ShowVideoReward(onAnswer, "ad_videoreward_getfreecoin", "default");
}

void GUIManager::MoneyX3TotalCashEffect() {
    if (!tocalCash) return;  // the player has left the finish screen already
    // The tween outlives this call, so it keeps its own reference and tests it at each use,
    // whatever happens to tocalCash meanwhile.
    const Ref<UiText> total = tocalCash;
    // The starting amount comes from the label itself, so its text has to begin with a number, or
    // std::stoi throws. A label of "200" counts up to 600 in 1.5 s. This changes the display only
    // and credits nothing.
    const auto from = static_cast<float>(std::stoi(total->Text()));
    const auto show = [total](float value) {
        if (total) total->SetText(std::to_string(static_cast<int>(value)));
    };
    SoundManager::Instance().PlaySound(SoundName::MoneyCounting, AudioSetting::Loop, 1);
    Tweens::Number(this, from, from * 3, 1.5f, show).OnComplete([total] {
        // The sound loops, so it is stopped whether or not the label still exists.
        SoundManager::Instance().StopSound(SoundName::MoneyCounting);
        // Home is loaded when the pulse ends, about 2 s after the count began. If the label is
        // gone, the finish screen has been left and nothing is loaded from here.
        if (total) Pulse(total->Object(), Bind(GameManager::Instance(), &GameManager::LoadHomeFromFinishAndLose));
    });
}

void GUIManager::PlayCoinEffect() {
    coinEffect->SetTrigger("Flash");
}

void GUIManager::TurnEffect() {
    PlayCoinEffect();
}

void GUIManager::PlayNitroEffect() {
    nitroEffect->SetTrigger("Nitro");
}

void GUIManager::RedWarning() {
    redWarningEffect->SetTrigger("Flash");
}

void GUIManager::FrontFlipEffect() {
    DestroyAfter(kFlipBannerSeconds, Instantiate(frontFlipEffect, effectPanel.Get()));
}

void GUIManager::BackFlipEffect() {
    DestroyAfter(kFlipBannerSeconds, Instantiate(backFlipEffect, effectPanel.Get()));
}

void GUIManager::SpawnCoinBlastEffect(Vec3 pos) {
    // Placed at a position of its own, while the flip banners and the confetti become children of
    // effectPanel.
    DestroyAfter(2, Instantiate(coinBlastEffect, pos, kNoRotation));
}

void GUIManager::SpawnConffetiEffect() {
    SoundManager::Instance().PlaySound(SoundName::FireWork, AudioSetting::Default, 1);
    DestroyAfter(6, Instantiate(conffetiEffect, effectPanel.Get()));
}

void GUIManager::ShowThanksPurchase() {
    if (OpenMessage(POPUP::ThanksPurchase, &GUIManager::isShowThanksPurchase)) Start(DelayCloseThanksPurchase());
}

void GUIManager::ShowNotEnoughDiamond() {
    if (OpenMessage(POPUP::NotEnoughDiamond, &GUIManager::isShowNotEnoughDiamond)) Start(DelayCloseNotEnoughDiamond());
}

void GUIManager::ShowSomeThingWentWrong() {
    if (OpenMessage(POPUP::SomethingWentWrong, &GUIManager::isShowSomeThingWentWrong))
        Start(DelayCloseSomethingWentWrong());
}

void GUIManager::ShowNomoreEnergy() {
    if (OpenMessage(POPUP::NoMoreEnergy, &GUIManager::isShowNoMoreEnergy)) Start(DelayCloseNoMoreEnergy());
}

// Hands on CloseMessage's routine for Start to run. Here and in the three below, popup and flag
// must be the pair that the matching Show method gave to OpenMessage, or that flag stays set and
// the message cannot open again.
Routine GUIManager::DelayCloseThanksPurchase() {
    return CloseMessage(POPUP::ThanksPurchase, &GUIManager::isShowThanksPurchase);
}

Routine GUIManager::DelayCloseNotEnoughDiamond() {
    return CloseMessage(POPUP::NotEnoughDiamond, &GUIManager::isShowNotEnoughDiamond);
}

Routine GUIManager::DelayCloseSomethingWentWrong() {
    return CloseMessage(POPUP::SomethingWentWrong, &GUIManager::isShowSomeThingWentWrong);
}

Routine GUIManager::DelayCloseNoMoreEnergy() {
    return CloseMessage(POPUP::NoMoreEnergy, &GUIManager::isShowNoMoreEnergy);
}

/// False while the message is up already.
bool GUIManager::OpenMessage(POPUP message, bool GUIManager::*isShowing) {
    // Sets the flag and reads its old value in one step. A repeated request gets false, so the
    // caller starts no second closing routine that would cut the message short.
    if (std::exchange(this->*isShowing, true)) return false;
    PopupManager::Instance().ShowPopup(message);
    return true;
}

Routine GUIManager::CloseMessage(POPUP message, bool GUIManager::*isShowing) {
    co_await Seconds(kMessageSeconds);
    PopupManager::Instance().ClosePopup(message);
    co_await Seconds(kMessageCloses);  // showing it again any sooner would overlap its own exit
    this->*isShowing = false;
}

}  // namespace ZorvGame::Ultilities
