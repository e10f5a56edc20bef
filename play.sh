#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/setup.sh"
cmake -S "$root" --preset release --log-level=WARNING >/dev/null
cmake --build "$root/build" --target vantrel baked
exec "$root/build/vantrel" "$@"
