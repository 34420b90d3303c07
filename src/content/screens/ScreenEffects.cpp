/*
 * Makes the effects that play over the screen and hands them to the GUIManager. Flashes are built
 * at once under a root and stay there as animators, each with one clip stored under its trigger
 * name. Banners, fly-ins and confetti are templates instead, whose build functions set up a fresh
 * object with its animation or particles. The motions are functions of a time t that runs from 0
 * to 1 over the clip, so seconds can be changed without touching the poses.
 */
#include "Base/ParticleLockAt.h"
#include "content/props/Effects.h"
#include "content/screens/Flourishes.h"
#include "content/screens/Screens.h"
#include "framework/GUIManager.h"
#include "platform/render/ParticleSystem.h"

namespace {

struct FlashDef {
    const char* name;
    // The key of the clip in the animator; whatever plays the flash has to use exactly this text.
    const char* trigger;
    Color color;
    float depth;  ///< how far it reaches in from the edges
    float seconds;
};

/// `decorate` adds whatever else flashes up, and may return how that moves over the flash.
Animator& AddFlash(Ui root, const FlashDef& def, const std::function<std::function<void(float)>(Ui)>& decorate = {}) {
    // Two layers, because the pose deactivates the inner one at the end. The animator sits on the
    // outer one, which stays active and can start the next flash.
    const Ui flash = root.Layer(def.name);
    const Ui glow = flash.Layer("Glow");
    AddEdgeGlow(glow, def.color, def.depth);
    const auto pose = [group = Ref(glow->Add<UiGroup>()), move = decorate ? decorate(glow) : nullptr](float t) {
        // Rises over the first 12% and fades over the rest. A flash of 1.5 seconds is brightest
        // after 0.18 seconds.
        group->alpha = Stage(t, 0, 0.12f) * (1 - Stage(t, 0.12f, 1, Ease::InOutSine));
        group->Object().SetActive(t < 1);
        // Empty for a flash without decoration, and for one whose decoration does not move.
        if (move) move(t);
    };
    // Puts the flash into its finished state, or the glow would be visible before it is first
    // played.
    pose(1);
    Animator& animator = flash->Add<Animator>();
    animator.realTime = true;
    animator.clips[def.trigger] = {.seconds = def.seconds, .pose = pose};
    return animator;
}

/// Streaks that rush past above and below the bike.
std::function<void(float)> AddSpeedLines(Ui ui) {
    constexpr int kLines = 18;
    constexpr float kRun = 3400;
    // The fixed seed gives the same pattern of streaks each time.
    Random random(7);
    std::vector<std::pair<Ref<SceneObject>, Vec2>> lines;  // each with its head start and its height
    for (int line = 0; line < kLines; ++line) {
        const Vec2 size(random.Range(260, 620), random.Range(4, 9));
        UiImage& streak =
            ui.Box({.color = kWhite.WithAlpha(0.7f), .style = {.radius = BoxStyle::kRound}, .size = size});
        const float headStart = random.Value();
        // Odd lines go above the middle and even ones below. At least 170 to either side stays
        // free of their centres, so the bike is not crossed out.
        lines.emplace_back(streak.Object(), Vec2(headStart, random.Range(170, 540) * (line % 2 ? 1 : -1)));
    }
    return [lines](float t) {
        for (const auto& [line, place] : lines) {
            // Each streak runs from 1700 at the right to -1700 at the left, three times per flash.
            // The remainder wraps it round: with a head start of 0.25 it begins at 850, and at t =
            // 0.25 it is back at 1700.
            line->SetLocalPosition({kRun * (0.5f - std::fmod(place.x + 3 * t, 1.0f)), place.y, 0});
        }
    };
}

// Both texts are kept as bare pointers, so they must outlive the template, as string literals do.
Template FlipBanner(const char* name, const char* text, float tilt) {
    const auto build = [text, tilt](SceneObject& root) {
        const Ui ui = Ui(root).Place(Anchor::Centre, {330, 180}, {900, 260});  // ahead of the bike
        const Ui banner = ui.Layer("Banner");
        banner.Label({.text = text, .look = TextLook::Hero, .fontSize = 120, .at = {0, 30}});
        banner.Amount({.text = "+5", .fontSize = 60, .at = {0, -76}});
        const auto pose = [group = Ref(banner->Add<UiGroup>()), tilt](float t) {
            // OutBack shoots a little past 1 before it settles, which makes the banner bounce as
            // it lands.
            const float arrival = Stage(t, 0, 0.2f, Ease::OutBack);
            group->alpha = 1 - Stage(t, 0.75f, 1);
            group->Object().SetLocalScale(Vec3(arrival));
            // Starts at nine times the tilt and comes to rest at the tilt itself: for -4, from -36
            // degrees to -4.
            group->Object().SetLocalEuler({0, 0, tilt * (9 - 8 * arrival)});
            group->Object().SetLocalPosition({0, 70 * t * t, 0});
        };
        Animate(root, {.seconds = 1.4f, .pose = pose});
    };
    return {name, build};
}

/// A burst that hangs for a moment, then is drawn into a counter.
Template FlyIn(const char* name, ParticleShape shape, Color color) {
    const auto build = [shape, color](SceneObject& root) {
        // The drag brakes the burst soon after it starts, which gives the moment of hanging.
        // Twelve pieces come at once and eight more after 0.1 seconds.
        root.Add<ParticleSystem>(ParticleSettings{.shape = shape,
                                                  .overUi = true,
                                                  .bursts = {{0, 12}, {0.1f, 8}},
                                                  .spread = 180,
                                                  .startLifetime = 2.4f,
                                                  .startSpeed = 900,
                                                  .startSize = 84,
                                                  .variation = 0.35f,
                                                  .colors = {color},
                                                  .gravity = 160,
                                                  .drag = 3.5f,
                                                  .sizeOverLife = Curve::Linear({{0, 0.3f}, {0.06f, 1}, {1, 0.8f}})});
        // Does the pulling in. Its target is not set here, only the distance at which a piece
        // counts as arrived.
        root.Add<ParticleLockAt>().distanceToKill = 20;
    };
    return {name, build};
}

/// A cannon in each lower corner, then a shower from above.
void BuildConfetti(SceneObject& root) {
    const Ui ui = Ui(root).Place(Anchor::Fill);
    // What all the paper has in common. Cannons and shower each change a copy, so a change here
    // reaches all three.
    const ParticleSettings paper{.shape = ParticleShape::Confetti,
                                 .overUi = true,
                                 .startLifetime = 3.2f,
                                 .startSize = 34,
                                 .colors = {Palette::kGold, Palette::kOrange, Palette::kCyan, Palette::kGreen,
                                            Palette::kRed, Palette::kPurple, kWhite},
                                 .spin = 360,
                                 .gravity = 620,
                                 .drag = 1.7f};
    for (const float side : {-1.0f, 1.0f}) {
        ParticleSettings cannon = paper;
        cannon.bursts = {{0, 45}, {0.35f, 25}};
        // The sign is turned so that each cannon fires inwards: the left one, with side -1, gets a
        // positive x and leans to the right.
        cannon.direction = glm::normalize(Vec3(-side * 0.55f, 1, 0));
        cannon.startSpeed = 3000;
        cannon.variation = 0.5f;
        ui.Group({.name = "Cannon", .anchor = side < 0 ? Anchor::BottomLeft : Anchor::BottomRight})
            ->Add<ParticleSystem>(cannon);
    }
    ParticleSettings shower = paper;
    // 40 pieces a second for 2 seconds make 80, spread over a width of 2400, after the 70 that
    // each cannon fires.
    shower.duration = 2;
    shower.rate = 40;
    shower.area = {2400, 0, 0};
    ui.Group({.name = "Shower", .anchor = Anchor::Top, .at = {0, 30}})->Add<ParticleSystem>(shower);
}

}  // namespace

