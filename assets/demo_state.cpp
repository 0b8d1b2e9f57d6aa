/*
 * Holds the start-up's two switches, both off, and the pack path.
 */
#include "assets/demo_state.h"

bool useDataPack = false;
bool usePackedResources = false;
std::string decompressedPackPath;
