#!/usr/bin/env bash
# Plays the real game while its saves fail, under a file-size limit that stands for a full disk: the game must go on,
# tell the player once, in the player's language and with a reason in it too, keep the state, and save it whole once
# there is room again before it quits.
# Usage: full-disk.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

. "$here/common.sh"

# play_while_saves_fail LOCALE MESSAGE: MESSAGE is the popup's text, up to the end of the reason.
play_while_saves_fail() {
    local locale=$1 message=$2 folder=$work/$1
    "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 ||
        fail "making the player"

    # The limit would also stop the log, so it goes through a pipe.
    coproc GAME { exec "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" - 2> >(exec cat >"$work/log"); }
    send_script "$here/../play/common/Title.inc"
    send "until focus UI_Lobby"
    local saved
    saved=$(stat -c %s "$folder/BrenthPlayerPrefs.dat")

    prlimit --pid "$GAME_PID" --fsize=1000:unlimited
    send "set coin 123456"
    send "until text \"$message\" 5"
    send "expect saved coin.value 300000"
    send "press OK"
    send "set coin 123457"
    send "wait 1"
    send "expect no screen UI_Popup"
    [[ $(stat -c %s "$folder/BrenthPlayerPrefs.dat") == "$saved" ]] || fail "$locale: the old file changed"

    prlimit --pid "$GAME_PID" --fsize=unlimited:unlimited
    send "quit"
    wait "$GAME_PID" || fail "$locale: the game ended with an error"

    "$build/vantrel-dev" play --data-dir "$folder" - >"$work/answers" 2>"$work/log" <<'END' || fail "$locale: the state was lost"
until no scene Initialize0
expect saved coin.value 123457
expect saved level.value 30
END
}

play_while_saves_fail en_US "Your progress could not be saved to $work/en_US/BrenthPlayerPrefs.dat: the file would be larger than the system allows. Raise the limit on the size of files."
play_while_saves_fail ko_KR "진행 상황을 $work/ko_KR/BrenthPlayerPrefs.dat에 저장하지 못했습니다: 파일이 시스템에서 허용하는 크기보다 커집니다."
echo "The state waited for room, and reached the disk whole; the player was told why, in English and in Korean."
