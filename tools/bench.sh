#!/usr/bin/env bash
# bench.sh [PART...]: measures the release build and prints each figure beside its target. Use a quiet machine.
# The parts are campaign, horde, drawing, memory and window. A missed target is marked, and fails nothing.
source "$(dirname "$0")/common.sh"

build release --quiet fenceline playtest
playtest=build/release/playtest
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# No graphics card, even if there is one, and a sound device that is mixed for but never heard.
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null

# row NAME FIGURE TARGET UNIT
row() {
    awk -v name="$1" -v figure="$2" -v target="$3" -v unit="$4" 'BEGIN {
        printf "%-56s %8.3g %-2s   at most %4s %-2s   %s\n", name, figure, unit, target, unit,
            figure <= target ? "ok" : "MISSED" }'
}

# Answers playtest's reports. A run that fails would measure nothing.
play() { "$playtest" "$@" || fail "playtest $*"; }

bench_campaign() {
    local report
    report=$(play --player sensible --until wins:5 --give-up 20000)
    row "Whole campaign, no drawing: mean frame" "$(jq .frameMs.mean <<<"$report")" 0.15 ms
    row "Whole campaign, no drawing: 99th percentile" "$(jq .frameMs.p99 <<<"$report")" 1 ms
    row "Whole campaign, no drawing: peak memory" "$(jq .peakRssMb <<<"$report")" 60 MB
}

bench_horde() {
    horde() { play --location 4 --horde "$1" --until seconds:120 | jq .frameMs.mean; }
    local few many
    few=$(horde 200)
    many=$(horde 1000)
    row "200 zombies, no drawing: mean frame" "$few" 1.7 ms
    row "1000 zombies ($many ms) against 200" "$(jq -n "$many / $few")" 6.5 x
}

bench_drawing() {
    local report
    report=$(play --location 4 --player sensible --until result --render)
    row "Location 4 drawn at 540x960 with no GPU: mean frame" "$(jq .frameMs.mean <<<"$report")" 12 ms
    row "Location 4 drawn at 540x960 with no GPU: 99th percentile" "$(jq .frameMs.p99 <<<"$report")" 16.7 ms
    report=$(printf 'location %s\n' 1 2 3 4 | play --location 0 --render --script -)
    row "Slowest location to load, drawn, without its waits" "$(jq '.loadMs / 1000' <<<"$report")" 0.2 s
}

bench_memory() {
    local reports
    reports=$(for _ in 1 2 3 4; do
        printf 'location %s\nwait 60\n' 1 2 3 4 0
        echo state
    done | play --location 0 --player sensible --script -)
    row "Growth of peak memory from 5 location switches to 20" \
        "$(jq -s '(.[3].peakRssMb / .[0].peakRssMb - 1) * 100' <<<"$reports")" 10 %
}

# Per cent of a core that a process uses over ten seconds.
cpu_share() {
    ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
    local before
    sleep 1
    before=$(ticks "$1")
    sleep 10
    jq -n "($(ticks "$1") - $before) / $(getconf CLK_TCK) * 10"
}

bench_window() {
    play --data-dir "$work/data" --location 4 --player sensible --until seconds:120 >/dev/null
    mkfifo "$work/display" "$work/log"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$work/display" 2>/dev/null &
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY

    local start=$EPOCHREALTIME line game window
    build/release/fenceline --data-dir "$work/data" --timings 2>"$work/log" &
    game=$!
    exec 4<"$work/log"
    until [[ ${line:-} == "frame 1 "* ]]; do read -r -u 4 line || fail "the game drew no frame: $line"; done
    row "Start to first frame" "$(jq -n "${EPOCHREALTIME/,/.} - ${start/,/.}")" 0.5 s
    cat <&4 >/dev/null &

    window=$(xdotool search --sync --pid $game)
    xdotool windowfocus --sync "$window" sleep 4
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -n 1)"
    row "Window out of focus: share of a core" "$(cpu_share $game)" 2 %
    xdotool windowfocus --sync "$window" sleep 1 windowunmap "$window"
    row "Window minimised: share of a core" "$(cpu_share $game)" 2 %
    kill $game
    wait $game
}

(($#)) || set -- campaign horde drawing memory window
for part; do "bench_$part"; done
