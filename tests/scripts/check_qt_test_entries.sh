#!/usr/bin/env bash
# check_qt_test_entries.sh ENTRIES_SCRIPT CMAKE CTEST: the entries ctest lists for a long QtTest
# class split by cmake/OrdwellQtTestEntries.cmake, against a stand-in test program that lists
# its functions and rows, crashes, lists nothing or is not built, and lists again after a
# listing that failed.
set -euo pipefail

entries_script=$1
cmake=$2
ctest=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The stand-in answers -datatags as its "mode" file beside it says.
cat >"$work/program" <<'STUB'
#!/bin/bash
case "$(cat "$(dirname "$0")/mode")" in
lists) printf 'TestLong first\nTestLong rows row one\nTestLong rows 0\nTestLong last\n' ;;
crashes) printf 'TestLong first\n'; kill -SEGV $$ ;;
silent) ;;
esac
STUB
chmod +x "$work/program"
cat >"$work/CTestTestfile.cmake" <<EOF
set(ordwell_entries_test [==[test_long]==])
set(ordwell_entries_program [==[$work/program]==])
set(ordwell_entries_rows_of [==[rows]==])
set(ordwell_entries_environment [==[ORDWELL_CHECK=1]==])
set(ordwell_entries_folder [==[$work]==])
set(ordwell_entries_cmake [==[$cmake]==])
include([==[$entries_script]==])
EOF

# listed MODE: the entries ctest lists with the stand-in in MODE, one a line. An error while
# listing ends the listing of every test of the build, so it fails the check.
listed() {
    echo "$1" >"$work/mode"
    "$ctest" --test-dir "$work" -N >"$work/out" 2>"$work/err" || fail "$1: ctest failed: $(cat "$work/err")"
    ! grep -q . "$work/err" || fail "$1: ctest said: $(cat "$work/err")"
    sed -n 's/^ *Test *#[0-9]*: //p' "$work/out"
}

expect() {
    local mode=$1 expected=$2 got
    got=$(listed "$mode")
    [ "$got" = "$expected" ] || fail "$mode: listed [$got], expected [$expected]"
}

all='test_long:first
test_long:rows:row one
test_long:rows:0
test_long:last'

touch -d '-1 hour' "$work/program"
expect lists "$all"
# A program built since is listed again; one that cannot list its entries gets the class's one
# entry.
touch -d '+1 hour' "$work/program"
expect crashes test_long
expect silent test_long
# A failed listing is not kept: the next run lists the same program again.
touch -d '-1 hour' "$work/program"
expect lists "$all"
rm "$work/program"
expect lists test_long_NOT_BUILT
echo "the entries are as the program lists them"
