#!/usr/bin/env bash
# Draws the reference pictures of the parts and the unused variants anew, after a change meant to
# alter what they show: builds the normal tree, runs the reference tests (which only compare, and
# write what they drew into build/screenshots/reference_pictures/drawn/), and copies every drawn
# picture whose pixels changed over its reference in tests/data/reference_pictures/. For each one
# it says how many pixels changed and writes the old picture, the new one and their difference
# side by side into build/screenshots/reference_pictures/redrawn/; it warns of a picture of one
# flat colour and of a reference that nothing drew. Look at every changed picture before
# committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

references=tests/data/reference_pictures
drawn=build/screenshots/reference_pictures/drawn
redrawn=build/screenshots/reference_pictures/redrawn
rm -rf "$drawn" "$redrawn"

export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
export SDL_AUDIODRIVER=dummy
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1920x1080x24 -noreset")
# The tests fail where a picture changed: that is what this script is for.
(
  cd build
  "${run[@]}" tests/corvanel_part_tests --gtest_filter='Parts/PartReferencePictures.*' >/dev/null || true
  "${run[@]}" tests/corvanel_variant_tests --gtest_filter='Classes/VariantReferencePictures.*' >/dev/null || true
)

changed=0
while IFS= read -r -d '' new; do
  name=${new#"$drawn/"}
  old=$references/$name
  [ "$(identify -format '%k' "$new")" != 1 ] || echo "warning: $name is one flat colour"
  if [ ! -f "$old" ]; then
    echo "$name: new"
  else
    oldSize=$(identify -format '%wx%h' "$old") newSize=$(identify -format '%wx%h' "$new")
    if [ "$oldSize" != "$newSize" ]; then
      echo "$name: $oldSize before, $newSize now"
    else
      # The count of pixels that differ at all; compare exits 1 when some do.
      pixels=$(compare -metric AE "$old" "$new" null: 2>&1 || true)
      [ "$pixels" != 0 ] || continue
      side=$redrawn/$name
      mkdir -p "$(dirname "$side")"
      # The old picture, the new one and their difference four times as bright.
      convert "$old" "$new" \( "$old" "$new" -compose difference -composite -evaluate multiply 4 \) +append "$side"
      echo "$name: $pixels pixels changed; old, new and difference: $side"
    fi
  fi
  mkdir -p "$(dirname "$old")"
  cp "$new" "$old"
  changed=$((changed + 1))
done < <(find "$drawn" -name '*.png' -print0 | sort -z)

while IFS= read -r -d '' old; do
  name=${old#"$references/"}
  [ -f "$drawn/$name" ] || echo "warning: nothing drew $name (a failed test, or a picture no test draws any more)"
done < <(find "$references" -name '*.png' -print0 | sort -z)
echo "$changed pictures redrawn"
