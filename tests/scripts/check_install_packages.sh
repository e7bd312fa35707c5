#!/usr/bin/env bash
# check_install_packages.sh LIB: what scripts/lib.sh's install_packages does with missing packages
# as root, as a plain user with sudo, with a sudo that refuses and without sudo, against stand-ins
# for dpkg-query, id, sudo and apt-get. A plain user without sudo got "sudo: command not found".
set -euo pipefail

lib=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work/checkout/scripts" "$work/bin"
cp "$lib" "$work/checkout/scripts/lib.sh"
printf 'present-package\nmissing-one\n\nmissing-two\n' >"$work/checkout/scripts/packages.txt"
for tool in dirname grep env cat; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
[ "${!#}" = present-package ] && printf 'install ok installed'
exit 0
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$APT_LOG"
STUB
chmod +x "$work/bin/dpkg-query" "$work/bin/id" "$work/bin/apt-get"

# run UID SUDO: install_packages as UID with SUDO (none, runs, refuses); its output in
# $work/out, its error output in $work/err, the apt-get calls in $work/apt.log; returns its status.
run() {
    local uid=$1 sudo=$2
    rm -f "$work/bin/sudo" "$work/apt.log"
    touch "$work/apt.log"
    case $sudo in
        runs) printf '#!/bin/bash\n"$@"\n' >"$work/bin/sudo" ;;
        refuses) printf '#!/bin/bash\necho "sudo: not allowed" >&2\nexit 1\n' >"$work/bin/sudo" ;;
    esac
    [ ! -e "$work/bin/sudo" ] || chmod +x "$work/bin/sudo"
    local status=0
    env -i PATH="$work/bin" FAKE_UID="$uid" APT_LOG="$work/apt.log" "$BASH" -c \
        'source "$0"; install_packages' "$work/checkout/scripts/lib.sh" >"$work/out" 2>"$work/err" || status=$?
    return "$status"
}

installed="apt-get update -qq
apt-get install -y -qq --no-install-recommends missing-one missing-two"
for case in "0 none" "1000 runs"; do
    # shellcheck disable=SC2086
    run $case || fail "$case: install_packages failed: $(cat "$work/err")"
    [ "$(cat "$work/apt.log")" = "$installed" ] || fail "$case: apt-get ran as: $(cat "$work/apt.log")"
done

told="Missing packages: missing-one missing-two
As root, install them with: apt-get update && apt-get install -y --no-install-recommends missing-one missing-two"
for case in "1000 none" "1000 refuses"; do
    status=0
    # shellcheck disable=SC2086
    run $case || status=$?
    [ "$status" -eq 1 ] || fail "$case: install_packages ended with $status: $(cat "$work/err")"
    [ "$(grep -v '^sudo: ' "$work/err")" = "$told" ] || fail "$case: said: $(cat "$work/err")"
done
[ ! -s "$work/apt.log" ] || fail "1000 none: apt-get ran: $(cat "$work/apt.log")"
# Without root or sudo nothing is installed, so nothing says it is.
run 1000 none || true
[ ! -s "$work/out" ] || fail "1000 none: said: $(cat "$work/out")"
for case in "0 none" "1000 runs"; do
    # shellcheck disable=SC2086
    run $case
    [ "$(cat "$work/out")" = "Installing: missing-one missing-two" ] || fail "$case: said: $(cat "$work/out")"
done

printf 'present-package\n' >"$work/checkout/scripts/packages.txt"
run 1000 none || fail "nothing missing: install_packages failed: $(cat "$work/err")"
[ ! -s "$work/apt.log" ] && [ ! -s "$work/out" ] || fail "nothing missing: apt-get ran or it said: $(cat "$work/out")"
