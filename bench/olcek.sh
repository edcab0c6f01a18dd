#!/usr/bin/env bash
# Scale: a generated text PDF of 10,000 pages (about 4 MB, a page object, a
# resources dictionary and a content stream a page, as PDF writers of reports
# make them), through every compression path, beside the tools a user would pick:
#  - text kept: nurvela-motor sikistir metin beside qpdf --object-streams=generate
#    and Ghostscript's pdfwrite; then the same at an eighth, a quarter and half
#    the pages, to show the time grows with the page count and no faster;
#  - rasterized: nurvela-motor sikistir maks beside pdftoppm -r 150 + img2pdf,
#    per page;
#  - fitting: nurvela-motor sigdir to nine tenths of the source, which its first
#    rung (the text kept) reaches;
#  - split: nurvela-motor parcala at 1 MB, its parts and their sizes.
. "$(dirname "$0")/ortak.sh"

n=10000
[ "$SMOKE" = 1 ] && n=200

# metin_sayfalari HEDEF N: N pages of two lines each in Helvetica, written by
# mutool create with deflated streams.
metin_sayfalari() {
  local hedef=$1 sayi=$2
  mkdir -p "$IS/sayfalar"
  awk -v n="$sayi" -v d="$IS/sayfalar" 'BEGIN {
    for (s = 1; s <= n; s++) {
      f = sprintf("%s/p%06d.txt", d, s)
      print "%%MediaBox 0 0 595 842\n%%Font F1 Helvetica\nBT /F1 11 Tf 60 780 Td 15 TL" > f
      printf "(Sayfa %d: bordro, maas, ogretmen) '\''\n(Tarih ve hesap %d) '\''\nET\n", s, s > f
      close(f)
    } }'
  (cd "$IS/sayfalar" && ls | sort > "$IS/liste" && mutool create -O compress -o "$hedef" $(cat "$IS/liste"))
  rm -rf "$IS/sayfalar" "$IS/liste"
}

k="$IS/metin.pdf"
metin_sayfalari "$k" "$n"
echo "text: $(qpdf --show-npages "$k") pages, $(boyut "$k") bytes"

yan_yana olcek_metin \
  -n "nurvela-motor sikistir metin" "$MOTOR sikistir metin $k $IS/nurvela_metin.pdf" \
  -n "qpdf --object-streams=generate" "qpdf --object-streams=generate $k $IS/qpdf.pdf" \
  -n "gs pdfwrite" "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile=$IS/gs.pdf $k"
printf '| %-32s | %12s |\n|---|---:|\n' output bytes | tee "$SONUC_KLASORU/olcek_metin_boyut.md"
for f in metin nurvela_metin qpdf gs; do
  printf '| %-32s | %12s |\n' "$f" "$(boyut "$IS/$f.pdf")"
done | tee -a "$SONUC_KLASORU/olcek_metin_boyut.md"

# The text path at growing page counts: wall seconds, and per 1000 pages.
{ printf '| %8s | %8s | %14s |\n|---:|---:|---:|\n' pages "wall s" "s / 1000 pages"
  for bolen in 8 4 2 1; do
    m=$((n / bolen))
    metin_sayfalari "$IS/parca.pdf" "$m"
    /usr/bin/time -f '%e' -o "$IS/zaman" "$MOTOR" sikistir metin "$IS/parca.pdf" "$IS/parca_m.pdf" >/dev/null
    s=$(cat "$IS/zaman")
    printf '| %8s | %8s | %14.3f |\n' "$m" "$s" "$(awk "BEGIN { print $s * 1000 / $m }")"
  done; } | tee "$SONUC_KLASORU/olcek_buyume.md"
rm -f "$IS/parca.pdf" "$IS/parca_m.pdf"

# Rasterizing every page takes minutes here: one run each.
hyperfine -N --runs 1 --style basic --export-markdown "$SONUC_KLASORU/olcek_maks.md" \
  -n "nurvela-motor sikistir maks" "$MOTOR sikistir maks $k $IS/nurvela_maks.pdf" \
  -n "pdftoppm -r 150 + img2pdf" "bash -c 'pdftoppm -r 150 -jpeg -jpegopt quality=70 $k $IS/ppm && img2pdf $IS/ppm*.jpg -o $IS/peer.pdf && rm $IS/ppm*.jpg'"
cat "$SONUC_KLASORU/olcek_maks.md"

hedef_mb=$(awk "BEGIN { printf \"%.2f\", $(boyut "$k") * 0.9 / 1048576 }")
/usr/bin/time -f "sigdir $hedef_mb MB: %e s" "$MOTOR" sigdir "$k" "$IS/sigdir.pdf" "$hedef_mb" 2>&1 \
  | tee "$SONUC_KLASORU/olcek_sigdir.md"

mkdir -p "$IS/bol"
cp "$k" "$IS/bol/metin.pdf"
/usr/bin/time -f 'parcala 1 MB: %e s' "$MOTOR" parcala "$IS/bol/metin.pdf" 1 > "$IS/parcalar"
while read -r p; do
  printf '%-16s %10s bytes  %5s pages\n' "$(basename "$p")" "$(boyut "$p")" "$(qpdf --show-npages "$p")"
done < "$IS/parcalar" | tee "$SONUC_KLASORU/olcek_parcala.md"
