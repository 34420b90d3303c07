#pragma once

#include <map>

#include "foundation/Singleton.h"
#include "framework/ButtonName.h"
#include "platform/scene/Assets.h"

namespace ZorvGame::Ultilities {

/// The scene that a routed button belongs to.
enum class FROM { Loading, Home, Game };

/// What one routed button does.
struct ButtonData {
    std::string buttonName;  ///< the name of a `ButtonName`
    FROM buttonFrom = FROM::Loading;
    Binding OnPointerClick{};    ///< after a completed press and its bounce
    Binding OnPointerPress{};    ///< as a finger goes down
    Binding OnPointerRelease{};  ///< as it comes up
};

/// A button table kept apart from any scene.
struct ButtonList {
    std::vector<ButtonData> Datas;
};

/// The table that tells every routed button what to do. The scene fills `Buttons`; a repeated name is reported, and
/// its first entry holds.
class ButtonManager : public Singleton<ButtonManager> {
public:
    AssetKey Icon;
    Ultilities::ButtonList buttonList;
    std::vector<ButtonData> Buttons;
    std::map<ButtonName, ButtonData> ButtonList;

private:
    void OnCreate() override;
};

}  // namespace ZorvGame::Ultilities
