#!/usr/bin/env bash
# Configures and builds one build tree: tools/build.sh DIR [extra cmake arguments]
# clang compiles the trees in less than half the time g++ takes, and lld links them.
set -euo pipefail
dir=$1; shift
CC=${CC:-clang} CXX=${CXX:-clang++} \
  cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld "$@" >/dev/null
cmake --build "$dir"
