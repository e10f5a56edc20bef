#!/usr/bin/env bash
# Runs the checks of .clang-tidy on every source file, or on those whose paths match the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release --log-level=WARNING >/dev/null
run-clang-tidy-16 -p build -quiet "$@"
