/*
 * Plays one named clip at a time, moving a normalized time from 0 to 1 and handing it to the
 * clip's pose function.
 */
#include "platform/tween/Animator.h"

#include "platform/time/Time.h"

void Animator::SetTrigger(std::string_view name) {
    if (!clips.contains(name)) return;
    current_ = name;
    time_ = 0;
    finished_ = false;
}

void Animator::SetFlag(const std::string& name, bool raised) {
    // An unknown flag starts as false, so lowering it changes nothing.
    if (std::exchange(flags_[name], raised) != raised) SetTrigger(raised ? name : initialClip);
}

bool Animator::Flag(const std::string& name) const {
    return flags_.contains(name) && flags_.at(name);
}

void Animator::OnEnable() {
    if (current_.empty()) SetTrigger(initialClip);
}

void Animator::OnDisable() {
    current_.clear();
}

void Animator::OnUpdate() {
    if (current_.empty() || finished_) return;
    const AnimationClip& clip = clips.at(current_);
    time_ += (realTime ? Time::RealDelta() : Time::Delta()) / std::max(clip.seconds, 1e-6f);
    // Wrapping 1.25 to 0.25 keeps a looping clip from finishing.
    if (clip.loop) time_ -= std::floor(time_);
    finished_ = time_ >= 1;
    if (clip.pose) clip.pose(std::min(time_, 1.0f));
    // If `next` names no clip, `finished_` stays set and the pose holds.
    if (finished_) SetTrigger(clip.next);
}
