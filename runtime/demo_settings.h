#pragma once
// How the show runs: the resolution mode and windowed or full screen, from the command line or
// the start question.

struct DemoSettings {
    bool windowed = false;
    int mode = 0;  // 0 low, 1 medium, 2 high
};

extern DemoSettings demoSettings;

// The answer of the start question that selects the high resolution.
constexpr int IDYES = 6;

// Asks whether to run in high resolution; IDYES only for a Yes. Without a display to show the
// question on, the answer is No.
int askHighRes();

// Mode 2 unless an argument "mode=low", "mode=medium" or "mode=high" says otherwise (the last one
// counts); "windowed" sets windowed. Other arguments are ignored; argv[0] is the program.
void parseArguments(int argc, char** argv, DemoSettings* settings);

// The render size of the settings' mode into RenderParams.
void setRenderResolution(DemoSettings settings);
