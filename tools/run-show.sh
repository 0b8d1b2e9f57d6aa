#!/usr/bin/env bash
# Installs what is missing, builds, makes the stand-in media and track files when there are
# none, and runs the show windowed at the low resolution (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The stand-in show gives every part its full length; the song lasts as long as they together.
song_seconds=$(build/tools/tracks/make_standin_tracks --full-length-seconds)
if [ ! -f korrel.qm ]; then
  echo "No korrel.qm here: making the stand-in media (${song_seconds} s of music)."
  build/tools/standin/make_standin_media assets/pack_manifest.tsv build/show-media "--music-seconds" "$song_seconds"
  build/tools/pack/make_pack assets/pack_manifest.tsv build/show-media korrel.qm
fi
if [ ! -d tracks ]; then
  echo "No tracks/ here: making the stand-in track files."
  build/tools/tracks/make_standin_tracks tracks --full-length
fi

export LP_NUM_THREADS=${LP_NUM_THREADS:-$(nproc)}
# Machines without a sound card still play the show, silently.
if [ -z "${SDL_AUDIODRIVER:-}" ] && [ ! -d /dev/snd ]; then export SDL_AUDIODRIVER=dummy; fi

if [ -n "${DISPLAY:-}" ]; then
  exec build/corvanel windowed mode=low
else
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/corvanel windowed mode=low
fi
