/*
 * Keeps the wheel's grounded flag from its contacts and turns a touched boost pad into one boost.
 */
#include "gameplay/Wheels.h"

#include "gameplay/BikeController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TagsAndLayers.h"

using namespace ZorvGame::Ultilities;

void Wheels::OnCollisionStay(const Contact& contact) {
    if (contact.other.Object().tag != Tags::kMotorcycle) isGrounded = true;
}

void Wheels::OnCollisionExit(const Contact& contact) {
    if (contact.other.Object().tag != Tags::kMotorcycle) isGrounded = false;
}

void Wheels::OnTriggerEnter(const Collider& other) {
    SceneObject& pad = other.Object();
    if (pad.tag != Tags::kBoost) return;
    LevelManager::Instance().currentBikeController->Boost();
    // Both wheels may enter the same pad, and without its tag it boosts only once.
    pad.tag = Tags::kUntagged;
}
