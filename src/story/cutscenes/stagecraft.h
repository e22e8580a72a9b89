#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

// What the cutscenes about the Keeper share. All of it lets an empty reference pass.
namespace talvoro {

class Animator;
class BlackFadeInOut;
class CameraController;
class Object;
class SpiritNormal;

using Spirits = std::vector<Ref<SpiritNormal>>;

Spirits SpiritsUnder(Ref<Object> parent);  // the active ones
void StartFirstPaths(const Spirits& spirits);
void StartSecondPaths(const Spirits& spirits);

void SetShown(Ref<Object> object, bool shown);
void Cue(Ref<Animator> actor, const std::string& trigger);

// Wakes a cutscene's own overlay and sets its times, ready for RunFade.
void PrepareFade(Ref<BlackFadeInOut> black, float fadeTime, float blackTime);
void RunFade(Ref<BlackFadeInOut> black);

// A shake of no strength, until it is stopped. What is seen to move is moved by timelines.
void HoldShake(Ref<CameraController> rig);

// Pulses, if the player allows it.
void StartVibrating();
void StopVibrating();

// Fades the present music out under that one.
void ChangeMusic(int soundIndex, bool loop);

}  // namespace talvoro
