#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a throw-away root and starts every program
# from there (--version); checks the package's run-time dependencies and the files a desktop needs.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/vardex-programmer_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libjpeg62-turbo; do
    grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib: $depends"; exit 1; }
done
dpkg -x "$deb" "$work/root"
for program in Vardexprj33 Vardexprj31 Vardexprj2 vardex vardex-sim; do
    QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/$program" --version
done
for file in share/applications/Vardexprj33.desktop share/applications/Vardexprj31.desktop \
    share/applications/Vardexprj2.desktop share/icons/hicolor/scalable/apps/vardex.svg \
    share/icons/hicolor/48x48/apps/vardex.png share/man/man1/vardex.1 share/man/man1/vardex-sim.1 \
    lib/udev/rules.d/60-vardex-serial.rules share/doc/VardexProgrammer/README.md; do
    [ -s "$work/root/usr/$file" ] || { echo "missing from the package: /usr/$file"; exit 1; }
done
grep -q '^Exec=Vardexprj33$' "$work/root/usr/share/applications/Vardexprj33.desktop"
echo "package ok: $(basename "$deb")"
