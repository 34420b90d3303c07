/*
 * Builds full asset paths for the editor's icons by joining one folder with a file name for each
 * kind.
 */
#pragma once

#include <string>

/// The icons with which an editor marks each kind of placement.
struct IconPath {
    // Must stay above the others, which are initialised from it in order of declaration. The
    // closing slash is needed too, as the names are appended directly: `EVENTPATH` ends in
    // "LevelEditorGUI/Trigger.png".
    static inline const std::string LEVELEDITORPATH = "Assets/GameAssets/Texture2D/LevelEditorGUI/";
    static inline const std::string EVENTPATH = LEVELEDITORPATH + "Trigger.png";
    static inline const std::string STOPCAMERAPATH = LEVELEDITORPATH + "StopCamera.png";
    static inline const std::string STARTCAMERAPATH = LEVELEDITORPATH + "StartCamera.png";
    static inline const std::string STARTPOINTPATH = LEVELEDITORPATH + "StartPoint.png";
    static inline const std::string ENDPOINTPATH = LEVELEDITORPATH + "EndPoint.png";
    static inline const std::string SWITCHCAMERAPATH = LEVELEDITORPATH + "SwitchTarget.png";
    static inline const std::string DEADPATH = LEVELEDITORPATH + "DeadZone.png";
    static inline const std::string COINPATH = LEVELEDITORPATH + "Coin.png";
    static inline const std::string TNTPATH = LEVELEDITORPATH + "TNT.png";
};
