# What the scripts in this folder share. The script that sources it sets `work`, its scratch folder, which holds the
# game's `log`, and for `send` runs the game as the coprocess GAME, by `coproc GAME { vantrel-dev play … -; }`.

# fail MESSAGE: shows the end of the game's log, and ends the test.
fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

# send COMMAND: gives the running game a command of its script, and fails the test on an error.
send() {
    echo "$1" >&"${GAME[1]}"
    local answer
    read -r -t 120 answer <&"${GAME[0]}" || fail "no answer to '$1'"
    [[ $answer != error:* ]] || fail "'$1': $answer"
}

# send_script FILE: gives the running game each command of a script, such as the way from the title to the lobby.
send_script() {
    local line
    while read -r line; do
        [[ -z $line || $line == \#* ]] || send "$line"
    done <"$1"
}

# retry_into_the_lobby: presses RETRY on the game service's view, plays into the lobby, and expects the player that
# Progress.play makes there.
retry_into_the_lobby() {
    send "press \"RETRY\""
    send "until no object ServiceFileView"
    send_script "$here/../play/common/Title.inc"
    send "until focus UI_Lobby"
    send "expect label Information/Level 30"
    send "expect label Information/Coin 300,000"
}
