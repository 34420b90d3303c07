/*
 * Works out a standing rider's poses as functions of a clip's progress `t`, from 0 to 1, and hooks
 * them up as animation clips. A pose function starts from `Stance`, shifts the pelvis and torso,
 * and then places the hands relative to them. Gestures are mixed with the first idle pose at both
 * ends, so their clips start and end where the idle begins. The share that drives the mixing also
 * sizes the prop in hand, which grows and shrinks with the movement.
 */
#include "content/models/RiderGestures.h"

#include "content/models/ModelKit.h"
#include "platform/tween/Animator.h"

using namespace Finish;

namespace {

constexpr float kIdleSeconds = 9;
constexpr float kBlendShare = 0.14f;  ///< of a gesture, at each end

enum class Prop { None, Guitar, FingerGuns, OpenHands };

// Calls here use whole numbers of cycles, so the result is back at 0 when `t` reaches 1 and the
// idle loop closes without a jerk.
float Wave(float t, float cycles) {
    return std::sin(2 * kPi * t * cycles);
}

/// Rises to 1 after `from`, and is back at 0 by `to`.
float During(float from, float to, float t, float ramp = 0.06f) {
    return SmoothStep(from, from + ramp, t) * (1 - SmoothStep(to - ramp, to, t));
}

/// In degrees: a turn to the rider's right, a nod forward, a tilt to the left.
Quat Turned(float turn, float nod = 0, float tilt = 0) {
    return FromEuler({tilt, turn, -nod});
}

// `point` is measured from the pelvis in the torso's own axes: x to the front, y up, z to the
// rider's left. The pelvis and torso are read as they stand, so both must be final before a hand
// is placed.
Vec3 OnBody(const RiderPose& pose, Vec3 point) {
    return pose.pelvis + pose.torso * point;
}

RiderPose Mixed(const RiderPose& a, const RiderPose& b, float share) {
    const auto mix = [share](Vec3 from, Vec3 to) { return Lerp(from, to, share); };
    return {.pelvis = mix(a.pelvis, b.pelvis),
            .torso = Nlerp(a.torso, b.torso, share),
            .head = Nlerp(a.head, b.head, share),
            .hands = {mix(a.hands[0], b.hands[0]), mix(a.hands[1], b.hands[1])},
            .feet = {mix(a.feet[0], b.feet[0]), mix(a.feet[1], b.feet[1])},
            .elbows = mix(a.elbows, b.elbows),
            .knees = mix(a.knees, b.knees)};
}

// Hands, torso and head are left out, so each pose function has to set them. `elbows` and `knees`
// are bend directions for the left side, which the skeleton mirrors for the right.
RiderPose Stance() {
    return {.pelvis{0, 0.9f, 0},
            .feet{{{0.03f, 0, 0.21f}, {-0.03f, 0, -0.21f}}},
            .elbows{-0.6f, -0.1f, 1},
            .knees{1, 0, 0.35f}};
}

// Kept apart from `Idle` because the clip also uses it as the size of the open hands. In the 9
// second loop it lasts from about 6.1 s to 8.3 s.
float Waving(float idleTime) {
    return During(0.68f, 0.92f, idleTime);
}

/// Bobs to a tune with a fist on the hip, looks the bike over, taps a foot, and waves.
RiderPose Idle(float t) {
    const float sway = Wave(t, 3), bob = Wave(t, 12), admiring = During(0.14f, 0.4f, t), waving = Waving(t);
    RiderPose pose = Stance();
    pose.pelvis += Vec3(0, 0.01f * bob, 0.035f * sway);
    pose.torso = Turned(-12 * admiring, -3, -3 * sway);
    pose.head = Turned(6 * sway - 42 * admiring, 10 * admiring + 2.5f * bob, 9 * waving);
    pose.hands[0] = OnBody(pose, {0.06f, 0.06f, 0.3f});
    pose.hands[1] = Lerp(OnBody(pose, {0.12f + 0.03f * sway, -0.11f, -0.4f}),
                         OnBody(pose, {0.3f, 0.85f, -0.56f + 0.1f * Wave(t, 20)}), waving);
    // The foot lifts only in the upper half of a bob, which makes about three taps between 0.42
    // and 0.68.
    pose.feet[1].y += 0.045f * std::max(0.0f, bob) * During(0.42f, 0.68f, t);
    pose.elbows = Lerp(pose.elbows, Vec3(-0.6f, -0.6f, 1), waving);
    return pose;
}

/// A crouch, then a star jump.
RiderPose Jump(float t) {
    // `air` is a parabola over the flight: at t = 0.49 `flight` is 0.5 and `air` is 1. The pelvis
    // is then 0.5 m up but the feet 0.72 m, so the legs draw up as they spread.
    const float flight = InverseLerp(0.26f, 0.72f, t), air = 4 * flight * (1 - flight);
    const float crouch = During(0, 0.3f, t, 0.13f) + During(0.68f, 0.96f, t, 0.1f);
    RiderPose pose = Stance();
    pose.pelvis += Vec3(-0.1f * crouch, 0.5f * air - 0.26f * crouch, 0);
    pose.torso = Turned(0, 28 * crouch - 10 * air);
    pose.head = Turned(0, -16 * air);
    for (const int side : {0, 1}) {
        const float out = side == 0 ? 1 : -1;
        pose.hands[side] = OnBody(pose, Lerp(Vec3(0.15f, -0.1f, 0.42f * out), Vec3(0.3f, 1, 0.62f * out), air * 1.4f));
        pose.feet[side] += Vec3(-0.1f, 0.72f, 0.34f * out) * air;
    }
    return pose;
}

RiderPose Guitar(float t) {
    const float beat = Wave(t, 5);
    RiderPose pose = Stance();
    pose.pelvis += Vec3(0.04f, -0.1f + 0.025f * beat, 0);
    pose.feet = {{{0.14f, 0, 0.36f}, {-0.1f, 0, -0.34f}}};
    pose.torso = Turned(-8, -10 + 4 * beat, -5);
    pose.head = Turned(-18, 8 + 18 * beat);
    pose.hands = {OnBody(pose, {0.33f, 0.36f + 0.03f * Wave(t, 2), 0.47f + 0.06f * Wave(t, 2)}),
                  OnBody(pose, {0.38f, 0.1f + 0.1f * Wave(t, 10), -0.12f})};
    pose.elbows = {-0.3f, -0.5f, 1};
    return pose;
}

/// Finger guns, left and right in turn.
RiderPose Gun(float t) {
    const float shot = Wave(t, 3), aim = 30 * Wave(t, 1);
    RiderPose pose = Stance();
    pose.pelvis.y -= 0.07f;
    pose.torso = Turned(aim, -8, 3 * shot);
    // The head's rotation is in the figure's frame, not the torso's, so it has to repeat `aim` to
    // turn along with the body.
    pose.head = Turned(aim, 4, -10);
    const auto hand = [&](float out) {
        // `out` is 1 for the left hand and -1 for the right, so the positive half of `shot` kicks
        // one back and the negative half the other, three times each.
        const float recoil = std::max(0.0f, shot * out);
        return OnBody(pose, {0.56f - 0.2f * recoil, 0.34f + 0.26f * recoil, 0.42f * out});
    };
    pose.hands = {hand(1), hand(-1)};
    pose.elbows = {-0.3f, -1, 0.3f};
    return pose;
}

/// Thumbs to the ears, and a waggle of everything.
RiderPose Insult(float t) {
    const float waggle = Wave(t, 4), flap = 0.06f * Wave(t, 8);
    RiderPose pose = Stance();
    pose.pelvis += Vec3(-0.14f, -0.09f, 0.11f * waggle);
    pose.torso = Turned(8 * waggle, 22, -10 * waggle);
    pose.head = Turned(8 * waggle, -6, -6 * waggle);
    pose.hands = {OnBody(pose, {0.16f + flap, 0.86f, 0.36f}), OnBody(pose, {0.16f - flap, 0.86f, -0.36f})};
    pose.elbows = {0.7f, -0.5f, 1};
    return pose;
}

/// Both arms overhead, and a bend to each side.
RiderPose StretchArms(float t) {
    // The bend spans 0.15 to 0.85, just within the 0.14 to 0.86 where the gesture has its full
    // share. It peaks to the left at 0.325 and to the right at 0.675.
    const float bend = Wave(InverseLerp(0.15f, 0.85f, t), 1);
    RiderPose pose = Stance();
    pose.pelvis += Vec3(0, 0.01f, -0.08f * bend);
    pose.torso = Turned(0, -7, 22 * bend);
    pose.head = Turned(0, -14, 28 * bend);
    pose.hands = {OnBody(pose, {0.2f, 1.12f, 0.42f}), OnBody(pose, {0.2f, 1.12f, -0.42f})};
    return pose;
}

const struct Gesture {
    const char* trigger;
    float seconds;
    RiderPose (*pose)(float t);
    Prop prop = Prop::None;
} kGestures[] = {{"Jump", 1.3f, Jump},
                 {"Guitar", 2.2f, Guitar, Prop::Guitar},
                 {"Gun", 1.8f, Gun, Prop::FingerGuns},
                 {"Insult", 1.8f, Insult, Prop::OpenHands},
                 {"StrechArm", 2.2f, StretchArms, Prop::OpenHands}};

/// Across the belly, with its neck to the left hand.
void ModelGuitar(MeshBuilder& m) {
    m.At({.euler{-27, 0, 0}}, [&] {
        m.Use(Paint(0xE8232E).Glossy())
            .Extrude({{0.2f, 0.05f},
                      {0.26f, 0.17f},
                      {0.02f, 0.12f},
                      {-0.3f, 0.24f},
                      {-0.18f, 0},
                      {-0.3f, -0.24f},
                      {0.02f, -0.12f},
                      {0.2f, -0.15f}},
                     Axis::X, -0.035f, 0.035f, 0.015f);
        m.Use(kIvory).Box({0.03f, 0, -0.02f}, {0.02f, 0.13f, 0.2f});
        m.Use(kLeather).Box({0.02f, 0, 0.42f}, {0.045f, 0.06f, 0.7f});
        m.Use(kGold).Box({0.02f, 0.01f, 0.82f}, {0.04f, 0.11f, 0.16f}, 0.015f);
    });
}

}  // namespace

