#!/usr/bin/env bash
# Builds the two fuzz targets (any bytes as a state chunk, as a preset file)
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs each
# for the given number of seconds (default 120), both at once. Fails when
# either finds an input that crashes, hangs, trips a sanitizer or breaks the
# oracle's rules; the input is left in build/fuzz/artifacts.
# Needs scripts/setup.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-120}"
build=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target quorvane_fuzz_chunk quorvane_fuzz_preset

mkdir -p "$build/artifacts"
pids=()

for target in chunk preset; do
    # The committed seeds stay as they are; what the run finds goes beside them.
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"

    "$build/tests/fuzz/quorvane_fuzz_$target" "$corpus" "tests/fuzz/corpus/$target" \
        -dict=tests/fuzz/xml.dict -max_len=16384 -timeout=30 -rss_limit_mb=2048 \
        -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" >"$build/$target.log" 2>&1 &
    pids+=($!)
done

status=0

for i in 0 1; do
    target=$([ "$i" = 0 ] && echo chunk || echo preset)

    if wait "${pids[$i]}"; then
        echo "fuzz $target: $(grep -E '^stat::number_of_executed_units' "$build/$target.log" | awk '{ print $2 }') inputs, nothing found"
    else
        status=1
        echo "fuzz $target: FAILED, see $build/$target.log and $build/artifacts" >&2
        tail -n 40 "$build/$target.log" >&2
    fi
done

exit "$status"
