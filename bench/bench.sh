#!/usr/bin/env bash
# Benchmarks every built engine program on the positions of
# bench/positions.txt, each answer from a fresh process as a GUI drives it
# (uci, isready, ucinewgame, isready, position ..., go). CPU times are the
# engine process's own, over the answer alone (bench_uci reads them from
# /proc); nodes per second are per CPU second. Three sections, in this order:
#
# depth   Per program and fixed depth: total nodes, CPU and wall time, nodes
#         per second. ostrel16 at "fixed deep" 3 and 5, ostrel11 at 1, 2 and 3,
#         ostrel117 at "Deep" 1, 3 and 5 (it has no other level); ostrel10a/b/c
#         report no nodes and no depth: their CPU time per answer.
#         With --long also ostrel16 at depth 7, and on the endgames of
#         bench/endgames.txt at depth 9 ("fixed deep") and at depth 11, which
#         "Deep" cannot give: the go line "go wtime 1000000 btime 1000000" gives
#         it at the default level (the final info line counts one more ply).
# clock   Per program and clock: the answer times under the go lines of a 10 s
#         clock ("go wtime 10000 btime 10000") and a 60 s clock ("go wtime 60000
#         btime 60000 winc 600 binc 600"), with --long also a 5 min clock ("go
#         wtime 300000 btime 300000"): the median per position, the median and
#         slowest answer (wall and CPU), the slowest as a percentage of the side
#         to move's time. ostrel16 and ostrel11 choose their depth by the side
#         to move's time value; ostrel117 and ostrel10a/b/c answer alike on every clock.
#         For ostrel16 also its own time budget for the go line and every
#         answer that runs past it by more than 10%.
# memory  Per program: the peak resident set after the answers to the 60 s
#         clock at the default options (taken from the clock section when that
#         runs), what is resident then, and the static tables (data and bss of
#         the program file) beside the writable memory, so that anything else
#         adding to the tables shows.
#
# The default run took 45 s and the --long run about 3 minutes on one core of
# an 8-core machine busy with other runs (most of --long is ostrel16 at depths
# 7 and 11 and on the 5 min clock).
#
# With --signature only the search signatures of ostrel16 and ostrel11 are
# printed: total nodes at "fixed deep" depths (1, 3 and 5; 1 and 3) and a hash
# of every move chosen. A change not meant to alter a search keeps its line.
#
# Usage: bench/bench.sh [--section depth|clock|memory]... [--long] [--runs N] [--go LINE] [--bin DIR]
#                       [--positions FILE] [--endgames FILE] [--signature] [PROGRAM...]
#   --section S     run only this section (repeatable; default: all three)
#   --long          add the long lines: ostrel16 at depths 7, 9 and 11, and the 5 min clock
#   --runs N        timed runs over the whole set in the clock section (default 1)
#   --go LINE       the clock section times this go line instead of the clocks above
#   --bin DIR       where the programs and bench_uci are (default build/release/bin)
#   --positions F   the positions file (default bench/positions.txt)
#   --endgames F    the endgames of the long ostrel16 lines (default bench/endgames.txt)
#   --signature     print the search signatures of ostrel16 and ostrel11 and nothing else
#   PROGRAM...      names in DIR or paths of programs
#                   (default: those of ostrel16 ostrel11 ostrel117 ostrel10a ostrel10b ostrel10c that exist)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/release/bin"
positions="$root/bench/positions.txt"
endgames="$root/bench/endgames.txt"
runs=1
go=""
programs=()
sections=()
signature=0
long=0
while [ $# -gt 0 ]; do
  case "$1" in
    --section)
      case "${2:-}" in depth|clock|memory) sections+=("$2") ;; *) echo "bench.sh: --section takes depth, clock or memory" >&2; exit 2 ;; esac
      shift 2 ;;
    --long) long=1; shift ;;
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
[ ${#sections[@]} -eq 0 ] && sections=(depth clock memory)
wants() { local s; for s in "${sections[@]}"; do [ "$s" = "$1" ] && return 0; done; return 1; }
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
paths=()
status=0
for p in "${programs[@]}"; do
  case "$p" in */*) path="$p" ;; *) path="$bin/$p" ;; esac
  if [ -x "$path" ]; then
    paths+=("$path")
  elif [ "$only_existing" = 0 ]; then
    echo "bench.sh: $path does not exist" >&2
    status=1
  fi
done
if [ ${#paths[@]} -eq 0 ]; then
  echo "bench.sh: no engine program to time in $bin" >&2
  exit 1
fi
bench() { "$bin/bench_uci" --positions "$positions" "$@" || status=1; }

# ostrel16's time budget ("tempo", ms) for a go line: only the side to move's
# time value is read (the bench's go lines give both sides the same time, so
# the first value here), and only its length and first digit count. Eight or more
# digits give 10000000; seven, six or five digits give the first digit times
# 1000000, 100000 or 10000; a five-digit value starting with 1, a first digit
# 0, fewer digits, or a go line without a time first keep the preset 300000.
ostrel16_budget() {
  local line="$1" value first
  case "$line" in "go wtime "*|"go btime "*) ;; *) echo 300000; return ;; esac
  value=${line:9}
  value=${value%% *}
  first=${value:0:1}
  case "$first" in [1-9]) ;; *) echo 300000; return ;; esac
  case ${#value} in
    0|1|2|3|4) echo 300000 ;;
    5) if [ "$first" = 1 ]; then echo 300000; else echo $((first * 10000)); fi ;;
    6) echo $((first * 100000)) ;;
    7) echo $((first * 1000000)) ;;
    *) echo 10000000 ;;
  esac
}

# When ostrel16's time checks cut a search of depth 9 or more: at the first
# checked ply (two plies above the leaves) by two plies, after a thirtieth of
# a budget over 600000 ms, else after 15000 ms or a fifth of the budget; at
# the checked plies above it by up to four, after a third of the budget.
ostrel16_checks() {
  local budget=$1 first
  if [ "$budget" -gt 600000 ]; then first=$((budget / 30)); else first=$((budget / 5)); [ "$first" -gt 15000 ] && first=15000; fi
  echo "depths 9 and more are cut by 2 plies after $first ms, by up to 4 after $((budget / 3)) ms"
}

if wants depth; then
  echo "# depth: total nodes, CPU and wall time, nodes per CPU second"
  for path in "${paths[@]}"; do
    case "$(basename "$path")" in
      ostrel16)
        if [ "$long" = 1 ]; then depths=(--depth 3 --depth 5 --depth 7); else depths=(--depth 3 --depth 5); fi
        bench --program "$path" "${depths[@]}"
        if [ "$long" = 1 ]; then
          bench --program "$path" --positions "$endgames" --depth 9
          bench --program "$path" --positions "$endgames" --go-depth --go "go wtime 1000000 btime 1000000"
        fi
        ;;
      ostrel11) bench --program "$path" --depth 1 --depth 2 --depth 3 ;;
      ostrel117) bench --program "$path" --deep-option-only --depth 1 --depth 3 --depth 5 ;;
      *) bench --program "$path" ;;
    esac
  done
fi

# The go lines of the clock section; the memory figures come from the answers
# to the first marked "usual".
if [ -n "$go" ]; then
  clocks=("$go")
  usual="$go"
else
  clocks=("go wtime 10000 btime 10000" "go wtime 60000 btime 60000 winc 600 binc 600")
  [ "$long" = 1 ] && clocks+=("go wtime 300000 btime 300000")
  usual="go wtime 60000 btime 60000 winc 600 binc 600"
fi
memory_lines=""
if wants clock; then
  echo "# clock: answer times at the default options; the slowest as a percentage of the time on the clock"
  for line in "${clocks[@]}"; do
    for path in "${paths[@]}"; do
      extra=(--runs "$runs")
      if [ "$(basename "$path")" = ostrel16 ]; then
        budget=$(ostrel16_budget "$line")
        echo "ostrel16 \"$line\": own time budget $budget ms; $(ostrel16_checks "$budget")"
        extra+=(--budget "$budget")
      fi
      if [ "$line" = "$usual" ] && wants memory; then
        out=$("$bin/bench_uci" --positions "$positions" --program "$path" --go "$line" "${extra[@]}" --memory) || status=1
        printf '%s\n' "$out" | grep -v '^[^ ]* memory: ' || true
        memory_lines+=$(printf '%s\n' "$out" | grep '^[^ ]* memory: ' || true)$'\n'
      else
        bench --program "$path" --go "$line" "${extra[@]}"
      fi
    done
  done
fi
if wants memory; then
  echo "# memory: peak resident set after answering \"$usual\", static tables and writable memory (KiB)"
  if wants clock; then
    printf '%s' "$memory_lines" | grep . || true
  else
    for path in "${paths[@]}"; do
      out=$("$bin/bench_uci" --positions "$positions" --program "$path" --go "$usual" --memory) || status=1
      printf '%s\n' "$out" | grep '^[^ ]* memory: ' || true
    done
  fi
fi
exit $status
