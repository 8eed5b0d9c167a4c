#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Options go to the game: see --help.
caller_folder=$PWD
source "$(dirname "$0")/tools/common.sh"

install_packages play
build release fenceline
game=$PWD/build/release/fenceline
cd "$caller_folder"
exec "$game" "$@"
