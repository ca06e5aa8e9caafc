#!/usr/bin/env bash
# Drives the real program with a real mouse and keyboard. Run it under Xvfb at 1280x720: real_program.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 out err >&2
    exit 1
}

await() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.1
    done
    fail "gave up waiting for: $*"
}

logged() { grep -qxF "$1" out; }

start() {
    : >out
    # A shell runs a job in the background with SIGINT ignored, and so does whatever started this script without a
    # terminal; the program would keep that, as it should, and not end at the signal that is sent to it below.
    env --default-signal=INT "$program" --documents documents "$@" >out 2>err &
    pid=$!
    await logged start
}

ended_cleanly() {
    await logged exit
    wait "$pid" || fail "$1 ended it with status $?"
    ! grep '^pellumire:' err | grep -v 'no sound device' || fail "it complained"
}

refuses() {
    local why=$1
    shift
    ! "$@" >out 2>err || fail "it went on with: $why"
    grep -qF "$why" err || fail "it did not say: $why"
}

"$program" --help | grep -qF -- --documents
refuses "no option --wrong" "$program" --wrong
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$program" --documents documents
mkdir bare && cp "$program" bare/
refuses "data folder is missing" bare/pellumire --documents documents

for signal in INT TERM; do
    start --window 960x640
    kill -s "$signal" "$pid"
    ended_cleanly "SIG$signal"
done
grep -qF '"booksLevel":1' documents/settings.json || fail "the first start saved no record"

# A second copy on the same folder would save over the first one's progress. A copy killed outright leaves nothing
# that keeps the next one out.
start --window 960x640
refuses "in use by another copy" "$program" --documents documents --window 960x640
kill -0 "$pid" || fail "the second copy ended the first"
kill -s KILL "$pid"
{ wait "$pid"; } 2>/dev/null || true
start --window 960x640
kill -s TERM "$pid"
ended_cleanly "SIGTERM after a kill"

# Settings opens the gate once the loading screens are over; the back key closes it, and then ends the app.
opens_gate() {
    xdotool mousemove 640 335 click 1
    logged "Parental gate will show just ran"
}
start
await opens_gate
xdotool key Escape
await logged "overlay name is parentalgate"
xdotool key Escape
await logged "current scene is charmenu"
ended_cleanly "the back key"
echo "The real program starts, answers and ends as it should."
