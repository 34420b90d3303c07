/*
 * Makes water that reacts to a fall, and the lake and ship props that go with it. AddWater places
 * an invisible trigger volume whose top is the water's surface, and its Water component answers
 * with a splash and a sound. AddSea lays one such volume under the whole track, Lake adds a
 * visible surface with ice to its own, and Ship adds no water but sizes its hull to meet the sea's
 * level. Lake and ship meshes are deferred, so their builders carry copies of the values they
 * need.
 */
#include "content/props/Effects.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "framework/SoundManager.h"
#include "platform/core/Random.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kWaterBody = 4;  // deep enough that nothing falls through it between two steps
constexpr float kLakeLevel = 2.1f, kLakeReach = 30;
constexpr float kHalfBeam = 4.6f, kStern = 2, kBow = 8, kBulwark = 0.7f;
constexpr Paint kHull = 0x243A5Eu, kBoot = 0xA8402Fu;

/// Splashes once for the bike and once for its rider.
class Water : public Component {
    void OnTriggerEnter(const Collider& other) override {
        const Layer layer = other.Object().GetLayer();
        if (layer != Layers::kMotorcycle && layer != Layers::kRagdoll) return;
        // The conditional picks one of the two flags by reference; std::exchange sets it and
        // returns its old value. The first entry gets false and goes on, and later ones get true
        // and leave, so several colliders of one bike cause one splash. The flags are not reset
        // here.
        if (std::exchange(layer == Layers::kRagdoll ? riderIsIn_ : bikeIsIn_, true)) return;
        Vec3 place = other.Object().Position();
        // The object's own height is the surface, so the splash appears there even if the body was
        // already deeper when the trigger fired.
        place.y = Object().Position().y;
        Instantiate(Effects::Splash(), place, kNoRotation);
        SoundManager::Instance().PlaySound3D(AudioClip::Find("Splash"), AudioSetting::Default, place, 1, 30, 200, true);
    }

    bool bikeIsIn_ = false, riderIsIn_ = false;
};

SceneObject& AddWater(const LevelSite& site, float distance, float height, Vec2 size) {
    SceneObject& water = site.Stand("Water", distance);
    water.SetPosition(site.track->Point(distance, height));
    // The box hangs entirely below the object, from its surface down to -4. size.x runs along the
    // track and size.y across it.
    water.Add<BoxCollider>(Vec3(size.x, kWaterBody, size.y), kUp * (-kWaterBody / 2)).SetTrigger();
    water.Add<Water>();
    return water;
}

/// Open water, with broken ice adrift on both sides of the track.
void ModelLake(MeshBuilder& m, float length, int seed) {
    m.Use(Paint(0x1F6FA8u).Glowing(0.5f)).Panel(Vec3(0), {length + 8, 2 * kLakeReach}, kUp);
    Random random(seed);
    for (float depth = -kLakeReach + 6; depth < kLakeReach - 6; depth += 1.3f) {
        // Leaves the track's own strip free of ice. It skips before drawing random numbers, so the
        // floes depend on the seed and on how many depths lie outside the strip.
        if (std::abs(depth) < Track::kHalfWidth) continue;
        const float size = random.Range(0.5f, 1.3f);
        m.At({{random.Range(-0.5f, 0.5f) * length, 0, depth}, {0, random.Range(0.0f, 360.0f), 0}, {1, 1, 0.7f}}, [&] {
            m.Use(Paint(0xDDF6FFu).Glowing(0.4f)).Cylinder({0, -0.1f, 0}, {0, 0.16f, 0}, size, 5);
        });
    }
}

/// The hull's plan at a height, drawn in by `tuck` metres towards the keel. The hold reaches from x = 0 to `length`.
std::vector<Vec3> HullRing(float length, float height, float tuck) {
    const float side = kHalfBeam - tuck * 0.25f;
    const Vec2 half[] = {
        {tuck * 0.4f - kStern, side - 1}, {0, side}, {length - 1, side}, {length + 3.5f - tuck, side * 0.62f}};
    std::vector<Vec3> ring;
    for (const Vec2 point : half) ring.push_back({point.x, height, -point.y});
    ring.push_back({length + kBow - tuck * 2, height, 0});
    // The index is signed because the loop ends by passing below zero; an unsigned one would wrap
    // around and never stop.
    for (int i = std::size(half) - 1; i >= 0; --i) ring.push_back({half[i].x, height, half[i].y});
    return ring;
}

