#!/usr/bin/env bash
# Checks the formatting and the direction of includes, then runs clang-tidy on the given files or on all of them.
# --format-only leaves clang-tidy out, and --fix reformats in place.
source "$(dirname "$0")/common.sh"

mapfile -t sources < <(find src tests tools -name '*.h' -o -name '*.cpp')
if [[ ${1:-} == --fix ]]; then
    exec clang-format-19 -i "${sources[@]}"
fi
clang-format-19 --dry-run --Werror "${sources[@]}" || fail "formatting: run tools/lint.sh --fix"

forbid() {
    if grep -rnE "#include *[<\"]($1)" "${@:3}"; then fail "$2"; fi
}
forbid 'Runtime/|Content/|App/' "the engine knows nothing of the game" src/Engine
forbid 'Content/|App/' "the rules know nothing of the content" src/Runtime
platform='SDL|GLES|EGL|AL/|ft2build|bt[A-Z]|Bullet[A-Z]\w+/|recastnavigation/'
forbid "$platform" "only the engine uses the platform's libraries" src/Runtime src/Content src/App
forbid "$platform" "the engine's headers expose no platform library" --include='*.h' src/Engine
[[ ${1:-} == --format-only ]] && exit

build release
run-clang-tidy-19 -quiet -p build/release -j "$(nproc)" "${@:-/(src|tools|tests)/}" 2>/dev/null |
    grep -vE '^(\[ *[0-9]+/|Running clang-tidy|[0-9]+ warnings? generated\.|$)' && fail "clang-tidy has remarks"
echo "clean"
