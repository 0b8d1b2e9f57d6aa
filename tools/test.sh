#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer trees, and runs every test
# of both under one virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
jobs=$(nproc)
# Nothing the caller left exported narrows or changes the run: no GoogleTest filter, repeat,
# shard or flag file, no other model format to fuzz, no weaker sanitizer options.
unset $(compgen -e | grep '^GTEST_') MODEL_IMPORT_HINT ASAN_OPTIONS UBSAN_OPTIONS

# Each shard runs its tests in an order shuffled by a seed of this commit's own (gtest takes 1 to
# 99999): every commit tries another order, and the same commit that order again. A source
# archive has no commit: its runs take the fixed seed 1.
# (The checkout may belong to another user, as in a container.)
if commit=$(git -c safe.directory="$PWD" rev-parse --short=7 HEAD 2>/dev/null); then
  seed=$(( 0x$commit % 99999 + 1 ))
else
  seed=1
  echo "No git commit here: the tests run in the order of the fixed seed 1."
fi
# As many tests at once as there are cores, each drawing on one rasterizer thread.
export LP_NUM_THREADS=1
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# Both trees draw with the same programs: Mesa compiles each once for the whole run.
export MESA_SHADER_CACHE_DIR=$PWD/build/mesa-shader-cache

bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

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
  # it refuses, so the leak check would only report the library. Each input is imported in a
  # child process first: a small quarantine keeps the process, and so each fork, small. Beside
  # the build its forks are slow: 60 s import about as many inputs as 25 s alone.
  ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8 fuzz model_import_fuzz 60 -max_len=65536 \
    $(find build/media/source -name '*.fbx' -printf '%h\n' | sort -u)
) &
packAndModels=$!
# No fuzzer outlives the script, whatever ends it: a job that fails stops the other one.
stopFuzzing() {
  for job in $trackReader $packAndModels; do
    pkill -P "$job" || true
    kill "$job" 2>/dev/null || true
  done
}
trap stopFuzzing EXIT

# Meanwhile the sanitizer tree builds on the cores the fuzzers leave, below their priority, so that
# they keep a core each on two cores too. At -O1, as the sanitizers advise: every check and a
# report's frames kept, the tests faster than unoptimised.
nice -n 19 bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  -DCORVANEL_SANITIZE=ON -DCORVANEL_BENCHMARKS=OFF
for job in $trackReader $packAndModels; do
  wait "$job" || exit 1
done
trap - EXIT

export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
cat <<MESSAGE
Tests run shuffled with seed $seed. To run a shard's tests in the same order again, with N and I
from the shard's first line "Note: This is test shard I+1 of N.", from build/:
  GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed GTEST_TOTAL_SHARDS=N GTEST_SHARD_INDEX=I \\
    LP_NUM_THREADS=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" tests/<binary>
and from build-asan/ with the sanitizers' options in front:
  ASAN_OPTIONS=intercept_tls_get_addr=0 LSAN_OPTIONS=suppressions=../tests/lsan.supp \\
    GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed GTEST_TOTAL_SHARDS=N GTEST_SHARD_INDEX=I \\
    LP_NUM_THREADS=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" tests/<binary>
MESSAGE

# The sanitizers write their reports into files of their own, printed at the end: a report made
# while a test captures its output, or by a program a test starts, reaches this log as well.
reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
# Without -noreset Xvfb resets whenever its last client leaves and drops the connections it is
# still setting up then: a test's context would not start.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash -c "
  set -e
  ctest --test-dir build --output-on-failure --no-tests=error -j $jobs
  # intercept_tls_get_addr=0: the sanitizer runtime took a bogus range for a thread's dynamic TLS
  # now and then, and LeakSanitizer's exit-time tracer crashed reading it. Off, that memory is not
  # scanned for pointers: it could only add leak reports, never hide one.
  ASAN_OPTIONS=log_path=$reports/report:intercept_tls_get_addr=0 \
    UBSAN_OPTIONS=log_path=$reports/report ctest --test-dir build-asan --output-on-failure --no-tests=error \
    -j $jobs
" || status=$?
for report in "$reports"/report.*; do
  [ -e "$report" ] || continue
  echo "Sanitizer report $report:"
  cat "$report"
  status=1
done
exit $status
