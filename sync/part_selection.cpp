/*
 * Per-frame globals set from the sync tracks, starting at part 0, time 0.
 */
#include "sync/part_selection.h"

int activePart = 0;
float partTime = 0.0f;
