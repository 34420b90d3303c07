#pragma once

#include "platform/physics/Collider.h"

/// Two colliders in contact, or a trigger and what overlaps it.
struct TouchingPair {
    int first = 0, second = 0;  ///< ids
    bool isTrigger = false;
    Vec3 point{0};
    Vec3 normal{0};  ///< away from `second`
    float relativeSpeed = 0;
    bool isAwake = true;

    bool operator<(const TouchingPair& other) const { return Key() < other.Key(); }
    bool operator==(const TouchingPair& other) const { return Key() == other.Key(); }

private:
    std::pair<int, int> Key() const { return std::minmax(first, second); }
};

/// Compares what touches in one step with the step before, and tells the components.
class TouchLog {
public:
    /// Of several records of one pair in a step, the first counts.
    void Record(const TouchingPair& touch) { now_.push_back(touch); }
    /// Ends the step.
    void Report();
    /// Tells of the exits of a collider that is being destroyed: by the next step there would be nothing to point at.
    void EndAllOf(int collider) const;

private:
    void KeepSleepingTouches();

    std::vector<TouchingPair> before_, now_;
};
