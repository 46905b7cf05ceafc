#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for SECONDS seconds
# (default 20), several at once, starting from its seed corpus in tests/fuzz/corpus/.
# Prints one line per target with its executions and findings; fails when any target finds
# a crash, a leak, a hang or a broken property. FUZZ_JOBS sets how many run at once
# (default: half the cores); FUZZ_BUILD the build folder (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
DURATA=${1:-20}
CORE=$(nproc)
JOBS=${FUZZ_JOBS:-$(( CORE > 1 ? CORE / 2 : 1 ))}
BUILD=${FUZZ_BUILD:-build-fuzz}

LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
mkdir -p "$BUILD"
if ! CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
       -DBRENNOMAR_FUZZ=ON "${LAUNCHER[@]}" >"$BUILD/costruzione.log" 2>&1 ||
   ! cmake --build "$BUILD" --target fuzz -j"$CORE" >>"$BUILD/costruzione.log" 2>&1; then
  tail -n 40 "$BUILD/costruzione.log"
  echo "fuzz: the fuzz targets do not build (see $BUILD/costruzione.log)"
  exit 1
fi

LOG="$BUILD/log"
rm -rf "$LOG" "$BUILD/trovati"
mkdir -p "$LOG" "$BUILD/trovati"
TARGETS=()
for t in "$BUILD"/fuzz/fuzz_*; do TARGETS+=("$(basename "$t")"); done

esegui() {
  local nome=$1 corpus="$BUILD/corpus/$1" rc
  mkdir -p "$corpus"
  # New inputs go to the build's corpus; the committed seeds are only read.
  "$BUILD/fuzz/$nome" -max_total_time="$DURATA" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$BUILD/trovati/$nome-" \
    "$corpus" "tests/fuzz/corpus/$nome" >"$LOG/$nome.log" 2>&1 && rc=0 || rc=$?
  # Written also when the target fails: under set -e a bare failure would end the job here.
  echo "$rc" >"$LOG/$nome.rc"
}

for nome in "${TARGETS[@]}"; do
  while (( $(jobs -rp | wc -l) >= JOBS )); do wait -n || true; done
  esegui "$nome" &
done
wait

esito=0
for nome in "${TARGETS[@]}"; do
  esecuzioni=$(sed -n 's/^stat::number_of_executed_units: *//p' "$LOG/$nome.log" | tail -n 1)
  trovati=$(find "$BUILD/trovati" -name "$nome-*" | wc -l)
  rc=$(cat "$LOG/$nome.rc")
  if (( rc != 0 && trovati == 0 )); then trovati=1; fi
  printf 'fuzz: %-16s %12s executions in %ss (%s/s), %d crashes\n' "$nome" "${esecuzioni:-?}" \
    "$DURATA" "$(( ${esecuzioni:-0} / DURATA ))" "$trovati"
  if (( trovati > 0 )); then
    esito=1
    grep -m 5 -E 'ERROR|violata|runtime error|SUMMARY' "$LOG/$nome.log" | sed 's/^/    /' || true
  fi
done
if (( esito != 0 )); then
  echo "fuzz: findings kept in $BUILD/trovati/, logs in $LOG/"
fi
exit $esito
