#!/usr/bin/env bash
# Keeps the save in another folder behind a symbolic link, as a player who syncs it does, and plays the real game over
# it: each save must go through the link, so that the data folder's save stays the link and the file that it names
# holds the new progress, while the backup stays the game's own file in the data folder.
# Usage: linked-save.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat
data=$work/data
synced=$work/synced

play() {
    timeout -k 10 120 "$build/vantrel-dev" play --data-dir "$data" "$1" >"$work/log" 2>&1
}

fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

coins_in() {
    [[ $(base64 -d "$1") == *"coin.value{BPP.Separator}$2"* ]]
}

still_linked() {
    [[ -L $data/$save && $(readlink "$data/$save") == "$synced/$save" ]] || fail "$1: the save is no longer the link"
    [[ $(ls -A "$synced") == "$save" ]] || fail "$1: the synced folder holds more than the save: $(ls -A "$synced")"
}

mkdir -p "$synced"
play "$here/Progress.play" || fail "making the player"
mv "$data/$save" "$synced/$save"
rm -f "$data/$save.bak"
ln -s "$synced/$save" "$data/$save"

cat >"$work/Spends.play" <<END
include $here/../play/common/Title.inc
until focus UI_Lobby
expect label Information/Coin 300,000
set coin 123456
quit
END
play "$work/Spends.play" || fail "the game did not start from the linked save"
still_linked "after a save"
coins_in "$synced/$save" 123456 || fail "the file that the link names lacks the new progress"
[[ -f $data/$save.bak && ! -L $data/$save.bak ]] || fail "the backup is not a file of the data folder"
coins_in "$data/$save.bak" 300000 || fail "the backup is not the save that the start found"

cat >"$work/Sees.play" <<END
include $here/../play/common/Title.inc
until focus UI_Lobby
expect label Information/Coin 123,456
quit
END
play "$work/Sees.play" || fail "the next start did not see the new progress"
still_linked "after a second start"

# A link to nothing is a save that is missing: the backup comes back through it, into the file that it names.
rm "$synced/$save"
play "$work/Sees.play" || fail "the backup did not stand in for a save linked to nothing"
still_linked "after the backup came back"
coins_in "$synced/$save" 123456 || fail "the backup did not come back through the link"
echo "The save stayed a link, and its file took every save."
