#!/usr/bin/env bash
# Converting to PDF as whole processes, beside what a user would pick instead:
#  - 20 photos of 4000 x 3000, one process per photo: nurvela-motor donustur,
#    img2pdf (wraps the JPEG as it is) and ImageMagick (re-encoded at quality 88
#    and capped at 4000 px like ours, then wrapped by img2pdf: Debian's
#    ImageMagick policy forbids writing PDF itself);
#  - a 5 MB text file: nurvela-motor donustur and LibreOffice's text import;
#  - peak memory of one 12000 x 9000 photo.
# The photos are re-encoded at quality 88 by design: compare time and size, and
# look at the first page of each (PNGs in the results folder) for quality.
. "$(dirname "$0")/ortak.sh"

foto=20 en=4000 boy=3000 metin_mb=5
[ "$SMOKE" = 1 ] && foto=2 en=640 boy=480 metin_mb=0.05

FOTO_YAP="$KOK/build/bench/foto_yap"
[ -x "$FOTO_YAP" ] || { echo "build foto_yap first (scripts/build)" >&2; exit 1; }
for ((i = 1; i <= foto; i++)); do "$FOTO_YAP" "$IS/foto_$(printf %02d "$i").jpg" "$en" "$boy" "$i"; done
echo "photos: $foto x ${en}x${boy} JPEG, $(du -cb "$IS"/foto_*.jpg | tail -1 | cut -f1) bytes"

# Turkish text: random words, lines of 0 to 18 words.
awk -v hedef="$(awk "BEGIN { print int($metin_mb * 1048576) }")" 'BEGIN {
  srand(42)
  n = split("öğretmen maaş bordrosu ilkokul Çankaya şehir ağaç ışık güneş İstanbul belge ödeme tarih " \
            "hesap çizelge yazı dilekçe müdürlük", k, " ")
  while (boyut < hedef) {
    satir = ""
    m = int(rand() * 19)
    for (j = 0; j < m; j++) satir = satir (j ? " " : "") k[int(rand() * n) + 1]
    print satir
    boyut += length(satir) + 1
  }
}' > "$IS/metin.txt"
echo "text: $(boyut "$IS/metin.txt") bytes, $(wc -l < "$IS/metin.txt") lines"

# Only the inputs: the runs write their outputs (and ImageMagick its JPEGs) beside them.
dongu() { echo "bash -c 'for f in $IS/foto_??.jpg; do $1; done'"; }
yan_yana donustur_foto \
  -n nurvela-motor "$(dongu "$MOTOR donustur \$f \${f%.jpg}.nurvela.pdf >/dev/null")" \
  -n img2pdf "$(dongu "img2pdf \$f -o \${f%.jpg}.img2pdf.pdf")" \
  -n imagemagick "$(dongu "convert \$f -auto-orient -resize 4000x4000\\> -quality 88 \${f%.jpg}.im.jpeg \
&& img2pdf \${f%.jpg}.im.jpeg -o \${f%.jpg}.imagemagick.pdf")"

for arac in nurvela img2pdf imagemagick; do
  printf '%-12s %12s bytes for %d PDFs\n' "$arac" "$(du -cb "$IS"/foto_*."$arac".pdf | tail -1 | cut -f1)" "$foto"
  mutool draw -q -r 40 -o "$SONUC_KLASORU/donustur_foto_$arac.png" "$IS/foto_01.$arac.pdf" 1 2>/dev/null
done

yan_yana donustur_metin \
  -n nurvela-motor "$MOTOR donustur $IS/metin.txt $IS/metin.nurvela.pdf" \
  -n libreoffice "soffice --headless --norestore --nolockcheck -env:UserInstallation=file://$IS/lo_profil \
--convert-to pdf --outdir $IS/lo $IS/metin.txt"

for f in "$IS/metin.nurvela.pdf" "$IS/lo/metin.pdf"; do
  printf '%-28s %12s bytes  %s pages\n' "${f#"$IS"/}" "$(boyut "$f")" "$(qpdf --show-npages "$f")"
done

if [ "$SMOKE" = 0 ]; then
  "$FOTO_YAP" "$IS/buyuk.jpg" 12000 9000 99
  /usr/bin/time -f "12000x9000 photo: %M KB peak memory, %e s" "$MOTOR" donustur "$IS/buyuk.jpg" "$IS/buyuk.pdf"
fi
