#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest: -R Save runs those that match.
source "$(dirname "$0")/tools/common.sh"

install_packages all
build check
ctest --test-dir build/check --parallel "$(nproc)" --output-on-failure --timeout 900 --no-tests=error "$@"
