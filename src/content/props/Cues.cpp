/*
 * Holds the props that tell the rider something or set a mood: signs, alerts, gusts, voices,
 * camera moves and lessons. Each reads its settings when the level is built, and most leave a
 * trigger on the track that acts when the bike gets there. A sign simply stands, wide shots are
 * listed with the framing, and the lesson on gas waits for the start of the level instead.
 */
#include "content/levels/CameraFraming.h"
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "economy/TutorialCaller.h"
#include "gameplay/AmbientMotion.h"
#include "gameplay/CameraManager.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Texture.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

using namespace ZorvGame::Ultilities;

namespace {

// Pairs the word used in a level with the method to call on it. Props::Voice looks up the row and
// binds its method to the level, so a new voice needs only a new row.
constexpr struct {
    std::string_view name;
    void (LevelSetting::*say)();
} kVoices[] = {{"shout", &LevelSetting::PlayerShouting},   {"scream", &LevelSetting::PlayerScreaming},
               {"yell", &LevelSetting::PlayerYell},        {"laugh", &LevelSetting::PlayerLaugh},
               {"aha", &LevelSetting::PlayerAha},          {"alright", &LevelSetting::PlayerAlright},
               {"awesome", &LevelSetting::PlayerAwesome},  {"excited", &LevelSetting::PlayerEcited},
               {"surprise", &LevelSetting::PlayerSurprise}};

void ModelSign(MeshBuilder& m, const std::string& text) {
    m.Use(kSteel).Cylinder({0, -0.3f, 0.1f}, {0, 3, 0.1f}, 0.08f, 6);
    m.Use(kDanger).Extrude({{-1.15f, 2.2f}, {1.15f, 2.2f}, {0, 4.2f}}, Axis::Z, -0.04f, 0.04f);
    // The layers lie 0.01 apart, with the plate's front at -0.04, this face at -0.05 and the mark
    // at -0.06, so that no two share a plane and flicker.
    m.Use(kCaution.Glowing(0.5f)).Face({{-0.8f, 2.4f, -0.05f}, {0.8f, 2.4f, -0.05f}, {0, 3.8f, -0.05f}}, -kForward);
    m.Use(kRubber).Panel({0, 3.05f, -0.06f}, {0.17f, 0.55f}, -kForward).Disc({0, 2.6f, -0.06f}, -kForward, 0.1f, 8);
    if (text.empty()) return;
    // The board grows with its text, leaving 0.225 free at either end.
    m.Use(kPaintWhite.Glowing(0.4f)).Box({0, 1.75f, 0}, {MeshBuilder::TextWidth(text, 0.42f) + 0.45f, 0.72f, 0.08f});
    Label(m.Use(kRubber), text, {0, 1.75f, -0.05f}, 0.42f);
}

void ModelStreak(MeshBuilder& m) {
    m.Use(kWhite).Tube({{0, 0, -3.5f}, {0, 0, 0.6f}, {0, 0, 1}}, {0.005f, 0.06f, 0.005f}, 4);
}

TextureRef HazardStripes() {
    constexpr int kSize = 64;
    Image image = Image::Filled({kSize, kSize}, kCaution.color);
    for (int i = 0; i < kSize * kSize; ++i) {
        // The sum of column and row gives diagonals, and the remainder makes them meet at the
        // edges when the texture repeats. Pixel (40, 30) gives 70, then 6, and is dark; (40, 0)
        // gives 40 and keeps the ground colour.
        if ((i % kSize + i / kSize) % kSize < kSize / 2) image.Set(i % kSize, i / kSize, kRubber.color);
    }
    return Texture::FromImage(std::move(image), Texture::Wrap::Repeat);
}

/// A ribbon of moving hazard stripes, which pops up and leaves by itself.
void ShowAlert(const std::string& text) {
    const Vec2 size{680, 104};
    SceneObject& canvas = Canvas::Create("Alert", -1).Object();
    auto& group = canvas.Add<UiGroup>();
    // The ribbon lies over the game while it is being played, so touches must pass through.
    group.blocksTouches = false;
    // The ribbon, plate and text all hang under this canvas and go with it.
    group.After(2.2, Bind(canvas, &SceneObject::Destroy));

    // Over the ad banner: at the top it would hide the very thing that it warns of.
    SceneObject& ribbon = UiRect::Create(canvas, "Ribbon", RectDef::At(Anchor::Bottom, {0, 120}, size)).Object();
    auto& stripes = ribbon.Add<UiImage>(BoxStyle{.radius = 22});
    stripes.texture = HazardStripes();
    // Repeats the square texture 680 / 104 = 6.54 times across, so a tile is as wide as the ribbon
    // is high and the stripes keep their slant.
    stripes.uvRect.width = size.x / size.y;
    ribbon.Add<ScrollEffect>().x = -1.5f;

    // Leaves a border of stripes, 65 at the ends and 12 above and below.
    SceneObject& plate = UiRect::Create(ribbon, "Plate", RectDef::At(Anchor::Fill, {0, 0}, {-130, -24})).Object();
    plate.Add<UiImage>(BoxStyle{.top = kDanger.color, .bottom = kDanger.color.Shade(0.75f), .radius = 16});
    UiRect::Create(plate, "Text", RectDef::At(Anchor::Fill, {0, 0}, {-30, 0}))
        .Object()
        .Add<UiText>(text, TextStyle{.size = 58, .outline = 4});
    ribbon.SetLocalScale(Vec3(0.2f));
    Tweens::Scale(ribbon, 1, 0.25f).SetEase(Ease::OutBack);
}

SplineFollower& AddStreak(const LevelSite& site, SceneObject& gust, Stretch stretch, Vec2 place) {
    // Made on the first call and shared by all streaks after that.
    static const MaterialRef air = MakeMaterial({.color = kWhite.WithAlpha(0.7f), .glow = 1, .blend = Blend::Alpha});
    const float from = site.track->HeightAt(stretch.from), to = site.track->HeightAt(stretch.to);
    std::vector<Vec3> points;
    // Nine points from 0 to 1. The bound lies a little above 1 so that the end is included.
    for (float t = 0; t < 1.01f; t += 0.125f) {
        // The path runs straight between the track's heights at both ends and does not follow the
        // ground between them. The sideways place also shifts the wave, so streaks at different
        // places do not rise and dip together.
        const float height = Lerp(from, to, t) + place.y + 0.7f * std::sin(t * 9 + place.x);
        points.push_back(site.track->Point(Lerp(stretch.from, stretch.to, t), height, place.x));
    }
    auto& streak = AddModel(gust, "Streak", MeshOf<ModelStreak>(), Vec3(0), air).Object().Add<SplineFollower>();
    streak.spline = site.AddPath("WindPath", points);
    streak.follow = streak.loop = true;
    streak.followSpeed = 42;
    return streak;
}

/// Shifts the camera's gaze part of the way towards a point, until the bike has passed `until`.
void AddWatch(const LevelSite& site, Stretch stretch, float height) {
    auto& group = site.Stand("WatchGroup", stretch.from).Add<TargetGroup>();
    // The first member has a weight but no target here; the second is the point to look at, at the
    // end of the stretch.
    group.members = {{.weight = 20}, {site.Stand("Sight", stretch.to, height)}};
    site.level.targetGroups.push_back(group);
    // The first trigger turns the gaze to the group, and the second gives it back to the level's
    // own target.
    for (const auto& [distance, target] :
         {std::pair(stretch.from, Ref(group.Object())), {stretch.to, site.level.targetLookAt}}) {
        site.AddTrigger(distance, {.triggerType = TRIGGERTYPE::SwitchTarget,
                                   .targetLookat = target,
                                   .followMode = FOLLOWMODE::FollowLastTarget});
    }
}

}  // namespace

