#pragma once

#include "platform/core/EnumNames.h"

namespace Base::Ads {

// The names of these two make up analytics event names: their spelling must stay.

NAMED_ENUM(AdType, Inter, Reward, Banner, AppOpen, MRec, InterReward, InterOpen, MRecOpen, MRecInter, InGame, Native);

/// The status of one kind of ad, and the answer to a request. Only `ShowSuccess` earns a reward.
NAMED_ENUM(AdEvent, None, LoadRequest, LoadAvaiable, LoadNotAvaiable, LoadNoInternet, LoadTimeOut, Offer, ShowRequest,
           Show, ShowFailed, ShowSuccess, Click, Close, Cancel, ShowNoInternet, ShowNotAvailable, ShowNotTime,
           Exception);

NAMED_ENUM(BannerPos, None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter);

/// An ad network, or several of them as flags.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

constexpr AdMediation operator|(AdMediation a, AdMediation b) {
    return static_cast<AdMediation>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets `ToString` name every combination.
inline const std::vector<std::string_view>& NamesOf(AdMediation) {
    static const std::vector<std::string_view> names = {"NONE",  "IRON",        "MAX",        "IRON, MAX",
                                                        "ADMOB", "IRON, ADMOB", "MAX, ADMOB", "IRON, MAX, ADMOB"};
    return names;
}

}  // namespace Base::Ads
