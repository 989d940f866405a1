#!/usr/bin/env bash
# Builds the Debian package, checks its files and dependencies, unpacks it
# and starts the program from it: the menu entry's Exec and Icon must resolve
# inside the package.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/numlark_*.deb)

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in ./usr/bin/numlark ./usr/share/applications/numlark.desktop \
  ./usr/share/icons/hicolor/scalable/apps/numlark.svg ./usr/share/metainfo/org.numlark.Numlark.metainfo.xml; do
  grep -qx "$expected" <<<"$files" || { echo "missing from the package: $expected"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 fonts-urw-base35; do
  grep -q "$library" <<<"$depends" || { echo "not declared: $library (Depends: $depends)"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/numlark.desktop")
icon=$(sed -n 's/^Icon=//p' "$work/root/usr/share/applications/numlark.desktop")
[ -x "$work/root/usr/bin/$exec_line" ] || { echo "Exec=$exec_line does not resolve"; exit 1; }
[ -f "$work/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "Icon=$icon does not resolve"; exit 1; }

# The program runs until it is told to end; still running after two seconds
# means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$work/root/usr/bin/$exec_line" || status=$?
[ "$status" -eq 124 ] || { echo "the packaged program exited with $status"; exit 1; }
echo "package $(basename "$deb"): files, dependencies and start-up checked"
