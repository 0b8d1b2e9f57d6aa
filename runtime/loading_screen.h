#pragma once
// The loading screen: a picture over the whole window with a grey bar that grows from the middle
// by one step for every model, scene and start-up stage loaded.
#include <GL/glew.h>
#include <SDL2/SDL.h>

#include "render/screen_quad.h"

class Shader;

extern Shader* loadingShader;
extern ScreenQuad loadingQuad;
extern GLuint loadingTexture;
extern int maxLoadingSteps;
extern int loadingStep;

// The quad and the program the loading frames are drawn with.
void loadLoadingScreen();

// One step further, drawn and shown at once; false instead, with nothing drawn, when the show
// has been asked to end, and the loading stops there. Also the progress callback of the model
// loading.
bool loadingProgressStep();

// Draws one loading frame into the window and swaps it.
void drawLoadingScreen(int progress, int maxSteps, GLuint texture, Shader* shader, ScreenQuad quad,
                       SDL_Window* window);
