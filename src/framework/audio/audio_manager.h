#pragma once

#include "engine/audio/sound_source.h"
#include "framework/audio/audio_resource.h"
#include "framework/game/persistent_singleton.h"

namespace talvoro {

// The scene's sound service. Each operation makes a sound object under its emitter, which goes
// when its clip has played, and returns the source; whoever starts a loop stops it. With no clips
// for it or no emitter, an operation returns an empty reference.
class AudioManager : public PersistentSingleton<AudioManager> {
public:
    using Emitter = Ref<Object>;  // `Owner()` will do
    using Sound = Ref<SoundSource>;

    Asset<AudioResource> audioClips;

    Sound mainBGMusic;
    bool voiceFadeOut = false;
    bool voiceFadeIn = false;
    Sound fadeOutSound;
    Sound fadeInSound;
    float fadeOutVolume = 0;
    float fadeInVolume = 1;
    float bgmChangeSpeed = 1;
    float beginFadeIn = 0.05f;  // the old music's volume at which the new takes over
    bool forCutscene = false;   // asks for the cutscene's music in the last chapter, once
    bool pause = false;

    static void Describe(Schema<AudioManager>& schema);

    Sound PlaySound(Emitter emitter, const SoundClips& clips, bool isRandom, int soundIndex,
                    float volume, bool isLoop = false, int priority = SoundSource::kUsualPriority,
                    bool spatial = false, float distance = 40);

    // Music.
    Sound PlayBGSound(Emitter emitter, int soundIndex, float volume, bool isLoop);
    Sound PlayCutsceneBGM(Emitter emitter, int soundIndex, float volume, bool isLoop);
    Sound PlayClearanceBGM(Emitter emitter, int soundIndex, float volume);

    // Menus.
    Sound PlayClearanceSounds(Emitter emitter, int soundIndex);
    Sound PlayerUISound(Emitter emitter, int soundIndex, float volume);
    Sound PlayerUISoundRandom(Emitter emitter, float volume);

    // The cat.
    Sound PlaySwitchWorldSound(Emitter emitter, int soundIndex, float volume);
    Sound PlayWorldNatureSound(Emitter emitter, int soundIndex, bool isLoop, float volume);
    Sound PlayCatDeathSound(Emitter emitter, int soundIndex);
    Sound PlayCheckPointSound(Emitter emitter, float volume);
    Sound PlayEnterDoorSound(Emitter emitter, int soundIndex);
    Sound PlayDoubleJumpSoundRandom(Emitter emitter, float volume);
    Sound PlayDoubleJumpActiveSound(Emitter emitter, float volume);
    Sound PlayJumperSound(Emitter emitter);
    Sound PlayJumpOnJumperSound(Emitter emitter);
    Sound PlayAquireSoundRandom(Emitter emitter);

    // The level.
    Sound PlayAirFlowSound(Emitter emitter, float volume);
    Sound PlayTransSound(Emitter emitter, int soundIndex, float volume);
    Sound PlayLevelItemSpecialSound(Emitter emitter, int soundIndex, bool isLoop, float volume,
                                    int priority = SoundSource::kUsualPriority);
    Sound PlayFallingRockSound(Emitter emitter, int soundIndex, float volume, bool spatial);
    Sound PlayPiranhaFlowerSoundRandom(Emitter emitter, float volume);
    Sound PlaySpikesSound(Emitter emitter, int soundIndex, float volume);
    Sound PlayRockSpikeFallingSoundRandom(Emitter emitter, float volume);
    Sound PlayRockSpikeCrashSoundRandom(Emitter emitter, float volume);
    Sound PlayPlatSoundRandom(Emitter emitter);
    Sound PlayMovePlatSoundRandom(Emitter emitter);
    Sound PlayTotemActiveSound(Emitter emitter, float volume);
    Sound PlayDoorMovingSound(Emitter emitter, float volume);
    Sound PlayDoorStopSound(Emitter emitter, float volume);
    Sound PlayFallingTrapSound(Emitter emitter, int soundIndex, float volume);
    Sound PlaySpiderSoundRandom(Emitter emitter, float volume, float distance);
    Sound PlayMushroomSoundRandom(Emitter emitter);
    Sound PlayCrossGrassSoundRandom(Emitter emitter);

    // The one piece of background music, and the cross-fade from one to the next.
    Sound GetMainBGMusic() const { return mainBGMusic; }
    void SetMainBGMusic(Sound source) { mainBGMusic = source; }
    void ChangeGameBGMusic(Sound bgMusic, bool needFade, float targetVolume);
    // Cuts the source, or fades it out and then `fadeInSource` in. The fades head for the fields
    // `fadeOutVolume` and `fadeInVolume`; the last two arguments count for nothing.
    void StopAudioClip(Sound audioSource, bool needFade, Sound fadeInSource = {},
                       float outVolume = 0, float inVolume = 1);
    void StopFadingMusic();
    void StopBGM();  // pauses
    void ContinueBGM();

    // The index into `bgSounds` for the active scene and the current checkpoint.
    int BGMJudgement();
    bool JudgeBGMPlaying(int index) const;
    bool JudgeCutscenePlaying(int index) const;  // whether it is what is fading out

    void OnTick() override;

private:
    const AudioResource& Clips() const;
    Sound PlayAny(Emitter emitter, const SoundClips& clips, float volume);
    Sound PlayOne(Emitter emitter, const SoundClips& clips, int soundIndex, float volume);
    Sound Outlast(Sound sound);
    void FadeOut();
    void FadeIn();
};

}  // namespace talvoro
