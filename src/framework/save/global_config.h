#pragma once

#include "framework/save/save_records.h"

namespace talvoro {

// The stored debug switches. Every call reads or writes the save store.
struct GlobalConfig {
    static Struct_GlobalConfig GetConfig();
    static void SaveConfig(const Struct_GlobalConfig& config);

    static void SetDebugEnable(bool enable);
    static void SetDynamicLoadEnable(bool enable);
    static void SetCameraLimitEnable(bool enable);
    static void SetOpenAllLevel(bool enable);
};

}  // namespace talvoro
