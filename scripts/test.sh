#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks too) with AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzes every parser of the core briefly, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENNOMAR_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
# Before ctest, so that ctest's summary stays the last line. Only where clang can link a
# fuzzer (scripts/deps.sh installs it).
if command -v clang++ >/dev/null &&
   echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  # All targets at once, so the step takes about 20 seconds on any number of cores.
  FUZZ_JOBS=8 bash scripts/fuzz.sh 20
else
  echo "fuzz: clang with libFuzzer not found, fuzz targets skipped"
fi
cd build-test
ctest --output-on-failure -j"$(nproc)"
