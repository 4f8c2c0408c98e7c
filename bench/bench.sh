#!/usr/bin/env bash
# Times every built engine program answering the positions of
# bench/positions.txt as a GUI sends them (a fresh process per position:
# uci, isready, ucinewgame, isready, position startpos moves ..., go).
# Prints one line per program: the median over the runs of the total answer
# time, its minimum and maximum, and the median answer time per position.
# Then ostrel16 and ostrel11, when timed, search the same positions with
# "fixed deep" (ostrel16 at depths 3, 5 and 7, ostrel11 at depths 1, 2 and 3):
# one line per depth with the total nodes, the time and the nodes per second.
# ostrel16 then searches the endgames of bench/endgames.txt at depth 9
# ("fixed deep") and at depth 11, which "Deep" cannot give: the go line
# "go wtime 1000000 btime 1000000" gives it at the default level for 6 to 17
# pieces besides the kings (the final info line counts one more: "depth 12").
#
# With --signature only the search signatures of ostrel16 and ostrel11 are
# printed: total nodes at "fixed deep" depths (1, 3 and 5; 1 and 3) and a hash
# of every move chosen. A change not meant to alter a search keeps its line.
#
# Usage: bench/bench.sh [--runs N] [--go "go wtime X btime Y"] [--bin DIR] [--positions FILE] [--endgames FILE] [--signature] [PROGRAM...]
#   --runs N        timed runs over the whole set (default 5)
#   --go LINE       the go line (default "go wtime 60000 btime 60000")
#   --bin DIR       where the programs and bench_uci are (default build/release/bin)
#   --positions F   the positions file (default bench/positions.txt)
#   --endgames F    the endgames of the deep ostrel16 lines (default bench/endgames.txt)
#   --signature     print the search signatures of ostrel16 and ostrel11 and nothing else
#   PROGRAM...      names in DIR or paths of programs to time
#                   (default: those of ostrel16 ostrel11 ostrel117 ostrel10a ostrel10b ostrel10c that exist)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/release/bin"
positions="$root/bench/positions.txt"
endgames="$root/bench/endgames.txt"
runs=5
go="go wtime 60000 btime 60000"
programs=()
signature=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --go) go="$2"; shift 2 ;;
    --bin) bin="$2"; shift 2 ;;
    --positions) positions="$2"; shift 2 ;;
    --endgames) endgames="$2"; shift 2 ;;
    --signature) signature=1; shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    --*) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
if [ "$signature" = 1 ]; then
  [ -x "$bin/bench_uci" ] && [ -x "$bin/ostrel16" ] && [ -x "$bin/ostrel11" ] ||
    { echo "bench.sh: build bench_uci, ostrel16 and ostrel11 in $bin first" >&2; exit 2; }
  "$bin/bench_uci" --program "$bin/ostrel16" --positions "$positions" --depth 1 --depth 3 --depth 5 --signature
  exec "$bin/bench_uci" --program "$bin/ostrel11" --positions "$positions" --depth 1 --depth 3 --signature
fi
if [ ${#programs[@]} -eq 0 ]; then
  programs=(ostrel16 ostrel11 ostrel117 ostrel10a ostrel10b ostrel10c)
  only_existing=1
else
  only_existing=0
fi
if [ ! -x "$bin/bench_uci" ]; then
  echo "bench.sh: $bin/bench_uci is missing; build first: cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release && cmake --build build/release -j "$(nproc)"" >&2
  exit 2
fi
timed=0
status=0
for p in "${programs[@]}"; do
  case "$p" in */*) path="$p" ;; *) path="$bin/$p" ;; esac
  if [ ! -x "$path" ]; then
    [ "$only_existing" = 1 ] && continue
    echo "bench.sh: $path does not exist" >&2
    status=1
    continue
  fi
  "$bin/bench_uci" --program "$path" --positions "$positions" --runs "$runs" --go "$go" || status=1
  case "$(basename "$path")" in
    ostrel16)
      "$bin/bench_uci" --program "$path" --positions "$positions" --depth 3 --depth 5 --depth 7 || status=1
      "$bin/bench_uci" --program "$path" --positions "$endgames" --depth 9 || status=1
      "$bin/bench_uci" --program "$path" --positions "$endgames" --go-depth --go "go wtime 1000000 btime 1000000" || status=1
      ;;
    ostrel11) "$bin/bench_uci" --program "$path" --positions "$positions" --depth 1 --depth 2 --depth 3 || status=1 ;;
  esac
  timed=$((timed + 1))
done
if [ "$timed" -eq 0 ]; then
  echo "bench.sh: no engine program to time in $bin" >&2
  exit 1
fi
exit $status
