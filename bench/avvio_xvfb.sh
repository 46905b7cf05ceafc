#!/usr/bin/env bash
# Start-up on a virtual screen, as a workshop sees it: the program and a bare Qt window
# (finestra_nuda) started in turn on Xvfb (1600x1000), each polled every 10 ms until its
# window is on screen; the median of six alternating runs of each. Then bench_avvio on the
# same screen (xcb) for the resident memory and the exit.
# Usage: bench/avvio_xvfb.sh [release build folder, default build-release]
set -euo pipefail
if [[ "${1:-}" != --interno ]]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --interno "${1:-build-release}"
fi
build=$2
programma=$build/bin/Brennomar
nuda=$build/bench/finestra_nuda
export QT_QPA_PLATFORM=xcb

# Milliseconds from the start of the command to its window titled $1 being viewable.
misura() {
    local titolo=$1
    shift
    local inizio fine pid
    inizio=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name "$titolo" 2>/dev/null | grep -q IsViewable; do
        sleep 0.01
    done
    fine=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((fine - inizio) / 1000000))
}

mediana() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

misura " Finestra nuda" "$nuda" >/dev/null
misura " Brennomar - Accesso" "$programma" >/dev/null
n=() p=()
for _ in 1 2 3 4 5 6; do
    n+=("$(misura " Finestra nuda" "$nuda")")
    p+=("$(misura " Brennomar - Accesso" "$programma")")
done
mn=$(printf '%s\n' "${n[@]}" | mediana)
mp=$(printf '%s\n' "${p[@]}" | mediana)
echo "finestra nuda: ${n[*]} ms, mediana $mn ms"
echo "accesso:       ${p[*]} ms, mediana $mp ms"
awk -v p="$mp" -v n="$mn" 'BEGIN { printf "rapporto:      %.2f\n", p / n }'
"$build/bench/bench_avvio" --benchmark_counters_tabular=true
