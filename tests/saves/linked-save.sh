#!/usr/bin/env bash
# Keeps the save in another folder behind a symbolic link, as a player who syncs it does, and plays the real game over
# it: each save must go through the link, so that the data folder's save stays the link and the file that it names
# holds the new progress, while the backup stays the game's own file in the data folder.
# Usage: linked-save.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=BrenthPlayerPrefs.dat
data=$work/data
synced=$work/synced

play() {
    timeout -k 10 120 "$build/vantrel-dev" play --data-dir "$data" "$1" >"$work/log" 2>&1
}

. "$here/common.sh"

coins_in() {
    [[ $(base64 -d "$1") == *"coin.value{BPP.Separator}$2"* ]]
}

still_linked() {
    [[ -L $data/$save && $(readlink "$data/$save") == "$synced/$save" ]] || fail "$1: the save is no longer the link"
    [[ $(ls -A "$synced") == "$save" ]] || fail "$1: the synced folder holds more than the save: $(ls -A "$synced")"
}

mkdir -p "$synced"
play "$here/Progress.play" || fail "making the player"
mv "$data/$save" "$synced/$save"
rm -f "$data/$save.bak"
ln -s "$synced/$save" "$data/$save"

cat >"$work/Spends.play" <<END
include $here/../play/common/Title.inc
until focus UI_Lobby
expect label Information/Coin 300,000
set coin 123456
quit
END
play "$work/Spends.play" || fail "the game did not start from the linked save"
still_linked "after a save"
coins_in "$synced/$save" 123456 || fail "the file that the link names lacks the new progress"
[[ -f $data/$save.bak && ! -L $data/$save.bak ]] || fail "the backup is not a file of the data folder"
coins_in "$data/$save.bak" 300000 || fail "the backup is not the save that the start found"

cat >"$work/Sees.play" <<END
include $here/../play/common/Title.inc
until focus UI_Lobby
expect label Information/Coin 123,456
quit
END
play "$work/Sees.play" || fail "the next start did not see the new progress"
still_linked "after a second start"

# A link to nothing is a save that is missing: the backup comes back through it, into the file that it names.
rm "$synced/$save"
play "$work/Sees.play" || fail "the backup did not stand in for a save linked to nothing"
still_linked "after the backup came back"
coins_in "$synced/$save" 123456 || fail "the backup did not come back through the link"
# A link in the backup's place, here to the save itself, gives way to the game's own file at a clean start, though it
# holds the same text: then a save emptied by a sync gone wrong comes back from the backup at the next start.
rm "$data/$save.bak"
ln -s "$save" "$data/$save.bak"
play "$work/Sees.play" || fail "the start beside a backup linked to the save"
[[ -f $data/$save.bak && ! -L $data/$save.bak ]] || fail "the link in the backup's place stayed"
: >"$synced/$save"
play "$work/Sees.play" || fail "the emptied save did not come back from the backup"
still_linked "after the emptied save came back"

# A link into a folder that isn't there, a drive not connected or a synced folder not mounted yet, is no lost save: the
# start stops, says so in the player's language, and changes nothing, so that the save is there when the folder is.
listing() {
    (cd "$data" && find . -printf '%p %y %l %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}
expect_stop() {
    local sentence=$1
    shift
    ! "$build/vantrel-dev" play --data-dir "$data" "$@" "$work/Sees.play" >"$work/log" 2>&1 || fail "the game started"
    [[ $(<"$work/log") == *"$sentence"* ]] || fail "the game did not say: $sentence"
}
mv "$synced" "$work/unmounted"
before=$(listing)
folder=$(readlink -f "$work")/synced
expect_stop "Your progress is kept in the folder $folder, through the link $data/$save, but that folder isn't there.
Nothing has been changed.
Connect the drive or the folder, or mend the link, and start the game again." --locale en_US
expect_stop "진행 상황은 $data/$save 링크를 거쳐 $folder 폴더에 저장되는데, 그 폴더가 없습니다.
아무것도 바뀌지 않았습니다.
드라이브나 폴더를 연결하거나 링크를 고친 뒤 게임을 다시 시작해 주세요." --locale ko_KR
[[ $(listing) == "$before" ]] || fail "the data folder changed while the folder was missing"
[[ ! -e $synced ]] || fail "the missing folder was made"
mv "$work/unmounted" "$synced"
play "$work/Sees.play" || fail "the progress was not there when the folder came back"
still_linked "after the folder came back"
echo "The save stayed a link, and its file took every save."
