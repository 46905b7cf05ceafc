#!/usr/bin/env bash
# Installs what is missing, builds the program into build/bin (the program folder) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENNOMAR_TESTS=OFF -DBRENNOMAR_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Brennomar needs a graphical desktop; to run it anyway on a virtual screen: xvfb-run -a -s '-screen 0 1600x1000x24' bash scripts/run.sh" >&2
  exit 1
fi
exec build/bin/Brennomar "$@"
