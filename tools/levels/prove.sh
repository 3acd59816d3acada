#!/usr/bin/env bash
# Builds level rooms from their layouts, checks them and searches a replay for every
# star the level needs (all three gems; the jumps or time budget; no gem on the levels
# that have that star), in parallel. Logs go to /tmp/prove-ROOM-GOAL.log.
#   tools/levels/prove.sh M1L5 [M1L6 ...]       (BEAM=60 JUMPS=80 to search wider)
set -u
cd "$(dirname "$0")/../.."
# The levels whose first star is the no-gem mission (comb 1 and 3).
NOGEM=" M1L1 M1L7 M1L10 M1L13 M1L14 M1L20 M1L29 "
for room in "$@"; do
  python3 tools/levels/build_rooms.py "$room" || exit 1
  build/tools/tarnel-validate "$room" || exit 1
done
for room in "$@"; do
  goals="gems budget"
  [[ "$NOGEM" == *" $room "* ]] && goals="$goals nogems"
  for goal in $goals; do
    ( build/tools/tarnel-solve "$room" --goal "$goal" --beam "${BEAM:-40}" --jumps "${JUMPS:-60}" \
        >"/tmp/prove-$room-$goal.log" 2>&1
      echo "$room $goal: $(tail -1 /tmp/prove-$room-$goal.log)" ) &
  done
done
wait
for room in "$@"; do
  for f in assets/replays/"$room"-*.replay; do
    [ -f "$f" ] && echo "$f: $(grep '^expect' "$f" | tr '\n' ' ')"
  done
done
