/*
 * Adds the coin's worth to the level's money, then plays the effects and switches the coin off.
 */
#include "gameplay/Coin.h"

#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/physics/Collider.h"

using namespace ZorvGame::Ultilities;

void Coin::OnTriggerEnter(const Collider& other) {
    // `MakeBike` puts this layer on the rig, which has several colliders; `hasClaim` keeps a
    // second one from being paid for the same coin.
    if (hasClaim || other.Object().GetLayer() != Layers::kMotorcycle) return;
    const Vec3 position = Object().Position();
    LevelManager& level = LevelManager::Instance();
    level.SetLevelMoney(level.LevelMoney() + GameManager::Instance().coinMoney);
    GUIManager::Instance().PlayCoinEffect();
    SoundManager::Instance().PlaySound3D(SoundName::Coin, AudioSetting::Default, position, 1, 10, 500, false);
    GUIManager::Instance().SpawnCoinBlastEffect(position);
    hasClaim = true;
    Object().SetActive(false);
}
