/*
 * Describes the game's bursts as lists of particle layers. Flash, Splinters, Billows, Clouds and
 * Stars each return the settings of one kind of layer, and the functions in Effects choose counts,
 * sizes, times and colours for them. OneShot turns such a list into a named template whose builder
 * adds one particle system per layer and a timed end. RegisterEffects puts two of the templates in
 * the catalogue; the others are had by calling their functions.
 */
#include "content/props/Effects.h"

#include "content/props/PropKit.h"
#include "foundation/EventDelayCaller.h"
#include "platform/render/ParticleSystem.h"

using namespace ZorvGame::Ultilities;

namespace {

/// Several bursts at one place, gone after `seconds`.
Template OneShot(std::string name, float seconds, std::vector<ParticleSettings> layers) {
    // The builder owns its layers, because it runs after OneShot has returned and perhaps many
    // times.
    return {std::move(name), [seconds, layers = std::move(layers)](SceneObject& root) {
                for (const ParticleSettings& layer : layers) root.Add<ParticleSystem>(layer);
                // The root goes at this time whatever is still in the air, so it has to outlast
                // the longest layer. The callers here allow 0.1 to 0.2 seconds more than the
                // longest startLifetime.
                root.Add<EventDelayCaller>().eventDelays = {{.type = TYPEOFF::Destroy, .timeDelay = seconds}};
            }};
}

// A single particle that neither moves nor varies: it swells quickly, then slowly, while it fades.
// At size 11 and 0.22 seconds it starts 3.3 wide, is 9.35 wide after 0.09 seconds and ends at 11.
ParticleSettings Flash(ParticleShape shape, float size, float seconds, Color color) {
    return {.shape = shape,
            .blend = Blend::Additive,
            .bursts = {{0, 1}},
            .startLifetime = seconds,
            .startSpeed = 0,
            .startSize = size,
            .variation = 0,
            .colors = {color},
            .sizeOverLife = Curve::Linear({{0, 0.3f}, {0.4f, 0.85f}, {1, 1}}),
            .colorOverLife = {{{0, kWhite}, {1, kClear}}}};
}

void ModelSplinter(MeshBuilder& m) {
    m.Use(kWhite).Box(Vec3(0), {1, 0.12f, 0.3f});
}

ParticleSettings Splinters(int count, float speed, std::vector<Color> colors) {
    return {.mesh = MeshOf<ModelSplinter>(),
            .bursts = {{0, count}},
            .area = Vec3(1),
            .spread = 75,
            .startLifetime = 1.6f,
            .startSpeed = speed,
            .startSize = 0.8f,
            .variation = 0.55f,
            .colors = std::move(colors),
            .spin = 600,
            .gravity = 16};
}

void ModelFireball(MeshBuilder& m) {
    // Half a metre in radius, so the lump is one across and startSize gives its real width.
    m.Use(Paint(kWhite).Glowing(0.6f)).Rock(Vec3(0), Vec3(0.5f), 3, 0.12f, /*fine=*/true);
}

/// Faceted lumps that swell, rise and shrink away.
ParticleSettings Billows(int count, float size, float speed, float seconds, std::vector<Color> tints, Gradient colors) {
    // The size ends at 0, so the lumps vanish by shrinking and their colours need not fade out.
    // Negative gravity lifts them, and the drag soon takes the force out of the burst.
    return {.mesh = MeshOf<ModelFireball>(),
            .bursts = {{0, count}},
            .area = Vec3(size / 2),
            .spread = 80,
            .startLifetime = seconds,
            .startSpeed = speed,
            .startSize = size,
            .variation = 0.55f,
            .colors = std::move(tints),
            .spin = 120,
            .gravity = -5,
            .drag = 2,
            .sizeOverLife = Curve::Linear({{0, 0.3f}, {0.15f, 1}, {0.55f, 0.9f}, {1, 0}}),
            .colorOverLife = std::move(colors)};
}

// Unlike Billows, these keep growing to the end, so the gradient passed in must end fully clear or
// the puffs would pop out of sight.
ParticleSettings Clouds(int count, float size, float speed, float seconds, Gradient colors) {
    return {.bursts = {{0, count}},
            .area = Vec3(size / 3),
            .spread = 100,
            .startLifetime = seconds,
            .startSpeed = speed,
            .startSize = size,
            .variation = 0.45f,
            .spin = 70,
            .gravity = -3,
            .drag = 0.92f,
            .sizeOverLife = Curve::Linear({{0, 0.4f}, {0.2f, 1}, {1, 1.25f}}),
            .colorOverLife = std::move(colors)};
}

ParticleSettings Stars(int count, float seconds, std::vector<Color> colors) {
    // The speed is tied to the lifetime so that stars get about equally far, 3 before drag: 0.5
    // seconds gives a speed of 6, and 0.9 seconds gives 3.33.
    return {.shape = ParticleShape::Star,
            .bursts = {{0, count}},
            .spread = 180,
            .startLifetime = seconds,
            .startSpeed = 3 / seconds,
            .startSize = 0.42f,
            .colors = std::move(colors),
            .spin = 300,
            .drag = 0.9f,
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.2f}})};
}

}  // namespace

