# Shared by ./run and ./test: Debian packages, a display, and this checkout's own Wine prefix.
# Sourced from the top of the checkout.

PACKAGES=(
    ccache clang-19 clang-format-19 clang-tidy-19 cmake fonts-liberation fonts-wine g++ g++-mingw-w64-x86-64-posix
    googletest libclang-rt-19-dev librsvg2-bin libtomlplusplus-dev lld-19 llvm-19 ninja-build openssl python3 python3-pil
    wine wine64 xauth xvfb
)

# The "wine" wrapper warns about 32-bit support at every start.
export WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=${WINEDEBUG:--all}
# No download prompts, no crash dialog, no desktop menu entries; and our own property-sheet library.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d;compstui=n,b"

say() { echo "$*" >&2; }
die() { say "$*"; exit 2; }

install_packages() {
    local missing=() package installed
    command -v dpkg-query >/dev/null || die "This needs Debian 12 and its packages: ${PACKAGES[*]}"
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null || true)
    for package in "${PACKAGES[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing Debian packages: ${missing[*]}"
    local root=()
    [ "$(id -u)" = 0 ] || root=(sudo)
    "${root[@]}" apt-get -qq update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -y install --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET TARGET...: silent when there is nothing to do; off a terminal, only errors are shown.
build() {
    if [ -f "build/$1/build.ninja" ] && [[ $(scripts/build "$@" 2>&1 -n) != *Building* ]]; then
        :
    else
        say "Building ($1)..."
        if [ -t 2 ]; then
            scripts/build "$@" >&2
            return
        fi
    fi
    local log
    log=$(scripts/build "$@" 2>&1) && return
    grep -vE '^(\[[0-9]+/[0-9]+\]|env CCACHE|: &&)' <<<"$log" >&2
    exit 1
}

# A virtual display on a free number, ended with this script.
start_virtual_display() {
    local number
    mkdir -p build
    exec {number}< <(exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null)
    XVFB_PID=$!
    read -r -u "$number" DISPLAY || die "Xvfb did not start."
    export DISPLAY=:$DISPLAY
    VIRTUAL_DISPLAY=1
}

stop_processes() {
    [ -z "${WINE_STARTED:-}" ] || { "$WINESERVER" -k && "$WINESERVER" -w; } 2>/dev/null || true
    [ -z "${XVFB_PID:-}" ] || { kill "$XVFB_PID" && wait "$XVFB_PID"; } 2>/dev/null || true
}
trap stop_processes EXIT
trap 'exit 130' INT TERM

# start_wine PRESET [PREFIX]: a running Wine server on the prefix build/PRESET/PREFIX (wine), made on first use.
start_wine() {
    export WINEPREFIX=$PWD/build/$1/${2:-wine}
    mkdir -p "$WINEPREFIX"
    # A second start in the same checkout waits: the first would end the server under it.
    exec {PREFIX_LOCK}>"$WINEPREFIX.lock"
    flock -n "$PREFIX_LOCK" || { say "Waiting for another run in this checkout..." && flock "$PREFIX_LOCK"; }
    WINE_STARTED=1
    "$WINESERVER" -p {PREFIX_LOCK}>&-

    local settings=scripts/wine.reg ready=$WINEPREFIX/ready
    if ! cmp -s "$settings" "$ready"; then
        say "Setting up Wine in build/$1/${2:-wine}..."
        "$WINE" wineboot --init {PREFIX_LOCK}>&- >/dev/null 2>&1
        "$WINE" reg import "$settings" {PREFIX_LOCK}>&- >/dev/null 2>&1
        # Debian's Wine does not find its own fonts.
        ln -sf /usr/share/wine/fonts/{tahoma,tahomabd,marlett,symbol,wingding}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        # Fonts and the theme are read when the server starts.
        "$WINESERVER" -k && "$WINESERVER" -w
        "$WINESERVER" -p {PREFIX_LOCK}>&-
        cp "$settings" "$ready"
    fi
    # Without a window manager Wine waits two seconds for every window that closes.
    local managed=Y
    [ -z "${VIRTUAL_DISPLAY:-}" ] || managed=N
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f {PREFIX_LOCK}>&- >/dev/null 2>&1

    local library=build/$1/bin/compstui.dll
    [ ! -f "$library" ] || cp -f "$library" "$WINEPREFIX/drive_c/windows/system32/"
}
