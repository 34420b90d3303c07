#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Local install attribution: its events become lines of analytics.jsonl, and go nowhere else.
namespace Attribution {

using Values = std::vector<std::pair<std::string, std::string>>;

void SendEvent(const std::string& name, const Values& values = {});
/// Lets the service notice an uninstall. The token is kept in memory only.
void SetUninstallToken(std::string token);
bool HasUninstallToken();

/// This installation, as the attribution service and the ad networks know it.
std::string Id();
std::string AdvertiserId();
/// Answers at the start of the next frame.
void RequestAdvertisingId(std::function<void(std::string)> done);

}  // namespace Attribution
