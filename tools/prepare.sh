# Sourced by the other scripts, from the top of the repository.

# Installs whichever packages of packages.txt are missing. Where there is no apt, it lists them instead.
install_packages() {
    local wanted missing=() as_root=()
    mapfile -t wanted < <(grep -v '^#' packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"}
}
