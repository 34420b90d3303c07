#pragma once

#include "platform/core/EnumNames.h"

/// The buttons whose presses are routed through `ButtonManager`'s table.
NAMED_ENUM(ButtonName, Play, Gas, Reverse, LeanLeft, LeanRight, Restart, LoadHomeFromFinishAndLose, Misson, BackToMain,
           Pause, UnPause, LoadHomeFromPause, None, RestartFromFinishAndLose, RestartGame, Character, Bike,
           CheckPointRevive, RestartFromRevive, GetFreeCoin, CloseFreeCoinPanel, BuyBikeWithCoins, ToSettingPanel,
           BackToMainFromSetting, BuyCharWithCoins, ToStoreGUI, BikeBikeWithAds, BuyCharacterWithAds, FinishEnd,
           TutorialRestart, TutorialToHome, ToTutorial, x3FinishMoney, x3FinishMoneyFirstTIme);
