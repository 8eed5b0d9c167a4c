# shellcheck shell=bash
# Sourced by the scripts, which then run from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages play|all: installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This isn't Debian: make sure that the likes of packages.txt are installed." >&2
        return
    fi
    local last='$' missing=() package as_root=()
    [[ $1 == play ]] && last='/^# ----/'
    for package in $(sed -n "1,${last}p" packages.txt | grep -v '^#'); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" "$@" >&2
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
