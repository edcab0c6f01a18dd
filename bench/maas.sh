#!/usr/bin/env bash
# The payroll job as a whole process on a generated school folder:
#  - 60 documents of about 190 MB: multi-page scans (grainy pages of 1131 x 1600 px
#    already at JPEG quality 72, as phone scanner apps deliver them, so re-encoding
#    gains little; the HYS files still come to about 55 MB, under the limit, so the
#    fitting and strong passes are measured on the merged scans below), phone
#    photos and a few Word documents, named the way schools name them
#    (a1_137_Terfi_05-06.pdf);
#  - nurvela-motor maas --guclu --sureler: wall time and peak memory of the run and
#    of the strong pass, with the seconds of each phase (LibreOffice, conversion,
#    merging, compressing, fitting, splitting);
#  - the same run with one conversion at a time (--eszamanli 1) beside two;
#  - the compress, fit and strong steps on six merged scans beside Ghostscript set
#    up like the balanced mode: size, time and PSNR of the first page against the source.
. "$(dirname "$0")/ortak.sh"

tarama=36 tarama_sayfa=3 foto=18 word=6 en=1131 boy=1600 foto_en=2400 foto_boy=1800
[ "$SMOKE" = 1 ] && tarama=4 tarama_sayfa=1 foto=2 word=1 en=400 boy=566 foto_en=600 foto_boy=450

kok="$IS/Okul_Ekim"
mkdir -p "$kok/Ek_Belgeler"
turler=(Terfi Sendika Ek-Ders Izin Diger MaasCizelgesi)

# Scans: three grainy bases, every page a shifted copy, so no two pages are alike.
for s in 1 2 3; do
  convert -size "${en}x${boy}" "gradient:#f2efe6-#d8d2c0" -seed "$s" -attenuate 2.5 +noise Gaussian \
    -quality 97 "$IS/taban_$s.jpg"
