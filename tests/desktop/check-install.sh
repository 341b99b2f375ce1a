#!/usr/bin/env bash
# Installs the editor into a temporary prefix and checks what a desktop reads from it: the desktop
# entry is valid, and once the mime database is rebuilt a .tel file, also one in a folder with a
# Japanese name, is a phone book whose default program is the editor.
#   tests/desktop/check-install.sh BUILD_DIRECTORY
set -euo pipefail
build="$(realpath "${1:?build directory}")"
for tool in desktop-file-validate update-mime-database xdg-mime mimetype; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

root="$(mktemp -d /tmp/kolvar-install.XXXXXX)"
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null
share="$root/usr/share"

desktop-file-validate "$share/applications/kolvar.desktop"
for f in bin/kolvar share/mime/packages/kolvar.xml share/icons/hicolor/48x48/apps/kolvar.png \
         share/doc/kolvar/html/index.html; do
  [ -f "$root/usr/$f" ] || { echo "not installed: $f" >&2; exit 1; }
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
echo "installed desktop entry, file type and icons check out"
