/*
 * Stacks light, loose things on the track for the bike to burst through. Each public method
 * describes one kind in a Stackable, AddPile works out the places in a pyramid, and AddPiece gives
 * a piece its collider, its look and its answer to being struck.
 */
#include "content/props/Effects.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "gameplay/OnCollision.h"

namespace {

constexpr float kCrate = 0.9f;

/// A kind of thing that is stacked on the track to be ridden through.
struct Stackable {
    const char* name;
    const MeshRef& (*mesh)();
    Vec3 size;
    const char* impactClip;
    Color debris;
    bool columns = false;  ///< stacked straight up, not brick by brick
};

void ModelCrate(MeshBuilder& m) {
    constexpr float kHalf = kCrate / 2 - 0.05f;
    m.Use(kWood).Box(Vec3(0), Vec3(kCrate - 0.06f)).Use(kDarkWood.Shade(1.15f));
    m.Around(Axis::Y, 4, [&] {
        m.Box({kHalf, 0, kHalf}, {0.12f, kCrate, 0.12f});
        m.Mirrored(Axis::Y, [&] { m.Box({0, kHalf, kHalf}, {kCrate - 0.2f, 0.11f, 0.11f}); });
        m.At({{0, 0, kHalf + 0.035f}, {0, 0, 45}}, [&] { m.Panel(Vec3(0), {1.05f, 0.12f}); });
    });
}

void ModelLooseTyre(MeshBuilder& m) {
    ModelTyre(m, {0, -0.17f, 0}, kRubber.Shade(1.25f));
}

void ModelBarrel(MeshBuilder& m) {
    m.Smooth().Use(0x2F7FD6u).Cylinder({0, -0.52f, 0}, {0, 0.52f, 0}, 0.38f, 10);
    m.Use(kPaintWhite).Cylinder({0, -0.15f, 0}, {0, 0.15f, 0}, 0.39f, 10);
    m.Use(0x215C9Eu).Mirrored(Axis::Y, [&] { m.Cylinder({0, 0.48f, 0}, {0, 0.55f, 0}, 0.405f, 10); });
}

void ModelBale(MeshBuilder& m) {
    m.Use(0xEBC65Au).Box(Vec3(0), {1.2f, 0.66f, 0.9f}, 0.1f);
    m.Use(0xA87B34u).Mirrored(Axis::X, [&] { m.Box({0.28f, 0, 0}, {0.05f, 0.68f, 0.92f}); });
    m.Use(0xF8DE84u).Around(Axis::Y, 2, [&] { m.Cone({0.5f, 0.2f, 0.3f}, {0.75f, 0.42f, 0.45f}, 0.06f, 0, 3); });
}

void AddPiece(SceneObject& piece, const Stackable& kind) {
    constexpr float kKilograms = 0.09f;  // so that a whole pile hardly slows the bike
    piece.Add<BoxCollider>(kind.size).material.friction = 0.4f;
    piece.Add<MeshRenderer>(kind.mesh());
    MakeLoose(piece, kKilograms, kind.impactClip);

    // Once struck it is out of the bike's way for good, so it can never trip a wheel or wedge under one.
    const Action knockAside = [piece = Ref(piece), debris = kind.debris] {
        piece->SetLayer(Layers::kPlane);
        // Multiplied by the mass, the impulse throws the piece upwards at 4 m/s whatever
        // kKilograms is.
        piece->Get<RigidBody>()->AddImpulse(kUp * 4.0f * kKilograms);
        Instantiate(Effects::Debris(debris), piece->Position(), kNoRotation);
    };
    // MakeLoose has to run first, since the OnCollision fetched here isn't added in this function.
    // The entry is appended, which keeps those already listed.
    piece.Get<OnCollision>()->collisionObjects.push_back({.onCollision = knockAside,
                                                          .checkType = CHECKCOLLIDE::Layer,
                                                          .collideLayer = LayerMask::Of({Layers::kMotorcycle})});
}

/// A pyramid along the track, a little askew so that it scatters to both sides.
void AddPile(const LevelSite& site, const PropDef& def, const Stackable& kind) {
    const int rows = def.Count("rows", {1, 5}, 3);
    const float depth = def.Number("depth", {-2.5f, 2.5f}, 0);
    const int perRow = kind.columns ? 2 : 1;
    SceneObject& pile = site.Lay(kind.name, def.at);
    // With three rows a brick pile has tiers of 3, 2 and 1. In columns a row is two tiers deep,
    // giving 3, 3, 2, 2, 1 and 1, and moves along by a whole place instead of half a one, so the
    // stacks stand 2, 4 and 6 high along the track.
    for (int tier = 0; tier < rows * perRow; ++tier) {
        const int row = tier / perRow;
        for (int i = 0; i < rows - row; ++i) {
            const float along = (kind.columns ? i + row : i + row / 2.0f) * (kind.size.x + 0.06f);
            // The sideways shift goes by i + row, which is the column's number when stacking in
            // columns, so the pieces of one column stay in line.
            const Vec3 place{along, (tier + 0.5f) * kind.size.y, depth + ((i + row) % 2 ? 0.12f : -0.12f)};
            SceneObject& piece = pile.AddChild(kind.name, place);
            // A yaw from -3 to 3 degrees, by whole-number arithmetic and not by chance, so a pile
            // looks the same on each run.
            piece.SetLocalEuler({0, (i * 5 + tier * 3) % 7 - 3, 0});
            AddPiece(piece, kind);
        }
    }
}

}  // namespace

void Props::Crates(LevelSite& site, const PropDef& def) {
    AddPile(site, def, {"Crate", MeshOf<ModelCrate>, Vec3(kCrate), "ImpactWood", kWood.color});
}

void Props::Tyres(LevelSite& site, const PropDef& def) {
    AddPile(site, def, {"Tyre", MeshOf<ModelLooseTyre>, {0.98f, 0.34f, 0.98f}, "ImpactTyre", kDarkSteel.color, true});
}

void Props::Barrels(LevelSite& site, const PropDef& def) {
    AddPile(site, def, {"Barrel", MeshOf<ModelBarrel>, {0.76f, 1.1f, 0.76f}, "ImpactMetal", kSteel.color});
}

void Props::Hay(LevelSite& site, const PropDef& def) {
    AddPile(site, def, {"Bale", MeshOf<ModelBale>, {1.2f, 0.66f, 0.9f}, "ImpactTyre", Color::Hex(0xF2D36B)});
}
