#!/usr/bin/env bash
# Puts in place everything the build and the tests need, and nothing twice:
# Debian packages, a cross-built libcurl in the cache (and Google Benchmark
# when KESTRUM_BENCH=1, for the benchmarks), and the project's own Wine
# prefix. Silent when nothing is missing.
#
# System changes, made as root (directly or through password-less sudo) and
# only while something is missing: apt installs the packages below; a
# deb-src twin of the Debian sources goes to
# /etc/apt/sources.list.d/kestrum-src.sources (or kestrum-src.list), since
# libcurl and Google Benchmark are built from Debian's source packages;
# zh_CN.UTF-8 is added to /etc/locale.gen and locale-gen run, for the
# code-page tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

PACKAGES=(
    mingw-w64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 cmake ninja-build
    wine wine64 fonts-wine fonts-liberation xvfb xdotool imagemagick
    libstb-dev googletest fonts-noto-cjk dpkg-dev python3 locales
    librsvg2-bin  # rsvg-convert: the reference the SVG renderer tests compare with
)

export DEBIAN_FRONTEND=noninteractive
mkdir -p "$KESTRUM_CACHE/logs"
LOGS="$KESTRUM_CACHE/logs"

# Two setups at once (two shells, two engineers) would build into the same
# cache directories.
exec 9>"$KESTRUM_CACHE/.setup.lock"
flock 9

apt_updated=0
apt_update() {
    if [ "$apt_updated" -eq 0 ]; then
        kestrum_as_root apt-get update -qq </dev/null >"$LOGS/apt-update.log" 2>&1 ||
            { tail -n 20 "$LOGS/apt-update.log" >&2; kestrum_die "apt-get update failed"; }
        apt_updated=1
    fi
}

ensure_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        if [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null)" != "ii " ]; then
            missing+=("$p")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    kestrum_say "installing ${missing[*]} (log: $LOGS/apt-install.log)"
    apt_update
    kestrum_as_root apt-get install -y -q --no-install-recommends "${missing[@]}" \
        </dev/null >"$LOGS/apt-install.log" 2>&1 ||
        { tail -n 30 "$LOGS/apt-install.log" >&2; kestrum_die "apt-get install failed"; }
}

has_deb_src() {
    grep -Eqs '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list && return 0
    grep -Eqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources && return 0
    return 1
}

# Adds deb-src twins of the configured Debian sources (deb822 and one-line).
ensure_deb_src() {
    has_deb_src && return 0
    local out=/etc/apt/sources.list.d/kestrum-src.sources tmp
    tmp="$(mktemp)"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        [ "$f" = "$out" ] && continue
        # Debian's own archives only: a third-party repository may have no
        # sources, and apt-get update would then fail.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ &&
             (/(^|\n)URIs:[^\n]*[.\/]debian\.org/ || /debian-archive-keyring/) {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        awk '/^[[:space:]]*deb[[:space:]]/ && /[.\/]debian\.org/ {
                 sub(/^[[:space:]]*deb/, "deb-src"); print }' /etc/apt/sources.list \
            >"$tmp.list"
        if [ -s "$tmp.list" ]; then
            kestrum_as_root cp "$tmp.list" /etc/apt/sources.list.d/kestrum-src.list
        fi
        rm -f "$tmp.list"
    fi
    if [ -s "$tmp" ]; then
        kestrum_as_root cp "$tmp" "$out"
        kestrum_as_root chmod 644 "$out"
    fi
    rm -f "$tmp"
    has_deb_src || kestrum_die "could not enable Debian source packages"
    kestrum_say "enabled Debian source packages"
    apt_updated=0
    apt_update
}

# Prints the Debian version apt would fetch for a source package.
source_version() {
    apt-cache showsrc --only-source "$1" 2>/dev/null |
        awk '/^Version:/ { print $2 }' | sort -V | tail -n1
}

