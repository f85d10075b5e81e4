#!/usr/bin/env python3
"""Runs a Google Benchmark program several times and prints, per benchmark
and figure, the median with the smallest and largest value over the runs.

One run's figures are noisy on a shared machine, and a ratio of two peers
taken from different runs means little, so ratios are computed inside each
run (or, with --separate, between the processes of the same round) and
their median and spread are printed as well.

  bench/bench_runs.py [--runs N] [--separate] [--ratio LABEL,A,B,FIGURE]...
                      -- PROGRAM [ARGS...]

--separate   runs every benchmark in a process of its own (one round starts
             each benchmark once, in listed order), so that no benchmark
             inherits another's heap.
--ratio      prints FIGURE of benchmark A divided by FIGURE of benchmark B
             (A and B: a whole name, or a name without its "/..." suffixes
             such as "/iterations:1").
FIGURE is real_time, cpu_time, bytes_per_second, items_per_second or a
counter of the benchmark (p50_ns, held_per_file_byte, ...).
"""
import argparse
import json
import statistics
import subprocess
import sys

FIGURES = ("real_time", "cpu_time", "bytes_per_second", "items_per_second")
SKIPPED_KEYS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                "repetition_index", "threads", "iterations", "time_unit", "aggregate_name", "aggregate_unit",
                "error_occurred", "error_message", "label"}


def run_once(program, args):
    output = subprocess.run([program, "--benchmark_format=json"] + args, check=True, capture_output=True,
                            text=True).stdout
    results = {}
    for bench in json.loads(output)["benchmarks"]:
        if bench.get("run_type") == "aggregate":
            continue
        figures = {}
        for key, value in bench.items():
            if key in SKIPPED_KEYS or not isinstance(value, (int, float)):
                continue
            figures[key] = float(value)
        figures["time_unit"] = bench.get("time_unit", "ns")
        results[bench["name"]] = figures
    return results


def list_benchmarks(program, args):
    output = subprocess.run([program, "--benchmark_list_tests=true"] + args, check=True, capture_output=True,
                            text=True).stdout
    return [line.strip() for line in output.splitlines() if line.strip()]


def regex_escape(name):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in name)


def find(results, name):
    """The benchmark's figures by whole name, else by the only name that
    continues the given one with "/"."""
    if name in results:
        return results[name]
    matches = [key for key in results if key.startswith(name + "/")]
    return results[matches[0]] if len(matches) == 1 else None


def spread(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--separate", action="store_true")
    parser.add_argument("--ratio", action="append", default=[])
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no program given")
    program, args = command[0], command[1:]

    rounds = []
    for run in range(options.runs):
        if options.separate:
            results = {}
            for name in list_benchmarks(program, args):
                results.update(run_once(program, args + ["--benchmark_filter=^" + regex_escape(name) + "$"]))
        else:
            results = run_once(program, args)
        rounds.append(results)
        print(f"run {run + 1} of {options.runs} done", file=sys.stderr)

    names = list(rounds[0].keys())
    print(f"{options.runs} runs{' (one process per benchmark)' if options.separate else ''}: "
          "median [min - max]")
    for name in names:
        unit = rounds[0][name]["time_unit"]
        keys = [k for k in rounds[0][name] if k != "time_unit"]
        print(name)
        for key in keys:
            values = [r[name][key] for r in rounds if name in r and key in r[name]]
            if not values:
                continue
            median, low, high = spread(values)
            suffix = f" {unit}" if key in ("real_time", "cpu_time") else ""
            print(f"  {key:24s} {median:14.6g} [{low:.6g} - {high:.6g}]{suffix}")

    for spec in options.ratio:
        label, first, second, figure = spec.split(",")
        values = []
        for r in rounds:
            a, b = find(r, first), find(r, second)
            if a and b and figure in a and figure in b and b[figure]:
                values.append(a[figure] / b[figure])
        if not values:
            print(f"ratio {label}: no values")
            continue
        median, low, high = spread(values)
        print(f"ratio {label} ({figure} of {first} / {second}): {median:.3f} [{low:.3f} - {high:.3f}]"
              f" over {len(values)} runs")


if __name__ == "__main__":
    main()
