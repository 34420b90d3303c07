/*
 * Turns a plan into scene objects under one root: air, land, merged dressing, weather if the theme
 * has it, and a sun. The plan's theme picks the table of things to place and its level one row of
 * light. Meshes are deferred, so their closures hold copies or shared pointers of what they need
 * and may run after BuildScenery has returned. Pieces are grouped by tier and place, and one rule
 * per tier then sets the shadows and draw distance of a whole chunk.
 */
#include "content/scenery/Scenery.h"

#include <glm/common.hpp>
#include <map>

#include "content/scenery/Dressing.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Scenery {
namespace {

constexpr float kLowSun = 36;  // degrees

// Indexed by the integer value of a piece's Tier, so the rows below must keep that enum's order.
struct TierRule {
    float cell;  ///< pieces are merged by squares of this size
    // Height allowed above a piece's origin when a chunk's bounds are worked out; a taller model
    // would stick out of them.
    float tallest;
    float drawDistance;
    bool castsShadows, receivesShadows;
};

constexpr std::array<TierRule, 6> kTierRules{{
    {12, 2, 48, false, true},
    {12, 30, 125, true, true},
    {32, 45, 260, false, false},
    {70, 80, 520, false, false},
    {300, 320, INFINITY, false, false},
    {400, 120, INFINITY, false, false},
}};

/// Turns its object about the z axis.
class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}

private:
    // The angle comes from the clock rather than from steps, so frame rate cannot change it: 32
    // degrees a second gives 640 after 20 s, which wraps to 280.
    void OnUpdate() override { Object().SetLocalEuler({0, 0, std::fmod(speed_ * Time::Now(), 360)}); }

    float speed_;
};

/// Rocks what floats.
class Swell : public Component {
    void OnUpdate() override {
        const double phase = Time::Now() * 1.7;
        Object().SetLocalPosition({0.14 * std::cos(phase * 0.6), 0.04 + 0.04 * std::sin(phase), 0});
    }
};

/// Keeps the weather where the camera is about to look.
class CameraEscort : public Component {
    void OnLateUpdate() override {
        // Copies the position only, so the weather does not turn with the camera; without a main
        // camera it stays where it was.
        if (const Ref<Camera> camera = Camera::Main()) Object().SetPosition(camera->Object().Position() + kLead);
    }

    static inline const Vec3 kLead{-18, 0, -14};
};

// The array must follow the enum's order, as the table behind LookOf does; at() throws on a value
// beyond the five.
Theme ThemeOf(ZorvGame::Ultilities::LEVELTHEME theme) {
    constexpr std::array kThemes{GasStationTheme, SnowTheme, PortTheme, VillageTheme, DesertTheme};
    return kThemes.at(static_cast<int>(theme))();
}

Atmosphere AirOf(const Hour& hour, const ThemeLook& look) {
    Atmosphere air{.skyTop = Color::Hex(hour.skyTop), .horizon = Color::Hex(hour.horizon), .skyHeight = 26};
    air.skyLight = Lerp(air.skyLight.Shade(1.06f), air.skyTop, 0.05f);
    air.groundLight = Lerp(air.groundLight, look.ground.Shade(0.85f), 0.45f);
    air.fogStart = 18;
    air.fogHalf = hour.fogHalf;
    if (hour.sunHeight < kLowSun) {
        air.sunGlow = Lerp(Color::Hex(hour.sun), Color::Hex(0xFFF3C8), 0.7f);
        air.sunGlowDirection = {-0.62f, 0.19f, -1};
    }
    return air;
}

Light& AddSun(SceneObject& root, const Hour& hour) {
    SceneObject& object = root.AddChild("Sun");
    object.SetEuler({hour.sunHeight, hour.sunHeading, 0});
    Light& sun = object.Add<Light>();
    sun.color = Color::Hex(hour.sun);
    sun.intensity = hour.sunHeight < kLowSun ? 1.18f : 1.03f;  // or level ground would be dull under it
    return sun;
}

void AddLand(SceneObject& root, const std::shared_ptr<const Land>& land) {
    const MaterialRef material = MakeMaterial({.name = "Land"});
    for (const Land::Band& band : Land::Bands()) {
        const float beyond = std::min(Land::kReach, 256 + band.pieceLength * 4);
        // Starting on a multiple of 256 keeps the borders of bands whose piece lengths divide 256
        // in line. Pieces of 16 m give 256 + 64 = 320, if kReach allows it, and so start at -512.
        for (float from = -std::ceil(beyond / 256) * 256; from < land->Length() + beyond; from += band.pieceLength) {
            const auto model = [land, band, from](MeshBuilder& m) { land->ModelPiece(m, band, from); };
            const MeshRef mesh = Mesh::Deferred(model, land->BoundsOfPiece(band, from));
            MeshRenderer& renderer = AddModel(root, "Land", mesh, Vec3(0), material);
            renderer.castShadows = false;
            renderer.receiveShadows = band.pieceLength <= 16;
        }
    }
}

