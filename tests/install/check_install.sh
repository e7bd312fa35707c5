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

# Settings and runtime folders of its own: no user's settings, no running Ordwell's lock.
mkdir -m 700 "$prefix/config" "$prefix/runtime"
output=$(XDG_CONFIG_HOME="$prefix/config" XDG_RUNTIME_DIR="$prefix/runtime" QT_QPA_PLATFORM=offscreen \
    KYTSDK_SIM_BENCH="$demo_bench" timeout 60 env LD_PRELOAD="$first_paint" "$prefix/usr/bin/ordwell") ||
    fail "the installed program ended with status $? before its first paint"
# The SDK's log shares standard output with the report.
grep -qx painted <<<"$output" || fail "the installed program did not paint its window: $output"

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
