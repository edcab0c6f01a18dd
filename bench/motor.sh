#!/usr/bin/env bash
# The engine beside the tools a user would pick instead, every comparison in one
# run and one table: A/B pairs run together in several rounds, the median of each
# side's round medians, and their ratio.
#   - merging 50 PDFs x 20 pages (text pages and full-page scans, about 51 MB):
#     nurvela-motor birlestir (every input converted and validated first) and the
#     merging function alone (build/bench/birlestir_yalniz), each beside mutool merge;
#     the same merge with three annotations on every page beside it without them;
#   - start-up of commands that decode no image: nurvela-motor --help beside
#     mutool -v, and a merge of one 20-page text PDF beside mutool merge of it;
#   - rasterizing (sikistir maks, sikistir metin): measured by the compression
#     engine's script; see the hook at the end.
# Inputs: the team's reference corpus, made once into build/bench-results/korpus by
# the corpus script NURVELA_KORPUS_URETICI names, or the one NURVELA_KORPUS names. --smoke uses
# three small generated PDFs and one round, which is what CI runs.
. "$(dirname "$0")/ortak.sh"

YALNIZ="$KOK/build/bench/birlestir_yalniz"
[ -x "$YALNIZ" ] || { echo "build birlestir_yalniz first (scripts/build birlestir_yalniz)" >&2; exit 1; }

# KOSU runs a round for the merges; a start-up takes 10-15 ms, where three runs
# measure the machine's noise more than the program, so those take KISA_KOSU.
TUR=5 KOSU=3 KISA_KOSU=30
[ "$SMOKE" = 1 ] && TUR=1 KOSU=1 KISA_KOSU=1

# --- inputs -------------------------------------------------------------------
if [ "$SMOKE" = 1 ]; then
  for ((b = 1; b <= 3; b++)); do
    for s in 1 2; do
      { echo "%%MediaBox 0 0 595 842"; echo "%%Font F1 Helvetica"; echo "BT /F1 14 Tf 72 770 Td (Belge $b sayfa $s) Tj ET"; } > "$IS/s$s.txt"
    done
    mutool create -o "$IS/girdi_$b.pdf" "$IS/s1.txt" "$IS/s2.txt"
  done
  girdiler=("$IS"/girdi_*.pdf)
  kucuk="${girdiler[0]}"
else
  korpus=${NURVELA_KORPUS:-$SONUC_KLASORU/korpus}
  if [ ! -f "$korpus/mixed/part-50.pdf" ]; then
    uretici=${NURVELA_KORPUS_URETICI:-}
    [ -n "$uretici" ] && [ -f "$uretici" ] || { echo "no corpus: set NURVELA_KORPUS, or NURVELA_KORPUS_URETICI to the corpus script" >&2; exit 1; }
    echo "== making the reference corpus in $korpus (once)"
    bash "$uretici" "$korpus" >/dev/null
  fi
  girdiler=("$korpus"/mixed/part-*.pdf)
  kucuk="$korpus/mixed/part-31.pdf" # 20 text pages
fi

# The same inputs with a highlight, a note (with its popup) and a link to the next
# page on every page, written by MuPDF's own script runner.
cat > "$IS/notla.js" <<'EOF'
var doc = new PDFDocument(scriptArgs[0]);
var n = doc.countPages();
for (var i = 0; i < n; ++i) {
    var page = doc.loadPage(i);
    var h = page.createAnnotation("Highlight");
    h.setQuadPoints([[60, 100, 300, 100, 60, 120, 300, 120]]);
    h.update();
    var t = page.createAnnotation("Text");
    t.setRect([500, 40, 520, 60]);
    t.setContents("not " + (i + 1));
    t.update();
    page.createLink([60, 700, 300, 720], "#page=" + ((i + 1) % n + 1));
}
doc.save(scriptArgs[1]);
EOF
notlu=()
for g in "${girdiler[@]}"; do
  mutool run "$IS/notla.js" "$g" "$IS/notlu_$(basename "$g")"
  notlu+=("$IS/notlu_$(basename "$g")")
done
echo "inputs: ${#girdiler[@]} PDFs, $(du -cb "${girdiler[@]}" | tail -1 | cut -f1) bytes; with annotations $(du -cb "${notlu[@]}" | tail -1 | cut -f1) bytes"

