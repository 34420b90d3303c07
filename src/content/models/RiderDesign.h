#pragma once

#include "content/bikes/RiderCatalog.h"
#include "content/models/ModelKit.h"

/// What sets one rider's looks apart.
struct RiderDesign {
    using Recipe = void (*)(MeshBuilder&);
    /// `Section` patterns for three bands from the top down, each running from the front round to the back.
    using Bands = std::array<std::string_view, 3>;

    static constexpr float kHelmetRadius = 0.29f;

    float girth = 1;  ///< of the body, against the first rider's
    float belly = 0;  ///< metres that it sticks out
    Bands torso, upperArm, thigh;
    std::string_view forearm = "p", hips = "s", belt = "k", cuffs = "k", boots = "k";
    Paint gloves = Finish::kDark;
    Paint shoes = Finish::kDark;
    /// About the middle of the helmet.
    Recipe head = nullptr;
    /// What is worn on the torso, about its middle.
    Recipe gear = nullptr;
};

/// Throws for a rider who has none.
const RiderDesign& DesignOf(const RiderDef& rider);
