#!/usr/bin/env bash
# Runs a test program on Qt's Windows platform under Wine, in a Wine prefix of its own.
#   OnWindowsPlatform.sh WINE-RUN WINE-PREFIX DLL-FOLDER PROGRAM.exe ARGUMENTS...
# The other tests of the Windows build run in the build's shared prefix, without a display, at
# the same time: in one Wine session with them, this program's windows would never be shown on
# the virtual display it is given. Its own prefix means its own Wine session, ended when it ends
# so that the next run does not meet one left bound to a display that is gone.
set -euo pipefail
wine=$1
export WINEPREFIX=$2 WINEPATH=$3
shift 3
export QT_QPA_PLATFORM=windows
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
status=0
"$wine" "$@" || status=$?
exit "$status"
