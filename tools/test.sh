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

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "
  set -e
  ctest --test-dir build --output-on-failure -j $jobs
  ctest --test-dir build-asan --output-on-failure -j $jobs
"
