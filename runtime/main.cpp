// The program entry. For now it unpacks the data pack and stops: the engine that runs the show
// on top of it comes next.
#include <cstdio>

#include "assets/data_pack.h"
#include "runtime/demo_state.h"

int main(int, char**) {
    useDataPack = true;
    usePackedResources = true;

    DataPack pack;
    if (!pack.unpack(pack.packFileName, true)) {
        std::fprintf(stderr, "The data pack could not be unpacked; the show cannot start.\n");
        return 1;
    }
    decompressedPackPath = pack.packPath();
    std::printf("Unpacked %s into %s\n", pack.packFileName.c_str(), pack.demoTempPath.c_str());
    std::printf("The show engine is not built yet: stopping after unpacking.\n");
    return 0;
}
