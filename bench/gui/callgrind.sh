#!/usr/bin/env bash
# Instructions per press of one case of vellomar_gui_bench: callgrind counts
# inside PressAndRepaint only (the press and the repaint it causes), not the
# set-up, the untimed resets between presses or the first press.
#
# Usage: bench/gui/callgrind.sh CASE [PRESSES] [BENCH]
#   CASE     the case's name, e.g. Planner/ListVisibleBodies
#   PRESSES  how many presses to count (default 10)
#   BENCH    the benchmark program (default build-rel/bench/gui/vellomar_gui_bench,
#            a Release build: cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_TESTS=OFF)
# Prints the instructions per press and their split (canvas repaint, core,
# other gui work: bench/gui/callgrind_split.py), and leaves the profile as
# callgrind.out.<case> in the current folder, for
#   callgrind_annotate --inclusive=yes callgrind.out.<case>
# (user-space instructions; the kernel's work for the window is not counted).
set -euo pipefail
if [ $# -lt 1 ]; then
    sed -n '2,16p' "$0" >&2
    exit 2
fi
name=$1
presses=${2:-10}
bench=${3:-build-rel/bench/gui/vellomar_gui_bench}
out=callgrind.out.${name//\//-}

QT_QPA_PLATFORM=offscreen VELLOMAR_BENCH_ITERATIONS=$presses \
    valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect='*PressAndRepaint*' \
    "$bench" --benchmark_filter="^${name}/" >"$out.log" 2>&1 || {
    echo "$name: the run failed, see $out.log" >&2
    exit 1
}
if grep -q "ERROR OCCURRED" "$out.log" || ! grep -q "^${name}/" "$out.log"; then
    echo "$name: no such case, or it could not run; see $out.log" >&2
    exit 1
fi
total=$(awk '$1 == "summary:" || $1 == "totals:" { print $2; exit }' "$out")
echo "$name: $((total / presses)) instructions per press ($total in $presses presses)"
python3 "$(dirname "$0")/callgrind_split.py" "$out" "$presses"
