/*
 * Holds a player's identity and lists its fields for the classes that save it.
 */
#pragma once

#include "Base/SavedRecord.h"

class PlayerDataBase {
public:
    std::string id;
    std::string name;
    std::string countryCode;

protected:
    /* These point into this object, so the list must not outlive it. */
    std::vector<SavedField> Fields() { return {{"id", &id}, {"name", &name}, {"countryCode", &countryCode}}; }
};
