#pragma once

#include "platform/scene/SceneObject.h"

class Spline;

/// A point of view that moves its own object. The `CameraDirector` shows the one of highest priority.
/// With nothing to follow it stays where it is, and with nothing to look at it keeps its rotation.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;  ///< degrees, top to bottom

    Ref<SceneObject> follow;
    /// From the followed point. On a dolly it is turned by the path's heading: x across, y up, z along.
    Vec3 followOffset{0};
    /// Seconds in which the camera makes up most of its lag: x along the ground, y in height.
    Vec2 followDamping{0};

    Ref<SceneObject> lookAt;
    /// Where on the screen the looked-at point sits: −1 to 1 from left to right and from bottom to top.
    Vec2 screenPosition{0};
    float lookDamping = 0;  ///< seconds

    /// Rails: the camera keeps to a path along the ground, and takes only its height from the followed object.
    struct Dolly {
        Ref<Spline> path;
        float percent = 0;
        /// Keeps `percent` at the point nearest to the followed object. While off, the camera stands still.
        bool autoFollow = true;
    } dolly;

    /// A tremble of the view; none while either gain is 0.
    struct Noise {
        float amplitudeGain = 0;
        float frequencyGain = 0;
        float degrees = 1.2f;
        float hertz = 9;
    } noise;

private:
    friend class CameraDirector;
    friend class CameraRig;
    void OnEnable() override;
    void Move(float seconds);
    void Travel(float seconds);
    void Aim(float seconds);
    Quat Tremble() const;

    bool hasFollowed_ = false;
    float noiseTime_ = 0;
};

/// Puts its object at the weighted middle of several targets, for cameras to follow or look at.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> target;
        float weight = 1;
    };
    std::vector<Member> members;

private:
    friend class CameraRig;
    void OnEnable() override;
    void Gather();
};

/// Sits beside a `Camera` and gives it the view of the best virtual camera: the one of highest priority, and of
/// equals the one enabled last.
class CameraDirector : public Component {
public:
    /// How long the view takes to glide from one virtual camera to the next; 0 cuts.
    float blendSeconds = 1;

    Ref<VirtualCamera> ActiveCamera() const;

private:
    friend class CameraRig;
    struct View {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 60;
    };

    void OnEnable() override;
    void Show();

    Ref<VirtualCamera> shown_;
    View view_, blendFrom_;
    bool hasView_ = false;
    float blended_ = 1;
};
