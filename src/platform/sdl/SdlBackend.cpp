// The SDL backend. (Window, drawing, input and audio come with the SDL layer.)
#include <SDL.h>