void AddRiderGestures(SceneObject& figure, const RiderSkeleton& skeleton, SkinnedRenderer& renderer,
                      const Fingers& fingers) {
    static const MeshRef guitar = Mesh::Deferred(ModelGuitar);
    std::vector<std::pair<Prop, Ref<SceneObject>>> props;
    const auto addProp = [&](Prop prop, Bone holder, Vec3 at, MeshRef mesh) {
        SceneObject& object = skeleton[holder].AddChild("Prop", at);
        renderer.AddPart(object, std::move(mesh));
        props.emplace_back(prop, object);
    };
    // The pelvis bone has the same frame that `OnBody` uses, so the guitar and the hands that play
    // it move as one.
    addProp(Prop::Guitar, Bone::Pelvis, {0.29f, 0.08f, -0.08f}, guitar);
    for (const Bone arm : {Bone::LowerArmL, Bone::LowerArmR}) {
        const Vec3 fist = -kUp * RiderBuild::kLowerArm / 2.0f;
        addProp(Prop::FingerGuns, arm, fist, fingers.pistol);
        addProp(Prop::OpenHands, arm, fist, fingers.spread);
    }

    // Skeleton and props are captured by value, because the clips go on using them after this call
    // has returned.
    const auto show = [skeleton, props](const RiderPose& pose, Prop held, float size) {
        skeleton.Pose(pose);
        for (const auto& [prop, object] : props) {
            object->SetActive(prop == held && size > 0);
            if (size > 0) object->SetLocalScale(Vec3(size));
        }
    };
    show(Idle(0), Prop::None, 0);

    Animator& animator = figure.Add<Animator>();
    animator.initialClip = "Idle";
    animator.clips["Idle"] = {
        .seconds = kIdleSeconds, .pose = [show](float t) { show(Idle(t), Prop::OpenHands, Waving(t)); }, .loop = true};
    for (const Gesture& gesture : kGestures) {
        // `gesture` can be held by reference, as `kGestures` lasts as long as the program.
        const auto pose = [show, &gesture](float t) {
            // For the jump's 1.3 s each ramp takes about 0.18 s. The share is 0 again at the end,
            // which leaves exactly `Idle(0)` for the idle clip to take over.
            const float share = During(0, 1, t, kBlendShare);
            show(Mixed(Idle(0), gesture.pose(t), share), gesture.prop, share);
        };
        animator.clips[gesture.trigger] = {.seconds = gesture.seconds, .pose = pose, .next = "Idle"};
    }
}
