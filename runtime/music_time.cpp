/*
 * Defines the shared music clock, which is zero until the first update.
 */
#include "runtime/music_time.h"

float musicTime = 0.0f;
