#!/usr/bin/env bash
# Starts the real game twice on one data folder, in real windows. The second, in Korean, must say in the game's own
# popup, and on standard error, that the game is already running, and end with exit 1 once the player answers it with
# the back key.
# Usage: second-copy.sh BUILD_FOLDER [SCREENSHOT]   (the screenshot needs ImageMagick)
set -euo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"

build=$1
screenshot=${2:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export VANTREL_DEBUG=1 LC_ALL=${LC_ALL:-C} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    tail -n 20 "$work/$2"
    echo "FAILED: $1"
    exit 1
}

# await LINE LOG: waits until the game has logged the line.
await() {
    for ((tick = 0; tick < 900; tick++)); do
        ! grep -qxF "$1" "$work/$2" || return 0
        sleep 0.1
    done
    fail "the game never logged '$1'" "$2"
}

"$build/vantrel" --data-dir "$work/data" --seed 1 2>"$work/first" &
first=$!
await "debug: Opening UI_Initialize" first

# Korean, as the desktop's list of languages gives it first of those that the game has.
LC_ALL= LANG=en_US.UTF-8 LANGUAGE=sv:ko_KR:en "$build/vantrel" --data-dir "$work/data" --seed 1 2>"$work/second" &
second=$!
await "debug: Opening UI_Popup" second
! grep -q "Opening UI_Initialize" "$work/second" || fail "the second copy started the game" second
# The popup shows the same text.
[[ $(<"$work/second") == *"Vantrel이 이미 실행 중이며 $work/data 데이터 폴더를 사용하고 있습니다.
다른 Vantrel 창을 닫거나, 다른 --data-dir을 지정해 이 게임을 시작해 주세요."* ]] ||
    fail "the second copy did not say in Korean why it stopped" second

# Without a window manager the keys go to the window under the pointer, and the second window lies on top.
xdotool mousemove 640 360
[[ -z $screenshot ]] || import -window root "$screenshot"
# The key counts once the popup has the focus; until the game ends, it is pressed again now and then.
for ((tick = 0; tick < 600; tick++)); do
    kill -0 "$second" 2>/dev/null || break
    ((tick % 20 != 0)) || xdotool key Escape
    sleep 0.1
done
status=0
wait "$second" || status=$?
((status == 1)) || fail "the second copy ended with $status" second
kill -0 "$first" 2>/dev/null || fail "the first copy ended" first
echo "The second copy said that the game is already running."
