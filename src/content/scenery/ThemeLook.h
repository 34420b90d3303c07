#pragma once

#include "framework/HubEnums.h"
#include "platform/core/Math.h"

/// The colours that tie a theme's track and props to its scenery.
struct ThemeLook {
    Color surface;    ///< what the bike rides on
    Color marking;    ///< lines or ruts on it
    Color edge;       ///< the kerb along both sides
    Color edgeOther;  ///< alternates with `edge`
    Color cliff;      ///< the slab's side, at the top
    Color cliffDeep;  ///< and lower down
    Color ground;     ///< the land beside the track
    Color rock;
    Color dust;  ///< what a wheel throws up
};

const ThemeLook& LookOf(ZorvGame::Ultilities::LEVELTHEME theme);
