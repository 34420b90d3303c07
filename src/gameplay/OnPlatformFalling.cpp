/*
 * Releases a platform's kinematic parts, in list order, once the bike or its rider enters the
 * trigger. The first valid visitor starts the sound and a routine, and `isDone` shuts out later
 * ones.
 */
#include "gameplay/OnPlatformFalling.h"

#include "framework/SoundManager.h"
#include "gameplay/TagsAndLayers.h"
#include "platform/physics/Physics.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr double kSecondsBetweenParts = 0.015;

bool SetsOff(const SceneObject& visitor) {
    const Layer layer = visitor.GetLayer();
    return visitor.tag == Tags::kPlayer || layer == Layers::kRagdoll || layer == Layers::kMotorcycleIgnore;
}

}  // namespace

void OnPlatformFalling::BreakType() {
    Object().Get<BoxCollider>()->SetSize({breakType == BREAKTYPE::Slow ? 0.3317681f : 7, 2.922307f, 3.284506f});
}

void OnPlatformFalling::OnTriggerEnter(const Collider& other) {
    if (isDone || !SetsOff(other.Object())) return;
    if (sound)
        SoundManager::Instance().PlaySound3D(sound, AudioSetting::Default, Object().Position(), 0.6f, 10, 500, true);
    Start(ReleaseParts());
    isDone = true;
}

Routine OnPlatformFalling::ReleaseParts() {
    for (std::size_t i = 0; i < rbs.size(); ++i) {
        // The first part falls without a wait. Ten slow parts therefore have nine pauses, at least
        // 0.135 s in all.
        if (i > 0 && breakType == BREAKTYPE::Slow) co_await Seconds(kSecondsBetweenParts);
        // The layer changes before the part is released, so it never falls while still on its old
        // one.
        if (noColission) rbs[i]->Object().SetLayer(Layers::kPlane);
        rbs[i]->SetKinematic(false);
    }
}
