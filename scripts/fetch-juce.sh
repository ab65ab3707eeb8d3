#!/usr/bin/env bash
# Fetches JUCE 8 as Debian 13's source package through a private apt
# configuration (the machine's own apt setup is never changed), unpacks it
# with dpkg-source (which applies Debian's patches), applies the fixes in
# scripts/juce-patches and prints the path of the unpacked tree. Idempotent: a
# second run reuses the cached download and tree.
set -euo pipefail

PATCHES="$(cd "$(dirname "$0")" && pwd)/juce-patches"

RELEASE="${JUCE_DEBIAN_RELEASE:-trixie}"
CACHE="${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}/juce"
APTDIR="$CACHE/apt"
mkdir -p "$APTDIR/lists/partial" "$APTDIR/archives/partial" "$CACHE/src"

# The Debian mirror this machine already uses, read from its apt sources.
mirror_uri() {
    local f uri
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        uri=$(awk 'BEGIN{IGNORECASE=1}
                   /^URIs:/ { u=$2 }
                   /^Suites:/ { if ($0 !~ /security/ && u != "") { print u; exit } }' "$f")
        if [ -n "$uri" ] && echo "$uri" | grep -q '/debian/\?$'; then echo "${uri%/}"; return; fi
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        uri=$(awk '$1 ~ /^deb(-src)?$/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$f" \
              | grep '/debian/\?$' | head -n1 || true)
        if [ -n "$uri" ]; then echo "${uri%/}"; return; fi
    done
    return 1
}

# Unpacks the downloaded source package into a fresh tree, with Debian's
# patches and then the fixes, and records which fixes the tree has. A fix that
# does not apply stops the build, so that a new JUCE gets looked at.
fixes_id() { cat "$PATCHES"/*.patch 2>/dev/null | sha256sum | cut -d' ' -f1; }

unpack() {
    local dsc="$1" tree="$2" fix
    rm -rf "$tree"
    dpkg-source -x "$dsc" "$tree" >&2
    for fix in "$PATCHES"/*.patch; do
        [ -f "$fix" ] || continue
        patch -d "$tree" -p1 -s -f --no-backup-if-mismatch <"$fix" >&2 \
            || { echo "$(basename "$fix") does not apply to $tree" >&2; exit 1; }
    done
    fixes_id >"$tree/.quorvane-fixes"
}

existing=$(ls -d "$CACHE"/src/juce-8.* 2>/dev/null | sort -V | tail -n1 || true)
if [ -n "$existing" ] && [ -f "$existing/CMakeLists.txt" ] && [ "${JUCE_REFRESH:-0}" != 1 ]; then
    if [ "$(cat "$existing/.quorvane-fixes" 2>/dev/null)" = "$(fixes_id)" ]; then
        echo "$existing"
        exit 0
    fi

    # A tree unpacked with other fixes is unpacked again from the download.
    dsc=$(ls "$CACHE"/juce_8.*.dsc 2>/dev/null | sort -V | tail -n1 || true)
    if [ -n "$dsc" ]; then
        unpack "$dsc" "$existing"
        echo "$existing"
        exit 0
    fi
fi

uri=$(mirror_uri) || { echo "no Debian mirror found in the apt sources" >&2; exit 1; }
cat > "$APTDIR/sources.list" <<SRC
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $RELEASE main
SRC

APT_OPTS=(
    -o "Dir::Etc::SourceList=$APTDIR/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$APTDIR/lists"
    -o "Dir::Cache::Archives=$APTDIR/archives"
    -o "Dir::Cache::pkgcache="
    -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=root"
)
apt-get "${APT_OPTS[@]}" -qq update >&2

version=$(apt-cache "${APT_OPTS[@]}" showsrc juce | awk '/^Version:/ { print $2 }' | sort -V | tail -n1)
case "$version" in
    8.*) ;;
    *) echo "the $RELEASE juce source package is '$version', not JUCE 8" >&2; exit 1 ;;
esac

cd "$CACHE"
upstream="${version%%-*}"; upstream="${upstream#*:}"
if ! ls juce_"${version#*:}".dsc >/dev/null 2>&1; then
    apt-get "${APT_OPTS[@]}" -qq source --download-only "juce=$version" >&2
fi
unpack "juce_${version#*:}.dsc" "$CACHE/src/juce-$upstream"
echo "$CACHE/src/juce-$upstream"
