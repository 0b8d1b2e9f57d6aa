#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer trees, and runs every test
# of both under one virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
jobs=$(nproc)
# As many tests at once as there are cores, each drawing on one rasterizer thread.
export LP_NUM_THREADS=1
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# Both trees draw with the same programs: Mesa compiles each once for the whole run.
export MESA_SHADER_CACHE_DIR=$PWD/build/mesa-shader-cache

bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# At -O1, as the sanitizers advise: every check and a report's frames kept, the tests faster than
# unoptimised.
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  -DCORVANEL_SANITIZE=ON -DCORVANEL_BENCHMARKS=OFF

# The readers of outside files under libFuzzer for a bounded time each, seeded with the stand-in
# files the build made: fuzz TARGET SECONDS [libFuzzer flags and seed folders].
bash tools/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANEL_FUZZ=ON
fuzz() {
  local target=$1 seconds=$2
  shift 2
  mkdir -p "build-fuzz/corpus/$target"
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -artifact_prefix="build-fuzz/$target-" \
    "build-fuzz/corpus/$target" "$@" >"build-fuzz/$target.log" 2>&1 \
    || { tail -n 40 "build-fuzz/$target.log"; echo "Fuzzing with $target failed"; exit 1; }
}
# The pack's first bytes: its block header and the start of the compressed stream.
mkdir -p build-fuzz/seeds/pack
head -c 4096 build/media/korrel.qm >build-fuzz/seeds/pack/korrel.qm
# Two at a time, a core each: the track reader beside the pack reader and then model import.
fuzz track_keys_fuzz 30 build/media/tracks &
trackReader=$!
(
  fuzz pack_reader_fuzz 20 -max_len=4096 build-fuzz/seeds/pack
  # The stand-in models; their padding comments past 64 KiB are left off. assimp leaks on files
  # it refuses, so the leak check would only report the library.
  ASAN_OPTIONS=detect_leaks=0 fuzz model_import_fuzz 25 -max_len=65536 \
    $(find build/media/source -name '*.fbx' -printf '%h\n' | sort -u)
) &
packAndModels=$!
wait $trackReader
wait $packAndModels

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "
  set -e
  ctest --test-dir build --output-on-failure -j $jobs
  # LeakSanitizer's exit-time thread tracer now and then crashes among the GL driver's worker
  # threads after a test has passed; a test that fails in this tree gets two more runs.
  ctest --test-dir build-asan --output-on-failure -j $jobs --repeat until-pass:3
"
