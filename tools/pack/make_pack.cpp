// make_pack <manifest.tsv> <source-root> <out-pack>: builds the data pack from the manifest's files.
#include <cstdio>

#include "tools/pack/pack_builder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_pack <manifest.tsv> <source-root> <out-pack>\n");
        return 2;
    }
    // The error already names the manifest and the line; exit 1 keeps data faults apart from the
    // usage exit 2.
    Manifest manifest = readManifest(argv[1]);
    if (!manifest.error.empty()) {
        std::fprintf(stderr, "make_pack: %s\n", manifest.error.c_str());
        return 1;
    }
    // buildPack stops at the first bad row and returns its problem.
    if (std::string problem = buildPack(manifest.rows, argv[2], argv[3]); !problem.empty()) {
        std::fprintf(stderr, "make_pack: %s\n", problem.c_str());
        return 1;
    }
    // The count covers texture rows and file rows together.
    std::printf("make_pack: wrote %s (%zu files)\n", argv[3], manifest.rows.size());
    return 0;
}
