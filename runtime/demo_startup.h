#pragma once
// The program's life outside the frame loop: settings, window, loading, music and sync, the show
// itself and the end. Every stage that can stop the show returns false after saying why.

void printBanner();
// Loading steps, the part and the depth-of-field start values.
void setStartValues();
// The command line decides, or the start question when there is none.
void settleSettings(int argc, char** argv);
bool unpackDataPack();
// The loading-screen picture, then the models and scenes (their loading steps on screen).
// False when a quit request stopped the loading between two steps; so for the next one too.
bool loadLoadingScreenAndScenes();
void loadLoadingTexture();
// Post-processing shaders, asset textures and render targets, with their loading steps.
bool loadPostProcessingAndTextures();
// Its two halves: the post-processing quad and shaders, then the textures and render targets.
bool loadPostProcessing();
bool loadTexturesAndTargets();
// The music at 0 s and the sync tracks.
bool openMusicAndSync();
// Desktop full screen unless windowed, and the display and shader report.
void enterDisplayMode();

// The whole program: the exit status is 0 for a show that ran to its end or was quit, non-zero
// when it could not start.
int runDemo(int argc, char** argv);
