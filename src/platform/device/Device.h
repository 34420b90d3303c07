#pragma once

#include <string>

#include "platform/core/EnumNames.h"

NAMED_ENUM(RuntimePlatform, Linux, Android, IPhone, MacOS, Windows, WindowsStore, TvOS);
NAMED_ENUM(Reachability, None, Carrier, LocalNetwork);

/// The machine and the app. The section "device" of services.json can make it pass for another:
/// "platform", "reachability", "systemMemory", "graphicsMemory".
namespace Device {

RuntimePlatform Platform();
Reachability NetworkReachability();
/// Holds for the rest of the run, as when a player loses or regains the network.
void SetNetworkReachability(Reachability reachability);
bool IsOnline();

int SystemMemory();  ///< megabytes
/// Megabytes. Graphics that share the system's memory count as having half of it.
int GraphicsMemory();

std::string AppVersion();
std::string AppIdentifier();
std::string EngineVersion();
/// A random name for this installation, made at first use. It says nothing of the machine.
std::string UniqueIdentifier();
std::string DesktopFolder();

/// Opens a web address in the player's browser. Anything but http or https is refused with a logged error.
/// A run without a window only logs the address.
bool OpenUrl(const std::string& url);

}  // namespace Device
