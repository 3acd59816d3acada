#!/usr/bin/env bash
# Builds level rooms from their layouts, checks them and searches a replay for every
# star the level needs (all three gems; the jumps or time budget; no gem on the levels
# that have that star), in parallel. Logs go to /tmp/prove-ROOM-GOAL.log.
#   tools/levels/prove.sh M1L5 [M1L6 ...]       (SIMS=2000000 to search longer; THREADS=4 a search)
set -u
cd "$(dirname "$0")/../.."
# The levels whose first star is the no-gem mission (comb 1 and 3).
NOGEM=" M1L1 M1L7 M1L10 M1L13 M1L14 M1L20 M1L29 M2L15 M2L21 M2L22 M2L23 M2L26 M3L15 M3L21 M4L1 M4L2 M4L4 M4L5 M4L10 M4L11 M4L14 M4L16 M4L18 M4L22 M4L24 M4L26 "
for room in "$@"; do
  python3 tools/levels/build_rooms.py "$room" || exit 1
  build/tools/tarnel-validate "$room" || exit 1
done
for room in "$@"; do
  goals="gems budget"
  [[ "$NOGEM" == *" $room "* ]] && goals="$goals nogems"
  for goal in $goals; do
    # A replay that still plays as recorded is kept (FORCE=1 searches again).
    if [ -z "${FORCE:-}" ] && [ -f "assets/replays/$room-$goal.replay" ] &&
       build/tools/tarnel-check "assets/replays/$room-$goal.replay" >/dev/null 2>&1; then
      continue
    fi
    # Waypoints from the layout's settings (`via` for the budget and no-gem runs,
    # `via_gems` for the gem run): cells as col,row, passed in order. The solver seldom
    # needs them; they are a hint where it does.
    key=via; [ "$goal" = gems ] && key=via_gems
    via=$(sed -n "s/^$key *= *//p" "assets/rooms/src/$room.txt" | head -1 | tr ' ' '\n' |
          awk -F, 'NF==2 {printf " --via %d,%d", $1*32+16, $2*32+16}')
    ( build/tools/tarnel-solve "$room" --goal "$goal" $via --threads "${THREADS:-4}" --jumps "${JUMPS:-250}" --sims "${SIMS:-400000}" --frames "${FRAMES:-3000}" \
        >"/tmp/prove-$room-$goal.log" 2>&1
      echo "$room $goal: $(tail -1 /tmp/prove-$room-$goal.log)" ) &
  done
done
wait
for room in "$@"; do
  # One replay is enough where it earns several stars: the gem run within the budget
  # makes the budget run redundant.
  if grep -q '^expect star2 1' "assets/replays/$room-gems.replay" 2>/dev/null; then
    rm -f "assets/replays/$room-budget.replay"
  fi
  for f in assets/replays/"$room"-*.replay; do
    [ -f "$f" ] && echo "$f: $(grep '^expect' "$f" | tr '\n' ' ')"
  done
done
