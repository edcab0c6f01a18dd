#!/usr/bin/env bash
# Runs a program on a virtual screen of the given size with a real window manager
# (Openbox), as a small office screen meets it: sanal_ekranda.sh 1280x720 PROGRAM [ARGS...]
set -euo pipefail
boyut=$1
shift
exec xvfb-run -a -s "-screen 0 ${boyut}x24 -nolisten tcp" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The window manager is up once it has named itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
  kod=$?
  kill "$wm" 2>/dev/null || true
  exit $kod
' sanal_ekranda "$@"
