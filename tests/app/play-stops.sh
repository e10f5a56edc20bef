#!/usr/bin/env bash
# The stops of a start that need no window, told by `vantrel-dev play` as the windowed game tells them on standard
# error: in the system's language, and with a failing exit.
# Usage: play-stops.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
touch "$work/file"

# expect_stop SENTENCE COMMAND...: the command fails, and says the sentence, of one line or more, on standard error.
expect_stop() {
    local sentence=$1
    shift
    if "$@" >"$work/out" 2>"$work/log"; then
        echo "FAILED: the game started: $*"
        exit 1
    fi
    [[ $(<"$work/log") == *"$sentence"* ]] || {
        cat "$work/log"
        echo "FAILED: the game did not say: $sentence"
        exit 1
    }
}

play() {
    "$build/vantrel-dev" play "$@" /dev/null
}

# Another copy holds the data folder's lock for as long as `flock` runs the second one.
expect_stop "Vantrel is already running and using the data folder $work/data." \
    flock "$work/data" "$build/vantrel-dev" play --data-dir "$work/data" /dev/null
expect_stop "Vantrel이 이미 실행 중이며 $work/data 데이터 폴더를 사용하고 있습니다." \
    flock "$work/data" "$build/vantrel-dev" play --data-dir "$work/data" --locale ko_KR.UTF-8 /dev/null
expect_stop "Vantrel이 이미 실행 중이며 $work/data 데이터 폴더를 사용하고 있습니다." \
    flock "$work/data" "$build/vantrel-dev" play --data-dir "$work/data" --locale en_US.UTF-8 --languages sv:ko /dev/null
# A file in the data folder's way, and a file with its name, which a slash at the end makes "already there".
expect_stop "Vantrel cannot keep your progress in $work/file/data: a file stands where a folder should be. Move that file somewhere else.
Once that is put right, start the game again, or start it now with another --data-dir." play --data-dir "$work/file/data"
expect_stop "Vantrel kann deinen Fortschritt nicht in $work/file/data speichern: An der Stelle eines Ordners steht eine Datei. Verschiebe diese Datei an einen anderen Ort.
Ist das behoben, starte das Spiel erneut, oder starte es gleich mit einem anderen --data-dir." play --data-dir "$work/file/data" --locale de_DE
expect_stop "Vantrel cannot keep your progress in $work/file/: a file stands where a folder should be. Move that file somewhere else.
Once that is put right, start the game again, or start it now with another --data-dir." play --data-dir "$work/file/"
# A link into a folder that isn't there, as on a drive that isn't connected, is a missing folder, not a file.
ln -s "$work/not-connected/vantrel" "$work/link"
expect_stop "Vantrel cannot keep your progress in $work/link: a folder in its path is missing. Connect the drive that holds it, or make the folder.
" play --data-dir "$work/link"
# A data folder whose name is all but as long as the system allows leaves no room for the save's name; a name with a
# line feed and a byte that isn't UTF-8 is written out.
long=$work
while ((${#long} < 4080 - 201)); do long+=/$(printf 'd%.0s' {1..200}); done
long+=/$(printf 'e%.0s' $(seq $((4080 - ${#long} - 1))))
mkdir -p "$long"
echo "wait 5" >"$work/start.play"
expect_stop "/BrenthPlayerPrefs.dat: its name is too long for the system. Choose a shorter --data-dir." \
    "$build/vantrel-dev" play --data-dir "$long" "$work/start.play"
strange=$work/$'new\nline\xff'
mkdir "$strange"
touch "$strange/file"
expect_stop "Vantrel이 $work/new\\nline\\xff/file/data 폴더에 진행 상황을 저장할 수 없습니다: 폴더가 있어야 할 자리에 파일이 있습니다." \
    play --data-dir "$strange/file/data" --locale ko_KR
echo "Every stop was told."
