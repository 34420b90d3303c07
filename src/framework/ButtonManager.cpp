/*
 * Indexes the listed buttons by parsed name once, on creation, so later changes to Buttons do not
 * reach the map.
 */
#include "framework/ButtonManager.h"

#include "platform/core/Log.h"

namespace ZorvGame::Ultilities {

void ButtonManager::OnCreate() {
    Singleton::OnCreate();
    for (const ButtonData& data : Buttons) {
        const ButtonName name = Parse<ButtonName>(data.buttonName).value_or(ButtonName::Play);
        if (!ButtonList.emplace(name, data).second) Log::Error("The button {} is listed twice", ToString(name));
    }
}

}  // namespace ZorvGame::Ultilities
