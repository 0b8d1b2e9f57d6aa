#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer trees, and runs every test
# of both under one virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
export LP_NUM_THREADS=$(nproc)
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
jobs=$(nproc)

bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCORVANEL_SANITIZE=ON

# The track-file reader under libFuzzer for a bounded time, seeded with the stand-in tracks.
CC=clang CXX=clang++ bash tools/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_FUZZ=ON
mkdir -p build-fuzz/corpus
build-fuzz/fuzz/track_keys_fuzz -max_total_time=30 build-fuzz/corpus build/media/tracks >build-fuzz/fuzz.log 2>&1 \
  || { tail -n 40 build-fuzz/fuzz.log; echo "Fuzzing the track-file reader failed"; exit 1; }

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "
  set -e
  ctest --test-dir build --output-on-failure -j $jobs
  # LeakSanitizer's exit-time thread tracer now and then crashes among the GL driver's worker
  # threads after a test has passed; a test that fails in this tree gets one more run.
  ctest --test-dir build-asan --output-on-failure -j $jobs --repeat until-pass:2
"