void AddScreenEffects(ScreenSet& screens) {
    ZorvGame::Ultilities::GUIManager& gui = screens.gui;
    // The race's own flashes lie under its HUD.
    gui.coinEffect = AddFlash(screens.roots.fade, {"CoinFlash", "Flash", Color::Hex(0xFFFAD8, 0.3f), 70, 0.3f});
    gui.nitroEffect =
        AddFlash(screens.roots.fade, {"NitroFlash", "Nitro", Color::Hex(0xB8F0FF, 0.5f), 130, 1.5f}, AddSpeedLines);
    // Lies in the effects root, in front of the HUD, so that the warning also covers the controls.
    gui.redWarningEffect =
        AddFlash(screens.roots.effects, {"RedFlash", "Flash", Palette::kRed.WithAlpha(0.8f), 240, 0.6f});

    // The opposite tilts make the two banners swing in from opposite sides.
    gui.frontFlipEffect = FlipBanner("FrontFlip", "FRONT FLIP!", -4);
    gui.backFlipEffect = FlipBanner("BackFlip", "BACK FLIP!", 4);
    gui.getMoneyEffect = FlyIn("CoinFlyIn", ParticleShape::Coin, Palette::kGold);
    gui.getDiamondEffect = FlyIn("DiamondFlyIn", ParticleShape::Gem, Palette::kCyan);
    gui.getEnergyEffect = FlyIn("EnergyFlyIn", ParticleShape::Bolt, Palette::kYellow);
    gui.coinBlastEffect = Effects::CoinBlast();
    gui.conffetiEffect = {"Confetti", BuildConfetti};
}
