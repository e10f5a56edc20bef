#!/usr/bin/env bash
# Plays the real game, damages or removes the game service's file, and starts the game twice after each damage:
# both starts sign the same player in, without a question, and the lobby shows that player's level and coins.
# Usage: damaged-game-service.sh BUILD_FOLDER
set -euo pipefail

build=$1
common=$(realpath "$(dirname "$0")")/../play/common
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

play() {
    "$build/vantrel-dev" play --data-dir "$1" "$2" >"$work/log" 2>&1
}

# The second profile of the folder, since a file begun anew would bring back the first.
cat >"$work/earn.play" <<PLAY
include $common/Lobby.inc
until no object SignInBanner
press "User Button"
press "SIGN OUT"
press "New profile"
include $common/Title.inc
until label "User Name" "Rider 2"
set level 30
set coin 300000
quit
PLAY

cat >"$work/start.play" <<PLAY
include $common/Title.inc
until label "User Name" "Rider 2"
expect label Information/Level 30
expect label Information/Coin 300,000
quit
PLAY

play "$work/played" "$work/earn.play" || fail "the first evening could not be played"

damage() {
    local file=$1 size
    size=$(stat -c %s "$file")
    case $2 in
        missing) rm "$file" ;;
        empty) : >"$file" ;;
        cut) truncate -s $((size / 2)) "$file" ;;
        garbage) head -c "$size" /dev/zero | tr '\0' x >"$file" ;;
        header) printf '\003\001' | dd of="$file" bs=1 seek=16 conv=notrunc status=none ;;
    esac
}

for kind in missing empty cut garbage header; do
    rm -rf "$work/data"
    cp -a "$work/played" "$work/data"
    file=$work/data/GameService.sqlite
    damage "$file" $kind
    [[ $kind == missing ]] || cp "$file" "$work/damaged"
    for start in 1 2; do
        play "$work/data" "$work/start.play" || fail "start $start after the damage '$kind' lost the player"
    done
    if [[ $kind == missing ]]; then
        [[ ! -e $file.damaged ]] || fail "a missing file was kept aside"
    else
        cmp -s "$file.damaged" "$work/damaged" || fail "the file damaged by '$kind' was not kept aside"
    fi
    [[ ! -e $file.damaged2 ]] || fail "the damage '$kind' was found twice"
done
