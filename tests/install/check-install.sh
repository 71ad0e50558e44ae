#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build folder BUILD with `cmake --install --prefix /usr` into a temporary DESTDIR and checks what a
# Debian package of it would hold. Then starts the installed programs from there, as a user with an empty home
# folder: the recipes must come from the installed starter files into the per-user data folder.
#
# Usage: check-install.sh BUILD VERSION
set -eu

build=$1
version=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT INT TERM
root=$stage/root
usr=$root/usr
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expect_file() {
    [ -f "$1" ] || fail "missing ${1#"$root"}"
}

# The width and height of a PNG, from its IHDR chunk.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 \
    || { cat "$stage/install.log" >&2; exit 1; }

# The programs.
for program in pourwell pourwell-exchange; do
    [ -x "$usr/bin/$program" ] || fail "missing executable /usr/bin/$program"
done

# The menu entry and the AppStream data.
desktop=$usr/share/applications/pourwell.desktop
expect_file "$desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects pourwell.desktop"
grep -qx 'Icon=pourwell' "$desktop" || fail "the desktop entry does not name the icon pourwell"
metainfo=$usr/share/metainfo/com.zentusoftware.pourwell.metainfo.xml
expect_file "$metainfo"
# validate-tree checks the metainfo together with the desktop entry it launches.
# No errors and no warnings, pedantic ones included, but one: the project has no homepage yet, which AppStream 1.0
# (Debian 13) warns about. Its notes on the developer's name differ between versions and need no mending.
notes=$( (appstreamcli validate-tree --no-net "$usr"; appstreamcli validate --no-net --pedantic "$metainfo") 2>&1 \
    | grep -E '^ *[EW]:' | grep -v 'url-homepage-missing' || true)
[ -z "$notes" ] || fail "appstreamcli has notes on the metainfo: $notes"
grep -q '<release version="'"$version"'"' "$metainfo" || fail "the metainfo has no release $version"
grep -q '<launchable type="desktop-id">pourwell.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not launch pourwell.desktop"

# The licence and the changelog where Debian keeps them.
expect_file "$usr/share/doc/pourwell/copyright"
grep -q '^License: GPL-3.0-or-later' "$usr/share/doc/pourwell/copyright" || fail "the copyright file names no licence"
expect_file "$usr/share/doc/pourwell/changelog.gz"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no licence"

# The icon: the SVG and a PNG of each size, really of that size.
icons=$usr/share/icons/hicolor
expect_file "$icons/scalable/apps/pourwell.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/pourwell.png
    if [ -f "$png" ]; then
        actual=$(png_size "$png")
        [ "$actual" = "${size}x${size}" ] || fail "${png#"$root"} is $actual"
    else
        fail "missing ${png#"$root"}"
    fi
done

# The starter files a first start copies: database, glass pictures, the fallback picture and the slideshow.
starter=$usr/share/pourwell/starter
expect_file "$starter/Pourwell.dat"
expect_file "$starter/custom.dat"
expect_file "$starter/Images/filenotfound.jpg"
for glass in $(seq 1 25); do
    expect_file "$starter/Images/$glass.gif"
done
sed 's/\\/\//g; s/\r$//' "$starter/custom.dat" >"$stage/slides"
while read -r slide; do
    [ -z "$slide" ] || [ -f "$starter$slide" ] || fail "custom.dat names the missing picture $slide"
done <"$stage/slides"

# The manual pages, compressed roff with their name in the title line.
for page in pourwell pourwell-exchange; do
    manual=$usr/share/man/man1/$page.1.gz
    if [ -f "$manual" ]; then
        gzip -dc "$manual" | grep -q "^\.TH \"$page\" \"1\"" || fail "$page.1.gz is not the manual page of $page"
    else
        fail "missing /usr/share/man/man1/$page.1.gz"
    fi
done
for language in de es; do
    manual=$usr/share/man/$language/man1/pourwell.1.gz
    [ -f "$manual" ] || fail "missing /usr/share/man/$language/man1/pourwell.1.gz"
    gzip -dc "$manual" | grep -q '^\.TH "pourwell" "1"' || fail "the $language pourwell.1.gz is not pourwell's page"
done

# The exchange service's unit: the installed executable, its own user, a state directory, the sandbox.
unit=$usr/lib/systemd/system/pourwell-exchange.service
expect_file "$unit"
expect_file "$usr/lib/sysusers.d/pourwell-exchange.conf"
# shellcheck disable=SC2016 # systemd expands $POURWELL_EXCHANGE_OPTIONS, not this shell
for line in \
    'ExecStart=/usr/bin/pourwell-exchange serve --require-key --data /var/lib/pourwell-exchange $POURWELL_EXCHANGE_OPTIONS' \
    'User=pourwell-exchange' 'StateDirectory=pourwell-exchange' 'ProtectSystem=strict' 'NoNewPrivileges=yes' \
    'MemoryMax=512M' 'MemoryDenyWriteExecute=yes' 'ProtectProc=invisible' \
    'Restart=on-failure' 'WantedBy=multi-user.target'; do
    grep -qxF "$line" "$unit" || fail "the unit lacks $line"
done

# The installed programs start from the staged prefix.
answer=$("$usr/bin/pourwell" --version) || fail "the installed pourwell --version failed"
[ "$answer" = "Pourwell $version" ] || fail "the installed pourwell --version says \"$answer\""
answer=$("$usr/bin/pourwell-exchange" --version) || fail "the installed pourwell-exchange --version failed"
[ "$answer" = "pourwell-exchange $version" ] || fail "the installed pourwell-exchange --version says \"$answer\""

# A first start of the installed program for a new user: the recipes come from the installed starter files into
# the per-user data folder, and nothing is written beside the executable.
home=$stage/home
mkdir -p "$home"
data="$home/.local/share/Zentu Software/Pourwell"
as_new_user() {
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$@"
}
if as_new_user "$usr/bin/pourwell" --export Margarita >"$stage/margarita.xml" 2>"$stage/export.log"; then
    grep -q '<name>MARGARITA</name>' "$stage/margarita.xml" || fail "the exported Margarita holds no MARGARITA"
else
    cat "$stage/export.log" >&2
    fail "the installed pourwell --export Margarita failed for a new user"
fi
expect_file "$data/Pourwell.dat"
expect_file "$data/Images/1.gif"
[ ! -e "$usr/bin/Pourwell.dat" ] || fail "the installed program wrote its recipes beside the executable"
answer=$(as_new_user "$usr/bin/pourwell" --import "$stage/margarita.xml" 2>&1) \
    || fail "the installed pourwell --import failed: $answer"
case $answer in
    *"0 drinks added, 1 skipped"*) ;;
    *) fail "importing the exported Margarita again says \"$answer\"" ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the installed tree failed" >&2
    exit 1
fi
echo "The installed tree is complete and its programs start from the per-user data folder."