/// Cabins, bridge and funnel, standing at the origin.
void ModelDeckhouse(MeshBuilder& m) {
    m.Use(kPaintWhite).Box({0, 3.2f, 0}, {8, 6.4f, 3}, 0.15f).Box({0.4f, 7.2f, 0}, {9.4f, 1.7f, 3.6f}, 0.2f);
    m.Use(kGlass).Box({0.5f, 7.4f, 0}, {9.3f, 0.7f, 3.7f});
    m.Row(2, {0, 1.5f, 0}, [&] {
        m.Row(5, {1.4f, 0, 0}, [&] { m.Disc({-2.8f, 3.8f, -1.52f}, -kForward, 0.32f, 8); });
    });
    m.Use(0xD98E32u).Cylinder({-2.2f, 8, 0}, {-2.5f, 10.4f, 0}, 1.1f, 10);
    m.Use(kRubber).Cylinder({-2.5f, 10.4f, 0}, {-2.55f, 10.9f, 0}, 1.15f, 10);
    m.Use(kPaintWhite).Cylinder({2.5f, 8, 0}, {2.5f, 11.5f, 0}, 0.1f, 5).Box({2.5f, 10.5f, 0}, {1.8f, 0.14f, 0.14f});
}

/// Its deck is at y = 0, and it is wider behind the track than in front, to make room for the deckhouse.
void ModelShip(MeshBuilder& m, float length, float freeboard) {
    // One colour for each gap between neighbouring rings: five rings give four bands. Another ring
    // needs another colour, or bands[band] reads past the end.
    const Paint bands[] = {kBoot, kHull, kPaintWhite, 0x5E8C7Au};
    // Stretching by 1.35 and shifting by 1.6 puts the sides at z = -4.61 and 7.81. The lettering
    // at -4.65 clears the front side by 4 cm, so it must follow any change here.
    m.At({{0, 0, 1.6f}, Vec3(0), {1, 1, 1.35f}}, [&] {
        m.Loft({HullRing(length, -freeboard - 1, 1.2f), HullRing(length, 0.7f - freeboard, 0.7f),
                HullRing(length, kBulwark - 0.3f, 0), HullRing(length, kBulwark, 0), HullRing(length, kBulwark, 0.6f)},
               [&](int band, int) { return bands[band]; });
    });
    m.Use(kPaintWhite);
    for (const float x : {9.0f, length - 10}) Label(m, "ZORV EXPRESS", {x, -0.4f, -kHalfBeam - 0.05f}, 0.8f);
    m.At({{length * 0.4f, kBulwark, 5.4f}}, [&] { ModelDeckhouse(m); });
}

}  // namespace

void AddSea(const LevelSite& site) {
    // Centred on the track and twice its length, the volume reaches half a track length beyond
    // either end.
    AddWater(site, site.track->Length() / 2, -kSeaBelowTrack, Vec2(2 * site.track->Length()));
}

void Props::Lake(LevelSite& site, const PropDef& def) {
    const Piece& gap = def.piece;
    SceneObject& water =
        AddWater(site, gap.start + gap.length / 2, gap.Lowest() - kLakeLevel, {gap.length, kLakeReach});
    // Copies length and seed, since the mesh may be built after `def` is gone. The seed is the
    // start with its fraction dropped, 412.6 giving 412, so a lake keeps the same ice each time it
    // is built.
    const auto model = [length = gap.length, seed = static_cast<int>(gap.start)](MeshBuilder& m) {
        ModelLake(m, length, seed);
    };
    AddModel(water, "Model", Mesh::Deferred(model)).castShadows = false;
}

void Props::Ship(LevelSite& site, const PropDef& def) {
    const Piece& hold = def.piece;
    const float length = def.Number("length", {24, 150}, hold.length);
    SceneObject& ship = site.Stand("Ship", hold.start);
    ship.SetPosition(site.track->Point(hold.start, hold.floor));
    // Deck level is the hold's floor and the sea lies kSeaBelowTrack under the track, so their sum
    // is the deck's height above the water.
    const auto model = [=, freeboard = hold.floor + kSeaBelowTrack](MeshBuilder& m) {
        ModelShip(m, length, freeboard);
    };
    AddModel(ship, "Model", Mesh::Deferred(model));
    site.verges.push_back({{hold.start, hold.start + length}, Verge::Chasm});
}
