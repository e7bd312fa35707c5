# Shared by scripts/test and scripts/run: install what the build needs, then build once.
set -euo pipefail

ORDWELL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ORDWELL_BUILD=${ORDWELL_BUILD:-$ORDWELL_ROOT/build}

install_packages() {
    local missing=()
    local package
    while read -r package; do
        [ -n "$package" ] || continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done < "$ORDWELL_ROOT/scripts/packages.txt"
    [ ${#missing[@]} -gt 0 ] || return 0
    local update=(env DEBIAN_FRONTEND=noninteractive apt-get update -qq)
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}")
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        "${update[@]}" && "${install[@]}" && return 0
    elif command -v sudo >/dev/null 2>&1; then
        echo "Installing: ${missing[*]}"
        sudo "${update[@]}" && sudo "${install[@]}" && return 0
    fi
    # A plain user without sudo (or whom sudo refuses) is told what root has to run.
    echo "Missing packages: ${missing[*]}" >&2
    echo "As root, install them with: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    return 1
}

# Compiles go through ccache when it is there. Paths are taken relative to the checkout and
# the build folder is left out of the hash, so a fresh clone in another folder hits the
# cache that earlier builds on this machine filled (the batch files include their units by
# relative paths for the same reason, cmake/OrdwellBatches.cmake). In depend mode a miss takes
# the included files from the compiler's own dependency list instead of running the
# preprocessor first. The sloppiness lets a unit hit although the headers it includes were
# generated (moc, uic) moments before it.
use_compiler_cache() {
    command -v ccache >/dev/null 2>&1 || return 0
    export CCACHE_BASEDIR="$ORDWELL_ROOT" CCACHE_NOHASHDIR=true CCACHE_DEPEND=true
    export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
    compiler_cache_flags=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# The scripts link with gold (binutils, beside the default linker): a test program links in a
# quarter of the CPU time.
fast_linker_flags=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=gold
                   -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=gold)

# The scripts build at -O2 without debug information (a developer's own configure keeps it):
# the compiles take about half the time, which a cold two-core build needs. Not -O3: GCC 12
# warns falsely of overflows in inlined vector copies there.
configure_project() {
    compiler_cache_flags=()
    use_compiler_cache
    cmake -S "$ORDWELL_ROOT" -B "$ORDWELL_BUILD" -G Ninja "${compiler_cache_flags[@]}" "${fast_linker_flags[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@"
}

build_configured() {
    cmake --build "$ORDWELL_BUILD" --parallel "${ORDWELL_JOBS:-$(nproc)}"
}

build_project() {
    configure_project "$@"
    build_configured
}

# sanitizer_path PATH: the path as a value of a sanitizer's options (ASAN_OPTIONS and the
# like), quoted, since those options part at blanks and colons.
sanitizer_path() {
    local path=$1
    if [[ $path != *'"'* ]]; then
        printf '"%s"' "$path"
    elif [[ $path != *"'"* ]]; then
        printf "'%s'" "$path"
    else
        echo "a sanitizer's options cannot hold a path with both quotes: $path" >&2
        return 1
    fi
}

# timed NAME COMMAND...: runs one phase of a script and reports its wall and CPU time (the
# CPU time of every process it waited for) on standard error, and into $ORDWELL_PHASE_LOG
# when a caller collects the phases.
timed() {
    local name=$1
    shift
    local TIMEFORMAT="$name: %0R s wall, %0U s user, %0S s system"
    if [ -z "${ORDWELL_PHASE_LOG:-}" ]; then
        time "$@"
        return
    fi
    { time "$@" 2>&3; } 3>&2 2>>"$ORDWELL_PHASE_LOG"
    tail -n 1 "$ORDWELL_PHASE_LOG" >&2
}
