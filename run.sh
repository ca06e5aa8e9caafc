#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and starts Pellumire. Try --help.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")

(
    cd "$project"
    source tools/packages.sh
    need_packages "${build_packages[@]}"
    build release pellumire game_data
) >&2
exec "$project/build/release/pellumire" "$@"
