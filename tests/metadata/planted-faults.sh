#!/usr/bin/env bash
# The metadata check on copies of the desktop entry and the metainfo: it passes on them as they
# stand, and fails, naming the fault, on each one planted: a validator's note (an unknown
# element, a hint on the desktop entry's categories), no developer or one of another domain, a
# long summary, a brand colour, a control or the display length left out, a release without a
# description, or behind the project's version or the changelog's date, too few screenshots,
# one without a caption, and one whose picture is not there or not of the size it says.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app_id=org.example.orvane
# The validator wants the file named for the component.
metainfo="$work/$app_id.metainfo.xml" desktop="$work/$app_id.desktop"
fresh() {
  cp "$root/packaging/$app_id.metainfo.xml" "$metainfo"
  cp "$root/packaging/$app_id.desktop" "$desktop"
}
fresh
"$root/scripts/check-metadata" "$metainfo" "$desktop"

# plant FILE SED_SCRIPT: applies it to a fresh copy of that file, which must change.
plant() {
  fresh
  local file=$metainfo
  [ "$1" = desktop ] && file=$desktop
  cp "$file" "$work/before"
  sed -i "$2" "$file"
  ! cmp -s "$work/before" "$file" || { echo "planting '$2' changed nothing" >&2; exit 1; }
}
expect_refused() {  # MESSAGE: the check fails and prints it
  local out
  if out=$("$root/scripts/check-metadata" "$metainfo" "$desktop" 2>&1); then
    echo "not refused: $1" >&2
    exit 1
  fi
  grep -qF "$1" <<<"$out" || { echo "refused without naming: $1; it said:" >&2; echo "$out" >&2; exit 1; }
}

plant metainfo 's|<content_rating|<x_rating/><content_rating|'
expect_refused "the validator has something to say"
plant desktop 's|^Categories=Science;|Categories=Education;Science;|'
expect_refused "the validator has something to say"
plant metainfo '/<developer id=/,/<\/developer>/d'
expect_refused "one developer element (0 found)"
plant metainfo 's|<developer id="org.example">|<developer id="com.other">|'
expect_refused "is not a reverse domain that org.example.orvane stands under"
plant metainfo 's|<summary>[^<]*</summary>|<summary>Tour a ringed planet and its seven moons</summary>|'
expect_refused "more than 35"
plant metainfo '/scheme_preference="dark"/d'
expect_refused "no primary brand colour (#rrggbb) for dark desktops"
plant metainfo '/<control>touch<\/control>/d'
expect_refused "touch named as a control (0 found)"
plant metainfo 's|<display_length compare="ge">|<display_length compare="le">|'
expect_refused "the smallest display length it fits"
plant metainfo '/<release version="0.1.0"/,/<\/release>/c\    <release version="0.1.0" date="2026-12-10"/>'
expect_refused "every release has a description (1 found)"
plant metainfo 's|<release version="0.2.0"|<release version="0.1.9"|'
expect_refused "the newest release is 0.1.9"
plant metainfo 's|<release version="0.2.0" date="2026-12-13"|<release version="0.2.0" date="2026-12-12"|'
expect_refused "the newest release is dated 2026-12-12, the changelog's entry 2026-12-13"
fresh
# Two screenshots left: the last one taken out whole.
awk '/<screenshot>/ { n++ } n == 2 && /<screenshot>/ { skip = 1 } !skip { print } skip && /<\/screenshot>/ { skip = 0 }' \
  "$root/packaging/$app_id.metainfo.xml" >"$metainfo"
expect_refused "three screenshots or more (2 found)"
plant metainfo '0,/<caption>[^<]*<\/caption>/{/<caption>[^<]*<\/caption>/d}'
expect_refused "every screenshot has a caption (1 found)"
plant metainfo 's|docs/screenshots/moon-close-up.png|docs/screenshots/moon-gone.png|'
expect_refused "screenshot 2 is moon-gone.png, which is not in docs/screenshots"
plant metainfo 's|width="1600" height="900">https://orvane.example.org/docs/screenshots/start-view.png|width="1920" height="1080">https://orvane.example.org/docs/screenshots/start-view.png|'
expect_refused "screenshot 1 is said to be 1920 x 1080"
echo "check-metadata refuses every planted fault"
