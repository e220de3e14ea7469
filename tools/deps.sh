#!/bin/sh
# Installs the Debian packages that building and testing need, only those
# that are missing. Runs as root (or through sudo when it is there).
set -eu

pakete="build-essential cmake pkg-config zlib1g-dev qt6-base-dev libgl-dev \
libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev \
clang libclang-rt-14-dev xvfb xauth xdotool qt6-translations-l10n libxcb-damage0-dev"
if [ "${1:-}" = "--run" ]; then
    pakete="build-essential cmake zlib1g-dev qt6-base-dev libgl-dev qt6-translations-l10n"
fi

fehlend=""
for p in $pakete; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend="$fehlend $p"
    fi
done
[ -z "$fehlend" ] && exit 0

als_root=""
if [ "$(id -u)" -ne 0 ]; then
    als_root="sudo"
fi
echo "Installing:$fehlend"
$als_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $fehlend
