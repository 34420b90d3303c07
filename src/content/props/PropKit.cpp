/*
 * Holds the building blocks that props share: functions that draw common shapes into a
 * MeshBuilder, and functions that equip a SceneObject with a body, a sound or a switch. The model
 * functions keep no state of their own, so several can be combined in one mesh. The functions that
 * add a component return it, and callers go on to adjust it, so the values set here are starting
 * points.
 */
#include "content/props/PropKit.h"

#include "gameplay/OnCollision.h"

void Label(MeshBuilder& m, std::string_view text, Vec3 centre, float height) {
    m.At({centre, {0, 180, 0}}, [&] { m.Text(text, Vec3(0), height); });
}

void ModelHazardBar(MeshBuilder& m, Vec3 from, Vec3 to, Vec2 section) {
    // The count is always odd, so both ends come out in kCaution: 5 m gives 2 * 4 + 1 = 9 stripes
    // of about 0.56 m.
    const int stripes = 2 * static_cast<int>(glm::distance(from, to) / 1.1f) + 1;
    const Vec3 step = (to - from) / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i, from += step) m.Use(i % 2 ? kRubber : kCaution).Beam(from, from + step, section);
}

void ModelTyre(MeshBuilder& m, Vec3 base, Paint paint) {
    m.Use(paint).Lathe(
        base, kUp,
        {{0.26f, 0.04f}, {0.44f, 0}, {0.52f, 0.09f}, {0.52f, 0.25f}, {0.44f, 0.34f}, {0.26f, 0.3f}, {0.26f, 0.04f}}, 9);
}

void ModelContainer(MeshBuilder& m, Vec3 centre, Vec3 size, Paint paint) {
    const int ribs = std::max(1, static_cast<int>(size.x / 0.5f));
    m.At({centre}, [&] {
        // The body is slightly smaller than `size`, so that ribs, rails and corner posts each lie
        // at a depth of their own in front of it and don't flicker.
        m.Use(paint).Box(Vec3(0), size - Vec3(0.06f, 0.04f, 0.08f));
        // A length of 6 m is divided into 12, which puts 11 ribs from -2.5 to 2.5 and none on the
        // corners.
        m.Use(paint.Shade(0.8f)).Row(ribs - 1, {size.x / ribs, 0, 0}, [&] {
            m.Panel({size.x / ribs - size.x / 2, 0, 0.02f - size.z / 2}, {0.16f, size.y - 0.4f}, -kForward);
        });
        m.Use(paint.Shade(0.68f));
        m.Mirrored(Axis::X, [&] { m.Box({size.x / 2 - 0.08f, 0, 0.08f - size.z / 2}, {0.16f, size.y, 0.16f}); });
        m.Mirrored(Axis::Y, [&] { m.Panel({0, size.y / 2 - 0.08f, 0.01f - size.z / 2}, {size.x, 0.16f}, -kForward); });
        m.Use(kSteel).Row(4, {0, 0, size.z / 5}, [&] {
            m.Panel({0.01f - size.x / 2, 0, -0.3f * size.z}, {0.06f, size.y - 0.2f}, -kRight);
        });
    });
}

void ModelTruss(MeshBuilder& m, Vec3 from, Vec3 to, float width) {
    const float length = glm::distance(from, to), half = width / 2;
    const int bays = std::max(1, static_cast<int>(length / width / 1.2f));
    const Vec3 along = (to - from) / length;
    // A nearly vertical truss takes kRight as its up vector, because kUp would be almost parallel
    // to `along`.
    m.Transformed(Compose(from, LookRotation(along, std::abs(along.y) > 0.9f ? kRight : kUp)), [&] {
        m.Around(Axis::Z, 4, [&] {
            m.Cylinder({half, half, 0}, {half, half, length}, width * 0.09f, 4);
            for (int i = 0; i < bays; ++i) {
                // Changing sides at each bay makes a brace start where the last one ended.
                const float side = i % 2 ? half : -half;
                m.Cylinder({side, half, length * i / bays}, {-side, half, length * (i + 1) / bays}, width * 0.055f, 3);
            }
        });
    });
}

RigidBody& MakeLoose(SceneObject& object, float kilograms, const std::string& impactClip) {
    object.tag = Tags::kNoCollison;
    object.Add<OnCollision>().collisionObjects = {{.sound = AudioClip::Find(impactClip),
                                                   .playWhenHitWithForce = true,
                                                   .forceThreshold = 6,
                                                   .randomPitchSound = true,
                                                   .fromRandomPitchValue = 0.85f,
                                                   .toRandomPitchValue = 1.2f,
                                                   .trigerCycle = TRIGGERCYCLE::Once}};
    auto& body = object.Add<RigidBody>(kilograms);
    body.startAsleep = true;
    body.drag = 0.25f;
    body.angularDrag = 0.4f;
    return body;
}

RigidBody& MakeMachine(SceneObject& object) {
    object.tag = Tags::kVehicle;
    // The mass only matters once a caller makes the body non-kinematic, as Roll does.
    return object.Add<RigidBody>(1000.0f, true);
}

AudioSource& AddLoop(SceneObject& object, const std::string& clip, float fullVolumeWithin) {
    auto& source = object.Add<AudioSource>();
    source.clip = AudioClip::Find(clip);
    // For a single sound, callers clear `loop` again.
    source.loop = source.playWhenEnabled = true;
    source.spatialBlend = 1;
    source.minDistance = fullVolumeWithin;
    return source;
}

Action Switch(SceneObject& object, bool on) {
    return Bind(object, &SceneObject::SetActive, on);
}
