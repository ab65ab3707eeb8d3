#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the plug-ins and the tests, and runs the
# whole test suite (the GUI and host tests on a virtual X display of its own),
# then the two fuzz targets for QUORVANE_FUZZ_SECONDS each (default 120; 0
# leaves them out).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=ON
cmake --build build/test --parallel "$(nproc)"

# A private home keeps the preset and help tests away from the user's own files.
test_home="$(mktemp -d)"
trap 'rm -rf "$test_home"' EXIT

(
    cd build/test
    HOME="$test_home" xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        ctest --output-on-failure --parallel "$(nproc)" "$@"
)

if [ "${QUORVANE_FUZZ_SECONDS:-120}" != 0 ]; then
    ./scripts/fuzz.sh "${QUORVANE_FUZZ_SECONDS:-120}"
fi
