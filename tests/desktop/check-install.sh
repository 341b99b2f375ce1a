#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the editor into a temporary prefix and checks what a desktop and a distribution read from
# it: the desktop entry, the AppStream metadata and the manual pages are valid, and once the mime
# database is rebuilt a .tel file, also one in a folder with a Japanese name, is a phone book whose
# default program is the editor. With --package it also builds the Debian package and holds it to
# lintian, errors, warnings, info and pedantic tags alike, past the overrides the package ships.
#   tests/desktop/check-install.sh BUILD_DIRECTORY [--package]
set -euo pipefail
build="$(realpath "${1:?build directory}")"
package="${2:-}"
for tool in desktop-file-validate update-mime-database xdg-mime mimetype appstreamcli man lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

root="$(mktemp -d /tmp/kolvar-install.XXXXXX)"
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share="$root/usr/share"

# desktop-file-validate prints hints without failing on them; a hint is a finding here too.
validation="$(desktop-file-validate "$share/applications/kolvar.desktop" 2>&1)" || { echo "$validation" >&2; exit 1; }
[ -z "$validation" ] || { echo "$validation" >&2; exit 1; }
appstreamcli validate --no-net --pedantic "$share/metainfo/org.example.kolvar.metainfo.xml"
for f in bin/kolvar share/mime/packages/kolvar.xml share/icons/hicolor/48x48/apps/kolvar.png \
         share/icons/hicolor/48x48/mimetypes/application-x-kolvar-phonebook.png \
         share/doc/kolvar/html/index.html share/doc/kolvar/copyright share/doc/kolvar/changelog.gz \
         share/man/man1/kolvar.1.gz share/man/ja/man1/kolvar.1.gz; do
  [ -f "$root/usr/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done

# man prints groff's warnings (a line it cannot break, an unknown request) on standard error.
for page in man1/kolvar.1.gz ja/man1/kolvar.1.gz; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
done

# Without a desktop session xdg-mime asks the shared mime database through mimetype.
export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share:/usr/share"
unset XDG_CURRENT_DESKTOP
update-mime-database "$share/mime"
mkdir -p "$root/電話帳"
printf 'TOKYO      0312345678\r\n' > "$root/電話帳/R4.tel"
type="$(xdg-mime query filetype "$root/電話帳/R4.tel")"
[ "$type" = application/x-kolvar-phonebook ] || { echo "R4.tel is $type" >&2; exit 1; }
app="$(xdg-mime query default application/x-kolvar-phonebook)"
[ "$app" = kolvar.desktop ] || { echo "phone books open with '$app'" >&2; exit 1; }

if [ "$package" = --package ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$root/package" >/dev/null
  deb="$(ls "$root"/package/kolvar_*.deb)"
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
  # lintian does not look for the stack protector.
  dpkg-deb -x "$deb" "$root/unpacked"
  symbols="$(readelf --dyn-syms --wide "$root/unpacked/usr/bin/kolvar")"
  [[ "$symbols" == *__stack_chk_fail* ]] || { echo "the packaged program has no stack protector" >&2; exit 1; }
fi
echo "installed desktop entry, file type, metadata, manual pages and icons check out"
