#!/usr/bin/env bash
# Plays the real game in a real window, from an empty folder to quitting, with the mouse and an arrow key.
# A run of FirstEvening.play without a window tells where to click, and what the game's log must say in between.
# Usage: first-evening.sh BUILD_FOLDER [SCREENSHOT_FOLDER]   (the screenshots need ImageMagick)
set -euo pipefail
[[ -n ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"

build=$1
screenshots=${2:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export VANTREL_DEBUG=1 LC_ALL=C SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

# await LINE [COMMAND...]: waits until the game has logged the line once more, running the command every two seconds.
declare -A seen
await() {
    local line=$1 wanted=$((${seen[$1]:-0} + 1))
    shift
    seen[$line]=$wanted
    for ((tick = 0; tick < 900; tick++)); do
        (($(grep -cxF "$line" "$work/log") < wanted)) || return 0
        ((tick % 20 != 6)) || "$@"
        sleep 0.1
    done
    fail "the game never logged '$line'"
}

click() {
    [[ -z $screenshots ]] || import -window root "$screenshots/$(printf %02d "$step").png"
    xdotool mousemove "$1" "$2" click 1
}

"$build/vantrel-dev" play "$(dirname "$0")/FirstEvening.play" 2>"$work/plan" >/dev/null || { cat "$work/plan"; exit 1; }

"$build/vantrel" --data-dir "$work/data" --size 1280x720 --seed 1 2>"$work/log" &
game=$!
xdotool search --sync --onlyvisible --name '^Vantrel$' windowmove %1 0 0 windowfocus --sync %1

step=0
while read -r line; do
    case $line in
        "debug: Tapping "*) read -r _ _ x y <<<"$line" ;;
        # The title heeds a touch only once its prompt has faded in.
        "debug: Pressing "*UI_Initialize*) await "debug: Loading the scene Lobby" click "$x" "$y" ;;
        "debug: Opening "*) await "$line" ;;
        "debug: Pressing "*)
            if [[ $line == *"Pause Button" ]]; then xdotool keydown Up sleep 12 keyup Up; fi
            step=$((step + 1))
            await "$line" click "$x" "$y"
            ;;
    esac
done <"$work/plan"

wait "$game" || fail "the game ended with an error"
! grep -E '^(error|warning):' "$work/log" || fail "the game complained"

"$build/vantrel-dev" play --data-dir "$work/data" <(
    echo "include $(realpath "$(dirname "$0")")/../play/common/Title.inc"
    echo 'expect saved coin.value 950'
    echo 'expect saved mileage.value > 10'
    echo 'expect saved mileage.value < 1000'
) >/dev/null 2>"$work/log" || fail "the evening was not saved"
