#pragma once

union SDL_Event;
struct SDL_Window;

// Turns the events of keyboard, pads, mouse and touch screen into Input's terms.
namespace talvoro::SdlInput {

void Handle(const SDL_Event& event, SDL_Window* window);

// Rumbles every pad; for no time at all, stops them.
void Rumble(float seconds);
bool CanRumble();

}  // namespace talvoro::SdlInput