# Prints the upstream part of a Debian version (no epoch, no revision).
upstream_version() {
    local v="${1#*:}"
    printf '%s\n' "${v%-*}"
}

# Prints the cache prefix of the newest complete build of a source package,
# nothing when there is none.
stamped_prefix() {
    local stamped
    stamped="$(ls -d "$KESTRUM_CACHE/$1"-*-mingw64/.kestrum-stamp 2>/dev/null | sort -V | tail -n1)"
    [ -n "$stamped" ] && dirname "$stamped"
    return 0
}

# Prints the cache prefix of a cross-built source package, fetching the
# source list first when apt does not know the package yet.
dep_prefix() {
    local pkg="$1" ver
    ver="$(source_version "$pkg")"
    if [ -z "$ver" ]; then
        local stamped
        stamped="$(stamped_prefix "$pkg")"
        if [ -n "$stamped" ]; then
            printf '%s\n' "$stamped"
            return 0
        fi
        apt_update
        ver="$(source_version "$pkg")"
        [ -n "$ver" ] || kestrum_die "apt knows no source package $pkg"
    fi
    printf '%s\n' "$KESTRUM_CACHE/$pkg-$(upstream_version "$ver")-mingw64"
}

# Fetches a Debian source package and builds it for x86_64-w64-mingw32 with
# CMake into $prefix; @VERSION@ in an option becomes the upstream version.
# The stamp is written only after a complete install.
build_dep() {
    local pkg="$1" prefix="$2"; shift 2
    [ -f "$prefix/.kestrum-stamp" ] && return 0
    local ver log work src
    ver="$(source_version "$pkg")"
    [ -n "$ver" ] || { apt_update; ver="$(source_version "$pkg")"; }
    log="$LOGS/$pkg-build.log"
    kestrum_say "building $pkg $ver for mingw into $prefix (log: $log)"
    work="$(mktemp -d)"
    # apt fetches as the _apt user and warns when it cannot write here.
    chmod 755 "$work"
    set +e
    (
        set -e
        cd "$work"
        apt-get source -q "$pkg=$ver" </dev/null
        src="$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)"
        rm -rf "$prefix"
        cmake -S "$src" -B build -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$KESTRUM_ROOT/cmake/mingw-w64-x86_64.cmake" \
            -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DBUILD_SHARED_LIBS=OFF \
            -DBUILD_TESTING=OFF \
            "${@//@VERSION@/$(upstream_version "$ver")}" </dev/null
        cmake --build build -j"$(nproc)"
        cmake --install build
    ) >"$log" 2>&1
    local rc=$?
    set -e
    if [ "$rc" -ne 0 ]; then
        tail -n 40 "$log" >&2
        rm -rf "$work"
        kestrum_die "building $pkg failed (log: $log)"
    fi
    rm -rf "$work"
    printf '%s\n' "$ver" >"$prefix/.kestrum-stamp"
}

CURL_OPTIONS=(
    -DBUILD_CURL_EXE=OFF
    -DCURL_USE_SCHANNEL=ON
    -DCURL_USE_OPENSSL=OFF -DCURL_USE_MBEDTLS=OFF -DCURL_USE_BEARSSL=OFF
    -DCURL_USE_WOLFSSL=OFF -DCURL_USE_NSS=OFF -DCURL_USE_GNUTLS=OFF
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DCURL_USE_GSSAPI=OFF
    -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF
    -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=OFF -DCURL_USE_LIBPSL=OFF
    -DUSE_NGHTTP2=OFF -DUSE_NGTCP2=OFF -DUSE_QUICHE=OFF -DUSE_MSH3=OFF
    -DCURL_DISABLE_LDAP=ON -DCURL_DISABLE_LDAPS=ON
    -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none
    -DENABLE_MANUAL=OFF -DCURL_LTO=OFF
)

BENCHMARK_OPTIONS=(
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF
    -DBENCHMARK_ENABLE_LIBPFM=OFF -DBENCHMARK_INSTALL_DOCS=OFF
    -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_USE_BUNDLED_GTEST=OFF
    # Debian's source no longer reads the version from git tags.
    -DGIT_VERSION=@VERSION@
)

# Registry settings of the prefix, written as a UTF-16LE .reg file:
# - FontSubstitutes: the window fonts ask for "微软雅黑", which Wine lacks;
# - Wine's own captions and message boxes in the CJK font, so they show
#   Chinese text: Wine's Tahoma has no CJK glyphs, font links did not take
#   effect here, and Wine's font set-up rewrites the "MS Shell Dlg"
#   substitute, so the window metrics name the face directly;
# - Wine draws window frames itself and manages its windows alone: Xvfb has
#   no window manager, and Wine would wait 2 s for one on every hide or
#   destroy of a managed window;
# - no crash dialog: under Xvfb nobody would close it and a crashing test
#   would hang until its time-out.
# Bump PREFIX_CONFIG when this changes; existing prefixes then re-import it.
PREFIX_CONFIG=4
write_prefix_reg() {
    python3 - "$1" <<'PY'
import sys

def log_font(weight, face):
    # A LOGFONTW: 9 pt at 96 dpi, variable pitch, Swiss family.
    import struct
    data = struct.pack("<lllll8B", -12, 0, 0, 0, weight, 0, 0, 0, 1, 0, 0, 0, 0x22)
    data += face.encode("utf-16-le").ljust(64, b"\0")
    return "hex:" + ",".join("%02x" % b for b in data)

lines = [
    "Windows Registry Editor Version 5.00", "",
    r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]",
    '"微软雅黑"="Noto Sans CJK SC"',
    '"Microsoft YaHei"="Noto Sans CJK SC"', "",
    r"[HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]",
    '"CaptionFont"=' + log_font(700, "Noto Sans CJK SC"),
    '"SmCaptionFont"=' + log_font(400, "Noto Sans CJK SC"),
    '"MessageFont"=' + log_font(400, "Noto Sans CJK SC"), "",
    r"[HKEY_CURRENT_USER\Software\Wine\X11 Driver]",
    '"Decorated"="N"',
    '"Managed"="N"', "",
    r"[HKEY_CURRENT_USER\Software\Wine\WineDbg]",
    '"ShowCrashDialog"=dword:00000000', "",
]
with open(sys.argv[1], "w", encoding="utf-16", newline="\r\n") as f:
    f.write("\n".join(lines) + "\n")
PY
}

