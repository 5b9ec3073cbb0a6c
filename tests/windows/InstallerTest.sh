#!/usr/bin/env bash
# The installer as a user meets it, under Wine: a silent install (/S) for the current user, the
# installed zentavo-cli.exe answering from the installed folder alone, then a silent uninstall
# that leaves nothing behind: no folder, no Start menu shortcut, no "Apps and features" entry.
#   InstallerTest.sh WINE-RUN SETUP.exe WINE-PREFIX
# WINE-RUN is cmake/wine-run. The Wine prefix is the test's own and is made anew, so no earlier
# install can hide a fault.
set -euo pipefail
wine=$1
setup=$2
export WINEPREFIX=$3
unset WINEPATH DISPLAY  # the installed folder must carry every DLL it loads; no window is needed
fail() { echo "installer test: $*" >&2; exit 1; }
[[ -f $setup ]] || fail "no $setup: build the windows-packages target first"

rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"

windows_path() { "$wine" cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
folder=$("$wine" winepath -u "$(windows_path '%LOCALAPPDATA%')\\Programs\\Zentavo" 2>/dev/null)
shortcut=$("$wine" winepath -u "$(windows_path '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs\\Zentavo.lnk" 2>/dev/null)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentavo'

"$wine" "$setup" /S
wineserver -w
[[ -f $folder/zentavo.exe && -f $folder/zentavo-cli.exe && -f $folder/platforms/qwindows.dll ]] \
  || fail "not installed into $folder"
[[ -f $shortcut ]] || fail "no Start menu shortcut at $shortcut"
"$wine" reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry under $key"

version=$("$wine" "$folder/zentavo-cli.exe" --version | tr -d '\r')
[[ $version == "zentavo-cli "* ]] || fail "the installed zentavo-cli.exe --version said '$version'"
answer=$("$wine" "$folder/zentavo-cli.exe" 2003-10-05 14:30 man | tr -d '\r')
grep -qx 'zentavo - F1 ' <<<"$answer" || fail "the installed zentavo-cli.exe answered 2003-10-05 14:30 man with: $answer"
echo "installed: $version; 2003-10-05 14:30 man gives the point F1"

"$wine" "$folder/Uninstall.exe" /S
wineserver -w
[[ ! -e $folder ]] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[[ ! -e $shortcut ]] || fail "the uninstaller left the shortcut"
if "$wine" reg query "$key" >/dev/null 2>&1; then fail "the uninstaller left $key"; fi
echo "uninstalled: folder, shortcut and registry entry gone"
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
