#!/usr/bin/env bash
# Renews the README's screenshots, in docs/screenshots.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/packages.sh
need_packages "${build_packages[@]}" "${test_packages[@]}"
build release screenshot game_data
mkdir -p docs/screenshots

# shoot NAME SCENE [STEP...]
shoot() {
    build/release/screenshot "$2" 1280x720 "${@:3}" build/screenshot.png
    convert build/screenshot.png -resize 800x450 -strip -quality 85 "docs/screenshots/$1.jpg"
}

shoot menu charmenu wait=121500
shoot book bookI 'settings={"showBookArrows":true}' tap=801,590 tap=801,590 tap=801,590 tap=801,590 wait=500
shoot keyboard lettermatchhard
shoot balloons balloonpop text=Start wait=11000
shoot flying Skyletters.level1 text=Start wait=7400 tap=600,300 wait=250 tap=600,300 wait=250 tap=600,300 wait=250
shoot song alphabetsongasian wait=12100
