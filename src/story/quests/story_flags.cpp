/*
 * Keeps all story flags in one record under SaveKey::CutScene, which is read and written whole.
 */
#include "story/quests/story_flags.h"

#include "framework/save/data_store.h"

namespace talvoro {

CutSceneStateConfig ReadStory() {
    if (const auto stored = DataStore::Read<CutSceneStateConfig>(SaveKey::CutScene)) return *stored;
    DataStore::Write(SaveKey::CutScene, CutSceneStateConfig{});
    return {};
}

void SetStoryFlag(StoryFlag flag) {
    // The full record is read first, so the other flags keep their values.
    auto story = DataStore::ReadOrNew<CutSceneStateConfig>(SaveKey::CutScene);
    story.*flag = true;
    DataStore::Write(SaveKey::CutScene, story);
}

}  // namespace talvoro
