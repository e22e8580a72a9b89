/*
 * Ties the members of the clip table to the names a schema knows them by. Describe hands over one
 * name and one member pointer per line, in the order in which the struct declares them. It keeps
 * no state and plays nothing; it only makes the table reachable by name.
 */
#include "framework/audio/audio_resource.h"

#include "engine/scene/schema.h"

namespace talvoro {

// A member left out here still compiles but stays unknown to the schema, so a new list in the
// struct needs its line here as well.
void AudioResource::Describe(Schema<AudioResource>& schema) {
    schema.Field("fileName", &AudioResource::fileName);
    // Positions in this list carry meaning: ChooseMusic returns one, and JudgeBGMPlaying compares
    // the clip there with the current music by name.
    schema.Field("bgSounds", &AudioResource::bgSounds);
    schema.Field("BGMusicPriority", &AudioResource::BGMusicPriority);
    schema.Field("cutsceneBGM", &AudioResource::cutsceneBGM);
    schema.Field("UIConfirmSound", &AudioResource::UIConfirmSound);
    schema.Field("UISounds", &AudioResource::UISounds);
    schema.Field("levelClearSounds", &AudioResource::levelClearSounds);
    schema.Field("levelClearBGM", &AudioResource::levelClearBGM);
    schema.Field("switchWorldSounds", &AudioResource::switchWorldSounds);
    schema.Field("doubleJumpSounds", &AudioResource::doubleJumpSounds);
    schema.Field("doubleJumpActiveSounds", &AudioResource::doubleJumpActiveSounds);
    // The string is a literal of its own, so renaming the member doesn't rename the field. A
    // rename has to look at both spellings.
    schema.Field("aquireSounds", &AudioResource::aquireSounds);
    schema.Field("transSounds", &AudioResource::transSounds);
    schema.Field("platformSounds", &AudioResource::platformSounds);
    schema.Field("movePlatSounds", &AudioResource::movePlatSounds);
    schema.Field("crossGrassSounds", &AudioResource::crossGrassSounds);
    schema.Field("mushroomSounds", &AudioResource::mushroomSounds);
    schema.Field("jumperSounds", &AudioResource::jumperSounds);
    schema.Field("jumpOnJumperSounds", &AudioResource::jumpOnJumperSounds);
    schema.Field("levelItemSpecialSounds", &AudioResource::levelItemSpecialSounds);
    schema.Field("catDeathSounds", &AudioResource::catDeathSounds);
    schema.Field("DeathMusicPriority", &AudioResource::DeathMusicPriority);
    schema.Field("footstepSounds", &AudioResource::footstepSounds);
    schema.Field("waterSplashSounds", &AudioResource::waterSplashSounds);
    schema.Field("fallingRockSounds", &AudioResource::fallingRockSounds);
    schema.Field("enterTheDoor", &AudioResource::enterTheDoor);
    schema.Field("fallingTrapSounds", &AudioResource::fallingTrapSounds);
    schema.Field("airFlowSounds", &AudioResource::airFlowSounds);
    schema.Field("spikesSounds", &AudioResource::spikesSounds);
    schema.Field("checkPointSounds", &AudioResource::checkPointSounds);
    schema.Field("activeTotemSound", &AudioResource::activeTotemSound);
    schema.Field("doorMovingSound", &AudioResource::doorMovingSound);
    schema.Field("doorStopSound", &AudioResource::doorStopSound);
    schema.Field("spiderSounds", &AudioResource::spiderSounds);
    schema.Field("rockSpikeFalling", &AudioResource::rockSpikeFalling);
    schema.Field("rockSpikeCrash", &AudioResource::rockSpikeCrash);
    schema.Field("piranhaFlowerSounds", &AudioResource::piranhaFlowerSounds);
}

}  // namespace talvoro
