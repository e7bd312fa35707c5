#!/usr/bin/env bash
# check_own_folders.sh BENCHMARK [ARGUMENTS...]: runs a benchmark with the caller's home,
# configuration, cache, data, runtime and temporary folders set, all in one fresh folder, and
# no GStreamer registry named. The benchmark keeps to folders of its own, so every one of the
# caller's is as empty afterwards as it was.
set -euo pipefail

caller=$(mktemp -d)
trap 'rm -rf "$caller"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

folders=(HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR TMPDIR)
settings=()
for variable in "${folders[@]}"; do
    mkdir -m 700 "$caller/$variable"
    settings+=("$variable=$caller/$variable")
done

env -u GST_REGISTRY -u GST_REGISTRY_1_0 "${settings[@]}" "$@" >"$caller/output" 2>&1 ||
    fail "$(basename "$1") ended with status $?: $(cat "$caller/output")"
left=$(cd "$caller" && find "${folders[@]}" -mindepth 1)
[ -z "$left" ] || fail "$(basename "$1") left in its caller's folders: $left"
echo "$(basename "$1") kept to folders of its own"
