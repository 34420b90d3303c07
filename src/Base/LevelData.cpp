/*
 * Lists the level's saved fields, works out what a level costs, and pays for the next.
 */
#include "Base/LevelData.h"

#include <cmath>

SavedRecord LevelData::Describe() {
    return SavedRecord::Of<LevelData>({
        {"_process", &_process},
        {"_level", &_level},
        {"levelMax", &levelMax},
        {"processBase", &processBase},
        {"processStep", &processStep},
        {"processScale", &processScale},
    });
}

int LevelData::processComplete() const {
    // The scale touches only the step part: base 1000, step 100 and scale 1.5 cost 1450 at level
    // 3.
    return processBase + static_cast<int>(std::floor(processScale * (processStep * level())));
}

void LevelData::LevelUp() {
    if (!isLevelUp()) return;
    // Paid before the level changes, since the cost depends on it. Any surplus carries over.
    _process -= processComplete();
    _level = level() + 1;
}
