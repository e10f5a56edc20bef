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

# play_while_saves_fail LOCALE MESSAGE HELD LOST: MESSAGE is the popup's text, up to the end of the reason; HELD ends
# the popup that keeps the game open when the player quits while the saves fail, and LOST what standard error says when
# the game ends all the same.
play_while_saves_fail() {
    local locale=$1 message=$2 held=$3 lost=$4 folder=$work/$1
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

    # A quit while the saves fail keeps the game open, once, and says why.
    send "quit"
    send "until text \"$held\" 5"
    send "press OK"
    send "wait 1"
    send "expect no quit"

    prlimit --pid "$GAME_PID" --fsize=unlimited:unlimited
    send "quit"
    wait "$GAME_PID" || fail "$locale: the game ended with an error"
    [[ $(<"$work/log") != *"$lost"* ]] || fail "$locale: a save that worked was told as lost"

    "$build/vantrel-dev" play --data-dir "$folder" - >"$work/answers" 2>"$work/log" <<'END' || fail "$locale: the state was lost"
until no scene Initialize0
expect saved coin.value 123457
expect saved level.value 30
END
}

play_while_saves_fail en_US "Your progress could not be saved to $work/en_US/BrenthPlayerPrefs.dat: the file would be larger than the system allows. Raise the limit on the size of files." \
    "Quit again to leave without saving it." "What was played since the last save that worked is lost."
play_while_saves_fail ko_KR "진행 상황을 $work/ko_KR/BrenthPlayerPrefs.dat에 저장하지 못했습니다: 파일이 시스템에서 허용하는 크기보다 커집니다." \
    "저장하지 않고 나가려면 다시 종료하세요." "마지막으로 저장에 성공한 이후의 진행 상황은 잃었습니다."

# Quitted twice while the saves still fail, the game ends, and standard error says what is lost.
folder=$work/twice
"$build/vantrel-dev" play --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 || fail "making the player"
coproc GAME { exec "$build/vantrel-dev" play --data-dir "$folder" - 2> >(exec cat >"$work/log"); }
send_script "$here/../play/common/Title.inc"
send "until focus UI_Lobby"
prlimit --pid "$GAME_PID" --fsize=1000:unlimited
send "set coin 123456"
send "quit"
send "until text \"Quit again to leave without saving it.\" 5"
send "press OK"
send "quit"
wait "$GAME_PID" || fail "the game ended with an error"
told() {
    [[ $(<"$work/log") == *"Your progress could not be saved to $folder/BrenthPlayerPrefs.dat: "*"What was played since the last save that worked is lost."* ]]
}
for _ in {1..100}; do told && break || sleep 0.1; done  # the log's pipe may still be on its way
told || fail "the lost progress was not told on standard error"
echo "The state waited for room, and reached the disk whole; the player was told why, in English and in Korean, also at the quit."