font_substitutes_present() {
    local exported="$1"
    rm -f "$exported"
    wine regedit.exe /E "$(winepath -w "$exported" 2>/dev/null)" \
        'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        </dev/null >/dev/null 2>&1 || return 1
    local text
    text="$(iconv -f UTF-16 -t UTF-8 "$exported" 2>/dev/null | tr -d '\r')" || return 1
    grep -qxF '"微软雅黑"="Noto Sans CJK SC"' <<<"$text" &&
        grep -qxF '"Microsoft YaHei"="Noto Sans CJK SC"' <<<"$text"
}

prefix_current() {
    [ "$(cat "$KESTRUM_WINEPREFIX/.kestrum-ready" 2>/dev/null)" = "config $PREFIX_CONFIG" ]
}

ensure_prefix() {
    prefix_current && return 0
    kestrum_lock_prefix
    if prefix_current; then
        flock -u 8
        return 0
    fi
    local log="$LOGS/wineprefix.log" tmp fresh=0
    if [ ! -f "$KESTRUM_WINEPREFIX/.kestrum-ready" ]; then
        fresh=1
        kestrum_say "creating Wine prefix $KESTRUM_WINEPREFIX (log: $log)"
    else
        kestrum_say "updating settings of Wine prefix $KESTRUM_WINEPREFIX (log: $log)"
    fi
    # A prefix we began earlier and never finished is rebuilt from scratch.
    if [ -f "$KESTRUM_WINEPREFIX/.kestrum-creating" ]; then
        wineserver -k >/dev/null 2>&1 || true
        rm -rf "$KESTRUM_WINEPREFIX"
        fresh=1
    fi
    mkdir -p "$KESTRUM_WINEPREFIX"
    [ "$fresh" -eq 1 ] && touch "$KESTRUM_WINEPREFIX/.kestrum-creating"

    local started_xvfb=0
    if [ -z "${DISPLAY:-}" ]; then
        kestrum_start_xvfb
        started_xvfb=1
    fi
    tmp="$(mktemp -d)"
    set +e
    (
        set -e
        # The first process of a wineserver brings up the desktop on the
        # DISPLAY it sees; the server must not outlive this display.
        wineserver -k 2>/dev/null || true
        # mscoree/mshtml off: Wine would otherwise offer, in a dialog nobody
        # can answer, to download Mono and Gecko.
        WINEDLLOVERRIDES="mscoree=d;mshtml=d;$WINEDLLOVERRIDES" wine wineboot.exe --init </dev/null
        write_prefix_reg "$tmp/kestrum.reg"
        wine regedit.exe /S "$(winepath -w "$tmp/kestrum.reg")" </dev/null
        wineserver -w
        font_substitutes_present "$tmp/export.reg"
        wineserver -w
    ) >"$log" 2>&1
    local rc=$?
    set -e
    rm -rf "$tmp"
    [ "$started_xvfb" -eq 1 ] && kestrum_stop_xvfb
    if [ "$rc" -ne 0 ]; then
        wineserver -k >/dev/null 2>&1 || true
        tail -n 30 "$log" >&2
        kestrum_die "setting up the Wine prefix failed (log: $log)"
    fi
    rm -f "$KESTRUM_WINEPREFIX/.kestrum-creating"
    printf 'config %s\n' "$PREFIX_CONFIG" >"$KESTRUM_WINEPREFIX/.kestrum-ready"
    flock -u 8
}

