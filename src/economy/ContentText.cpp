/*
 * Keeps the store's three tabs in step with its scroll view. A routine waits for the view to
 * exist, then listens to it until this component is disabled.
 */
#include "economy/ContentText.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"

void ContentText::OnStart() {
    Start(FollowScrollView());
}

void ContentText::OnDisable() {
    if (shopScrollRect) shopScrollRect->onValueChanged.Remove(*this);
}

Routine ContentText::FollowScrollView() {
    while (Object().Parent()->ChildCount() != 3) co_await NextFrame();
    shopScrollRect = Object().Parent()->GetInChildren<ScrollView>();
    shopScrollRect->onValueChanged.Add(*this, [this](Vec2 position) { CheckPosTextScroll(position); });
}

void ContentText::CheckPosTextScroll(Vec2 position) {
    // The negated range also turns away NaN, which fails every comparison.
    if (!(position.x >= 0 && position.x <= 1)) return;
    // A position of 0.35 still selects the first tab, 0.75 the second and 0.76 the third.
    const std::size_t selected = position.x <= 0.35f ? 0 : position.x <= 0.75f ? 1 : 2;
    for (std::size_t tab = 0; tab < imagesContext.size(); ++tab) {
        imagesContext[tab]->Object().SetActive(tab == selected);
        textsContext[tab]->color = tab == selected ? kBlack : kWhite;
    }
}

void ContentText::SetShopScrollValue(float value) {
    if (shopScrollRect) shopScrollRect->SetHorizontalPosition(value);
}
