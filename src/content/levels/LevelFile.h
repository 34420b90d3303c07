#pragma once

#include "content/levels/Fields.h"
#include "content/levels/Track.h"

/// One prop of a level file. Its builder reads the rest of its fields.
struct PropDef : Fields {
    Piece piece;   ///< that it was listed under
    float at = 0;  ///< distance along the track
};

/// A level file, as docs/levels.md describes it.
struct LevelFile {
    TrackRef track;
    std::vector<PropDef> props;

    /// Both throw `LevelFileError`.
    static LevelFile Load(std::string_view scene);
    static LevelFile Parse(const std::string& file, std::string_view text);
};
