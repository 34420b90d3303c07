/*
 * Describes both halves by the addresses of their optionals, so an empty half can be described
 * too.
 */
#include "foundation/GameData.h"

SavedRecord GameData::Describe() {
    return SavedRecord::Of<GameData>({{"gameConfig", &gameConfig}, {"userData", &userData}});
}
