#!/usr/bin/env bash
# Starts the real game while another process holds a lock on the game service's file: the game must tell the player,
# in the player's language, and change nothing; once the lock is let go, RETRY signs the same player in, with the
# player's progress. QUIT there ends the game and writes nothing over the save. A folder at the backup's draft stays.
# A sign-out under the lock does not stop the game, and is not undone once the lock is let go.
# Usage: locked-game-service.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

. "$here/common.sh"

# Another program's write transaction on the file $1, held until let_go.
hold_lock() {
    rm -f "$work/release" "$work/ready"
    mkfifo "$work/release" "$work/ready"
    python3 -c '
import sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
connection.execute("BEGIN EXCLUSIVE")
print("locked", flush=True)
sys.stdin.readline()
connection.execute("ROLLBACK")
' "$1" <"$work/release" >"$work/ready" &
    holder=$!
    exec {release}>"$work/release"
    local answer
    read -r -t 60 answer <"$work/ready" || fail "the lock was not taken"
    [[ $answer == locked ]] || fail "the lock was not taken: $answer"
}

let_go() {
    # A line, since the game holds this end of the pipe open too.
    echo >&"$release"
    exec {release}>&-
    wait "$holder" || fail "the lock could not be let go"
}

# try_again LOCALE ADVICE: ADVICE is a part of the view's text.
try_again() {
    local locale=$1 advice=$2 folder=$work/$1
    "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" "$here/Progress.play" >"$work/log" 2>&1 ||
        fail "$locale: making the player"
    mkdir "$folder/GameService.sqlite.bak.new"
    cp "$folder/GameService.sqlite" "$work/service" && cp "$folder/BrenthPlayerPrefs.dat" "$work/save"
    hold_lock "$folder/GameService.sqlite"

    coproc GAME { exec "$build/vantrel-dev" play --locale "$locale" --data-dir "$folder" - 2>"$work/log"; }
    send "until object ServiceFileView 60"
    send "expect text \"$advice\""
    send "expect text \"$folder/GameService.sqlite\""
    send "expect no misfit"
    send "expect no object SignInBanner"
    cmp -s "$folder/GameService.sqlite" "$work/service" || fail "$locale: the locked file changed"
    cmp -s "$folder/BrenthPlayerPrefs.dat" "$work/save" || fail "$locale: the save changed"

    let_go
    retry_into_the_lobby
    send "quit"
    wait "$GAME_PID" || fail "$locale: the game ended with an error"
    [[ -d $folder/GameService.sqlite.bak.new ]] || fail "$locale: the folder at the backup's draft was taken away"
    [[ $(sqlite3 "$folder/GameService.sqlite.bak" 'SELECT COUNT(*) FROM profiles') == 1 ]] ||
        fail "$locale: the backup holds another profile"
    ls "$folder" | grep -q damaged && fail "$locale: a file was kept aside as damaged"
    return 0
}

try_again en_US "It may be a backup tool or a database browser."
try_again ko_KR "백업 도구나 데이터베이스 브라우저일 수 있습니다."

# QUIT while the file is locked, in the folder of the first player.
folder=$work/en_US
cp "$folder/GameService.sqlite" "$work/service" && cp "$folder/BrenthPlayerPrefs.dat" "$work/save"
hold_lock "$folder/GameService.sqlite"
"$build/vantrel-dev" play --data-dir "$folder" - >"$work/answers" 2>"$work/log" <<'END' || fail "quitting at the view"
until object ServiceFileView 60
press QUIT
until quit
END
let_go
cmp -s "$folder/GameService.sqlite" "$work/service" || fail "quitting changed the game service's file"
cmp -s "$folder/BrenthPlayerPrefs.dat" "$work/save" || fail "quitting wrote over the save"
# SIGN OUT while the file is locked: the game goes on drawing, and once the lock is let go RETRY asks who is playing.
coproc GAME { exec "$build/vantrel-dev" play --data-dir "$folder" - 2>"$work/log"; }
while read -r line; do
    [[ -z $line || $line == \#* ]] || send "$line"
done <"$here/../play/common/Title.inc"
send "until focus UI_Lobby"
send "until no object SignInBanner"
hold_lock "$folder/GameService.sqlite"
send "press \"User Button\""
begun=$(date +%s%N)
send "press \"SIGN OUT\""
(($(date +%s%N) - begun < 2000000000)) || fail "the sign-out waited for the lock"
send "until object ServiceFileView 60"
send "expect text \"It may be a backup tool or a database browser.\""
let_go
send "press \"RETRY\""
send "until button \"New profile\""
send "expect no object SignInBanner"
send "quit"
wait "$GAME_PID" || fail "signing out: the game ended with an error"
[[ -z $(sqlite3 "$folder/GameService.sqlite" 'SELECT id FROM profiles WHERE is_last') ]] ||
    fail "the sign-out was not written"
echo "A locked game service's file was told in English and in Korean, changed nothing, and let the player in once free."
