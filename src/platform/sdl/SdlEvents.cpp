// Placeholder until the input layer's translation of SDL events lands.
#include "platform/sdl/SdlEvents.h"

void FeedSdlEvent(const SDL_Event&, Input&, Vector2) {}
