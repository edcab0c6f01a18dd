#!/usr/bin/env bash
# Straightening document photos, as whole processes:
#  - 8 generated 12 MP photos of drawn pages on a desk (tilted, a second sheet, a
#    shadow, a thumb in turn; tests/donusturucu/belge_foto_yap): for each photo,
#    nurvela-motor donustur as it is and with --belge=gri and --belge=siyah-beyaz,
#    and img2pdf (what a user would pick to put a photo in a PDF): the PDF's size
#    against the photo's and the CPU seconds (user + system) of the process;
#  - the team's 20 reference photos (plain photos, no sheet in them) with --belge:
#    the time of the "no sheet, taken as it is" path;
#  - a payroll folder of 40 such photos of one type, nurvela-motor maas --belge:
#    the HYS file's size against the 14 MB file limit, and whether anything had to
#    be compressed or fitted.
. "$(dirname "$0")/ortak.sh"

FOTO_YAP="$KOK/build/tests/donusturucu/belge_foto_yap"
[ -x "$FOTO_YAP" ] || { echo "build belge_foto_yap first (ninja -C build belge_foto_yap)" >&2; exit 1; }
sayi=8 maas_sayi=40 en=3000 boy=4000 korpus=/work/korpus/photos
[ "$SMOKE" = 1 ] && sayi=1 maas_sayi=2 en=900 boy=1200 korpus=""

mkdir -p "$IS/foto"
"$FOTO_YAP" "$IS/foto" "$sayi" "$en" "$boy"

# cpu OUT CMD...: runs CMD, prints "user+system seconds".
cpu() {
  /usr/bin/time -f '%U %S' -o "$IS/zaman" "$@" > /dev/null
  awk '{ printf "%.2f", $1 + $2 }' "$IS/zaman"
}
oran() { awk "BEGIN { printf \"%.1f\", $1 / $2 }"; }

{
  echo "| photo | photo KB | as it is KB | s | gri KB | photo/gri | s | siyah-beyaz KB | photo/sb | s | img2pdf KB | s |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
  for f in "$IS"/foto/*.jpg; do
    ad=$(basename "$f")
    t0=$(cpu "$MOTOR" donustur "$f" "$IS/duz.pdf")
    t1=$(cpu "$MOTOR" donustur --belge=gri "$f" "$IS/gri.pdf")
    t2=$(cpu "$MOTOR" donustur --belge=siyah-beyaz "$f" "$IS/sb.pdf")
    t3=$(cpu img2pdf "$f" -o "$IS/img2pdf.pdf")
    printf '| %s | %d | %d | %s | %d | %s | %s | %d | %s | %s | %d | %s |\n' "$ad" \
      $(($(boyut "$f") / 1024)) $(($(boyut "$IS/duz.pdf") / 1024)) "$t0" \
      $(($(boyut "$IS/gri.pdf") / 1024)) "$(oran "$(boyut "$f")" "$(boyut "$IS/gri.pdf")")" "$t1" \
      $(($(boyut "$IS/sb.pdf") / 1024)) "$(oran "$(boyut "$f")" "$(boyut "$IS/sb.pdf")")" "$t2" \
      $(($(boyut "$IS/img2pdf.pdf") / 1024)) "$t3"
  done
} | tee "$SONUC_KLASORU/belge.md"
# How the black-and-white pages were stored (CCITT G4 or Flate, whichever is smaller).
echo "last siyah-beyaz page stored as: $(mutool show "$IS/sb.pdf" grep 2>/dev/null | grep -q CCITTFaxDecode && echo CCITT G4 || echo Flate)" \
  | tee -a "$SONUC_KLASORU/belge.md"

if [ -n "$korpus" ] && [ -d "$korpus" ]; then
  toplam=0 n=0 bulunamadi=0
  for f in "$korpus"/*.jpg; do
    /usr/bin/time -f '%U %S' -o "$IS/zaman" "$MOTOR" donustur --belge "$f" "$IS/k.pdf" > /dev/null 2> "$IS/not"
    grep -q "belge bulunamadı" "$IS/not" && bulunamadi=$((bulunamadi + 1))
    toplam=$(awk -v t="$toplam" '{ printf "%.2f", t + $1 + $2 }' "$IS/zaman")
    n=$((n + 1))
  done
  echo "reference photos (no sheet): $bulunamadi of $n taken as they are, $(awk "BEGIN { printf \"%.2f\", $toplam / $n }") s CPU each" \
    | tee -a "$SONUC_KLASORU/belge.md"
fi

# A payroll folder: every photo a document of one type, so all land in one HYS file.
kok="$IS/Okul"
mkdir -p "$kok"
"$FOTO_YAP" "$IS/foto" "$maas_sayi" "$en" "$boy"
i=0
for f in "$IS"/foto/*.jpg; do
  i=$((i + 1))
  cp "$f" "$kok/a${i}_$((100 + i))_Terfi.jpg"
done
echo "payroll folder: $i photos, $(du -sm "$kok" | cut -f1) MB" | tee -a "$SONUC_KLASORU/belge.md"
for gorunum in siyah-beyaz gri; do
  rm -rf "$IS/cikti"
  /usr/bin/time -f '%e %U %S' -o "$IS/zaman" "$MOTOR" maas "$kok" "$IS/cikti" --sureler --belge=$gorunum \
    > "$SONUC_KLASORU/belge_maas_$gorunum.log" 2> "$IS/sureler"
  read -r sn us ss < "$IS/zaman"
  en_buyuk=$(find "$IS/cikti" -name '*.pdf' -printf '%s\n' | sort -n | tail -n 1)
  sikistirma=$(awk '/^süre (sikistirma|sigdirma)/ { t += $3 } END { printf "%.2f", t }' "$IS/sureler")
  echo "maas --belge=$gorunum: wall $sn s, CPU $(awk "BEGIN { printf \"%.1f\", $us + $ss }") s, largest output $(awk "BEGIN { printf \"%.2f\", $en_buyuk / 1048576 }") MB (limit 14), compressing+fitting $sikistirma s" \
    | tee -a "$SONUC_KLASORU/belge.md"
  grep -E "Sığdırma|Güçlü|limitinin|ÜZERİNDE|sıkıştır" "$SONUC_KLASORU/belge_maas_$gorunum.log" || true
done
