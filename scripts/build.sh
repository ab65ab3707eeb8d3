#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the three plug-ins and installs their
# VST3 bundles into ~/.vst3, where VST3 hosts look for them.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF
cmake --build build/release --parallel "$(nproc)"
cmake --install build/release