# The code-page tests run a Wine process under a Chinese locale, since Wine
# takes the system code page (936 there) from the Unix locale.
ensure_chinese_locale() {
    locale -a 2>/dev/null | grep -qix 'zh_CN.utf8' && return 0
    kestrum_say "generating the zh_CN.UTF-8 locale"
    if ! grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'zh_CN.UTF-8 UTF-8' | kestrum_as_root tee -a /etc/locale.gen >/dev/null
    fi
    kestrum_as_root locale-gen </dev/null >"$LOGS/locale-gen.log" 2>&1 ||
        { tail -n 20 "$LOGS/locale-gen.log" >&2; kestrum_die "locale-gen failed"; }
}

ensure_packages
ensure_chinese_locale
ensure_deb_src
CURL_PREFIX="$(dep_prefix curl)"
build_dep curl "$CURL_PREFIX" "${CURL_OPTIONS[@]}"
# Google Benchmark only when benchmarks are asked for; otherwise one built
# earlier is still named, so a test run beside a benchmark run does not take
# it away from the other's configure.
if [ "${KESTRUM_BENCH:-0}" = 1 ]; then
    BENCHMARK_PREFIX="$(dep_prefix benchmark)"
    build_dep benchmark "$BENCHMARK_PREFIX" "${BENCHMARK_OPTIONS[@]}"
else
    BENCHMARK_PREFIX="$(stamped_prefix benchmark)"
fi
ensure_prefix

deps="$(kestrum_deps_env)"
want="$(printf 'KESTRUM_CURL_PREFIX=%q\nKESTRUM_BENCHMARK_PREFIX=%q\n' "$CURL_PREFIX" "$BENCHMARK_PREFIX")"
if [ "$(cat "$deps" 2>/dev/null)" != "$want" ]; then
    printf '%s\n' "$want" >"$deps"
fi
