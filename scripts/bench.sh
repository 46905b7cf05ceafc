#!/usr/bin/env bash
# Release build of the benchmarks, then runs each of them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENNOMAR_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
for b in build-release/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
