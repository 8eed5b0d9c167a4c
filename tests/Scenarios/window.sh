#!/usr/bin/env bash
# window.sh GAME: the real program in a real window. A mouse drag pans the map, SIGTERM saves, and without a display
# or a graphics driver it says so.
game=$(realpath "$1")
source "$(dirname "$0")/../../tools/common.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
save="$work/data/GameState..json"

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data" 2>"$work/message"; then
    fail "the game ran without a display"
fi
grep -qi display "$work/message" || fail "no clear message without a display: $(cat "$work/message")"

# A player past the tutorial, which would hold the camera.
"$(dirname "$game")/playtest" --data-dir "$work/data" --location 0 --until boot >/dev/null

Xvfb -displayfd 3 -screen 0 360x640x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
await() {
    for _ in $(seq 600); do
        if "$@"; then return; fi
        sleep 0.1
    done
    fail "gave up waiting for: $*"
}
await test -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The desktop's message library never frees what it allocates while looking for a bus.
echo leak:libdbus >"$work/known-leaks"
export LSAN_OPTIONS=suppressions=$work/known-leaks
# A display that can't draw, as where the graphics drivers are missing.
if LIBGL_DRIVERS_PATH=$work "$game" --data-dir "$work/data" 2>"$work/message"; then
    fail "the game ran without a graphics driver"
fi
grep -q "OpenGL ES" "$work/message" || fail "no clear message without a graphics driver: $(cat "$work/message")"

"$game" --data-dir "$work/data" --size 360x640 &
player=$!

# Autosaves come once a second of game time, so they tell the time however slow the machine is.
saved_since() { [[ $(stat -c %y "$save" 2>/dev/null) != "$1" ]]; }
await_saves() { for _ in $(seq "$1"); do await saved_since "$(stat -c %y "$save" 2>/dev/null)"; done; }
photograph() { cp "$work/Xvfb_screen0" "$work/$1"; }
difference() { cmp -l "$work/$1" "$work/$2" | wc -l || true; }

await_saves 5
photograph before
await_saves 1
photograph still
xdotool mousemove 150 170 sleep 0.3 mousedown 1 sleep 0.3 mousemove 150 240 sleep 0.3 mousemove 150 330 sleep 0.3 mouseup 1
await_saves 1
photograph after
idle=$(difference before still)
dragged=$(difference still after)
((dragged > 3 * idle + 20000)) || fail "the drag changed $dragged bytes of the screen, and waiting $idle"

kill -STOP $player
last=$(stat -c %y "$save")
kill -TERM $player
kill -CONT $player
wait $player || fail "the game didn't quit cleanly"
saved_since "$last" || fail "quitting didn't save"
