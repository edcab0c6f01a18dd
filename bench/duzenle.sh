#!/usr/bin/env bash
# The page organizer, headless in a 1400 x 900 window at 4 columns, beside bare
# MuPDF (mutool draw into the same box) and PDF Arranger 1.9 (Debian's package
# `pdfarranger`, one Poppler render thread): its window and first screen are
# timed from outside on a virtual screen of the same size (ilk_ekran_olc.sh),
# when it is installed; its scrolling and memory figures were measured by hand:
#  - a 1000-page text PDF and a 30-page scan of 2480 x 3508 JPEGs;
#  - (a) loading to the records in the pool, (b) to the first screen of thumbnails;
#  - (c) a fast scroll from top to bottom in about a second: thumbnails rendered
#    against cells passed over, and the time until the last screen is complete;
#  - (d) peak memory after every page has been on screen at 2 columns, against
#    the empty window's own;
#  - (e) images rendered for no drawn cell, and the CPU spent while idle;
#  - the render service alone against mutool draw, in pages per second.
. "$(dirname "$0")/ortak.sh"

sayfa=1000 tarama=30 en=2480 boy=3508
[ "$SMOKE" = 1 ] && sayfa=20 tarama=2 en=620 boy=877

OLC="$KOK/build/bench/duzenle_olc"
FOTO_YAP="$KOK/build/bench/foto_yap"
for p in "$OLC" "$FOTO_YAP"; do [ -x "$p" ] || { echo "build $(basename "$p") first (scripts/build)" >&2; exit 1; }; done

# The text PDF: pages of 45 lines, as the compression benchmark writes them.
metin_pdf "$IS/metin.pdf" "$sayfa"
echo "text: $sayfa pages, $(boyut "$IS/metin.pdf") bytes"

# The scan: photo-like pages at 300 dpi, JPEG quality 92, wrapped as they are.
for ((i = 1; i <= tarama; i++)); do "$FOTO_YAP" "$IS/t_$(printf %03d "$i").jpg" "$en" "$boy" "$i"; done
# At 300 dpi the pages are A4, as a scanner's are: a program that sizes its
# thumbnails by the page's size shows them as it would show a real scan.
img2pdf -s 300dpi "$IS"/t_*.jpg -o "$IS/tarama.pdf"
rm "$IS"/t_*.jpg
echo "scan: $tarama pages of ${en}x${boy}, $(boyut "$IS/tarama.pdf") bytes"

declare -A D
ortalama() { hyperfine -N --runs "$([ "$SMOKE" = 1 ] && echo 1 || echo 3)" --style none --export-csv /dev/stdout "$1" | awk -F, 'NR == 2 { print $2 }'; }
olc() {   # olc KEY ARGS...: runs duzenle_olc, keeps its "name value" lines as D[KEY.name]
  local anahtar=$1; shift
  while read -r ad deger; do D[$anahtar.$ad]=$deger; done < <("$OLC" "$@" 2>/dev/null)
}
for g in metin tarama; do
  olc "$g" ekran "$IS/$g.pdf" 4
  olc "$g.iki" bellek "$IS/$g.pdf" 2
  gw=${D[$g.hucre_kutusu_en]%.*} gh=${D[$g.hucre_kutusu_boy]%.*}
  olc "$g" servis "$IS/$g.pdf" "$gw" "$gh"
  ilk=${D[$g.ilk_ekran_hucre]%.*}
  # The mean of a few runs (one in the smoke run), in seconds.
  D[$g.mutool_ilk_s]=$(ortalama "mutool draw -w $gw -h $gh -F pnm -o /dev/null $IS/$g.pdf 1-$ilk")
  D[$g.mutool_hepsi_s]=$(ortalama "mutool draw -w $gw -h $gh -F pnm -o /dev/null $IS/$g.pdf")
done

# PDF Arranger, started on each file: the mean of three runs (skipped in the
# smoke run, or when it or the virtual screen's tools are missing).
arranger=0
if [ "$SMOKE" != 1 ]; then
  arranger=1
  for p in pdfarranger xvfb-run openbox xwd convert; do command -v "$p" >/dev/null || arranger=0; done
fi
if [ "$arranger" = 1 ]; then
  for g in metin tarama; do
    for r in 1 2 3; do
      while read -r ad deger; do D[$g.pa$r.$ad]=$deger; done < <("$KOK/bench/ilk_ekran_olc.sh" "$IS/pa_$g$r" pdfarranger "$IS/$g.pdf")
    done
    cp "$IS/pa_${g}1/son.png" "$SONUC_KLASORU/duzenle_pdfarranger_$g.png"
    for ad in pencere_s ilk_ekran_s; do
      D[$g.pa.$ad]=$(awk -v a="${D[$g.pa1.$ad]}" -v b="${D[$g.pa2.$ad]}" -v c="${D[$g.pa3.$ad]}" 'BEGIN { print (a + b + c) / 3 }')
    done
  done
fi
pa() {   # pa NAME: PDF Arranger's text / scan figure
  if [ "$arranger" = 1 ]; then echo "$(f "${D[metin.pa.$1]}") / $(f "${D[tarama.pa.$1]}")"; else echo "not measured"; fi
}

