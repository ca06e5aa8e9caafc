# Sourced by the project's commands, to see that Debian packages are there.

build_packages=(
    g++ cmake ninja-build pkg-config python3 librsvg2-bin imagemagick fonts-sil-andika
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libsndfile1-dev libbox2d-dev nlohmann-json3-dev zlib1g-dev
    libgl1 libgl1-mesa-dri libgtest-dev libgmock-dev libbenchmark-dev
)
# Screenshots are drawn without a display, through EGL.
test_packages=(libegl1 libegl-mesa0)

# Installs those of the named packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        # A system that has built the app once has what it needs.
        [ -d build ] || echo "This is not Debian. Have your system's equivalents of these installed: $*" >&2
        return 0
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Install them as root, then try again." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds a preset's targets, or all of them: build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}
