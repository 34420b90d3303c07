#pragma once

#include "framework/POPUP.h"
#include "framework/SoundName.h"
#include "platform/scene/Assets.h"
#include "platform/tween/Ease.h"

class UiImage;
class UiRect;

namespace ZorvGame::Ultilities {

/// Positions of elements within their group, counted from 0.
using Indexes = std::vector<int>;

enum class EFFECT { Move, Rotate, Scale, Shake, Punch, Fade, Nothing };
/// Custom goes to `moveTo`; the others come in from, or leave to, that side of the screen.
enum class MOVEEFFECT { Custom, FromBelow, FromAbove, FromLeft, FromRight };
/// When the next step starts: after this one's tween, after this one's delay, or on the next frame.
enum class ACTIVATETYPE { Sequence, Delay, Continuously };
enum class SOUNDTRIGGER { None, Same, Seperate };
enum class SOUNDDELAY { SeperateDelay, SameAsPopup };
enum class KEEPPOSATINIT { No, Yes };
enum class SAFREAREA { No, Yes };
enum class MULTIEFFECT { No, Yes };
/// Which object a pressed button bounces.
enum class TARGETTRANSFROM { This, Another };

/// One step of an element's entrance or exit. Only the fields of its `type` are played. Times are seconds; a loop
/// count of −1 is for ever.
struct Settings {
    EFFECT type = EFFECT::Move;
    MOVEEFFECT moveType = MOVEEFFECT::Custom;

    Vec2 moveTo{0};
    float timeMove = 0;
    ACTIVATETYPE moveActivate = ACTIVATETYPE::Sequence;
    float delayTimeMove = 0;
    Ease easeMove = kDefaultEase;
    bool loopMove = false;
    int loopCircleMove = 0;

    Vec3 rotateTo{0};  ///< Euler angles; beyond 360 makes whole turns
    float timeRotate = 0;
    ACTIVATETYPE rotateActivate = ACTIVATETYPE::Sequence;
    float delayTimeRotate = 0;
    Ease easeRotate = kDefaultEase;
    bool loopRotate = false;
    int loopCircleRotate = 0;

    Vec2 from{0};
    Vec2 scaleTo{0};
    float timeScale = 0;
    ACTIVATETYPE scaleActivate = ACTIVATETYPE::Sequence;
    float delayTimeScale = 0;
    Ease easeScale = kDefaultEase;
    bool loopScale = false;
    int loopCircleScale = 0;

    bool shakePosition = false;
    bool shakeRotation = false;
    bool shakeScale = false;
    float shakeStrength = 0;
    int shakeVibrate = 0;
    float shakeRandomness = 0;  ///< degrees
    float timeShake = 0;
    ACTIVATETYPE shakeActivate = ACTIVATETYPE::Sequence;
    float delayTimeShake = 0;
    Ease easeShake = kDefaultEase;
    bool loopShake = false;
    int loopCircleShake = 0;

    bool punchPostion = false;
    bool punchRotation = false;
    bool punchScale = false;
    Vec2 punchTo{0};
    int punchVibrate = 0;
    float punchElasticity = 0;
    float timePunch = 0;
    ACTIVATETYPE punchActivate = ACTIVATETYPE::Sequence;
    float delayTimePunch = 0;
    Ease easePunch = kDefaultEase;
    bool loopPunch = false;
    int loopCirclePunch = 0;

    float fadeTo = 0;
    float timeFade = 0;
    ACTIVATETYPE fadeActivate = ACTIVATETYPE::Sequence;
    float delayTimeFade = 0;
    Ease easeFade = kDefaultEase;
    bool loopFade = false;
    int loopCircleFade = 0;
};

/// Steps, played in order.
struct EffectData {
    std::vector<Settings> Effect{};
    Ref<UiImage> image{};
    Ref<UiRect> rect{};
};

/// One element of a popup group: a template that is instantiated when shown and released once closed. It needs a show
/// step to appear and a close step to leave. Times are seconds.
struct PopupData {
    // Recorded from each new instance. Moves come to rest at `initPos`.
    Vec3 initPos{0};
    Vec3 initScale{0};
    float initFade = 0;

    KEEPPOSATINIT keepPosAtInit = KEEPPOSATINIT::No;  ///< Yes: not placed off screen ahead of a first move
    SAFREAREA safeArea = SAFREAREA::No;

    SOUNDTRIGGER soundTrigger = SOUNDTRIGGER::None;
    SOUNDDELAY soundDelayType = SOUNDDELAY::SeperateDelay;
    float soundDelayStart = 0;
    float soundDelayEnd = 0;
    SoundName startAndEndSound = SoundName::None;
    SoundName startSound = SoundName::None;
    SoundName endSound = SoundName::None;

    float showDelay = 0;
    Ref<SceneObject> popupGameObject{};  ///< the live instance, while the element is present
    AssetKey popupPrefab{};
    Ref<SceneObject> popupSpawnPoint{};
    MULTIEFFECT multpleEffect = MULTIEFFECT::No;
    EffectData startEffect{};
    std::vector<EffectData> multpleStartEffect{};
    float delayShowEvent = 0;
    Binding onShow{};       ///< `delayShowEvent` after the show delay, in game time
    Binding onGameObect{};  ///< as soon as the instance exists, before it is placed

    float closeDelay = 0;
    EffectData endEffect{};
    std::vector<EffectData> multpleEndEffect{};
    float delayCloseEvent = 0;
    Binding onStartClose{};  ///< after the close delay
    Binding onClose{};       ///< `delayCloseEvent` after the last close step
};

/// A group: its elements in show order.
struct Popups {
    std::string popupName{};  ///< the name of a `POPUP`; unused by `SmallPopup`
    std::vector<PopupData> popups{};
};

/// A group's name as the argument of a binding.
struct PopupEnumData {
    POPUP popup = POPUP::WariningPopup;
};

/// A catalogue kept apart from any scene.
struct PopupList {
    std::vector<Popups> popups;
};

}  // namespace ZorvGame::Ultilities
