#!/usr/bin/env bash
# Builds the show and writes build/contact-sheet.png: parts of the full-length stand-in show, a
# part a row, each at moments spread over its own length (default every part at 9 moments):
#   bash tools/contact-sheet.sh [--parts 0,6,17] [--moments N]
# Runs under Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
export LP_NUM_THREADS=${LP_NUM_THREADS:-$(nproc)}
export SDL_AUDIODRIVER=dummy
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1920x1080x24 -noreset")
"${run[@]}" build/tools/contact_sheet/make_contact_sheet build/contact-sheet.png "$@" >build/contact-sheet.log
echo "build/contact-sheet.png"
