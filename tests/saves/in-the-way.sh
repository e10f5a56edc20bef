#!/usr/bin/env bash
# Puts things in the place of the save's temporary file while the real game plays and saves: a folder or a link there
# must neither stop a save nor be touched by it, and a start removes only the game's own files left by a kill.
# Usage: in-the-way.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat
data=$work/data

play() {
    timeout -k 10 120 "$build/vantrel-dev" play --data-dir "$data" "$1" >"$work/log" 2>&1
}

. "$here/common.sh"

play "$here/Progress.play" || fail "making the player"
mkdir "$data/$save.tmp"
echo "someone's" >"$data/$save.tmp/inside"
ln -s "$work/elsewhere" "$data/$save.tmp2"
echo "half" >"$data/$save.bak.tmp"  # what a kill while backing up leaves
echo "someone's" >"$data/notes.tmp"

cat >"$work/Spends.play" <<END
include $here/../play/common/Title.inc
until focus UI_Lobby
expect label Information/Coin 300,000
mark
set coin 123456
expect saved coin.value 123456
expect writes > 0
quit
END
play "$work/Spends.play" || fail "the game did not save with a folder at the temporary file's place"
[[ $(base64 -d "$data/$save") == *"coin.value{BPP.Separator}123456"* ]] || fail "the save lacks the new progress"
[[ -d $data/$save.tmp && $(<"$data/$save.tmp/inside") == "someone's" ]] || fail "the folder in the way was touched"
[[ -L $data/$save.tmp2 && ! -e $work/elsewhere ]] || fail "the link in the way was touched"
[[ ! -e $data/$save.bak.tmp ]] || fail "the leftover of a kill stayed"
[[ $(<"$data/notes.tmp") == "someone's" ]] || fail "a file that is not the game's was removed"
leftovers=$(cd "$data" && ls -d ./*.tmp* | sort | tr '\n' ' ')
[[ $leftovers == "./$save.tmp ./$save.tmp2 ./notes.tmp " ]] || fail "temporary files were left: $leftovers"
echo "Every save went past what stood in the temporary file's place."