done
for ((i = 1; i <= tarama; i++)); do
  sayfalar=()
  for ((p = 1; p <= tarama_sayfa; p++)); do
    convert "$IS/taban_$(((i + p) % 3 + 1)).jpg" -roll "+$((i * 37 + p * 11))+$((i * 53))" -quality 72 \
      "$IS/t_${i}_$p.jpg"
    sayfalar+=("$IS/t_${i}_$p.jpg")
  done
  tur=${turler[$((i % ${#turler[@]}))]}
  hedef="$kok/a$i"_"$((100 + i))_${tur}_0$((i % 9 + 1))-1$((i % 9)).pdf"
  [ $((i % 7)) = 0 ] && hedef="$kok/Ek_Belgeler/ek_$i.pdf"   # a few without a type
  img2pdf "${sayfalar[@]}" -o "$hedef"
  rm "${sayfalar[@]}"
done
for ((i = 1; i <= foto; i++)); do
  convert "$IS/taban_$((i % 3 + 1)).jpg" -resize "${foto_en}x${foto_boy}!" -roll "+$((i * 29))+0" \
    -quality 85 "$kok/b$i"_"$((200 + i))_${turler[$((i % 4))]}.jpg"
done
rm "$IS"/taban_*.jpg

# Word documents: a stored zip of the three parts a .docx needs.
mkdir -p "$IS/docx/_rels" "$IS/docx/word"
printf '%s' '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>' > "$IS/docx/[Content_Types].xml"
printf '%s' '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>' > "$IS/docx/_rels/.rels"
for ((i = 1; i <= word; i++)); do
  govde=""
  for ((p = 1; p <= 40; p++)); do govde+="<w:p><w:r><w:t>Dilekce $i, satir $p: ogretmen maas farki talebi.</w:t></w:r></w:p>"; done
  printf '%s' "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>$govde</w:body></w:document>" \
    > "$IS/docx/word/document.xml"
  (cd "$IS/docx" && zip -q -X -0 -r "$kok/c$i"_"$((300 + i))_${turler[$((i % 3))]}.docx" '[Content_Types].xml' _rels word)
done
echo "folder: $(find "$kok" -type f | wc -l) documents, $(du -sm "$kok" | cut -f1) MB"

# calistir NAME ARGS...: one run of nurvela-motor maas, timed; the phases from --sureler.
calistir() {
  local ad=$1; shift
  rm -rf "$IS/cikti"
  /usr/bin/time -f '%e %M' -o "$IS/zaman" "$MOTOR" maas "$kok" "$IS/cikti" --sureler "$@" \
    > "$SONUC_KLASORU/maas_$ad.log" 2> "$IS/sureler"
  read -r sn kb < "$IS/zaman"
  printf '| %-24s | %7.1f | %8.0f |' "$ad" "$sn" "$(awk "BEGIN { print $kb / 1024 }")"
  # Phase seconds, the strong pass's own after its marker.
  awk 'BEGIN { g = 0 } /^süre guclu-mod-basladi/ { g = 1; next }
       /^süre / { a[(g ? "guclu " : "") $2] += $3 }
       END { n = split("libreoffice donusturme birlestirme sikistirma sigdirma parcalama", s, " ");
             for (i = 1; i <= n; i++) printf " %6.1f |", a[s[i]];
             printf " %6.1f | %6.1f |\n", a["guclu sikistirma"], a["guclu parcalama"] }' "$IS/sureler"
}
{
  echo "| run                      | wall s | peak MB  | LibreOffice | conversion | merging | compressing | fitting | splitting | strong compress | strong split |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  calistir "two conversions, strong" --guclu
  calistir "one conversion" --eszamanli 1
} | tee "$SONUC_KLASORU/maas.md"
grep -E "HYS'ye yüklenecek|Sığdırma bitti|Güçlü mod bitti|limitinin|ÜZERİNDE" "$SONUC_KLASORU/maas_two conversions, strong.log" || true

# Six scans merged as the job merges a group, then compressed and fitted by the
# engine and by Ghostscript set up like the balanced mode (images down to 1600 px on
# A4 = 137 dpi, JPEG at QFactor 0.6, about quality 70).
buyuk=$(ls "$kok"/a*.pdf | head -n 6)
"$MOTOR" birlestir "$IS/birlesik.pdf" $buyuk > /dev/null
echo "merged: $(qpdf --show-npages "$IS/birlesik.pdf") pages, $(boyut "$IS/birlesik.pdf") bytes"
echo "<< /ColorImageDict << /QFactor 0.6 /Blend 1 /HSamples [2 1 1 2] /VSamples [2 1 1 2] >>
   /GrayImageDict << /QFactor 0.6 /Blend 1 /HSamples [2 1 1 2] /VSamples [2 1 1 2] >> >> setdistillerparams" > "$IS/ayar.ps"
dengeli_gs="gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile=$IS/gs.pdf \
-dDownsampleColorImages=true -dColorImageDownsampleType=/Bicubic -dColorImageResolution=137 \
-dColorImageDownsampleThreshold=1.0 -dAutoFilterColorImages=false -dColorImageFilter=/DCTEncode \
-dDownsampleGrayImages=true -dGrayImageDownsampleType=/Bicubic -dGrayImageResolution=137 \
-dGrayImageDownsampleThreshold=1.0 -dAutoFilterGrayImages=false -dGrayImageFilter=/DCTEncode \
-dPassThroughJPEGImages=false $IS/ayar.ps $IS/birlesik.pdf"
yan_yana maas_sikistirma \
  -n "nurvela-motor sikistir dengeli" "$MOTOR sikistir dengeli $IS/birlesik.pdf $IS/dengeli.pdf" \
  -n "gs balanced-like" "$dengeli_gs" \
  -n "nurvela-motor sigdir 4 MB" "$MOTOR sigdir $IS/birlesik.pdf $IS/sigdir.pdf 4" \
  -n "nurvela-motor sikistir guclu" "$MOTOR sikistir guclu $IS/birlesik.pdf $IS/guclu.pdf"
psnr() {
  pdftoppm -r 100 -f 1 -l 1 -png "$IS/birlesik.pdf" "$IS/k" && pdftoppm -r 100 -f 1 -l 1 -png "$1" "$IS/c"
  compare -metric PSNR "$IS"/k-*.png "$IS"/c-*.png null: 2>&1 || true
  rm -f "$IS"/k-*.png "$IS"/c-*.png
}
for f in dengeli gs sigdir guclu; do
  echo "$f: $(boyut "$IS/$f.pdf") bytes, PSNR of page 1 against the merged file: $(psnr "$IS/$f.pdf") dB"
done | tee -a "$SONUC_KLASORU/maas.md"
