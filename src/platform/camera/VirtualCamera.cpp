/*
 * Moves the virtual cameras and shows the chosen one through the real camera. Once a frame the rig
 * places the target groups, then the cameras, then the directors, so each step sees this frame's
 * result of the one before. Components enlist when enabled and drop out of the lists once they are
 * no longer live. A director takes the live camera of highest priority and blends its own view
 * towards it.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/spline/Spline.h"
#include "platform/time/Time.h"

/// The run's camera components, moved once a frame after everything that they look at.
class CameraRig {
public:
    CameraRig() {
        Engine::Hook(Phase::Cameras, [this] {
            ForLive(groups, [](TargetGroup& group) { group.Gather(); });
            ForLive(cameras, [](VirtualCamera& camera) { camera.Move(Time::Delta()); });
            ForLive(directors, [](CameraDirector& director) { director.Show(); });
        });
    }

    /// Puts it last in its list.
    template <class T>
    static void Enlist(std::vector<Ref<T>>& list, T& component) {
        // A component that is enabled again is not listed twice, and as the last in the list it
        // wins ties of priority in ActiveCamera.
        std::erase(list, Ref(component));
        list.push_back(component);
    }

    std::vector<Ref<TargetGroup>> groups;
    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraDirector>> directors;

private:
    template <class T, class Visit>
    static void ForLive(std::vector<Ref<T>>& list, Visit visit) {
        std::erase_if(list, [](const Ref<T>& each) { return !each || !each->IsLive(); });
        // A visit must not enable a component of the same kind, as Enlist would change the list
        // during the walk.
        for (const Ref<T>& each : list) visit(*each);
    }
};

namespace {

constexpr float kSnap = 1e6f;  ///< seconds: long enough to make up any lag

/// The share of a lag that is made up in `seconds`, when all but a hundredth goes in `damping`.
float CatchUp(float damping, float seconds) {
    // With a damping of 2, one second makes up 1 - 0.01^0.5 = 0.9 of the lag. Two steps of half a
    // second leave the same tenth, so the frame rate does not matter.
    return damping <= 0 ? 1 : 1 - std::pow(0.01f, seconds / damping);
}

}  // namespace

void VirtualCamera::OnEnable() {
    hasFollowed_ = false;
    CameraRig::Enlist(PerRun<CameraRig>().cameras, *this);
}

void VirtualCamera::Move(float seconds) {
    // Adding up the scaled time keeps the phase continuous when the frequency changes. It uses the
    // frame's own time, because the snap below replaces the other.
    noiseTime_ += Time::Delta() * noise.frequencyGain * noise.hertz;
    // A camera that has just been given its target starts there instead of flying in from wherever it stood.
    if ((follow || lookAt) && !std::exchange(hasFollowed_, true)) seconds = kSnap;
    // On a path without automatic following the camera keeps its place and only aims.
    if (follow && (!dolly.path || dolly.autoFollow)) Travel(seconds);
    if (lookAt) Aim(seconds);
}

void VirtualCamera::Travel(float seconds) {
    const Vec3 target = follow->Position();
    Vec3 wanted = target + followOffset;
    if (dolly.path) {
        const SplineSample nearest = dolly.path->Project(target);
        dolly.percent = nearest.percent;
        // The path gives the place on the ground and the direction of the offset, while the height
        // follows the target.
        wanted = Vec3(nearest.position.x, target.y, nearest.position.z) + nearest.Rotation() * followOffset;
    }
    const float along = CatchUp(followDamping.x, seconds);
    const Vec3 share(along, CatchUp(followDamping.y, seconds), along);
    Object().SetPosition(Object().Position() + (wanted - Object().Position()) * share);
}

void VirtualCamera::Aim(float seconds) {
    const Vec3 sight = lookAt->Position() - Object().Position();
    // The field of view is vertical, so at distance 1 the picture reaches this far up from its
    // centre; a screen position of 1 is the edge.
    const float halfHeight = std::tan(Radians(fieldOfView / 2));
    const float halfWidth = halfHeight * Screen::Size().x / Screen::Size().y;
    // Heading and pitch alone, so that the horizon stays level wherever the point is framed.
    const Vec3 framed = glm::normalize(Vec3(screenPosition.x * halfWidth, screenPosition.y * halfHeight, 1));
    const float rise = sight.y / std::max(glm::length(sight), 1e-6f);
    // Pitches the view until the framed direction climbs as steeply as the line to the target.
    // Framed at the centre, a target 3 above and 5 away has a rise of 0.6 and needs a pitch of
    // about -37 degrees. The clamp covers targets too steep to be framed there.
    const float pitch =
        std::atan2(framed.y, framed.z) - std::asin(std::clamp(rise / std::hypot(framed.y, framed.z), -1.0f, 1.0f));
    // How far the framed direction still points forward after the pitch; the heading needs it to
    // allow for the sideways offset.
    const float ahead = framed.y * std::sin(pitch) + framed.z * std::cos(pitch);
    const float heading = std::atan2(sight.x, sight.z) - std::atan2(framed.x, ahead);
    const Quat wanted = FromEuler({Degrees(pitch), Degrees(heading), 0});
    Object().SetRotation(Nlerp(Object().Rotation(), wanted, CatchUp(lookDamping, seconds)));
}

Quat VirtualCamera::Tremble() const {
    if (noise.amplitudeGain == 0 || noise.frequencyGain == 0) return kNoRotation;
    const float phase = noiseTime_ * 2 * kPi;
    // The mean of two sines stays within -1 and 1, so no angle exceeds its configured degrees
    // times the gain.
    const auto wave = [phase](float a, float b) { return (std::sin(phase * a) + std::sin(phase * b)) / 2; };
    return FromEuler(Vec3(wave(1, 0.37f), wave(0.83f, 0.53f), wave(0.61f, 0.29f)) * noise.degrees *
                     noise.amplitudeGain);
}

void TargetGroup::OnEnable() {
    CameraRig::Enlist(PerRun<CameraRig>().groups, *this);
}

void TargetGroup::Gather() {
    Vec3 sum(0);
    float weight = 0;
    for (const Member& member : members) {
        if (!member.target) continue;
        sum += member.target->Position() * member.weight;
        weight += member.weight;
    }
    // Weights of 1 and 3 at x = 0 and x = 4 give x = 3. Without any weight the group stays where
    // it is.
    if (weight > 0) Object().SetPosition(sum / weight);
}

void CameraDirector::OnEnable() {
    CameraRig::Enlist(PerRun<CameraRig>().directors, *this);
}

Ref<VirtualCamera> CameraDirector::ActiveCamera() const {
    Ref<VirtualCamera> best;
    for (const auto& camera : PerRun<CameraRig>().cameras) {
        // The list is cleaned only in the camera phase, so a camera disabled since then has to be
        // passed over here.
        if (camera && camera->IsLive() && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

void CameraDirector::Show() {
    const Ref<VirtualCamera> active = ActiveCamera();
    if (!active) return;
    if (std::exchange(shown_, active) != active && hasView_) {
        // Starts from the view last shown, even in the middle of another blend, so that the
        // picture does not jump.
        blendFrom_ = view_;
        blended_ = 0;
    }
    blended_ = blendSeconds > 0 ? Clamp01(blended_ + Time::Delta() / blendSeconds) : 1;
    const float t = SmoothStep(0, 1, blended_);
    // The camera's pose is read anew each frame, so the blend follows it as it moves. The tremble
    // goes into the view alone, and the camera's own aiming never has to correct it.
    view_ = {Lerp(blendFrom_.position, active->Object().Position(), t),
             Nlerp(blendFrom_.rotation, active->Object().Rotation() * active->Tremble(), t),
             Lerp(blendFrom_.fieldOfView, active->fieldOfView, t)};
    hasView_ = true;
    Object().SetPosition(view_.position);
    Object().SetRotation(view_.rotation);
    Object().Get<Camera>()->fieldOfView = view_.fieldOfView;
}
