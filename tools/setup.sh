# Shared by ./play and ./test, which source it with $root set to the repository.

# Installs what packages.txt lists and this machine lacks.
install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -v -e '^#' -e '^$' "$root/packages.txt")
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of: ${packages[*]}" >&2
        command -v clang++-19 >/dev/null || exit 1
        return
    fi
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    if ((${#missing[@]} > 0)); then
        echo "Installing: ${missing[*]}"
        if ((EUID != 0)); then
            command -v sudo >/dev/null || { echo "Run this as root, or install sudo, to install them." >&2; exit 1; }
            as_root=(sudo)
        fi
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# build PRESET [TARGET]
build() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
    cmake --build "$root/build/$1" --parallel "${JOBS:-$(nproc)}" --target "${2:-all}"
}
