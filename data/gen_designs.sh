#!/bin/bash
# Regenerates data/designs.txt, the shipped covering designs, with our own generator
# (gen_designs.cpp: greedy construction, then local search for a fixed time per design).
# Keys: 选择 7..33, 选中 4..6, 保中 4..min(选中, 5). Usage: data/gen_designs.sh [seconds-per-key] [jobs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
secs=${1:-20}
jobs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -o "$work/gen" "$here/gen_designs.cpp"
for r in $(seq 7 33); do
  for mt in "4 4" "5 4" "5 5" "6 4" "6 5"; do echo "$r $mt"; done
done | xargs -P "$jobs" -L 1 sh -c '"$0/gen" $1 $2 $3 '"$secs"' "$0/$1_$2_$3.txt"' "$work"
for f in $(cd "$work" && ls *_*_*.txt | sort -t_ -k1,1n -k2,2n -k3,3n); do
  k=${f%.txt}
  echo "[${k//_/ }]"
  cat "$work/$f"
done > "$here/designs.txt"