Template Effects::CoinBlast() {
    const Color gold = Color::Hex(0xFFC933), pale = Color::Hex(0xFFF3B0);
    return OneShot(kCoinBlast, 0.6f, {Flash(ParticleShape::Ring, 1.5f, 0.18f, pale), Stars(9, 0.5f, {gold, pale})});
}

Template Effects::Explosion() {
    // The smoke starts clear and is thickest at 0.15 of its 1.8 seconds, or 0.27, when the ring of
    // 0.22 seconds is already over. It does not hide the first flash.
    const Gradient smoke{
        {{0, Color::Hex(0x4A4448, 0)}, {0.15f, Color::Hex(0x4A4448, 0.8f)}, {1, Color::Hex(0x8B868A, 0)}}};
    // Cools from pale yellow to the very grey that the smoke starts with, so the last lumps blend
    // into it.
    const Gradient fire{{{0, Color::Hex(0xFFF6C2)},
                         {0.2f, Color::Hex(0xFFD040)},
                         {0.5f, Color::Hex(0xFF6A1E)},
                         {0.75f, Color::Hex(0x7A3A30)},
                         {1, Color::Hex(0x4A4448)}}};
    const ParticleSettings embers{.shape = ParticleShape::Spark,
                                  .blend = Blend::Additive,
                                  .bursts = {{0, 24}},
                                  .spread = 85,
                                  .startLifetime = 0.9f,
                                  .startSpeed = 22,
                                  .startSize = 0.5f,
                                  .variation = 0.6f,
                                  .colors = {Color::Hex(0xFFD060)},
                                  .gravity = 14};
    return OneShot(kExplosion, 2,
                   {Clouds(5, 3.6f, 6, 1.8f, smoke),
                    Billows(11, 2.9f, 12, 1.15f, {kWhite, Color::Hex(0xFFD0A0), Color::Hex(0xFFA878)}, fire), embers,
                    Splinters(12, 15, {kDanger.color, kDarkWood.color, kRubber.color}),
                    Flash(ParticleShape::Ring, 11, 0.22f, Color::Hex(0xFFE2A0))});
}

Template Effects::Debris(Color color) {
    // Dust a little lighter than the thing that broke, so one colour is enough to describe the
    // whole burst.
    const Gradient dust{{{0, color.Shade(1.15f).WithAlpha(0.6f)}, {1, kClear}}};
    return OneShot("Debris", 1.8f, {Splinters(7, 8, {color, color.Shade(0.75f)}), Clouds(4, 1.5f, 3, 0.6f, dust)});
}

Template Effects::Wipeout() {
    const Gradient dust{{{0, Color::Hex(0xEDE4D3, 0.7f)}, {1, Color::Hex(0xEDE4D3, 0)}}};
    return OneShot("Wipeout", 1, {Clouds(6, 1.5f, 4, 0.9f, dust), Stars(8, 0.9f, {Color::Hex(0xFFE83A), kWhite})});
}

Template Effects::Splash() {
    // A narrow jet from a flat patch. At 12 against a gravity of 16 it peaks after 0.75 seconds,
    // 4.5 up, and the fade begins at 0.6 of 1.3 seconds, or 0.78, so the spray thins out as it
    // starts to fall.
    const ParticleSettings plume{.bursts = {{0, 26}},
                                 .area = {1.6f, 0, 1.6f},
                                 .spread = 20,
                                 .startLifetime = 1.3f,
                                 .startSpeed = 12,
                                 .startSize = 1.3f,
                                 .variation = 0.6f,
                                 .colors = {kWhite, Color::Hex(0xBFE8FA)},
                                 .gravity = 16,
                                 .colorOverLife = {{{0.6f, kWhite}, {1, kClear}}}};
    const Gradient foam{{{0, kWhite.WithAlpha(0.8f)}, {1, kClear}}};
    return OneShot("Splash", 1.4f, {plume, Clouds(8, 2.2f, 5, 1, foam)});
}

// Must run before either key is looked up in the catalogue. The name that OneShot stored serves as
// the key, so it always agrees with the constant in the header.
void RegisterEffects() {
    for (const Template& effect : {Effects::CoinBlast(), Effects::Explosion()})
        Assets::Register(effect.name, effect.build);
}
