#!/usr/bin/env bash
# Builds the normal tree and draws the reference pictures of the parts and the unused variants
# anew into tests/data/reference_pictures/, after a change meant to alter what they show. Look at
# every new picture before committing it: `git status` lists the ones that changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
export SDL_AUDIODRIVER=dummy
export CORVANEL_REDRAW_REFERENCES=1
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1920x1080x24")
cd build
"${run[@]}" tests/corvanel_part_tests --gtest_filter='Parts/PartReferencePictures.*'
"${run[@]}" tests/corvanel_variant_tests --gtest_filter='Classes/VariantReferencePictures.*'
git status --short -- ../tests/data/reference_pictures
