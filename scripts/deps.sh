# Sourced by scripts/play and scripts/test: installs the Debian packages the build needs.
# apt only as root or through sudo; otherwise it names what to install and stops.
taxi_packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev sqlite3 libncurses-dev)

taxi_install_deps() {
    local missing=()
    for p in "${taxi_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo="sudo"
        else
            echo "taxi: missing Debian packages: ${missing[*]}" >&2
            echo "taxi: install them with: sudo apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

taxi_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TAXI_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
    fi
    cmake --build "$dir" -j "$(nproc)"
}