# --- the A/B runner -------------------------------------------------------------
satirlar=()
# karsilastir JOB GOAL PEER_NAME PEER_CMD OUR_NAME OUR_CMD [RUNS] (names without
# commas: hyperfine's CSV quotes nothing): TUR rounds of both commands
# (hyperfine, RUNS runs each, KOSU unless given; the peer first in odd rounds,
# ours first in even ones), one table row: each side's median of round medians
# and mean CPU (user + system), and the ratio ours / peer.
karsilastir() {
  local is=$1 hedef=$2 ad_a=$3 komut_a=$4 ad_b=$5 komut_b=$6 kosu=${7:-$KOSU} r sa sb
  local -a ma=() mb=() ca=() cb=()
  for ((r = 1; r <= TUR; r++)); do
    if ((r % 2)); then
      hyperfine -N --warmup 1 --runs "$kosu" --export-csv "$IS/tur.csv" \
        -n "$ad_a" "$komut_a" -n "$ad_b" "$komut_b" >/dev/null
      sa=2 sb=3
    else
      hyperfine -N --warmup 1 --runs "$kosu" --export-csv "$IS/tur.csv" \
        -n "$ad_b" "$komut_b" -n "$ad_a" "$komut_a" >/dev/null
      sa=3 sb=2
    fi
    # command,mean,stddev,median,user,system,min,max (seconds)
    ma+=("$(awk -F, -v s="$sa" 'NR == s { print $4 * 1000 }' "$IS/tur.csv")")
    mb+=("$(awk -F, -v s="$sb" 'NR == s { print $4 * 1000 }' "$IS/tur.csv")")
    ca+=("$(awk -F, -v s="$sa" 'NR == s { print ($5 + $6) * 1000 }' "$IS/tur.csv")")
    cb+=("$(awk -F, -v s="$sb" 'NR == s { print ($5 + $6) * 1000 }' "$IS/tur.csv")")
  done
  local a b ka kb
  a=$(orta "${ma[@]}") b=$(orta "${mb[@]}") ka=$(orta "${ca[@]}") kb=$(orta "${cb[@]}")
  satirlar+=("$(printf '| %s | %s | %.1f | %.1f | %s | %.1f | %.1f | %.2f | %s |' \
    "$is" "$ad_a" "$a" "$ka" "$ad_b" "$b" "$kb" "$(awk "BEGIN { print $b / $a }")" "$hedef")")
  printf '%s\n' "${satirlar[-1]}"
}
# orta X...: the median.
orta() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- the comparisons ------------------------------------------------------------
echo "== $TUR round(s) of $KOSU run(s) per command"
karsilastir "birlestir ${#girdiler[@]} PDFs, whole command" "ratio <= 1" \
  "mutool merge" "mutool merge -o $IS/mutool.pdf ${girdiler[*]}" \
  "nurvela-motor birlestir" "$MOTOR birlestir $IS/motor.pdf ${girdiler[*]}"
karsilastir "birlestir ${#girdiler[@]} PDFs, merging function" "ratio <= 1" \
  "mutool merge" "mutool merge -o $IS/mutool.pdf ${girdiler[*]}" \
  "pdfleri_birlestir" "$YALNIZ $IS/yalniz.pdf ${girdiler[*]}"
karsilastir "merging function: 3 annotations a page" "kept, time near the plain merge" \
  "without annotations" "$YALNIZ $IS/yalniz.pdf ${girdiler[*]}" \
  "with annotations" "$YALNIZ $IS/notlu.pdf ${notlu[*]}"
karsilastir "start-up: --help" "< 10 ms, ratio <= 1" \
  "mutool -v" "mutool -v" \
  "nurvela-motor --help" "$MOTOR --help" "$KISA_KOSU"
karsilastir "start-up: merge of one 20-page PDF" "ratio <= 1" \
  "mutool merge" "mutool merge -o $IS/kucuk_mutool.pdf $kucuk" \
  "nurvela-motor birlestir" "$MOTOR birlestir $IS/kucuk_motor.pdf $kucuk" "$KISA_KOSU"

# What the outputs hold: pages, and the annotations the annotated merge kept.
for f in mutool motor yalniz notlu; do
  printf '%-8s %12s bytes  %5s pages\n' "$f" "$(boyut "$IS/$f.pdf")" "$(qpdf --show-npages "$IS/$f.pdf")"
done
# notlar PDF: the annotations of its first page.
notlar() { mutool show "$1" "$(mutool show "$1" pages | awk 'NR == 1 { print $4 }')/Annots" | grep -o ' R' | wc -l; }
printf 'annotations on the first page of the annotated merge: %s (its input: %s)\n' \
  "$(notlar "$IS/notlu.pdf")" "$(notlar "${notlu[0]}")"
qpdf --check "$IS/notlu.pdf" >/dev/null

# --- rasterizing ------------------------------------------------------------------
# sikistir maks and sikistir metin (time, CPU and peak memory beside pdftoppm +
# img2pdf and Ghostscript) belong to the compression engine's script. When
# bench/motor_rasterize.sh exists it is sourced here, with this script's inputs
# and helpers (karsilastir, satirlar, IS, MOTOR, SMOKE), and adds its rows.
if [ -f "$KOK/bench/motor_rasterize.sh" ]; then
  . "$KOK/bench/motor_rasterize.sh"
else
  echo "(rasterizing rows: bench/motor_rasterize.sh is not there; bench/sikistir.sh measures them)"
fi

# --- the table --------------------------------------------------------------------
{
  echo "| job | peer | median ms | CPU ms | Nurvela | median ms | CPU ms | ratio | goal |"
  echo "|---|---|---:|---:|---|---:|---:|---:|---|"
  printf '%s\n' "${satirlar[@]}"
} | tee "$SONUC_KLASORU/motor.md"
