#!/bin/bash
# Runs a command on a virtual X display of its own. The server picks a free display
# number itself and says which once it accepts connections, so runs that start at the
# same moment never share (or lose) a display, and the command never starts too soon.
# It does not reset when a client leaves, so a test that opens a second window after
# closing its first never finds it gone for a moment.
set -u
number=$(mktemp)
trap 'rm -f "$number"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number" 2>/dev/null &
server=$!
for _ in $(seq 1 300); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
display=$(head -n 1 "$number")
if [ -z "$display" ]; then
  echo "the virtual display did not start" >&2
  kill "$server" 2>/dev/null
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
