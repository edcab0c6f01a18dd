#!/usr/bin/env bash
# Compressing and splitting as whole processes, beside what a user would pick instead:
#  - a 30-page scan (one photo-like 2480 x 3508 JPEG of about 1.5 MB a page) and a
#    500-page text PDF written with object streams;
#  - text kept: nurvela-motor sikistir metin beside Ghostscript set up the same way
#    (colour and grey images bicubic-downsampled to 137 dpi = 1600 px on A4, always
#    DCT at QFactor 0.6 ≈ quality 70, no JPEG pass-through), Ghostscript's /ebook
#    and qpdf --optimize-images;
#  - rasterized: nurvela-motor sikistir maks beside pdftoppm + img2pdf at the same
#    150 dpi and quality 70, and Ghostscript's /screen;
#  - split: nurvela-motor parcala at 14 MB beside qpdf --split-pages, for scale.
# Sizes and ratios follow each table; the first page of every output is drawn
# into the results folder, to be looked at.
. "$(dirname "$0")/ortak.sh"

sayfa=30 en=2480 boy=3508 metin_sayfa=500
[ "$SMOKE" = 1 ] && sayfa=2 en=620 boy=877 metin_sayfa=5

# The scan: three photo-like bases, every page a shifted copy (no two pages alike,
# so removing duplicate streams wins nothing). With KORPUS=DIR set, the team's
# reference corpus gives it instead (DIR/scan30.pdf, made by make-corpus.sh).
if [ -n "${KORPUS:-}" ] && [ "$SMOKE" != 1 ]; then
  cp "$KORPUS/scan30.pdf" "$IS/tarama.pdf"
else
  for s in 1 2 3; do
    convert -size "${en}x${boy}" "gradient:#2a5490-#e8c078" -seed "$s" -attenuate 0.5 +noise Gaussian \
      -blur 0x0.8 -density 300 -units PixelsPerInch -quality 95 "$IS/taban_$s.jpg"
  done
  for ((i = 1; i <= sayfa; i++)); do
    convert "$IS/taban_$(((i - 1) % 3 + 1)).jpg" -roll "+$((i * 37))+$((i * 53))" -quality 88 \
      "$IS/sayfa_$(printf %03d "$i").jpg"
  done
  img2pdf "$IS"/sayfa_*.jpg -o "$IS/tarama.pdf"
  rm "$IS"/taban_*.jpg "$IS"/sayfa_*.jpg
fi
echo "scan: $(qpdf --show-npages "$IS/tarama.pdf") pages, $(boyut "$IS/tarama.pdf") bytes"

# The text PDF: 500 pages in Helvetica, then packed into object streams.
metin_pdf "$IS/metin_duz.pdf" "$metin_sayfa"
qpdf --object-streams=generate "$IS/metin_duz.pdf" "$IS/metin.pdf"
rm "$IS/metin_duz.pdf"
echo "text: $metin_sayfa pages with object streams, $(boyut "$IS/metin.pdf") bytes"

gs_pdf() { echo "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile=$2 $1"; }
# Ghostscript doing what sikistir_metin_koru does: images over 1600 px on A4 down to
# it with a smooth filter, always JPEG at about quality 70, existing JPEGs re-encoded.
ayni_ayar="-dDownsampleColorImages=true -dColorImageDownsampleType=/Bicubic -dColorImageResolution=137 \
-dColorImageDownsampleThreshold=1.0 -dAutoFilterColorImages=false -dColorImageFilter=/DCTEncode \
-dDownsampleGrayImages=true -dGrayImageDownsampleType=/Bicubic -dGrayImageResolution=137 \
-dGrayImageDownsampleThreshold=1.0 -dAutoFilterGrayImages=false -dGrayImageFilter=/DCTEncode \
-dPassThroughJPEGImages=false $IS/ayar.ps"
echo "<< /ColorImageDict << /QFactor 0.6 /Blend 1 /HSamples [2 1 1 2] /VSamples [2 1 1 2] >>
   /GrayImageDict << /QFactor 0.6 /Blend 1 /HSamples [2 1 1 2] /VSamples [2 1 1 2] >> >> setdistillerparams" \
  > "$IS/ayar.ps"

sonuclar=()
# sonuc NAME FILE SOURCE: one line of the size table, with the ratio to the source.
sonuc() {
  local b k
  b=$(boyut "$2"); k=$(boyut "$3")
  sonuclar+=("$(printf '| %-28s | %12s | %6.3f |' "$1" "$b" "$(awk "BEGIN { print $b / $k }")")")
  mutool draw -q -r 30 -o "$SONUC_KLASORU/sikistir_$1.png" "$2" 1 2>/dev/null || true
}
# tablo NAME: prints the size lines gathered so far, keeps them as NAME.md, starts afresh.
tablo() {
  { printf '| %-28s | %12s | %6s |\n|---|---:|---:|\n' "output" "bytes" "ratio"
    printf '%s\n' "${sonuclar[@]}"; } | tee "$SONUC_KLASORU/$1.md"
  sonuclar=()
}

