#pragma once

#include "Base/UIAnim.h"

/// Sits on the UI root, whose rectangle says where the screen's edges are. A new one destroys the last one's object.
class UIAnimManager : public Component {
public:
    static inline const Vec2 startAnchoredPosition2D{0};

    static Ref<UIAnimManager> instance();
    // All three are empty while there is no manager.
    static Ref<SceneObject> RootTransform();
    static Ref<SceneObject> SafeAreaTransform() { return RootTransform(); }
    static Ref<UiRect> RootRectTransform();

    /// The screens and popups that have ever been shown.
    static std::vector<Ref<UIAnim>>& ScreenList();
    static std::vector<Ref<UIAnim>>& PopupList();

    /// The anchored position just outside that edge; (0, 0), after a log line, when it cannot be worked out.
    static Vec2 GetPosBy(Ref<UiRect> rectTransform, MovePosition position);
    /// Without a manager nothing runs.
    static void StartDoCoroutine(Routine routine);

private:
    void OnCreate() override;
};
