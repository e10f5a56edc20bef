#!/usr/bin/env bash
# Damages the save file between starts of the real game in each way that a crash, a power cut or a hand can, and checks
# that each of two starts in a row then shows the progress of the last good save. A copy that the start needs but
# can't read, the save or the backup that stands in for it, must stop the game before it changes anything; a backup
# that can't be read beside a clean save is left as it is. Every start runs under a timeout, so that a hang fails.
# Usage: damaged-saves.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat
player=()  # the command that a start runs under, when it must not be the superuser's

play() {
    local status=0
    timeout -k 10 120 "${player[@]}" "$build/vantrel-dev" play --data-dir "$1" "$here/$2" >"$work/log" 2>&1 || status=$?
    ((status != 124)) || fail "the start in $1 hung"
    return $status
}

. "$here/common.sh"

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

# A file far larger than a save is damaged, and is moved aside whole rather than read or copied.
folder=$work/oversize
cp -a "$work/good" "$folder"
truncate -s 3G "$folder/$save"
inode=$(stat -c %i "$folder/$save")
for start in first second; do
    play "$folder" SeesProgress.play || fail "the $start start after an oversize save lost the progress"
done
[[ $(stat -c %i "$folder/$save.damaged") == "$inode" ]] || fail "the oversize save was not moved aside"
has_progress "$folder/$save" || fail "the oversize save was not replaced by the backup"

# Puts something that can't be read as a save in a file's place.
spoil() {
    case $1 in
        unreadable) chmod 000 "$2" ;;
        folder) rm "$2" && mkdir "$2" ;;
        pipe) rm "$2" && mkfifo "$2" ;;
    esac
}

# Whether a place still holds what it held in the good folder, or what was put in its place.
unchanged() {
    local place=$1/$2 case=$3 spoiled=$4
    if [[ $2 != "$spoiled" ]]; then
        cmp -s "$place" "$work/good/$2"
        return
    fi
    case $case in
        unreadable) cmp -s "$place" "$work/good/$2" ;;
        folder) [[ -d $place ]] ;;
        pipe) [[ -p $place ]] ;;
    esac
}

# The save that can't be read stops the start, and so does the backup when it must stand in for a missing save. Beside a
# clean save, the backup is not needed: the game starts and leaves it as it is.
for case in unreadable folder pipe; do
    for name in "$save" "$save.bak" "$save.bak-for-a-missing-save"; do
        folder=$work/$case-$name
        cp -a "$work/good" "$folder"
        spoiled=${name%-for-a-missing-save}
        [[ $name == "$spoiled" ]] || rm "$folder/$save"
        if [[ $case == unreadable ]] && ((EUID == 0)); then
            # Nothing keeps the superuser out, so the game starts as nobody, where nobody can reach it.
            player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
            chmod 711 "$work"
            if ! "${player[@]}" test -x "$build/vantrel-dev" -a -r "$build/assets" -a -r "$here/SeesProgress.play" 2>/dev/null; then
                player=()
                echo "Not tried: a save that can't be read, as nobody can't reach the build in $build."
                continue
            fi
            chown -R 65534:65534 "$folder"
        fi
        spoil "$case" "$folder/$spoiled"
        if [[ $name == "$save.bak" ]]; then
            for start in first second; do
                play "$folder" SeesProgress.play || fail "$case $name: the $start start beside a clean save stopped"
            done
            grep -q "backup $folder/$save.bak is left as it is" "$work/log" || fail "$case $name: nothing was logged"
        else
            ! play "$folder" SeesProgress.play || fail "$case $name: the game started"
            grep -q "cannot read $folder/$spoiled: " "$work/log" || fail "$case $name: the game did not say why it stopped"
        fi
        player=()
        chmod -R u+rwX "$folder"
        unchanged "$folder" "$spoiled" "$case" "$spoiled" || fail "$case $name: $spoiled changed"
        if [[ $name == "$save" ]]; then
            unchanged "$folder" "$save.bak" "$case" "$spoiled" || fail "$case $name: the backup changed"
        elif [[ $name != "$spoiled" ]]; then
            [[ ! -e $folder/$save ]] || fail "$case $name: a save was made"
        fi
        [[ ! -e $folder/$save.damaged && ! -e $folder/$save.bak.damaged ]] || fail "$case $name: a file was set aside"
    done
done
echo "Every damage was mended from the last good save."
