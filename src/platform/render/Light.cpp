/*
 * Keeps a light in the run's live list while it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/render/Live.h"

void Light::OnEnable() {
    Live<Light>::Add(*this);
}

void Light::OnDisable() {
    Live<Light>::Remove(*this);
}
