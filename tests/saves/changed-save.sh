#!/usr/bin/env bash
# Plays the real game while a sync brings another computer's save into the data folder, renamed over the game's own:
# the next save, and the one as the game quits, must first keep that file aside byte for byte, under a name that
# replaces no earlier copy, and tell the player where, in the player's language: in a popup while the game runs, on
# standard error as it quits. The save then holds the game's own progress.
# Usage: changed-save.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat

fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

send() {
    echo "$1" >&"${GAME[1]}"
    local answer
    read -r -t 120 answer <&"${GAME[0]}" || fail "no answer to '$1'"
    [[ $answer != error:* ]] || fail "'$1': $answer"
}

# A save of the same player from another computer, with COINS coins.
other_computer() {
    rm -rf "$work/other"
    cp -r "$1" "$work/other"
    printf 'include %s\nuntil focus UI_Lobby\nset coin %s\nquit\n' "$here/../play/common/Title.inc" "$2" >"$work/Other.play"
    "$build/vantrel-dev" play --data-dir "$work/other" "$work/Other.play" >"$work/log" 2>&1 || fail "the other computer"
    cp "$work/other/$save" "$work/$2.dat"
}

synced_in() {
    cp "$work/$2.dat" "$1/$save.sync"
    mv "$1/$save.sync" "$1/$save"
}

coins_in() {
    [[ $(base64 -d "$1") == *"coin.value{BPP.Separator}$2"$'\n'* ]]
}

# play_while_synced LOCALE TOLD: TOLD is the sentence's part that precedes the copy's name.
play_while_synced() {
    local locale=$1 told=$2 folder=$work/$1
    "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 ||
        fail "making the player"
    other_computer "$folder" 424242
    other_computer "$folder" 434343

    coproc GAME { exec "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" - 2>"$work/log"; }
    while read -r line; do
        [[ -z $line || $line == \#* ]] || send "$line"
    done <"$here/../play/common/Title.inc"
    send "until focus UI_Lobby"

    synced_in "$folder" 424242
    send "set coin 123456"
    send "until text \"$told $folder/$save.changed\" 5"
    cmp -s "$work/424242.dat" "$folder/$save.changed" || fail "$locale: the other computer's save was not kept whole"
    coins_in "$folder/$save" 123456 || fail "$locale: the save lacks the game's progress"
    send "press OK"
    send "set coin 123457"
    send "wait 1"
    send "expect no screen UI_Popup"

    synced_in "$folder" 434343
    send "quit"
    wait "$GAME_PID" || fail "$locale: the game ended with an error"
    cmp -s "$work/434343.dat" "$folder/$save.changed2" || fail "$locale: the second copy was not kept whole"
    cmp -s "$work/424242.dat" "$folder/$save.changed" || fail "$locale: the first copy was replaced"
    coins_in "$folder/$save" 123457 || fail "$locale: the quit did not save the game's progress"
    grep -qF "$told $folder/$save.changed2" "$work/log" || fail "$locale: standard error did not tell the second copy"
    [[ $(ls "$folder" | grep -c "$save.changed") == 2 ]] || fail "$locale: $(ls "$folder")"
}

play_while_synced en_US "That version is kept as"
play_while_synced ko_KR "그 버전은"
echo "Each save that another program brought in was kept aside and told, in English and in Korean."