void AddRotor(SceneObject& root, const Piece& piece) {
    // The mount holds the building's place and turn, because Spinner overwrites the whole local
    // rotation of the blades below it.
    SceneObject& mount = root.AddChild("Mill", piece.placement.position);
    mount.SetLocalEuler(piece.placement.euler);
    const auto model = [rotor = piece.rotor](MeshBuilder& m) {
        Random random;
        rotor.model(m, random);
    };
    MeshRenderer& blades = AddModel(mount, "Rotor", Mesh::Deferred(model), piece.rotor.hub);
    blades.drawDistance = kTierRules[static_cast<int>(piece.tier)].drawDistance;
    blades.Object().Add<Spinner>(piece.rotor.degreesPerSecond);
}

MeshRef Merged(std::vector<Piece> pieces, float tallest) {
    // Starts inside out so that the first piece sets both corners. An empty list would leave it
    // so, but a chunk exists only once a piece is put in it.
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Piece& piece : pieces) {
        bounds.low = glm::min(bounds.low, piece.placement.position - piece.reach);
        bounds.high = glm::max(bounds.high, piece.placement.position + Vec3(piece.reach, tallest, piece.reach));
    }
    // Moves the pieces away, so the bounds must be finished by now.
    const auto model = [pieces = std::move(pieces)](MeshBuilder& m) {
        for (const Piece& piece : pieces) m.At(piece.placement, [&] { piece.model(m); });
    };
    return Mesh::Deferred(model, bounds);
}

void AddPieces(SceneObject& root, std::vector<Piece> pieces) {
    std::map<std::tuple<Tier, bool, int, int>, std::vector<Piece>> chunks;
    for (Piece& piece : pieces) {
        // Has to come before the piece is moved into its chunk below.
        if (piece.rotor.model) AddRotor(root, piece);
        const Vec3 cell = glm::floor(piece.placement.position / kTierRules[static_cast<int>(piece.tier)].cell);
        // The halved z is cut towards zero, so a chunk is one cell wide in x but two deep, and
        // three around zero: cells -1, 0 and 1 all give 0.
        chunks[{piece.tier, piece.ridesSwell, cell.x, cell.z / 2}].push_back(std::move(piece));
    }

    SceneObject& swell = root.AddChild("Swell").Add<Swell>().Object();
    const MaterialRef solid = MakeMaterial({.name = "Scenery"});
    const MaterialRef cloud = MakeMaterial({.name = "Cloud", .glow = 1, .fogged = false});
    for (auto& [key, chunk] : chunks) {
        const Tier tier = std::get<Tier>(key);
        const TierRule& rule = kTierRules[static_cast<int>(tier)];
        const MeshRef mesh = Merged(std::move(chunk), rule.tallest);
        SceneObject& parent = std::get<bool>(key) ? swell : root;
        MeshRenderer& renderer = AddModel(parent, "Dressing", mesh, Vec3(0), tier == Tier::Cloud ? cloud : solid);
        renderer.castShadows = rule.castsShadows;
        renderer.receiveShadows = rule.receivesShadows;
        renderer.drawDistance = rule.drawDistance;
    }
}

void AddWeather(SceneObject& root, const ParticleSettings& weather, Vec3 start) {
    SceneObject& object = root.AddChild("Weather", start);
    object.Add<CameraEscort>();
    object.Add<ParticleSystem>(weather);
}

}  // namespace
}  // namespace Scenery

Light& BuildScenery(SceneObject& root, const SceneryPlan& plan) {
    using namespace Scenery;
    const Theme theme = ThemeOf(plan.theme);
    // Throws unless the level is from 0 to 4.
    const Hour& hour = theme.hours.at(plan.level);
    const auto land = std::make_shared<const Land>(plan, theme.terrain);

    root.AddChild("Air").Add<Environment>(AirOf(hour, LookOf(plan.theme)));
    AddLand(root, land);
    AddPieces(root, Dress(*land, theme, plan.level));
    if (theme.weather) AddWeather(root, *theme.weather, land->Surface(30, 0) + kUp * 5.0f);
    return AddSun(root, hour);
}
