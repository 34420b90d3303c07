/*
 * Runs each new contact through a list of rules, and plays the sound and raises the event of those
 * that match. Rules are independent and tried in list order, so one contact can fire several.
 * Entry depends on the game's status, the filter and `doneCheck`, while the bike's exit reaches
 * every rule.
 */
#include "gameplay/OnCollision.h"

#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/physics/Collider.h"

using namespace ZorvGame::Ultilities;

namespace {

bool Passes(const CollisionObject& rule, const SceneObject& other) {
    const bool tagged = other.tag == rule.collideTag;
    const bool onLayer = rule.collideLayer.Has(other.GetLayer());
    switch (rule.checkType) {
        case CHECKCOLLIDE::None: return true;
        case CHECKCOLLIDE::Tag: return tagged;
        case CHECKCOLLIDE::Layer: return onLayer;
        case CHECKCOLLIDE::TagAndLayer: return tagged && onLayer;
        case CHECKCOLLIDE::Name: return other.name == rule.nameCollision;
    }
    return false;
}

void PlayImpact(const CollisionObject& rule, const Contact& contact) {
    // The speed must exceed the threshold: with 5, a hit at exactly 5 is silent. This gates the
    // sound alone; the rule's event is still raised.
    if (!rule.sound || (rule.playWhenHitWithForce && contact.relativeSpeed <= rule.forceThreshold)) return;
    SoundManager& sounds = SoundManager::Instance();
    if (rule.randomPitchSound) {
        sounds.PlaySoundRandomPitch3D(rule.sound, AudioSetting::Default, contact.point, 1, rule.fromRandomPitchValue,
                                      rule.toRandomPitchValue, 50, 100);
    } else {
        sounds.PlaySound3D(rule.sound, AudioSetting::Default, contact.point, 1, 50, 100, true);
    }
}

}  // namespace

void OnCollision::OnCollisionEnter(const Contact& contact) {
    const GAMESTATUS status = GameManager::Instance().gameStatus;
    if (status != GAMESTATUS::Playing && status != GAMESTATUS::Finish) return;
    for (CollisionObject& rule : collisionObjects) {
        if (rule.doneCheck || !Passes(rule, contact.OtherObject())) continue;
        PlayImpact(rule, contact);
        rule.onCollision();
        // A `Once` rule is spent even by a hit too soft for its sound. One whose filter failed
        // keeps its chance.
        rule.doneCheck = rule.trigerCycle == TRIGGERCYCLE::Once;
    }
}

void OnCollision::OnCollisionExit(const Contact& contact) {
    // Other objects may leave without notice; the bike's leaving is told even to spent rules.
    if (contact.OtherObject().GetLayer() != Layers::kMotorcycle) return;
    for (const CollisionObject& rule : collisionObjects) rule.onBikeStopCollision();
}
