#!/usr/bin/env bash
# Plays the real game while its saves fail, under a file-size limit that stands for a full disk: the game must go on,
# tell the player once, keep the state, and save it whole once there is room again before it quits.
# Usage: full-disk.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
folder=$work/data

fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

"$build/vantrel-dev" play --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 || fail "making the player"

# The limit would also stop the log, so it goes through a pipe.
coproc GAME { exec "$build/vantrel-dev" play --data-dir "$folder" - 2> >(exec cat >"$work/log"); }
send() {
    echo "$1" >&"${GAME[1]}"
    local answer
    read -r -t 120 answer <&"${GAME[0]}" || fail "no answer to '$1'"
    [[ $answer != error:* ]] || fail "'$1': $answer"
}

while read -r line; do
    [[ -z $line || $line == \#* ]] || send "$line"
done <"$here/../play/common/Title.inc"
send "until focus UI_Lobby"
saved=$(stat -c %s "$folder/BrenthPlayerPrefs.dat")

prlimit --pid "$GAME_PID" --fsize=1000:unlimited
send "set coin 123456"
send "until text \"Your progress could not be saved: the file would be larger than the system allows.\" 5"
send "expect saved coin.value 300000"
send "press OK"
send "set coin 123457"
send "wait 1"
send "expect no text \"could not be saved\""
[[ $(stat -c %s "$folder/BrenthPlayerPrefs.dat") == "$saved" ]] || fail "the old file changed"

prlimit --pid "$GAME_PID" --fsize=unlimited:unlimited
send "quit"
wait "$GAME_PID" || fail "the game ended with an error"

"$build/vantrel-dev" play --data-dir "$folder" - >"$work/answers" 2>"$work/log" <<'END' || fail "the state was lost"
until no scene Initialize0
expect saved coin.value 123457
expect saved level.value 30
END
echo "The state waited for room, and reached the disk whole."
