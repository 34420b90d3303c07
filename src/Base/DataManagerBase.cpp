/*
 * Keeps the save file's name as per-run state behind the static load, save and reset calls, so
 * creating a manager redirects all later ones.
 */
#include "Base/DataManagerBase.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

namespace {
struct SaveFile {
    std::string name = "game";
};
}  // namespace

const std::string& DataManagerBase::SAVEFILE() {
    return PerRun<SaveFile>().name;
}

void DataManagerBase::Reset() {
    Prefs::DeleteAll();
    FileData::Delete(SAVEFILE());
}

void DataManagerBase::OnCreate() {
    PerRun<SaveFile>().name = Device::AppIdentifier();
}
