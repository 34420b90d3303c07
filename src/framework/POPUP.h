#pragma once

#include "platform/core/EnumNames.h"

/// The popup groups: every panel, banner and overlay that `PopupManager` shows and closes.
NAMED_ENUM(POPUP, WariningPopup, OpeningPopup, CurrencyInfoPanel, PlayerInfoPanel, MainPanel, ThemePanel, LevelPanel,
           GamePanel, FinishPanel, LosePanel, PausePanel, LoadingPanel, BikePanel, RevivePanel, SettingPanel,
           CharacterPanel, StorePanel, ThanksPurchase, LevelName, NotEnoughDiamond, SomethingWentWrong, NoMoreEnergy,
           Tutorial, LetsRace, DonateAds, TryNewBike, BlackFade);
