#pragma once
// The show's window and its OpenGL context.
#include <SDL2/SDL.h>

extern SDL_Window* mainWindow;
extern SDL_GLContext glContext;

// SDL video, the window "QM06-Corvanel" at the size demoSettings ask for, a 4.5 core context,
// GLEW and vertical sync. False, with the reason on standard error, when any of them but vertical
// sync fails or the driver offers less than OpenGL 4.5.
bool initWindow();

// Scene clean-up, the window destroyed, SDL shut down; sanitizer builds keep the libraries loaded
// for the leak check at exit.
void shutdownDemo();
