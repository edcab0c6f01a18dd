#!/usr/bin/env bash
# Compressing real-world documents with the text kept, file by file, beside the
# tools a user would pick instead:
#  - nurvela-motor sikistir metin;
#  - Ghostscript's /ebook (the common "make it smaller" answer);
#  - qpdf --object-streams=generate --recompress-flate (the same pages, written compactly).
# The corpus is made by derlem.sh on this machine (LibreOffice, Ghostscript,
# pdftocairo, img2pdf, mutool, forms, attachments); with DERLEM=DIR set, it is
# made into DIR once and kept, and later runs take the PDFs found there. For every file: sizes, the wall time of one
# run each, and the quality of each output as the PSNR (dB) of its pages drawn at
# 100 dpi against the source's (up to 5 pages, the mean of the pages; 99 = the
# same pixels). The summary gives the median size ratio to Ghostscript's, how
# many files lose more than 0.5 dB to Ghostscript, and the total times.
. "$(dirname "$0")/ortak.sh"
. "$(dirname "$0")/derlem.sh"

derlem=${DERLEM:-$IS/derlem}
compgen -G "$derlem/*.pdf" >/dev/null || derlem_yap "$derlem"

# sure CMD...: runs CMD, prints its wall time in seconds.
sure() {
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s.%N)
  awk "BEGIN { printf \"%.3f\", $t1 - $t0 }"
}

# psnr SOURCE OUTPUT: the mean PSNR of the first pages, or "-" when the output is
# missing or has another page count.
psnr() {
  local n s a b toplam=0 p
  [ -s "$2" ] || { echo "-"; return; }
  n=$(qpdf --show-npages "$1" 2>/dev/null || echo 0)
  [ "$(qpdf --show-npages "$2" 2>/dev/null || echo -1)" = "$n" ] || { echo "-"; return; }
  ((n > 5)) && n=5
  for ((s = 1; s <= n; s++)); do
    a="$IS/psnr_a.png" b="$IS/psnr_b.png"
    mutool draw -q -r 100 -c rgb -o "$a" "$1" "$s" 2>/dev/null
    mutool draw -q -r 100 -c rgb -o "$b" "$2" "$s" 2>/dev/null
    p=$(compare -metric PSNR "$a" "$b" null: 2>&1 | awk '{ v = $1; if (v == "inf" || v + 0 > 99) v = 99; print v + 0 }')
    toplam=$(awk "BEGIN { print $toplam + $p }")
  done
  awk "BEGIN { printf \"%.1f\", $toplam / $n }"
}

satirlar=()
oranlar_metin=() oranlar_qpdf=()
kotu=0 dosya=0
t_metin=0 t_gs=0 t_qpdf=0
for k in "$derlem"/*.pdf; do
  ad=$(basename "$k" .pdf)
  m="$IS/$ad.metin.pdf" g="$IS/$ad.gs.pdf" q="$IS/$ad.qpdf.pdf"
  tm=$(sure "$MOTOR" sikistir metin "$k" "$m")
  tg=$(sure gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook "-sOutputFile=$g" "$k")
  tq=$(sure qpdf --object-streams=generate --recompress-flate "$k" "$q")
  bk=$(boyut "$k") bm=$(boyut "$m") bg=$(boyut "$g") bq=$(boyut "$q")
  pm=$(psnr "$k" "$m") pg=$(psnr "$k" "$g")
  om=$(awk "BEGIN { printf \"%.3f\", $bm / $bg }") oq=$(awk "BEGIN { printf \"%.3f\", $bq / $bg }")
  oranlar_metin+=("$om") oranlar_qpdf+=("$oq")
  dosya=$((dosya + 1))
  if [ "$pm" != "-" ] && [ "$pg" != "-" ] && awk "BEGIN { exit !($pm < $pg - 0.5) }"; then kotu=$((kotu + 1)); fi
  t_metin=$(awk "BEGIN { print $t_metin + $tm }") t_gs=$(awk "BEGIN { print $t_gs + $tg }")
  t_qpdf=$(awk "BEGIN { print $t_qpdf + $tq }")
  satirlar+=("$(printf '| %-24s | %9s | %9s | %9s | %9s | %6s | %5s | %5s | %6s | %6s | %6s |' \
    "$ad" "$bk" "$bm" "$bg" "$bq" "$om" "$pm" "$pg" "$tm" "$tg" "$tq")")
done

ortanca() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else printf "%.3f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
{
  printf '| %-24s | %9s | %9s | %9s | %9s | %6s | %5s | %5s | %6s | %6s | %6s |\n' \
    file source metin "gs ebook" qpdf "m/gs" "dB m" "dB gs" "s m" "s gs" "s qpdf"
  echo '|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|'
  printf '%s\n' "${satirlar[@]}"
  echo
  echo "files: $dosya"
  echo "median size, metin / gs /ebook: $(ortanca "${oranlar_metin[@]}")"
  echo "median size, qpdf / gs /ebook:  $(ortanca "${oranlar_qpdf[@]}")"
  echo "files where metin's PSNR is more than 0.5 dB under gs's: $kotu of $dosya"
  echo "total time (s): metin $t_metin, gs /ebook $t_gs, qpdf $t_qpdf"
} | tee "$SONUC_KLASORU/sikistir_derlem.md"
