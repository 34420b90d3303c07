/*
 * Has the pointer router forget a graphic when it is disabled.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/ui/PointerRouter.h"

void UiGraphic::OnDisable() {
    PointerRouter::Get().Forget(*this);
}
