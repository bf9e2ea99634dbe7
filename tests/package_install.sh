#!/usr/bin/env bash
# Builds the Debian package as a user would, with scripts/package.sh on a build folder of its own (nothing of
# the test build is reused), unpacks it into a throw-away root and starts every program from there
# (--version); checks the package's run-time dependencies, the files a desktop needs and the catalogues of its
# languages, and runs lintian on it.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PACKAGE_BUILD_DIR="$work/build" "$source_dir/scripts/package.sh" >/dev/null
deb=$(ls "$work"/build/vardex-programmer_*.deb)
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
    share/icons/hicolor/48x48/apps/vardex.png share/man/man1/vardex.1.gz share/man/man1/vardex-sim.1.gz share/man/man1/Vardexprj33.1.gz \
    share/man/man1/Vardexprj31.1.gz share/man/man1/Vardexprj2.1.gz share/metainfo/invalid.vardex.Vardexprj33.metainfo.xml \
    lib/udev/rules.d/60-vardex-serial.rules share/doc/vardex-programmer/README.md \
    share/doc/vardex-programmer/copyright share/doc/vardex-programmer/changelog.gz \
    share/vardex-programmer/help/index.html share/vardex-programmer/help/phonelist.html; do
    [ -s "$work/root/usr/$file" ] || { echo "missing from the package: /usr/$file"; exit 1; }
done
grep -q '^Exec=Vardexprj33$' "$work/root/usr/share/applications/Vardexprj33.desktop"
for language in de fr nl; do
    grep -q "^Comment\[$language\]=" "$work/root/usr/share/applications/Vardexprj33.desktop" &&
        grep -q "<summary xml:lang=\"$language\">" "$work/root/usr/share/metainfo/invalid.vardex.Vardexprj33.metainfo.xml" ||
        { echo "the desktop entry or the AppStream file says nothing in $language"; exit 1; }
done
# The catalogues, found where the package puts them: vardex speaks the locale's language from there.
for language in de fr nl en; do
    [ -s "$work/root/usr/share/vardex-programmer/translations/vardex_$language.qm" ] ||
        { echo "missing from the package: /usr/share/vardex-programmer/translations/vardex_$language.qm"; exit 1; }
done
for language in de fr nl; do
    [ -s "$work/root/usr/share/man/$language/man1/vardex.1.gz" ] ||
        { echo "missing from the package: /usr/share/man/$language/man1/vardex.1.gz"; exit 1; }
done
LC_ALL=de_DE.UTF-8 "$work/root/usr/bin/vardex" --help | grep -q '^Aufruf: vardex' ||
    { echo "the packaged vardex does not speak German under de_DE"; exit 1; }
# The nightly site backup's units: in the package, enabled by nobody (no link to them, no maintainer script),
# and what systemd makes of them (pointed at the unpacked vardex) says nothing wrong.
units="$work/root/usr/lib/systemd/user"
for unit in vardex-site-backup.service vardex-site-backup.timer; do
    [ -s "$units/$unit" ] || { echo "missing from the package: /usr/lib/systemd/user/$unit"; exit 1; }
done
if find "$work/root" -path '*.wants/*' | grep -q . || dpkg-deb -I "$deb" | grep -qE 'postinst|preinst'; then
    echo "the package enables a unit by itself"; exit 1
fi
if command -v systemd-analyze >/dev/null; then
    mkdir -p "$work/units" "$work/runtime" && chmod 700 "$work/runtime"
    sed "s|/usr/bin/vardex|$work/root/usr/bin/vardex|" "$units/vardex-site-backup.service" >"$work/units/vardex-site-backup.service"
    cp "$units/vardex-site-backup.timer" "$work/units/"
    said=$(XDG_RUNTIME_DIR="$work/runtime" systemd-analyze verify --user --man=no "$work/units/vardex-site-backup.timer" \
        "$work/units/vardex-site-backup.service" 2>&1)
    [ -z "$said" ] || { echo "systemd-analyze: $said"; exit 1; }
fi
# Debian's package checker: no error and no warning. Nothing is suppressed. What it still says at the
# "info" level is left as it is: .comment sections in the stripped programs (dh_strip would drop them; the
# package is built by CPack), no fortified calls found in vardex and vardex-sim (they are built with
# _FORTIFY_SOURCE, and call nothing it fortifies), and "charactor" in the programs, which is the text of a
# message the older programs showed and the users know.
lintian --fail-on error,warning "$deb"
echo "package ok: $(basename "$deb")"
