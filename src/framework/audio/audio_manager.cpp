/*
 * Plays effects and music, giving each sound an object of its own under its emitter. The named
 * operations choose a clip list, an index and a volume, and lead to PlaySound, directly or through
 * PlayOne and PlayAny. Clips stands in an empty set when no resource is assigned, and PlaySound
 * answers an empty list with an empty reference, so the operations need no checks of their own.
 * Menu sounds then pass through Outlast, which moves them to the manager's object.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

using Sound = AudioManager::Sound;

// Dice of their own, so that adding a sound somewhere never changes how a level plays.
int RandomIndex(const SoundClips& clips) {
    // Static, so one sequence serves every call. The list must not be empty; PlaySound has ruled
    // that out before it gets here.
    static Random dice;
    return dice.Range(0, static_cast<int>(clips.size()));
}

}  // namespace

// The fade flags, the two fading sounds and pause aren't listed, as they are running state and
// begin at their defaults.
void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("audioClips", &AudioManager::audioClips);
    schema.Field("mainBGMusic", &AudioManager::mainBGMusic);
    schema.Field("fadeOutVolume", &AudioManager::fadeOutVolume);
    schema.Field("fadeInVolume", &AudioManager::fadeInVolume);
    schema.Field("bgmChangeSpeed", &AudioManager::bgmChangeSpeed);
    schema.Field("beginFadeIn", &AudioManager::beginFadeIn);
    schema.Field("forCutscene", &AudioManager::forCutscene);
}

const AudioResource& AudioManager::Clips() const {
    // Static, because callers get a reference that must stay valid after the return.
    static const AudioResource kNone;
    return audioClips ? *audioClips : kNone;
}

Sound AudioManager::PlaySound(Emitter emitter, const SoundClips& clips, bool isRandom,
                              int soundIndex, float volume, bool isLoop, int priority, bool spatial,
                              float distance) {
    // Comes first, so that no die is rolled for an empty list and no object is made without a
    // parent.
    if (clips.empty() || !emitter) return {};
    // With isRandom set, soundIndex counts for nothing.
    const Asset<SoundClip> clip = ClipAt(clips, isRandom ? RandomIndex(clips) : soundIndex);
    // One object per sound lets several overlap under the same emitter, and lets each be destroyed
    // without touching the others.
    const Ref<Object> object = Object::Create("Audio", emitter);
    const Sound sound = object->Add<SoundSource>([&](SoundSource& source) {
        source.clip = clip;
        source.volume = volume;
        source.loop = isLoop;
        // Leaves the start to the Play call below, once the source is fully set up.
        source.playOnEnable = false;
        source.priority = priority;
        source.spatial = spatial;
        source.range = distance;
    });
    sound->Play();
    // A loop has no end to wait for, so its object stays. A one-shot without a clip has nothing to
    // play and is given no delay.
    if (!isLoop) object->Destroy(clip ? clip->length : 0);
    return sound;
}

// The 0 only fills the index's place, as the choice is random.
Sound AudioManager::PlayAny(Emitter emitter, const SoundClips& clips, float volume) {
    return PlaySound(emitter, clips, true, 0, volume);
}

// Leaves the rest at the header's defaults: no loop, the usual priority, not spatial.
Sound AudioManager::PlayOne(Emitter emitter, const SoundClips& clips, int soundIndex,
                            float volume) {
    return PlaySound(emitter, clips, false, soundIndex, volume);
}

// For a sound whose emitter may hide itself in the same frame, as a confirmed menu item does.
Sound AudioManager::Outlast(Sound sound) {
    if (!sound) return sound;
    // The destruction that PlaySound scheduled still holds for the object after the move, so
    // one-shots don't pile up under the manager. A loop passed in here would stay.
    sound->Owner().SetParent(Owner());
    sound->Play();
    return sound;
}

// The priority comes from the audio resource, so it is tuned there and not in code.
Sound AudioManager::PlayBGSound(Emitter emitter, int soundIndex, float volume, bool isLoop) {
    return PlaySound(emitter, Clips().bgSounds, false, soundIndex, volume, isLoop,
                     Clips().BGMusicPriority);
}

// Unlike PlayBGSound, this keeps the usual priority.
Sound AudioManager::PlayCutsceneBGM(Emitter emitter, int soundIndex, float volume, bool isLoop) {
    return PlaySound(emitter, Clips().cutsceneBGM, false, soundIndex, volume, isLoop);
}

Sound AudioManager::PlayClearanceBGM(Emitter emitter, int soundIndex, float volume) {
    return PlayOne(emitter, Clips().levelClearBGM, soundIndex, volume);
}

Sound AudioManager::PlayClearanceSounds(Emitter emitter, int soundIndex) {
    return PlayOne(emitter, Clips().levelClearSounds, soundIndex, 0.5f);
}

// The index counts in UIConfirmSound, while the random version below draws from UISounds.
Sound AudioManager::PlayerUISound(Emitter emitter, int soundIndex, float volume) {
    return Outlast(PlayOne(emitter, Clips().UIConfirmSound, soundIndex, volume));
}

Sound AudioManager::PlayerUISoundRandom(Emitter emitter, float volume) {
    return Outlast(PlayAny(emitter, Clips().UISounds, volume));
}

Sound AudioManager::PlaySwitchWorldSound(Emitter emitter, int soundIndex, float volume) {
    return PlayOne(emitter, Clips().switchWorldSounds, soundIndex, volume);
}

// Shares its list with PlaySwitchWorldSound, so a change to that list's order affects both. Here
// isLoop comes before volume, the reverse of PlayBGSound; bool and float convert silently, so a
// swapped call still compiles.
Sound AudioManager::PlayWorldNatureSound(Emitter emitter, int soundIndex, bool isLoop,
                                         float volume) {
    return PlaySound(emitter, Clips().switchWorldSounds, false, soundIndex, volume, isLoop);
}

// The false for isLoop is spelled out only to reach the priority, which comes from the audio
// resource.
Sound AudioManager::PlayCatDeathSound(Emitter emitter, int soundIndex) {
    return PlaySound(emitter, Clips().catDeathSounds, false, soundIndex, 0.45f, false,
                     Clips().DeathMusicPriority);
}

// Uses the first clip of its list; further clips there would not be heard through this call.
Sound AudioManager::PlayCheckPointSound(Emitter emitter, float volume) {
    return PlayOne(emitter, Clips().checkPointSounds, 0, volume);
}

Sound AudioManager::PlayEnterDoorSound(Emitter emitter, int soundIndex) {
    return PlayOne(emitter, Clips().enterTheDoor, soundIndex, 0.5f);
}

Sound AudioManager::PlayDoubleJumpSoundRandom(Emitter emitter, float volume) {
    return PlayAny(emitter, Clips().doubleJumpSounds, volume);
}

Sound AudioManager::PlayDoubleJumpActiveSound(Emitter emitter, float volume) {
    return PlayOne(emitter, Clips().doubleJumpActiveSounds, 0, volume);
}

Sound AudioManager::PlayJumperSound(Emitter emitter) {
    return PlayAny(emitter, Clips().jumperSounds, 0.5f);
}

Sound AudioManager::PlayJumpOnJumperSound(Emitter emitter) {
    return PlayAny(emitter, Clips().jumpOnJumperSounds, 0.5f);
}

Sound AudioManager::PlayAquireSoundRandom(Emitter emitter) {
    return PlayAny(emitter, Clips().aquireSounds, 0.5f);
}

// Loops, so the caller must keep the returned source to stop it. Each further call adds another
// loop on top.
Sound AudioManager::PlayAirFlowSound(Emitter emitter, float volume) {
    return PlaySound(emitter, Clips().airFlowSounds, false, 0, volume, true);
}

Sound AudioManager::PlayTransSound(Emitter emitter, int soundIndex, float volume) {
    return PlayOne(emitter, Clips().transSounds, soundIndex, volume);
}

Sound AudioManager::PlayLevelItemSpecialSound(Emitter emitter, int soundIndex, bool isLoop,
                                              float volume, int /*priority*/) {
    return PlaySound(emitter, Clips().levelItemSpecialSounds, false, soundIndex, volume, isLoop);
}

