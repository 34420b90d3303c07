/*
 * Keeps each enabled instance in the live list, whose latest entry the renderer uses.
 */
#include "platform/render/PostProcess.h"

#include "platform/render/Live.h"

void PostProcess::OnEnable() {
    Live<PostProcess>::Add(*this);
}

void PostProcess::OnDisable() {
    Live<PostProcess>::Remove(*this);
}
