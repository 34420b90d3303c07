/*
 * Starts the cheer and the finish effects together, while a routine plays the firework sound
 * twice.
 */
#include "gameplay/FinishEffect.h"

#include "framework/SoundManager.h"

using namespace ZorvGame::Ultilities;

void FinishEffect::ShowFinishEffect() {
    SoundManager::Instance().PlaySound(SoundName::CroudCheer);
    Start(Fireworks());
    for (const Ref<SceneObject>& effect : finishEffects) effect->SetActive(true);
}

Routine FinishEffect::Fireworks() {
    SoundManager::Instance().PlaySound(SoundName::FireWork);
    // Spaces the two bangs without holding up the caller.
    co_await Seconds(0.15);
    SoundManager::Instance().PlaySound(SoundName::FireWork);
}
