#pragma once

#include "framework/save/save_records.h"

namespace talvoro {

using StoryFlag = bool CutSceneStateConfig::*;

// The stored flags. With none stored, a fresh record is written first.
CutSceneStateConfig ReadStory();
void SetStoryFlag(StoryFlag flag);

}  // namespace talvoro
