/*
 * Declares the table of clip lists that the sound code draws from, and ClipAt, which turns an
 * index into a clip or null. The lists start out empty, so an index into one should go through
 * ClipAt.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/asset.h"

namespace talvoro {

template <class T>
class Schema;

using SoundClips = std::vector<Asset<SoundClip>>;

// Null for an index outside the list.
inline Asset<SoundClip> ClipAt(const SoundClips& clips, int index) {
    // std::ssize is signed, so a negative index is compared as it is and not turned into a huge
    // unsigned number. With four clips, 3 gives the last one, while 4 and -1 give null.
    return index >= 0 && index < std::ssize(clips) ? clips[index] : nullptr;
}

// The clip table: which sounds stand behind each of the sound service's operations.
struct AudioResource {
    static constexpr auto kFolder = "data";
    static void Describe(Schema<AudioResource>& schema);

    std::string fileName = "音频文件";
    // ChooseMusic picks by position, up to 6, so a clip inserted in the middle shifts those behind
    // it.
    SoundClips bgSounds;
    int BGMusicPriority = 0;
    SoundClips cutsceneBGM;
    SoundClips UIConfirmSound;
    SoundClips UISounds;
    SoundClips levelClearSounds;
    SoundClips levelClearBGM;
    SoundClips switchWorldSounds;  // going in, going out, the outside's ambience, the inside's
    SoundClips doubleJumpSounds;
    SoundClips doubleJumpActiveSounds;
    SoundClips aquireSounds;
    SoundClips transSounds;
    SoundClips platformSounds;
    SoundClips movePlatSounds;
    SoundClips crossGrassSounds;
    SoundClips mushroomSounds;
    SoundClips jumperSounds;
    SoundClips jumpOnJumperSounds;
    SoundClips levelItemSpecialSounds;
    SoundClips catDeathSounds;
    int DeathMusicPriority = 0;
    SoundClips footstepSounds;
    SoundClips waterSplashSounds;
    SoundClips fallingRockSounds;
    SoundClips enterTheDoor;
    SoundClips fallingTrapSounds;
    SoundClips airFlowSounds;
    SoundClips spikesSounds;
    SoundClips checkPointSounds;
    SoundClips activeTotemSound;
    SoundClips doorMovingSound;
    SoundClips doorStopSound;
    SoundClips spiderSounds;
    SoundClips rockSpikeFalling;
    SoundClips rockSpikeCrash;
    SoundClips piranhaFlowerSounds;
};

}  // namespace talvoro
