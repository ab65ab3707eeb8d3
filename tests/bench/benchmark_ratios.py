#!/usr/bin/env python3
"""Prints each plug-in's processBlock time against its two cascades, as ratios
of the median CPU times of a quorvane_benchmarks JSON report made with
--benchmark_repetitions (or of the single runs, without repetitions).

    quorvane_benchmarks --benchmark_repetitions=5 --benchmark_out=bench.json
    benchmark_ratios.py bench.json
"""

import json
import sys


def times(report):
    """{(plug-in, kind, frames): ns}, medians where there are aggregates."""
    result, singles = {}, {}
    for run in report["benchmarks"]:
        if run.get("error_occurred"):
            continue
        parts = run["run_name"].split("/")
        if len(parts) != 3:
            continue
        key = (parts[0], parts[1], int(parts[2]))
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                result[key] = run["cpu_time"]
        else:
            singles.setdefault(key, run["cpu_time"])
    return result or singles


def main(path):
    with open(path) as file:
        measured = times(json.load(file))

    # (frame counts the target applies to, the cascade, the highest ratio)
    targets = {1: ("cascadeDesignedOnce", 1.5), 16: ("cascadeDesignedOnce", 1.5),
               64: ("cascadeDesignedEveryBlock", 1.1), 512: ("cascadeDesignedEveryBlock", 1.1)}

    print(f"{'plug-in':8} {'frames':>6} {'processBlock':>13} {'every block':>12} {'once':>10}"
          f" {'vs every block':>15} {'vs once':>8}   target (CPU ns, medians)")
    for plugin in sorted({key[0] for key in measured}):
        for frames in sorted({key[2] for key in measured if key[0] == plugin}):
            own = measured.get((plugin, "processBlock", frames))
            every = measured.get((plugin, "cascadeDesignedEveryBlock", frames))
            once = measured.get((plugin, "cascadeDesignedOnce", frames))
            if own is None or every is None or once is None:
                print(f"{plugin:8} {frames:>6}   (missing)")
                continue
            ratios = {"cascadeDesignedEveryBlock": own / every, "cascadeDesignedOnce": own / once}
            verdict = ""
            if frames in targets:
                cascade, limit = targets[frames]
                short = "every block" if cascade == "cascadeDesignedEveryBlock" else "once"
                met = "met" if ratios[cascade] <= limit else "MISSED"
                verdict = f"<= {limit}x vs {short}: {met}"
            print(f"{plugin:8} {frames:>6} {own:>13.1f} {every:>12.1f} {once:>10.1f}"
                  f" {ratios['cascadeDesignedEveryBlock']:>14.2f}x {ratios['cascadeDesignedOnce']:>7.2f}x   {verdict}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