void Props::Sign(LevelSite& site, const PropDef& def) {
    // The text is captured by value, since the mesh is built later, when the definition may be
    // gone.
    const MeshRef mesh = Mesh::Deferred([text = def.Text("text", "")](MeshBuilder& m) { ModelSign(m, text); });
    AddModel(site.Stand("Sign", def.at, 0, 3.1f), "Model", mesh).Object().SetLocalEuler({0, 28, 0});
}

void Props::Alert(LevelSite& site, const PropDef& def) {
    site.AddTrigger(def.at, {.onTrigger = [text = def.Text("text")] { ShowAlert(text); }});
}

void Props::Wind(LevelSite& site, const PropDef& def) {
    const Stretch stretch{def.at, def.at + def.Number("length", {10, 120}, 40)};
    const float height = def.Number("height", {1, 30}, 4);
    SceneObject& gust = site.level.itemsSpawn->AddChild("Wind");
    // Keeps the streaks still until the cue below switches them on.
    gust.SetActive(false);
    auto& lines = gust.Add<LineEffect>();
    lines.line1 = AddStreak(site, gust, stretch, {2, height});
    lines.line2 = AddStreak(site, gust, stretch, {-1.5f, height + 1.6f});
    lines.line3 = AddStreak(site, gust, stretch, {0.5f, height - 1.4f});
    // Starting part of the way along keeps the three from setting off side by side.
    lines.line2->SetPercent(0.12f);
    lines.line3->SetPercent(0.3f);
    // Only the first streak reports its laps, so UpdateCycle runs once a lap and not three times.
    // When that streak no longer follows, the whole effect is switched off.
    lines.line1->onEndReached = [lines = Ref(lines)] {
        lines->UpdateCycle();
        if (!lines->line1->follow) lines->SetEnabled(false);
    };
    site.Cue(def.at, 6, Switch(gust, true));
}

