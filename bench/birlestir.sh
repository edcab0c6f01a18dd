#!/usr/bin/env bash
# Merging 50 PDFs of 20 pages each (each with its own embedded font), as whole
# processes: nurvela-motor birlestir beside qpdf, mutool merge and pdfunite.
. "$(dirname "$0")/ortak.sh"

belge=50 sayfa=20
[ "$SMOKE" = 1 ] && belge=3 sayfa=2
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

for ((s = 1; s <= sayfa; s++)); do
  {
    echo "%%MediaBox 0 0 595 842"
    echo "%%Font F1 $font"
    echo "BT /F1 14 Tf 72 770 Td 18 TL"
    for ((l = 1; l <= 30; l++)); do echo "(Satir $l of page $s: the quick brown fox jumps over the lazy dog) '"; done
    echo "ET"
  } > "$IS/sayfa$s.txt"
done
sayfalar=()
for ((s = 1; s <= sayfa; s++)); do sayfalar+=("$IS/sayfa$s.txt"); done
for ((b = 1; b <= belge; b++)); do
  mutool create -o "$IS/girdi_$(printf %03d $b).pdf" "${sayfalar[@]}"
done
girdiler=("$IS"/girdi_*.pdf)
echo "inputs: $belge PDFs x $sayfa pages, $(du -cb "${girdiler[@]}" | tail -1 | cut -f1) bytes"

yan_yana birlestir \
  -n nurvela-motor "$MOTOR birlestir $IS/nurvela.pdf ${girdiler[*]}" \
  -n qpdf "qpdf --empty --pages ${girdiler[*]} -- $IS/qpdf.pdf" \
  -n mutool "mutool merge -o $IS/mutool.pdf ${girdiler[*]}" \
  -n pdfunite "pdfunite ${girdiler[*]} $IS/pdfunite.pdf"

for f in nurvela qpdf mutool pdfunite; do
  printf '%-10s %12s bytes  %s pages\n' "$f" "$(boyut "$IS/$f.pdf")" "$(qpdf --show-npages "$IS/$f.pdf")"
done
