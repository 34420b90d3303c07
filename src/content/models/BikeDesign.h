#pragma once

#include "content/bikes/BikeCatalog.h"
#include "content/models/ModelKit.h"

enum class Spokes { Wire, Cast };

struct WheelDesign {
    float tyreDepth = 0.135f;  ///< from the rim to the top of the tread
    int knobs = 15;            ///< in each of two rows
    float knobHeight = 0.034f;
    Spokes spokes = Spokes::Wire;
    int spokeCount = 14;
    Paint rim = Finish::kAlloy;
    Paint spoke = Finish::kChrome;
    float rimDepth = 0.04f;
};

/// What sets one bike's looks apart. Everything is modelled in the space of its `BikeGeometry`, at rest.
struct BikeDesign {
    using Recipe = void (*)(MeshBuilder&, const BikeGeometry&);

    WheelDesign wheel;
    Paint frame = Finish::kIron;
    Paint fork = Finish::kGold;
    Paint swingArm = Finish::kAlloy;
    Paint spring = Finish::kPrimary;
    bool twinShocks = false;
    /// All that is fixed to the frame: engine, exhaust, tank, seat, lamps.
    Recipe bodywork = nullptr;
    /// What rises and falls with the front wheel, if anything.
    Recipe lowMudguard = nullptr;
};

/// Throws for a bike that has none.
const BikeDesign& DesignOf(const BikeDef& bike);
