#pragma once
// Program-wide values that scene set-up writes while loading.

// The depth-of-field constants; the last scene to set them decides them for the whole show.
void setDepthOfFieldConstants(float threshold);

// Focus and bloom start values of the last two mesh scenes (the tracks replace them every frame),
// and the bloom without its bright pass.
void setFocusAndBloomStartValues();
