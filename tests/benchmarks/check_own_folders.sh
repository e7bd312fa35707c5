#!/usr/bin/env bash
# check_own_folders.sh BENCHMARK [ARGUMENTS...]: runs a benchmark with the caller's home,
# configuration, cache, data, runtime and temporary folders set, and both GStreamer registry
# variables naming files, all in one fresh folder. The benchmark keeps to folders of its own, so
# every one of the caller's is as empty afterwards as it was, and neither registry is written.
# check_own_folders.sh --without-brief-run BENCHMARK: fails naming a benchmark that has no
# brief run to check.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ "${1:-}" = --without-brief-run ]; then
    fail "$2 has no brief run: give it one with ordwell_benchmark_brief_run($2 ...) beside its" \
        "add_executable (the function is in benchmarks/CMakeLists.txt), so that its folders are checked"
fi

caller=$(mktemp -d)
trap 'rm -rf "$caller"' EXIT

folders=(HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR TMPDIR)
settings=()
for variable in "${folders[@]}"; do
    mkdir -m 700 "$caller/$variable"
    settings+=("$variable=$caller/$variable")
done
mkdir -m 700 "$caller/registries"
for variable in GST_REGISTRY GST_REGISTRY_1_0; do
    settings+=("$variable=$caller/registries/$variable.bin")
done

env "${settings[@]}" "$@" >"$caller/output" 2>&1 ||
    fail "$(basename "$1") ended with status $?: $(cat "$caller/output")"
left=$(cd "$caller" && find "${folders[@]}" registries -mindepth 1)
[ -z "$left" ] || fail "$(basename "$1") left in its caller's folders: $left"
echo "$(basename "$1") kept to folders of its own"
