/*
 * Reads and changes the debug switches as one stored record. Each setter goes through SetSwitch,
 * which loads the whole record, changes one member and writes it all back, so the other switches
 * keep their values.
 */
#include "framework/save/global_config.h"

#include "framework/save/data_store.h"

namespace talvoro {
namespace {

void SetSwitch(bool Struct_GlobalConfig::*which, bool enable) {
    Struct_GlobalConfig config = GlobalConfig::GetConfig();
    config.*which = enable;
    GlobalConfig::SaveConfig(config);
}

}  // namespace

Struct_GlobalConfig GlobalConfig::GetConfig() {
    if (const auto stored = DataStore::Read<Struct_GlobalConfig>(SaveKey::GlobalConfig))
        return *stored;
    // Reading can therefore write: with no usable record, the defaults are stored, and later calls
    // find them.
    SaveConfig({});
    return {};
}

void GlobalConfig::SaveConfig(const Struct_GlobalConfig& config) {
    DataStore::Write(SaveKey::GlobalConfig, config);
}
void GlobalConfig::SetDebugEnable(bool enable) {
    SetSwitch(&Struct_GlobalConfig::debug, enable);
}
void GlobalConfig::SetDynamicLoadEnable(bool enable) {
    SetSwitch(&Struct_GlobalConfig::dynamicLoad, enable);
}
void GlobalConfig::SetCameraLimitEnable(bool enable) {
    SetSwitch(&Struct_GlobalConfig::cameraLimit, enable);
}
void GlobalConfig::SetOpenAllLevel(bool enable) {
    SetSwitch(&Struct_GlobalConfig::openAllLevel, enable);
}

}  // namespace talvoro
