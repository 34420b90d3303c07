/*
 * Three small contact handlers: one frees a struck body, one raises an event once, and one crashes
 * the current bike.
 */
#include "gameplay/OnHit.h"

#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/audio/Audio.h"

using namespace ZorvGame::Ultilities;

void OnHitBreakableObject::OnCollisionEnter(const Contact& contact) {
    RigidBody* piece = contact.other.Object().Find<RigidBody>();
    // Objects without a body have nothing to set loose, and they do not start the sound either.
    if (!piece) return;
    if (!hasPlay) clip->SetEnabled(true);
    piece->SetKinematic(false);
}

void OnHitObject::OnTriggerEnter(const Collider& /*other*/) {
    if (doneTrigger) return;
    onTrigger();
    doneTrigger = true;
}

void OnKill::OnCollisionEnter(const Contact& contact) {
    if (!Layers::IsBikeOrRider(contact.other.Object().GetLayer())) return;
    const Ref<BikeController> bike = LevelManager::Instance().currentBikeController;
    // Several parts of the bike or rider may touch in turn, and only the first needs to end the
    // ride.
    if (bike && !bike->crashed) bike->PerformCrash();
}