for girdi in tarama metin; do
  k="$IS/$girdi.pdf"
  yan_yana "sikistir_metin_$girdi" \
    -n "nurvela-motor metin" "$MOTOR sikistir metin $k $IS/$girdi.nurvela_metin.pdf" \
    -n "gs like-for-like" "$(gs_pdf "$ayni_ayar $k" "$IS/$girdi.gs_ayni.pdf")" \
    -n "gs /ebook" "$(gs_pdf "-dPDFSETTINGS=/ebook $k" "$IS/$girdi.gs_ebook.pdf")" \
    -n "qpdf --optimize-images" "qpdf --optimize-images $k $IS/$girdi.qpdf.pdf"
  for f in nurvela_metin gs_ayni gs_ebook qpdf; do sonuc "$girdi.$f" "$IS/$girdi.$f.pdf" "$k"; done
  tablo "sikistir_metin_${girdi}_boyut"
done

k="$IS/tarama.pdf"
yan_yana sikistir_maks \
  -n "nurvela-motor maks" "$MOTOR sikistir maks $k $IS/tarama.nurvela_maks.pdf" \
  -n "pdftoppm + img2pdf" "bash -c 'pdftoppm -r 150 -jpeg -jpegopt quality=70 $k $IS/ppm && img2pdf $IS/ppm*.jpg -o $IS/tarama.peer.pdf && rm $IS/ppm*.jpg'" \
  -n "gs /screen" "$(gs_pdf "-dPDFSETTINGS=/screen $k" "$IS/tarama.gs_screen.pdf")"
for f in nurvela_maks peer gs_screen; do sonuc "tarama.$f" "$IS/tarama.$f.pdf" "$k"; done
tablo sikistir_maks_boyut

# Peak memory and CPU beside wall time, which hyperfine does not measure: each
# command runs a few times under GNU time; the medians are printed.
tur=3
[ "$SMOKE" = 1 ] && tur=1
bellek_satirlari=()
ortanca() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
# bellek NAME CMD: one row of peak resident memory (MB), CPU time (user + system,
# s) and wall time (s); CMD is one shell line, as for yan_yana.
bellek() {
  local ad=$1 satir=$2 i
  local -a m c w
  for ((i = 0; i < tur; i++)); do
    /usr/bin/time -f '%M %U %S %e' -o "$IS/zaman" bash -c "$satir" >/dev/null 2>&1
    read -r kb u s e < "$IS/zaman"
    m+=("$kb"); c+=("$(awk "BEGIN { print $u + $s }")"); w+=("$e")
  done
  bellek_satirlari+=("$(printf '| %-28s | %8.1f | %7.2f | %7.2f |' "$ad" \
    "$(awk "BEGIN { print $(ortanca "${m[@]}") / 1024 }")" "$(ortanca "${c[@]}")" "$(ortanca "${w[@]}")")")
}
bellek "nurvela-motor maks" "$MOTOR sikistir maks $k $IS/b_maks.pdf"
bellek "pdftoppm + img2pdf" "pdftoppm -r 150 -jpeg -jpegopt quality=70 $k $IS/bppm && img2pdf $IS/bppm*.jpg -o $IS/b_peer.pdf && rm $IS/bppm*.jpg"
bellek "nurvela-motor metin" "$MOTOR sikistir metin $k $IS/b_metin.pdf"
bellek "gs like-for-like" "$(gs_pdf "$ayni_ayar $k" "$IS/b_gs.pdf")"
{ printf '| %-28s | %8s | %7s | %7s |\n|---|---:|---:|---:|\n' "scan, median of $tur" "peak MB" "CPU s" "wall s"
  printf '%s\n' "${bellek_satirlari[@]}"; } | tee "$SONUC_KLASORU/sikistir_bellek.md"

# Splitting deletes its source: every run starts from a fresh copy.
limit=14
[ "$SMOKE" = 1 ] && limit=0.1
mkdir -p "$IS/bol"
yan_yana parcala \
  --prepare "bash -c 'rm -f $IS/bol/*; cp $k $IS/bol/tarama.pdf'" \
  -n "nurvela-motor parcala" "$MOTOR parcala $IS/bol/tarama.pdf $limit" \
  -n "qpdf --split-pages" "qpdf --split-pages $IS/bol/tarama.pdf $IS/bol/sayfa_%d.pdf"
rm -f "$IS"/bol/*; cp "$k" "$IS/bol/tarama.pdf"
"$MOTOR" parcala "$IS/bol/tarama.pdf" "$limit" | while read -r p; do
  printf '%-16s %12s bytes  %3s pages\n' "$(basename "$p")" "$(boyut "$p")" "$(qpdf --show-npages "$p")"
done