f() { awk -v x="$1" -v b="${2:-2}" 'BEGIN { printf "%.*f", b, x }'; }
oran() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f %%", 100 * a / b }'; }
{
  echo "| measure | text, $sayfa pages | scan, $tarama pages | PDF Arranger 1.9 (text / scan; (c), (d) by hand) | goal |"
  echo "|---|---|---|---|---|"
  echo "| window shown after start (s) | $(f "${D[metin.pencere_s]}") | $(f "${D[tarama.pencere_s]}") | $(pa pencere_s) | |"
  echo "| (a) loading to the records in the pool (s) | $(f "${D[metin.kayitlar_s]}" 3) | $(f "${D[tarama.kayitlar_s]}" 3) | | |"
  echo "| (a) of which the conversion (the PDF validated) (s) | $(f "${D[metin.donusum_s]}" 3) | $(f "${D[tarama.donusum_s]}" 3) | | |"
  echo "| (a) after the conversion (s) | $(f "$(awk -v a="${D[metin.kayitlar_s]}" -v b="${D[metin.donusum_s]}" 'BEGIN { print a - b }')" 3) | $(f "$(awk -v a="${D[tarama.kayitlar_s]}" -v b="${D[tarama.donusum_s]}" 'BEGIN { print a - b }')" 3) | | 0.05 |"
  echo "| (a) of which measuring the pages (s) | $(f "${D[metin.olcum_s]}" 3) | $(f "${D[tarama.olcum_s]}" 3) | | |"
  echo "| (b) loading to the first screen complete (s) | $(f "${D[metin.ilk_ekran_s]}" 3) | $(f "${D[tarama.ilk_ekran_s]}" 3) | | 0.1 / 0.35 |"
  echo "| start to the first screen complete (s) | $(f "$(awk -v a="${D[metin.pencere_s]}" -v b="${D[metin.ilk_ekran_s]}" 'BEGIN { print a + b }')") | $(f "$(awk -v a="${D[tarama.pencere_s]}" -v b="${D[tarama.ilk_ekran_s]}" 'BEGIN { print a + b }')") | $(pa ilk_ekran_s) | |"
  echo "| cells in the first screen, box (px) | ${D[metin.ilk_ekran_hucre]%.*}, ${D[metin.hucre_kutusu_en]%.*} x ${D[metin.hucre_kutusu_boy]%.*} | ${D[tarama.ilk_ekran_hucre]%.*}, ${D[tarama.hucre_kutusu_en]%.*} x ${D[tarama.hucre_kutusu_boy]%.*} | 9 a row (duzenle_pdfarranger_*.png) | |"
  echo "| mutool draw, the first screen's pages (s) | $(f "${D[metin.mutool_ilk_s]}" 3) | $(f "${D[tarama.mutool_ilk_s]}" 3) | | |"
  echo "| (c) scroll top to bottom: rendered / cells passed over | ${D[metin.kaydirma_cizilen]%.*} / ${D[metin.kaydirma_gecilen]%.*} | ${D[tarama.kaydirma_cizilen]%.*} / ${D[tarama.kaydirma_gecilen]%.*} | every page, then busy until 4.3 / 7.4 s | |"
  echo "| (c) end of the scroll to the last screen complete (s) | $(f "${D[metin.son_ekran_s]}" 3) | $(f "${D[tarama.son_ekran_s]}" 3) | | |"
  echo "| render service (pages/s) | $(f "${D[metin.servis_sayfa_s]}" 0) | $(f "${D[tarama.servis_sayfa_s]}" 1) | | |"
  echo "| mutool draw, all pages (pages/s) | $(f "$(awk -v n="$sayfa" -v t="${D[metin.mutool_hepsi_s]}" 'BEGIN { print n / t }')" 0) | $(f "$(awk -v n="$tarama" -v t="${D[tarama.mutool_hepsi_s]}" 'BEGIN { print n / t }')" 1) | | |"
  echo "| service against mutool | $(oran "${D[metin.servis_sayfa_s]}" "$(awk -v n="$sayfa" -v t="${D[metin.mutool_hepsi_s]}" 'BEGIN { print n / t }')") | $(oran "${D[tarama.servis_sayfa_s]}" "$(awk -v n="$tarama" -v t="${D[tarama.mutool_hepsi_s]}" 'BEGIN { print n / t }')") | | 90 % or more |"
  echo "| (d) empty window, resident (MiB) | $(f "${D[metin.bos_pencere_mib]}" 1) | $(f "${D[tarama.bos_pencere_mib]}" 1) | 130 | |"
  echo "| (d) peak after every page at 2 columns (MiB) | $(f "${D[metin.iki.tepe_mib]}" 1) | $(f "${D[tarama.iki.tepe_mib]}" 1) | 158 / 170 | |"
  echo "| (d) peak over the empty window (MiB) | $(f "$(awk -v a="${D[metin.iki.tepe_mib]}" -v b="${D[metin.iki.bos_pencere_tepe_mib]}" 'BEGIN { print a - b }')" 1) | $(f "$(awk -v a="${D[tarama.iki.tepe_mib]}" -v b="${D[tarama.iki.bos_pencere_tepe_mib]}" 'BEGIN { print a - b }')" 1) | 28 / 40 | 100 (80 cache + 20) |"
  echo "| (d) cache at its largest (MiB) | $(f "${D[metin.iki.onbellek_tepe_mib]}" 1) | $(f "${D[tarama.iki.onbellek_tepe_mib]}" 1) | | 80 |"
  echo "| (e) renders of cells outside the drawn range (the worker skips them) | 0 by construction | 0 by construction | every other page | 0 |"
  echo "| (e) rendered while drawn, arrived after the cell had left (scroll) | ${D[metin.cizim_araligi_disi]%.*} | ${D[tarama.cizim_araligi_disi]%.*} | | |"
  echo "| (e) idle after the first screen: CPU s in 3 s, renders | $(f "${D[metin.bosta_cpu_s_3s]}" 3), ${D[metin.bosta_cizilen]%.*} | $(f "${D[tarama.bosta_cpu_s_3s]}" 3), ${D[tarama.bosta_cizilen]%.*} | | none |"
} > "$SONUC_KLASORU/duzenle.md"
cat "$SONUC_KLASORU/duzenle.md"
