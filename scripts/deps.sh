# Sourced by scripts/play, scripts/test, scripts/fuzz and .ci/run: the one list of Debian
# packages the build needs, how they are installed, and the build step.

# What building and testing taxi needs. Callers add their own extras (the fuzzer's clang, CI's
# clang-format) as arguments to taxi_install_deps.
taxi_packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev sqlite3
    libncurses-dev)

# taxi_install_deps [EXTRA...]: installs whatever of taxi_packages and EXTRA is missing; nothing
# when all is there. Only this step is elevated: as root apt-get runs as it is; otherwise through
# sudo where sudo exists and can be used (no password needed, or a terminal to ask for one);
# otherwise it names the packages to install and fails.
taxi_install_deps() {
    local missing=() p
    for p in "${taxi_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local elevate=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
            elevate=(sudo)
        else
            echo "taxi: missing Debian packages: ${missing[*]}" >&2
            echo "taxi: install them as root: apt-get install -y ${missing[*]}" >&2
            return 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "taxi: missing packages (Debian names): ${missing[*]}; this system has no apt-get" >&2
        return 1
    fi
    echo "taxi: installing ${missing[*]}${elevate:+ (through sudo)}" >&2
    "${elevate[@]}" apt-get update -qq >&2 &&
        "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

# taxi_build DIR [CMAKE_OPTION...]: configures DIR once with Ninja, then builds it. Progress goes
# to standard error, so a run's records on standard output stay clean.
taxi_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        echo "taxi: configuring $dir" >&2
        cmake -S "$TAXI_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
    fi
    echo "taxi: building $dir (a first build takes a few minutes)" >&2
    cmake --build "$dir" -j "$(nproc)" >&2
}
