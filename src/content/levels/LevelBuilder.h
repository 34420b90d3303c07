#pragma once

#include "content/levels/Campaign.h"
#include "content/levels/LevelFile.h"

/// Fills the scene that is being loaded with a whole level. Throws `LevelFileError` for a prop that is described
/// wrongly.
void BuildLevel(const CampaignLevel& level, const LevelFile& file);
