#!/usr/bin/env bash
# check_test_entries.sh ENTRIES_SCRIPT: ctest lists a long class's entries through
# cmake/OrdwellQtTestEntries.cmake, one per function and one per row of a function named, from a
# stand-in program that lists its functions and rows as QtTest's -datatags does. ctest runs the
# script without the project's policies; an IN_LIST there stopped every ctest run with a CMake
# error once a program with such rows was rebuilt.
set -euo pipefail

entries_script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cat >"$work/program" <<'STUB'
#!/bin/bash
[ "$1" = test_stand_in ] && [ "$2" = -datatags ] || exit 2
printf 'TestStandIn plainFunction\nTestStandIn rowsFunction first row\nTestStandIn rowsFunction second row\n'
printf 'TestStandIn otherRows only\nTestStandIn otherRows again\n'
STUB
chmod +x "$work/program"
cat >"$work/test_stand_in_entries.cmake" <<SCRIPT
set(ordwell_entries_test [==[test_stand_in]==])
set(ordwell_entries_program [==[$work/program]==])
set(ordwell_entries_rows_of [==[rowsFunction]==])
set(ordwell_entries_environment [==[STAND_IN=1]==])
set(ordwell_entries_folder [==[$work]==])
set(ordwell_entries_cmake [==[$(command -v cmake)]==])
include([==[$entries_script]==])
SCRIPT
# As the CTestTestfile.cmake that CMake writes for a folder with TEST_INCLUDE_FILES.
echo "include(\"$work/test_stand_in_entries.cmake\")" >"$work/CTestTestfile.cmake"

expected='test_stand_in:plainFunction
test_stand_in:rowsFunction:first row
test_stand_in:rowsFunction:second row
test_stand_in:otherRows'

# ctest's listing, which must end without error and name exactly the entries given.
expect_listing() {
    local listing=$1 entries=$2 status=0 output listed
    output=$(cd "$work" && ctest -N 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "$listing listing: ctest ended with $status: $output"
    if grep -q 'CMake Error' <<<"$output"; then
        fail "$listing listing: $output"
    fi
    listed=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$output")
    [ "$listed" = "$entries" ] || fail "$listing listing: entries were '$listed': $output"
}

# The first listing writes the entries; a rebuilt program, newer than them, has them written anew.
expect_listing first "$expected"
touch -d '+2 seconds' "$work/program"
expect_listing "after a rebuild" "$expected"
# A program that cannot list its entries keeps the class's one entry, which fails as it would.
printf '#!/bin/bash\nexit 1\n' >"$work/program"
touch -d '+4 seconds' "$work/program"
expect_listing "a program that cannot list" "test_stand_in"
echo "ok"
