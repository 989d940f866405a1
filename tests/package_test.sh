#!/usr/bin/env bash
# Builds the Debian package and checks it as a Debian system would: lintian
# reports no error or warning, the menu entry and the AppStream metadata
# validate (pedantically, and against each other), the changelog, the
# metadata and the program tell the package's version, and the program starts
# from the unpacked package with the menu entry's Exec and Icon resolving
# inside it. Usage: package_test.sh BUILD_DIRECTORY APP_ID
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/numlark_*.deb)

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/numlark ./usr/share/applications/$app_id.desktop \
  ./usr/share/icons/hicolor/scalable/apps/numlark.svg ./usr/share/metainfo/$app_id.metainfo.xml \
  ./usr/share/man/man1/numlark.1.gz ./usr/share/doc/numlark/changelog.gz ./usr/share/doc/numlark/copyright; do
  grep -qx "$expected" <<<"$files" || { echo "missing from the package: $expected"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 \
  qt6-qpa-plugins libqt6svg6 qt6-translations-l10n fonts-urw-base35; do
  grep -q "$library" <<<"$depends" || { echo "not declared: $library (Depends: $depends)"; exit 1; }
done

# lintian complains about running as root, which the test command does.
lintian_status=0
lintian --fail-on error,warning --info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || { echo "lintian reports an error or a warning"; exit 1; }

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --pedantic --no-net "$root"

version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$root/usr/share/doc/numlark/changelog.gz" | sed -n '1s/^numlark (\([^)]*\)).*/\1/p')
release_version=$(grep -om1 '<release version="[^"]*"' "$root/usr/share/metainfo/$app_id.metainfo.xml" | cut -d'"' -f2)
program_version=$("$root/usr/bin/numlark" --version)
[[ $changelog_version == "$version" && $release_version == "$version" && $program_version == "numlark $version" ]] || {
  echo "versions disagree: package $version, changelog $changelog_version, metainfo $release_version, program '$program_version'"
  exit 1
}

exec_line=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$root/usr/bin/$exec_line" ] || { echo "Exec=$exec_line does not resolve"; exit 1; }
icon_file=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$icon_file" ] || { echo "Icon=$icon does not resolve"; exit 1; }
# Text in the icon would be drawn in whatever font the desktop has.
! grep -q '<text' "$icon_file" || { echo "the icon draws text with a font: $icon_file"; exit 1; }

# The program runs until it is told to end; still running after two seconds
# means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/$exec_line" || status=$?
[ "$status" -eq 124 ] || { echo "the packaged program exited with $status"; exit 1; }
echo "package $(basename "$deb"): files, dependencies, lintian, menu entry, metadata, versions and start-up checked"
