#!/usr/bin/env bash
# Installs what is missing, builds, then runs Corvane or every test.
#   bash scripts/setup.sh run    build and start Corvane from the program folder
#   bash scripts/setup.sh test   build and run every test through ctest
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6network6 libgl-dev libxcb1-dev
          qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-wqy-microhei xvfb xauth)
# The test run also checks that this list brings in everything the build reads (needs strace).
[ "$mode" = test ] && packages+=(strace)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The test build treats every compiler warning as an error.
werror=OFF
[ "$mode" = test ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_WERROR=$werror >/dev/null
cmake --build build -j"$(nproc)"

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display is available. Start Corvane under a virtual display with:"
      echo "  xvfb-run -a build/Corvane/Corvane"
      exit 1
    fi
    exec build/Corvane/Corvane
    ;;
  test)
    cd build
    ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: bash scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac
