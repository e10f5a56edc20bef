#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest: try -R Race.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/setup.sh
cmake --preset release --log-level=WARNING >/dev/null
cmake --build build
ctest --test-dir build -j "$(nproc)" --output-on-failure --no-tests=error "$@"
