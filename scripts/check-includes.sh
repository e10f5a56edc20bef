#!/usr/bin/env bash
# Fails when a floor includes one above it, or a header includes a library other than GLM.
set -euo pipefail
cd "$(dirname "$0")/../src"

floors=(engine foundation services data race screens content)
status=0

# allow_only FLOOR PATTERN: the floor's own includes must all begin with one of the pattern's folders.
allow_only() {
    if grep -rnE '^#include "' "$1" | grep -vE "#include \"($2)/"; then status=1; fi
}

allowed=""
for floor in "${floors[@]}"; do
    allowed+="${allowed:+|}$floor"
    allow_only "$floor" "$allowed"
done
allow_only desktop "engine|desktop"

# The standard library's headers have neither a dot nor a slash in their names.
if grep -rnE --include='*.h' '^#include <.*[./]' . | grep -v '<glm/'; then status=1; fi

((status == 0)) || echo "These includes break the order of the floors: see docs/architecture.md." >&2
exit $status
