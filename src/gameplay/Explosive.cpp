/*
 * Sets off a charge once: sound, effect, a push to the bodies around it, and then its own removal.
 */
#include "gameplay/Explosive.h"

#include "framework/SoundManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/physics/Physics.h"

using namespace ZorvGame::Ultilities;

void PlayBlastSound(Vec3 position) {
    SoundManager::Instance().PlaySound3D(SoundName::TNT, AudioSetting::Default, position, 10, 1000, 500, true);
}

void Explosive::Explode() {
    // Marks the charge as spent before anything else happens, so a repeated call does nothing.
    if (std::exchange(hasExploded_, true)) return;
    const Vec3 centre = Object().Position();
    PlayBlastSound(centre);
    Instantiate(tntEffect, Object().Parent());
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, explosionRadius)) {
        RigidBody* body = collider->Body();
        // Colliders without a body, such as fixed scenery, cannot be pushed.
        if (!body || collider->Object().tag == Tags::kVehicle) continue;
        // A kinematic body ignores forces, so it has to be released before the push.
        body->SetKinematic(false);
        body->AddExplosionForce(explosiveForce, centre, explosionRadius);
    }
    Object().Destroy();
}
