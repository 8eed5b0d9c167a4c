#!/usr/bin/env bash
# bench.sh [PART...]: measures the release build and prints each figure beside its target. Use a quiet machine.
# The parts are campaign, horde, drawing, memory, window and sound. A missed target is marked, and fails nothing.
source "$(dirname "$0")/common.sh"

build release --quiet fenceline playtest
playtest=build/release/playtest
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# No graphics card, even if there is one, and a sound device that is mixed for but never heard.
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null

# row NAME FIGURE TARGET UNIT [LEAST]: the figure is to be at most TARGET, and at least LEAST when that is given.
row() {
    awk -v name="$1" -v figure="$2" -v target="$3" -v unit="$4" -v least="${5:-}" 'BEGIN {
        bound = least == "" ? sprintf("at most %4s", target) : sprintf("%4s to %3s", least, target)
        printf "%-60s %8.3g %-4s %12s %-4s   %s\n", name, figure, unit, bound, unit,
            figure <= target && (least == "" || figure >= least) ? "ok" : "MISSED" }'
}

# start_screen SIZE: starts a virtual screen of that size, and sets `screen` to its number.
start_screen() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -noreset 3>"$work/display" 2>/dev/null &
    screen=$(head -n 1 "$work/display")
    rm "$work/display"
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

# middle FIGURE...: the middle one, of an odd number. spread FIGURE...: the least and the greatest.
middle() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
spread() { printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd ' ' | awk '{ printf "%.3g to %.3g", $1, $2 }'; }

# A shared machine's load comes and goes, and a thousand zombies feel it most, since they don't fit in the nearer
# caches. So each figure is the middle of nine pairs of short runs, one of each kind in turn, and the pairs' spread
# is given beside it.
PAIRS=9
bench_horde() {
    horde() { play --location 4 --horde "$1" --until seconds:60 | jq .frameMs.mean; }
    local few=() many=() ratios=() i
    for ((i = 0; i < PAIRS; i++)); do
        few+=("$(horde 200)")
        many+=("$(horde 1000)")
        ratios+=("$(jq -n "${many[i]} / ${few[i]}")")
    done
    row "200 zombies, no drawing: mean frame ($(spread "${few[@]}"))" "$(middle "${few[@]}")" 1.7 ms
    row "1000 zombies ($(middle "${many[@]}") ms) against 200 ($(spread "${ratios[@]}"))" \
        "$(middle "${ratios[@]}")" 6 x

    # The same thousand once the game has switched to location 3 and back, against a start measured alike; within
    # 5 %, which is the noise.
    after() { printf '%s\n' "$@" "horde 1000" "wait 60" | play --location 4 --script - | jq .frameMs.mean; }
    local fresh switched
    ratios=()
    for ((i = 0; i < PAIRS; i++)); do
        fresh=$(after)
        switched=$(after "location 3" "location 4")
        ratios+=("$(jq -n "$switched / $fresh")")
    done
    row "1000 zombies after a switch against a start ($(spread "${ratios[@]}"))" "$(middle "${ratios[@]}")" 1.05 x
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
    mkfifo "$work/log"
    start_screen 1280x1024x24
    export DISPLAY=:$screen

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

# record DATA FILE: what the game in its window plays for 70 s, as the sound device would be given it.
record() {
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$2" >"$work/alsoft.conf"
    DISPLAY=:$screen ALSOFT_CONF="$work/alsoft.conf" env -u ALSOFT_DRIVERS \
        build/release/fenceline --data-dir "$1" --size 540x960 2>/dev/null &
    local game=$!
    sleep 70
    kill $game
    wait $game || true
}

# loudness FILE: integrated loudness and true peak of the minute after the fade-in.
loudness() {
    ffmpeg -nostats -hide_banner -ss 8 -t 60 -i "$1" -af ebur128=peak=true -f null - 2>&1 |
        awk '/Summary:/ { summary = 1 } summary && $1 == "I:" { i = $2 } summary && $1 == "Peak:" { peak = $2 }
             END { print i, peak }'
}

# The calmest play is a location's first minute, before much comes over the fence. Then the player has armed the fence
# for two minutes, and the game goes on from there with the battle in full swing, as it sounds and then with the sounds
# switched off.
bench_sound() {
    local screen location data figures
    start_screen 540x960x24
    for location in 1 4; do
        data=$work/calm$location
        play --data-dir "$data" --location $location --until seconds:0.1 >/dev/null
        record "$data" "$work/calm.wav"
        read -ra figures <<<"$(loudness "$work/calm.wav")"
        row "Location $location, its first minute: integrated loudness" "${figures[0]}" -16 LUFS -20
        row "Location $location, its first minute: true peak" "${figures[1]}" -1 dBFS

        data=$work/sound$location
        play --data-dir "$data" --location $location --player sensible --until seconds:120 >/dev/null
        record "$data" "$work/battle.wav"
        read -ra figures <<<"$(loudness "$work/battle.wav")"
        row "Location $location, a minute of battle: integrated loudness" "${figures[0]}" -16 LUFS -20
        row "Location $location, a minute of battle: true peak" "${figures[1]}" -1 dBFS
        jq '.Sounds = 0' "$data/settings.json" >"$work/settings.json"
        mv "$work/settings.json" "$data/settings.json"
        record "$data" "$work/music.wav"
        read -ra figures <<<"$(loudness "$work/music.wav")"
        row "Location $location, its music alone: integrated loudness" "${figures[0]}" -19 LUFS -23
        row "Location $location, its music alone: true peak" "${figures[1]}" -1 dBFS
    done
}

(($#)) || set -- campaign horde drawing memory window sound
for part; do "bench_$part"; done
