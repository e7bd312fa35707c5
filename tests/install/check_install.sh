#!/usr/bin/env bash
# check_install.sh BUILD FIRST_PAINT_MODULE DEMO_BENCH CXX LIBDIR: installs the build into a temporary
# prefix, starts the installed program on the demo bench off screen until its first paint,
# and builds and runs a small program against the installed SDK through its pkg-config file.
set -euo pipefail

build=$1 first_paint=$2 demo_bench=$3 cxx=$4 libdir=$5
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix/usr" >/dev/null

for file in share/applications/ordwell.desktop share/pixmaps/ordwell.png lib/udev/rules.d/70-ordwell.rules; do
    [ -f "$prefix/usr/$file" ] || fail "$file is not installed"
done

# Configuration, cache, data, runtime and temporary folders of its own: no user's settings or
# files, and no running Ordwell's lock, which lies in the cache folder.
mkdir -m 700 "$prefix/config" "$prefix/cache" "$prefix/data" "$prefix/runtime" "$prefix/tmp"
own_folders=(XDG_CONFIG_HOME="$prefix/config" XDG_CACHE_HOME="$prefix/cache" XDG_DATA_HOME="$prefix/data"
    XDG_RUNTIME_DIR="$prefix/runtime" TMPDIR="$prefix/tmp")
# The loader parts LD_PRELOAD at blanks, which a checkout's path may hold, and LD_LIBRARY_PATH
# at colons only: the report is named alone and found in its folder.
preload=(LD_LIBRARY_PATH="$(dirname "$first_paint")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    LD_PRELOAD="$(basename "$first_paint")")
output=$(env "${own_folders[@]}" QT_QPA_PLATFORM=offscreen \
    KYTSDK_SIM_BENCH="$demo_bench" timeout 60 env "${preload[@]}" "$prefix/usr/bin/ordwell") ||
    fail "the installed program ended with status $? before its first paint"
# The SDK's log shares standard output with the report.
grep -qx painted <<<"$output" || fail "the installed program did not paint its window: $output"
# What the bench made in the temporary folder (its sysfs tree, its chip lock) goes when the
# program ends.
left=$(find "$prefix/tmp" -mindepth 1 -maxdepth 1)
[ -z "$left" ] || fail "the program on the bench left in the temporary folder: $left"

# Off the bench the program's own backends start GStreamer: its plug-in registry must be the one
# that the program chose (beside the program, which this prefix lets the user write), not the
# user's default one, which GStreamer would read had it started before its environment was set.
env "${own_folders[@]}" QT_QPA_PLATFORM=offscreen GST_DEBUG=GST_REGISTRY:4 GST_DEBUG_NO_COLOR=1 \
    timeout 60 env -u KYTSDK_SIM_BENCH "${preload[@]}" "$prefix/usr/bin/ordwell" \
    >"$prefix/linux-start.out" 2>"$prefix/linux-start.err" ||
    fail "the installed program ended with status $? before its first paint off the bench"
grep -qx painted "$prefix/linux-start.out" || fail "the installed program did not paint its window off the bench"
program_folder=$(dirname "$(readlink -f "$prefix/usr/bin/ordwell")")
registry=$(grep -o 'reading registry cache: .*' "$prefix/linux-start.err" | head -n 1)
[ "$registry" = "reading registry cache: $program_folder/gstreamer-1.0/registry.bin" ] ||
    fail "GStreamer started without the program's environment (${registry:-no registry read})"

export PKG_CONFIG_PATH="$prefix/usr/$libdir/pkgconfig"
read -r -a sdk_flags <<<"$(pkg-config --cflags --libs kytsdk)"
headers=("$prefix"/usr/include/kytsdk/*.h)
printf '#include <kytsdk/%s>\n' "${headers[@]##*/}" | "$cxx" -std=c++17 -fsyntax-only -x c++ - "${sdk_flags[@]}" ||
    fail "the installed headers do not compile on their own"
cat >"$prefix/consumer.cpp" <<'CPP'
#include <kytsdk/KytCore.h>
#include <cstdio>
int main() { std::puts(KYTSDK::KytCore::getVersion()); }
CPP
"$cxx" -std=c++17 "$prefix/consumer.cpp" -o "$prefix/consumer" "${sdk_flags[@]}" -Wl,-rpath,"$prefix/usr/$libdir"
version=$("$prefix/consumer")
[[ $version == "$(pkg-config --modversion kytsdk)"* ]] ||
    fail "the installed SDK reports version '$version'"
echo "installed into $prefix/usr: first paint seen, SDK $version built against"
