#!/usr/bin/env bash
# endurance.sh [--short] [TRIAL...]: tries to break the game, and stops at the first thing that gives.
# The trials are kills, disk, fuzz, wander, quits and digest. In full they take about half an hour; CI runs --short.
source "$(dirname "$0")/common.sh"

# The short run makes do with the build that the tests use.
if [[ ${1:-} == --short ]]; then
    shift
    fast=check kill_count=8 fuzz_seconds=10 quit_stride=37 digest_seconds=8
    wander_seconds=40 wander_starts=(new 4) wander_builds=(check)
else
    fast=release kill_count=500 fuzz_seconds=600 quit_stride=1 digest_seconds=120
    # Two players from six starts, five times over, for ten minutes: ten hours, two of them under the sanitizers.
    wander_seconds=600 wander_starts=(new 0 1 2 3 4) wander_builds=(check release release release release)
fi
seed=${SEED:-1}
workers=${JOBS:-$(nproc)}

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export work TMPDIR=$work
playtest=build/$fast/playtest
save=GameState..json

# Runs each line of its input as a command, several at a time. One that fails is named, and no more are started.
in_parallel() {
    # shellcheck disable=SC2016
    xargs -d '\n' -n 1 -P "$workers" bash -o pipefail -c 'eval "$0" || { echo "FAILED: $0" >&2; exit 255; }'
}

trial_kills() {
    build $fast --quiet ordeal
    for part in 0 1 2 3; do
        echo "build/$fast/ordeal kills --count $((kill_count / 4)) --seed $((seed * 4 + part))"
    done | in_parallel
}

# The game gets to the next location although nothing reaches the disk, says so, and leaves the old files alone.
# play_without_saving REASON COMMAND...: the command runs the game so that its writes fail for that reason.
play_without_saving() {
    local reason=$1 output
    shift
    output=$(printf 'wait 20\nlocation 2\nwait 3\n' |
        LC_ALL=C "$@" "$playtest" --data-dir "$work/disk" --player sensible --script - 2>&1) || fail "$output"
    grep -q "$save couldn't be saved.*$reason" <<<"$output" || fail "no word of \"$reason\" in: $output"
    tail -n 1 <<<"$output" | jq -e '.location == 2' >/dev/null || fail "play didn't go on: $output"
    cmp "$work/disk/$save" "$work/old-save" || fail "the old save was changed"
    echo "played on through \"$reason\""
}

trial_disk() {
    build $fast --quiet playtest
    "$playtest" --data-dir "$work/disk" --location 1 --player sensible --until seconds:20 >/dev/null
    cp "$work/disk/$save" "$work/old-save"

    # Room runs out part of the way through each write.
    play_without_saving "File too large" env --ignore-signal=XFSZ prlimit --fsize=1000
    # Permissions mean nothing to root until it gives up the right to override them.
    local humbly=()
    ((EUID != 0)) || humbly=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
    chmod -R a-w "$work/disk"
    play_without_saving "Permission denied" "${humbly[@]}"
    chmod -R u+w "$work/disk"
    ln -sf /dev/full "$work/disk/$save.tmp"
    play_without_saving "No space left" env

    rm "$work/disk/$save.tmp"
    "$playtest" --data-dir "$work/disk" 2>&1 | jq -e '.location == 1' >/dev/null || fail "the old save doesn't load"
}

trial_fuzz() {
    build check --quiet fuzz
    build $fast --quiet playtest
    local corpus=$work/corpus
    "$playtest" --data-dir "$corpus" --location 1 --player sensible --until seconds:$((wander_seconds / 2)) >/dev/null
    jq -r '.[]' "$corpus/$save" >"$corpus/record"
    echo '{"Text": "caf\u00e9", "Number": -1.5e300}' >"$corpus/odd-settings"
    build/check/fuzz "$corpus" -seed="$seed" -max_total_time=$fuzz_seconds -max_len=16384 -timeout=10 \
        -rss_limit_mb=1024 -malloc_limit_mb=64 -artifact_prefix=build/check/ 2>"$work/fuzz.log" ||
        fail "$(tail -n 60 "$work/fuzz.log")"
    tail -n 2 "$work/fuzz.log"
}

# Wherever a careless player leaves the game, the sensible one can take it on to a result.
trial_wander() {
    local preset player start run=$((seed * 1000))
    for preset in $(printf '%s\n' "${wander_builds[@]}" | sort -u); do build "$preset" --quiet playtest; done
    printf 'wait %s\nplayer sensible\nuntil result\n' $wander_seconds >"$work/wander"
    for preset in "${wander_builds[@]}"; do
        for start in "${wander_starts[@]}"; do
            [[ $start == new ]] && start= || start="--location $start"
            for player in monkey wayward; do
                echo "build/$preset/playtest --player $player $start --seed $((++run)) --script $work/wander"
            done
        done
    done | in_parallel >"$work/wandered" || fail "$(jq -c 'select(.errors > 0 or (.reached | not))' "$work/wandered")"
    jq -rs --argjson each $wander_seconds '"\(length) runs: \(length * $each / 60 | round) minutes of careless play, " +
        "\(map(.seconds) | add / 60 | round) in all, \(map(.wins) | add) wins and \(map(.losses) | add) losses"' \
        "$work/wandered"
}

trial_quits() {
    build check --quiet ordeal
    printf "build/check/ordeal quits %s --first %s --stride $((quit_stride * 2))\n" \
        win 0 loss 0 win $quit_stride loss $quit_stride | in_parallel
}

trial_digest() {
    build $fast --quiet playtest
    digest() { "$playtest" --player wayward --until seconds:$digest_seconds --size 270x480 "$@" | jq -er .digest; }
    local start unseen drawn other
    for start in "" "--location=4"; do
        unseen=$(digest --seed "$seed" ${start:+"$start"})
        drawn=$(digest --seed "$seed" ${start:+"$start"} --render)
        other=$(digest --seed $((seed + 1)) ${start:+"$start"})
        [[ $unseen == "$drawn" ]] || fail "drawing changed the game: $unseen without, $drawn with"
        [[ $unseen != "$other" ]] || fail "another seed gave the same digest, so it proves nothing"
        echo "$unseen with and without drawing"
    done
}

(($#)) || set -- kills disk fuzz wander quits digest
for trial; do
    echo "== $trial"
    "trial_$trial"
done
echo "endured, in $SECONDS s"
