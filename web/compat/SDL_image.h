// SDL2_image's calls for the browser build, which has no image files to read (everything is
// drawn) and takes its screenshots through the browser: each call fails with a clear reason.
#pragma once

#include <SDL.h>

#define IMG_INIT_PNG 0x00000002

inline const char* IMG_GetError() { return "the browser build has no image files"; }
inline int IMG_Init(int) { return 0; }
inline void IMG_Quit() {}
inline SDL_Texture* IMG_LoadTexture(SDL_Renderer*, const char*) { return nullptr; }
inline int IMG_SavePNG(SDL_Surface*, const char*) { return -1; }
