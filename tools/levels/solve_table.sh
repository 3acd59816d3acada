#!/usr/bin/env bash
# Measures the solver against the shipped replays: for every (level, goal) that a replay
# in assets/replays proves, searches a route with no hint and says whether it found one,
# how long it took, and whether the route earns what the goal asks. One row a pair, as a
# Markdown table; the routes go to /tmp/solve-table/, never over the shipped ones.
#   tools/levels/solve_table.sh [PATTERN]     (default M1L* M2L1..M2L14; THREADS=4 LIMIT=120,
#                                              SOLVER=a copy of tarnel-solve to keep building meanwhile)
set -u
cd "$(dirname "$0")/../.."
solver=${SOLVER:-build/tools/tarnel-solve}
threads=${THREADS:-4}
limit=${LIMIT:-120}
out=/tmp/solve-table
mkdir -p "$out"
if [ $# -gt 0 ]; then
  files=$(ls assets/replays/ | grep -E "^($1)-(gems|budget|nogems)\.replay$")
else
  files=$(ls assets/replays/ | grep -E '^(M1L[0-9]+|M2L([1-9]|1[0-4]))-(gems|budget|nogems)\.replay$')
fi
files=$(echo "$files" | sort -V)
echo "| level | goal | found | seconds | jumps | frames |"
echo "|---|---|---|---|---|---|"
found=0 total=0
for f in $files; do
  name=${f%.replay}
  room=${name%-*}
  goal=${name##*-}
  start=$(date +%s.%N)
  line=$("$solver" "$room" --goal "$goal" --threads "$threads" --seconds "$limit" --sims 1000000000 \
           --quiet --out "$out/$name.replay" 2>"$out/$name.log" | tail -1)
  took=$(echo "$(date +%s.%N) - $start" | bc)
  total=$((total + 1))
  # The route must earn what the goal asks, as the game records it.
  star=""
  case $goal in
    gems) star="expect items 3" ;;
    budget) star="expect star2 1" ;;
    nogems) star="expect star1 1" ;;
  esac
  if [ -n "$line" ] && grep -q "^$star\$" "$out/$name.replay" 2>/dev/null; then
    found=$((found + 1))
    jumps=$(echo "$line" | sed -n 's/.* \([0-9]*\) jumps.*/\1/p')
    frames=$(echo "$line" | sed -n 's/.*finishing in frame \([0-9]*\).*/\1/p')
    printf "| %s | %s | yes | %.1f | %s | %s |\n" "$room" "$goal" "$took" "$jumps" "$frames"
  else
    printf "| %s | %s | **no** | %.1f | | |\n" "$room" "$goal" "$took"
  fi
done
echo
echo "found $found of $total within $limit s each on $threads threads"