void Props::Voice(LevelSite& site, const PropDef& def) {
    site.AddTrigger(def.at, {.onTrigger = Bind(site.level, def.RowOf("say", kVoices).say)});
}

void Props::Camera(LevelSite& site, const PropDef& def) {
    enum Move { kHold, kWatch, kShake, kWide };
    // The index is compared with Move, so both lists must keep the same order.
    const int move = def.Choice("move", {"hold", "watch", "shake", "wide"});
    // Shaking happens at a point, so it is dealt with before any length is read.
    if (move == kShake) {
        const float seconds = def.Number("seconds", {0.1f, 5}, 0.5f);
        site.AddTrigger(def.at, {.onTrigger = [seconds] { CameraManager::Instance().ShakeCamera(seconds); }});
        return;
    }
    const Stretch stretch{def.at, def.at + def.Number("length", {2, 60}, move == kHold ? 8 : 30)};
    if (move == kWide) return site.framing->wides.push_back(stretch);
    if (move == kWatch) return AddWatch(site, stretch, def.Number("height", {-20, 40}, 4));
    // Holding takes a pair of triggers: the camera stands still from the first until the bike
    // reaches the second.
    site.AddTrigger(stretch.from, {.triggerType = TRIGGERTYPE::StopCamera});
    site.AddTrigger(stretch.to, {.triggerType = TRIGGERTYPE::StartCamera});
}

void Props::Tutorial(LevelSite& site, const PropDef& def) {
    auto& caller = site.Stand("Tutorial", def.at).Add<TutorialCaller>();
    // The words must stand in the order of TutorialButton, as the index is cast.
    caller.tutorialButton = static_cast<TutorialButton>(def.Choice("teach", {"gas", "reverse", "roll", "balance"}));
    const Action teach = Bind(caller, &TutorialCaller::TriggerTutorial);
    if (caller.tutorialButton != TutorialButton::Gas) {
        site.AddTrigger(def.at, {.onTrigger = teach});
        return;
    }
    // A bike without gas reaches no trigger, so this lesson comes once the controls have slid in.
    site.level.OnStartLevel.Add([caller = Ref(caller), teach] { caller->After(0.6, teach); });
}
