#!/usr/bin/env bash
# Fuzzes the settings loader under AddressSanitizer and UBSan: fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/packages.sh
need_packages "${build_packages[@]}" clang libclang-rt-dev

mkdir -p build/fuzz/corpus
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc -o build/fuzz/fuzzer \
    tests/durability/settings_fuzzer.cpp src/engine/store.cpp src/app/settings.cpp src/app/settings_file.cpp

# One small record to start from, and the file's keys as words to build with.
cd build/fuzz
echo '{"musicOn":true,"booksLevel":2,"popcurrentLevel":3.5,"levelcomplete":[true],"recordNumSeconds":9,
"books":[{"currentPage":3,"levels":[{"complete":true,"page":[{"complete":true}]}]}],
"trophies":[{"name":"booklevel1","status":true}]}' >corpus/record
sed -nE 's/.*members\.[a-zA-Z]+\("([a-zA-Z0-9]+)".*/"\\"\1\\":"/p' ../../src/app/settings_file.cpp >keys
./fuzzer -dict=keys -max_total_time="${1:-600}" -verbosity=0 -print_final_stats=1 corpus
