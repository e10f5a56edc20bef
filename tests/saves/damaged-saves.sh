#!/usr/bin/env bash
# Damages the save file between starts of the real game in each way that a crash, a power cut or a hand can, and checks
# that each of two starts in a row then shows the progress of the last good save. A file that can't be read must stop
# the game before it changes anything.
# Usage: damaged-saves.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat
player=()  # the command that a start runs under, when it must not be the superuser's

play() {
    "${player[@]}" "$build/vantrel-dev" play --data-dir "$1" "$here/$2" >"$work/log" 2>&1
}

fail() {
    tail -n 20 "$work/log"
    echo "FAILED: $1"
    exit 1
}

# The value as the game saved it, changed by hand: its digest no longer matches.
edit_coins() {
    base64 -d <"$1" | sed 's/coin\.value{BPP\.Separator}300000/coin.value{BPP.Separator}999999/' | base64 -w0 >"$1.new"
    mv "$1.new" "$1"
}

damage() {
    local folder=$2
    case $1 in
        empty) : >"$folder/$save" ;;
        blank) echo >"$folder/$save" ;;
        missing) rm "$folder/$save" ;;
        cut) truncate -s 20000 "$folder/$save" ;;
        garbage) head -c 30000 /dev/urandom >"$folder/$save" ;;
        edited) edit_coins "$folder/$save" ;;
        damaged-backup) truncate -s 20000 "$folder/$save.bak" ;;
    esac
}

play "$work/good" Progress.play || fail "making the player"
play "$work/good" SeesProgress.play || fail "starting again"
has_progress() {
    [[ $(base64 -d "$1") == *"coin.value{BPP.Separator}300000"* ]]
}
has_progress "$work/good/$save.bak" || fail "the second start did not back up the player"

for case in empty blank missing cut garbage edited damaged-backup; do
    folder=$work/$case
    cp -a "$work/good" "$folder"
    damage "$case" "$folder"
    [[ ! -e $folder/$save ]] || cp "$folder/$save" "$work/damaged"
    for start in first second; do
        play "$folder" SeesProgress.play || fail "the $start start after a save file $case lost the progress"
    done
    has_progress "$folder/$save.bak" || fail "$case: the backup lost the progress"
    case $case in
        cut | garbage | edited) cmp -s "$folder/$save.damaged" "$work/damaged" || fail "$case: the file was not kept aside" ;;
        damaged-backup) [[ -s $folder/$save.bak.damaged ]] || fail "the damaged backup was not kept aside" ;;
    esac
done

# Neither copy may be touched when one of them can't be read.
for case in unreadable folder; do
    for name in "$save" "$save.bak"; do
        folder=$work/$case-$name
        cp -a "$work/good" "$folder"
        if [[ $case == unreadable ]]; then
            if ((EUID == 0)); then
                # Nothing keeps the superuser out, so the game starts as nobody, where nobody can reach it.
                player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
                chmod 711 "$work"
                if ! "${player[@]}" test -x "$build/vantrel-dev" -a -r "$build/assets" -a -r "$here/SeesProgress.play" 2>/dev/null; then
                    player=()
                    continue
                fi
                chown -R 65534:65534 "$folder"
            fi
            chmod 000 "$folder/$name"
        else
            rm "$folder/$name"
            mkdir "$folder/$name"
        fi
        ! play "$folder" SeesProgress.play || fail "$case $name: the game started"
        player=()
        grep -q "cannot read $folder/$name: " "$work/log" || fail "$case $name: the game did not say why it stopped"
        chmod -R u+rwX "$folder"
        for other in "$save" "$save.bak"; do
            [[ -d $folder/$other ]] || cmp -s "$folder/$other" "$work/good/$other" || fail "$case $name: $other changed"
        done
        [[ ! -e $folder/$save.damaged ]] || fail "$case $name: a file was set aside"
    done
done
echo "Every damage was mended from the last good save."
