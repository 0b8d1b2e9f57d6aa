#pragma once
// One frame of the show: the audio analysed, the render parameters set from the tracks and the
// active scene, the pre-renders some parts blend with, and the active scene drawn.
void renderFrame();
