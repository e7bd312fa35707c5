# Shared by scripts/test and scripts/run: install what the build needs, then build once.
set -euo pipefail

ORDWELL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ORDWELL_BUILD=${ORDWELL_BUILD:-$ORDWELL_ROOT/build}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    local package
    while read -r package; do
        [ -n "$package" ] || continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done < "$ORDWELL_ROOT/scripts/packages.txt"
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build_project() {
    cmake -S "$ORDWELL_ROOT" -B "$ORDWELL_BUILD" -G Ninja "$@"
    cmake --build "$ORDWELL_BUILD" --parallel "$(nproc)"
}
