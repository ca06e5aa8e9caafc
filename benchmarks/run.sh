#!/usr/bin/env bash
# Measures speed and memory at 1280 x 720, or at the screen size given as WIDTHxHEIGHT, with software OpenGL under
# Xvfb. Run it on a quiet machine. Options after the size go to the benchmark library, such as
# --benchmark_filter=in_motion for the scenes that move all the time.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/packages.sh
need_packages "${build_packages[@]}" xvfb xauth
build release pellumire_benchmark game_data

screen=${1:-1280x720}
shift || true
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || { echo "usage: $0 [WIDTHxHEIGHT] [BENCHMARK_OPTION...]" >&2; exit 2; }
documents=$(mktemp -d)
trap 'rm -rf "$documents"' EXIT
# Vsync is off, or every frame would seem to take a sixtieth of a second. OpenAL's null driver mixes on a thread
# of its own, as a sound card's would. The launch time is taken out here, so that it includes loading the libraries.
LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_RENDER_VSYNC=0 xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" \
    bash -c 'exec build/release/pellumire_benchmark "$1" "$2" "$EPOCHREALTIME" "${@:3}" >/dev/null' - "$documents" "$screen" "$@"
