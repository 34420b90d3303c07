/*
 * Rebuilds the layout of its own rectangle on request, and from its start also whenever the
 * watched label, if one is set, reports a change.
 */
#include "Base/ContentFitterRefresh.h"

#include "platform/ui/UiLayout.h"

void ContentFitterRefresh::RefreshContentFitters() {
    RefreshContentFitter(Object().Get<UiRect>());
}

void ContentFitterRefresh::RefreshContentFitter(Ref<UiRect> rect) {
    if (rect && rect->Object().IsActive()) UiLayout::Rebuild(rect->Object());
}

void ContentFitterRefresh::OnStart() {
    if (contentText) contentText->onLayoutChanged.Add(*this, [this] { RefreshContentFitters(); });
}
