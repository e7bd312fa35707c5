#!/usr/bin/env bash
# check_lines_as_they_come.sh BENCHMARK: the stall benchmark, its standard output a file, runs
# the VX48G2's scenarios, each measured for 15 s: the first scenario's figure must be in the
# file before the second one's, not later, when something else flushes the output or the
# program ends.
set -euo pipefail

benchmark=$1
own=$(mktemp -d)
pid=
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$own"
}
trap stop EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Still running, not ended and waiting to be reaped.
running() {
    local state
    state=$(cut -d ' ' -f 3 "/proc/$pid/stat" 2>/dev/null) && [ "$state" != Z ]
}

# A stopped run leaves its folders in the temporary folder: this test's own.
TMPDIR=$own "$benchmark" 15000 VX48G2 >"$own/output" 2>"$own/errors" &
pid=$!
# Four minutes at most for the first scenario: a loaded machine starts the SDK slowly. The
# output is looked at ten times a second, and the shortest scenario takes seconds.
for ((step = 0; step < 2400; step++)); do
    figures=$(grep -c " stall_ms:" "$own/output" || true)
    if [ "$figures" -gt 1 ]; then
        fail "the first figure came out only with later ones: $(cat "$own/output")"
    fi
    if [ "$figures" -eq 1 ]; then
        echo "first figure seen on its own: $(grep " stall_ms:" "$own/output")"
        exit 0
    fi
    running || fail "the run ended before its first figure came out: $(cat "$own/output" "$own/errors")"
    sleep 0.1
done
fail "no figure came out in four minutes"
