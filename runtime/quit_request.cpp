/*
 * Empties SDL's event queue on each call, so later readers see none of the events it consumed.
 */
#include "runtime/quit_request.h"

#include <SDL2/SDL.h>

bool quitRequested() {
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) quit = true;
    }
    return quit;
}
