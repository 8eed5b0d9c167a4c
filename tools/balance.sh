#!/usr/bin/env bash
# Prints the campaign's balance table. Usage: tools/balance.sh [SEEDS [LOCATION...]]
# The runs take SEEDS seeds from FIRST_SEED, 1 unless set, so that a table can be measured on seeds that no tuning saw.
# The location "new" is the first one from a first start, through the tutorial. JOBS runs go on at once. The casual
# player has columns for each of LOOKS, the seconds that it looks away between its looks: among them its lowest fence,
# as the median and the worst of the runs, and the waves in which it lost. The last column is the wave of the most
# casual losses, and its share of them all.
source "$(dirname "$0")/common.sh"

# measure LOCATION SEED: one line of JSON, with the last line of each player's run.
measure() {
    local location=$1 seed=$2 start=() folder look
    [[ $location == new ]] || start=(--location "$location")
    play() { build/release/playtest --seed "$seed" "$@" | tail -n 1; }

    # Somebody stops playing, later with each seed, and comes back to a lost battle and too small a base.
    comeback() {
        play --data-dir "$folder" "${start[@]}" --player sensible --until "seconds:$(((seed - FIRST_SEED + 1) * 30 - 15))" >/dev/null
        if play --data-dir "$folder" --player idle --until result | jq -e '.losses > 0' >/dev/null; then
            play --data-dir "$folder" --player sensible --until wins:1
        else
            echo null
        fi
    }

    folder=$(mktemp -d)
    {
        play "${start[@]}" --player sensible --until wins:1
        play "${start[@]}" --player leisurely --until wins:1
        play "${start[@]}" --player idle --until result
        comeback
        for look in $LOOKS; do play "${start[@]}" --player casual --look-every "$look" --until wins:1; done
    } | jq -cs --arg location "$location" \
        '{$location, sensible: .[0], leisurely: .[1], idle: .[2], comeback: .[3], casual: .[4:]}'
    rm -r "$folder"
}
export -f measure

seeds=${1:-10}
locations=("${@:2}")
((${#locations[@]})) || locations=(new $(seq 0 $(($(find assets/locations -name location.json | wc -l) - 1))))
export LOOKS=${LOOKS:-3 6} FIRST_SEED=${FIRST_SEED:-1}
build release playtest

for location in "${locations[@]}"; do seq -f "$location %g" "$FIRST_SEED" $((FIRST_SEED + seeds - 1)); done |
    xargs -P "${JOBS:-3}" -L 1 bash -c 'measure "$@"' - | jq -rs --arg looks "$LOOKS" '
    def span(f): map(f) | if min == max then "\(min)" else "\(min)-\(max)" end;
    def count(f): "\(map(select(f)) | length)/\(length)";
    def won: .reached and .errors == 0;
    def percent: . * 100 | round | "\(.)%";
    def median: sort | .[length / 2 | floor];
    def waves: map(.lossWaves[]) | if length == 0 then "-" else group_by(.) | map("\(.[0])×\(length)") | join(" ") end;
    def spike: map(.lossWaves[]) | length as $all | if $all == 0 then "-"
        else group_by(.) | max_by(length) | "wave \(.[0]): \(length)/\($all)" end;
    ($looks | split(" ") | map(select(. != ""))) as $looks
    | (["Location", "Won", "Minutes", "Losses", "Lowest fence", "Longest wait", "Most zombies", "All weapons fired",
        "Leisurely: losses", "Leisurely: fence", "Idle lost", "Comebacks won", "Comebacks: losses"]
        + [$looks[] | "Casual \(.) s: won", "first try", "minutes", "losses", "lowest fence (median, worst)",
            "waves lost", "tutorial minutes"] + ["Casual: most losses"]) as $titles
    | $titles, [$titles[] | "---"],
    (group_by(.location)[] | [.[0].location]
        + (map(.sensible) | [count(won), span(.seconds / 6 | round / 10), span(.losses),
            span(.lowestFence * 100 | round) + "%", "\(map(.longestWait) | max) s", span(.mostZombies),
            count((.weaponsFired | length) == .zonesOpened)])
        + (map(.leisurely) | [span(.losses), span(.lowestFence * 100 | round) + "%"])
        + (map(.idle) | [count(.losses > 0)])
        + (map(.comeback | values) | [count(won), span(.losses)])
        + (. as $runs | [range($looks | length) as $i | $runs | map(.casual[$i])
            | count(won), count(won and .losses == 0), span(.seconds / 6 | round / 10), span(.losses),
              "\(map(.lowestFence) | median | percent), \(map(.lowestFence) | min | percent)", waves,
              span((.tutorialSeconds // 0) / 6 | round / 10)])
        + [map(.casual[]) | spike])
    | "| " + join(" | ") + " |"'
