#pragma once

/// Puts right, with a warning each, the stored values that the game could not go on from: names of things that do not
/// exist, and numbers that would lock the player out. A hand-edited file has them, or one from another version.
void RepairPrefs();
