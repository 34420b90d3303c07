#pragma once

#include <map>

#include "platform/scene/SceneObject.h"

/// One piece of motion.
struct AnimationClip {
    float seconds = 1;
    /// Poses the animated things for a time of 0 to 1 within the clip.
    std::function<void(float t)> pose;
    bool loop = false;
    /// The clip that follows. Without one, the last pose is held.
    std::string next;
};

/// Plays named clips while it is enabled. A trigger starts the clip of its name; so does raising a flag.
class Animator : public Component {
public:
    std::map<std::string, AnimationClip, std::less<>> clips;
    /// Played from its start whenever the animator is enabled or a flag is lowered. May be empty.
    std::string initialClip;
    bool realTime = false;

    /// A name without a clip is ignored.
    void SetTrigger(std::string_view name);
    void SetFlag(const std::string& name, bool raised);
    bool Flag(const std::string& name) const;
    /// The clip that plays or holds its last pose.
    const std::string& CurrentClip() const { return current_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::map<std::string, bool> flags_;
    std::string current_;
    float time_ = 0;
    bool finished_ = false;
};
