#!/usr/bin/env bash
# Installs the Debian 12 packages that the build and the tests need, when any is missing.
# As root it runs apt-get; otherwise it prints the apt-get line and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libxcb1-dev fonts-arphic-uming fonts-arphic-ukai fonts-dejavu-core
  xvfb openbox xdotool x11-apps netpbm
  libsqlcipher-dev libtomlplusplus-dev nlohmann-json3-dev zlib1g-dev libexpected-dev clang-format
  libtiff-dev liblnk-utils sqlcipher strace
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
