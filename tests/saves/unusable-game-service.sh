#!/usr/bin/env bash
# Starts the real game as a user without the right to use the game service's file, and at a first start on a full
# disk: the game must tell the player what is wrong with the file, change nothing and leave no file behind; once it is
# put right, RETRY signs the player in.
# Usage: unusable-game-service.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
chmod 755 "$work"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

. "$here/common.sh"

# A user whom the file's mode binds, as it does not bind the superuser.
as_player() {
    if [[ $(id -u) == 0 ]]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        "$@"
    fi
}

# without_right MODE: the file has MODE until RETRY.
without_right() {
    local mode=$1 folder=$work/$1
    mkdir "$folder"
    [[ $(id -u) != 0 ]] || chown nobody:nogroup "$folder"
    as_player "$build/vantrel-dev" play --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 ||
        fail "$mode: making the player"
    chmod "$mode" "$folder/GameService.sqlite"
    cp "$folder/GameService.sqlite" "$work/service" && cp "$folder/BrenthPlayerPrefs.dat" "$work/save"

    coproc GAME { as_player "$build/vantrel-dev" play --data-dir "$folder" - 2>"$work/log"; }
    send "until object ServiceFileView 30"
    send "expect text \"the game has no permission\""
    send "expect text \"Nothing has been changed\""
    send "expect no object SignInBanner"
    send "press \"RETRY\""
    send "until object ServiceFileView 30"
    cmp -s "$folder/GameService.sqlite" "$work/service" || fail "$mode: the file changed"
    cmp -s "$folder/BrenthPlayerPrefs.dat" "$work/save" || fail "$mode: the save changed"

    chmod 600 "$folder/GameService.sqlite"
    retry_into_the_lobby
    send "quit"
    wait "$GAME_PID" || fail "$mode: the game ended with an error"
    ls "$folder" | grep -q damaged && fail "$mode: a file was kept aside as damaged"
    return 0
}

without_right 000
without_right 400

# A first start on a full disk: the limit would also stop the log, so it goes through a pipe.
folder=$work/full
exec {log}> >(exec cat >"$work/log")
coproc GAME { ulimit -S -f 0; exec "$build/vantrel-dev" play --data-dir "$folder" - 2>&"$log"; }
send "until object ServiceFileView 30"
send "expect text \"the file would be larger than the system allows\""
send "expect no object SignInBanner"
send "press \"RETRY\""
send "until object ServiceFileView 30"
left=$(ls "$folder" | grep GameService || true)
[[ -z $left ]] || fail "the full disk left $left"

prlimit --pid "$GAME_PID" --fsize=unlimited
send "press \"RETRY\""
send "until no object ServiceFileView"
send "until object SignInBanner"
send "quit"
wait "$GAME_PID" || fail "the first start ended with an error"
[[ $(sqlite3 "$folder/GameService.sqlite" 'SELECT COUNT(*) FROM profiles') == 1 ]] || fail "no one profile was made"
echo "A game service's file that the player may not use, or that a full disk stops, was told and changed nothing."
