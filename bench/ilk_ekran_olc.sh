#!/usr/bin/env bash
# Times a desktop program's first screen from outside, for programs that have no
# headless mode to script: ilk_ekran_olc.sh WORKDIR PROGRAM [ARGS...]
# On a virtual 1400 x 900 screen with a window manager that maximizes every
# window, the program starts with a fresh home folder; the screen is read every
# 50 ms. Prints "pencere_s S" (start to the first change of the screen: the
# window shown) and "ilk_ekran_s S" (start to the last change before the screen
# stood still for 3 s: the first screen complete), and leaves the last screen in
# WORKDIR/son.png. Reading the screen takes some of the processor from the
# program: its figures are a little worse than on a quiet machine.
set -euo pipefail
is=$1
shift
mkdir -p "$is/ev"
cat > "$is/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*"><maximized>yes</maximized></application></applications>
</openbox_config>
XML
exec xvfb-run -a -s "-screen 0 1400x900x24 -nolisten tcp" bash -c '
  is=$1
  shift
  export HOME=$is/ev XDG_CONFIG_HOME=$is/ev/.config XDG_CACHE_HOME=$is/ev/.cache
  openbox --sm-disable --config-file "$is/rc.xml" >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  ekran() { xwd -root -silent | md5sum; }
  gecen() { awk -v a="$1" -v b="$2" "BEGIN { printf \"%.3f\", a - b }"; }
  onceki=$(ekran)
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>&1 &
  program=$!
  pencere="" son=$t0
  while :; do
    sleep 0.05
    simdi=$(date +%s.%N)
    h=$(ekran)
    if [ "$h" != "$onceki" ]; then
      [ -n "$pencere" ] || pencere=$simdi
      son=$simdi
      onceki=$h
    fi
    [ -n "$pencere" ] && awk -v g="$(gecen "$simdi" "$son")" "BEGIN { exit !(g > 3) }" && break
    awk -v g="$(gecen "$simdi" "$t0")" "BEGIN { exit !(g > 60) }" && break
  done
  xwd -root -silent | convert xwd:- "$is/son.png"
  kill "$program" "$wm" 2>/dev/null || true
  echo "pencere_s $(gecen "${pencere:-$t0}" "$t0")"
  echo "ilk_ekran_s $(gecen "$son" "$t0")"
' ilk_ekran_olc "$is" "$@"
