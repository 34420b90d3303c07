/*
 * Keeps an environment in the run's live list while it is enabled.
 */
#include "platform/render/Environment.h"

#include "platform/render/Live.h"

void Environment::OnEnable() {
    Live<Environment>::Add(*this);
}

void Environment::OnDisable() {
    Live<Environment>::Remove(*this);
}
