#!/usr/bin/env bash
# Plays the real game while a sync brings another computer's save into the data folder, renamed over the game's own:
# the next save, the player's quit and the save as the game is ended must first keep that file aside byte for byte,
# under a name that replaces no earlier copy, and tell the player where, in the player's language: in a popup while the
# game runs and before it quits at the player's hand, on standard error when it is ended from outside. The save then
# holds the game's own progress.
# Usage: changed-save.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat

. "$here/common.sh"

# Whether a command is answered without an error.
ask() {
    echo "$1" >&"${GAME[1]}"
    local answer
    read -r -t 120 answer <&"${GAME[0]}" || fail "no answer to '$1'"
    [[ $answer != error:* ]]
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

# play_while_synced LOCALE TOLD QUIT: TOLD is the sentence's part that precedes the copy's name; QUIT is how the player
# quits, by closing the window or by the lobby's QUIT.
play_while_synced() {
    local locale=$1 told=$2 quit=$3 folder=$work/$1
    "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 ||
        fail "making the player"
    other_computer "$folder" 424242
    other_computer "$folder" 434343
    other_computer "$folder" 444444

    coproc GAME { exec "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" - 2>"$work/log"; }
    send_script "$here/../play/common/Title.inc"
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

    # The player's quit shows the copy first, and quits once the player has read it.
    synced_in "$folder" 434343
    if [[ $quit == window ]]; then
        send "quit"
    else
        # The lobby's events open one after another once the popup is closed.
        send "wait 1"
        while ! ask "expect focus UI_Lobby"; do send "press \"Quit Button\""; done
        send "key Escape press"
        send "press Yes"
    fi
    send "until text \"$told $folder/$save.changed2\" 5"
    cmp -s "$work/434343.dat" "$folder/$save.changed2" || fail "$locale: the second copy was not kept whole"
    send "expect no quit"
    send "press OK"
    wait "$GAME_PID" || fail "$locale: the game ended with an error"
    cmp -s "$work/424242.dat" "$folder/$save.changed" || fail "$locale: the first copy was replaced"
    coins_in "$folder/$save" 123457 || fail "$locale: the quit did not save the game's progress"
    ! grep -qF "$told" "$work/log" || fail "$locale: a copy shown on the screen was told again on standard error"

    # Ended from outside, as by SIGTERM, the game draws nothing more: standard error tells the copy.
    coproc GAME { exec "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" - 2>"$work/log"; }
    send_script "$here/../play/common/Title.inc"
    send "until focus UI_Lobby"
    synced_in "$folder" 444444
    send "quit terminated"
    wait "$GAME_PID" || fail "$locale: the game ended with an error"
    cmp -s "$work/444444.dat" "$folder/$save.changed3" || fail "$locale: the third copy was not kept whole"
    grep -qF "$told $folder/$save.changed3" "$work/log" || fail "$locale: standard error did not tell the third copy"
    [[ $(ls "$folder" | grep -c "$save.changed") == 3 ]] || fail "$locale: $(ls "$folder")"
}

play_while_synced en_US "That version is kept as" window
play_while_synced ko_KR "그 버전은" lobby
echo "Each save that another program brought in was kept aside and told, in English and in Korean."
