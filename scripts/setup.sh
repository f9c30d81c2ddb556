#!/usr/bin/env bash
# Installs what the build, the tests and the asset generator need, from Debian's packages.
# Idempotent: packages already present are skipped. Runs as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libprotobuf-dev protobuf-compiler
  libtinyxml2-dev libcurl4-openssl-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfreetype-dev libharfbuzz-dev libpng-dev libjpeg-dev
  fonts-dejavu-core fonts-dejavu-extra
  libcpp-httplib-dev libssl-dev libsqlite3-dev
  libcrypto++-dev libbotan-2-dev
  python3 python3-pil sox libsox-fmt-mp3 xvfb
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