// The usual priority is passed just to reach spatial; the distance stays at its default of 40.
Sound AudioManager::PlayFallingRockSound(Emitter emitter, int soundIndex, float volume,
                                         bool spatial) {
    return PlaySound(emitter, Clips().fallingRockSounds, false, soundIndex, volume, false,
                     SoundSource::kUsualPriority, spatial);
}

Sound AudioManager::PlayPiranhaFlowerSoundRandom(Emitter emitter, float volume) {
    return PlayAny(emitter, Clips().piranhaFlowerSounds, volume);
}

Sound AudioManager::PlaySpikesSound(Emitter emitter, int soundIndex, float volume) {
    return PlayOne(emitter, Clips().spikesSounds, soundIndex, volume);
}

Sound AudioManager::PlayRockSpikeFallingSoundRandom(Emitter emitter, float volume) {
    return PlayAny(emitter, Clips().rockSpikeFalling, volume);
}

Sound AudioManager::PlayRockSpikeCrashSoundRandom(Emitter emitter, float volume) {
    return PlayAny(emitter, Clips().rockSpikeCrash, volume);
}

Sound AudioManager::PlayPlatSoundRandom(Emitter emitter) {
    return PlayAny(emitter, Clips().platformSounds, 0.5f);
}

Sound AudioManager::PlayMovePlatSoundRandom(Emitter emitter) {
    return PlayAny(emitter, Clips().movePlatSounds, 0.5f);
}

Sound AudioManager::PlayTotemActiveSound(Emitter emitter, float volume) {
    return PlayOne(emitter, Clips().activeTotemSound, 0, volume);
}

// Moving plays the first clip of its list, while stopping below picks one at random.
Sound AudioManager::PlayDoorMovingSound(Emitter emitter, float volume) {
    return PlayOne(emitter, Clips().doorMovingSound, 0, volume);
}

Sound AudioManager::PlayDoorStopSound(Emitter emitter, float volume) {
    return PlayAny(emitter, Clips().doorStopSound, volume);
}

Sound AudioManager::PlayFallingTrapSound(Emitter emitter, int soundIndex, float volume) {
    return PlayOne(emitter, Clips().fallingTrapSounds, soundIndex, volume);
}

// Spatial in every case, with the caller's distance as the source's range. The 0 is an unused
// index, since the choice is random.
Sound AudioManager::PlaySpiderSoundRandom(Emitter emitter, float volume, float distance) {
    return PlaySound(emitter, Clips().spiderSounds, true, 0, volume, false,
                     SoundSource::kUsualPriority, true, distance);
}

Sound AudioManager::PlayMushroomSoundRandom(Emitter emitter) {
    return PlayAny(emitter, Clips().mushroomSounds, 0.5f);
}

// At 0.1 this is a fifth as loud as the 0.5 given to mushrooms and platforms.
Sound AudioManager::PlayCrossGrassSoundRandom(Emitter emitter) {
    return PlayAny(emitter, Clips().crossGrassSounds, 0.1f);
}

}  // namespace talvoro
