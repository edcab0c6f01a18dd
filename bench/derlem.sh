# Sourced by the benchmark scripts after ortak.sh: derlem_yap KLASOR makes the
# compression corpus there, documents as the programs people use write them, all
# on this machine:
#  - LibreOffice: reports with pictures and tables, presentations with photos;
#  - the same reports distilled again by Ghostscript and redrawn by pdftocairo;
#  - img2pdf scans: colour, grey, CMYK and line-art pages at 150-300 dpi;
#  - mutool create: text with whole TrueType fonts embedded (as web editors do);
#  - forms whose fields carry appearance streams, files with attachments;
#  - nurvela-motor donustur: a text file and photos made into PDFs.
# With --smoke, one small file of each kind that needs no LibreOffice (seconds).

# foto NAME W H SEED: a photo-like JPEG (smooth light, texture, noise).
foto() {
  convert -size "$2x$3" "plasma:#3060a0-#e0c080" -seed "$4" -attenuate 0.4 +noise Gaussian -blur 0x0.6 \
    -quality 92 "$IS/$1.jpg"
}
# cizim NAME W H: a chart-like PNG (flat colours, lines and text), as screenshots are.
cizim() {
  convert -size "$2x$3" xc:white -stroke '#204080' -strokewidth 3 \
    -draw "line 40,$(($3 - 40)) $(($2 - 40)),40" -fill '#c04020' -stroke none \
    -draw "rectangle 60,$(($3 / 2)) $(($2 / 4)),$(($3 - 40))" -fill '#40a060' \
    -draw "rectangle $(($2 / 3)),$(($3 / 3)) $(($2 / 2)),$(($3 - 40))" -fill black -pointsize 28 \
    -draw "text 60,60 'Aylik odeme cizelgesi'" "$IS/$1.png"
}
# paragraf N: N sentences of Turkish office prose.
paragraf() {
  local i
  for ((i = 1; i <= $1; i++)); do
    printf 'Öğretmenlerin %d. dönem maaş bordrosu, ilçe millî eğitim müdürlüğünün yazısı üzerine düzenlenmiştir; ' "$i"
  done
}

# A form of text fields and a check box, each with an appearance stream, on a page
# of text; written by hand, its cross-reference table rebuilt by qpdf.
form() {
  local ad=$1 alan=$2 i y nesneler="" alanlar="" n=6
  for ((i = 0; i < alan; i++)); do
    y=$((700 - i * 40))
    nesneler+="$n 0 obj << /Type /Annot /Subtype /Widget /FT /Tx /T (alan$i) /V (Deger $i) /DA (/Helv 10 Tf 0 g)
/Rect [200 $y 450 $((y + 20))] /F 4 /P 3 0 R /AP << /N $((n + 1)) 0 R >> >> endobj
$((n + 1)) 0 obj << /Type /XObject /Subtype /Form /BBox [0 0 250 20] /Resources << /Font << /Helv 5 0 R >> >>
/Length 60 >> stream
/Tx BMC q BT /Helv 10 Tf 0 g 2 6 Td (Deger $i) Tj ET Q EMC
endstream endobj
"
    alanlar+="$n 0 R "
    n=$((n + 2))
  done
  cat > "$IS/$ad.raw" <<EOF
%PDF-1.7
1 0 obj << /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [$alanlar] /DA (/Helv 10 Tf 0 g) /DR << /Font << /Helv 5 0 R >> >> >> >> endobj
2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj
3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Annots [$alanlar]
/Resources << /Font << /F1 5 0 R >> >> >> endobj
4 0 obj << /Length 200 >> stream
BT /F1 14 Tf 60 780 Td (Basvuru formu: ad, soyad, kurum, sicil ve imza alanlari) Tj ET
BT /F1 10 Tf 60 760 Td (Lutfen her alani doldurunuz; eksik formlar islenmez.) Tj ET
endstream endobj
5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >> endobj
$nesneler
trailer << /Root 1 0 R /Size $n >>
%%EOF
EOF
  qpdf "$IS/$ad.raw" "$D/$ad.pdf" 2>/dev/null || [ -s "$D/$ad.pdf" ]
}

# A scan: one JPEG (or PNG) a page, as a scanner's software writes it.
tarama() {
  local ad=$1 sayfa=$2 en=$3 boy=$4 tur=$5 s
  local resimler=()
  for ((s = 1; s <= sayfa; s++)); do
    case $tur in
      renkli) foto "$ad.$s" "$en" "$boy" "$s"; convert "$IS/$ad.$s.jpg" -quality 85 "$IS/$ad.$s.jpg" ;;
      gri) foto "$ad.$s" "$en" "$boy" "$s"; convert "$IS/$ad.$s.jpg" -colorspace Gray -quality 85 "$IS/$ad.$s.jpg" ;;
      cmyk) foto "$ad.$s" "$en" "$boy" "$s"; convert "$IS/$ad.$s.jpg" -colorspace CMYK -quality 88 "$IS/$ad.$s.jpg" ;;
      cizgi) convert -size "${en}x$boy" xc:white -fill black -pointsize $((en / 40)) \
               -draw "text $((en / 12)),$((boy / 8)) '$(paragraf 1 | cut -c1-60)'" \
               -draw "rectangle $((en / 12)),$((boy / 5)) $((en * 11 / 12)),$((boy / 5 + 4))" \
               -monochrome "$IS/$ad.$s.png" ;;
    esac
    resimler+=("$(ls "$IS/$ad.$s".*)")
  done
  img2pdf --pagesize A4 "${resimler[@]}" -o "$D/$ad.pdf"
}

# -- LibreOffice ------------------------------------------------------------------
# rapor NAME PAGES PICTURES PICTURE_WIDTH FONT: a report of headed pages of prose
# and a table, with photos and a chart spread over it.
rapor() {
  local ad=$1 sayfa=$2 resim=$3 en=$4 font=$5 s r
  for ((r = 1; r <= resim; r++)); do foto "$ad.r$r" "$en" $((en * 2 / 3)) "$r"; done
  cizim "$ad.cizim" 1200 700
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
    echo ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
    echo ' xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"'
    echo ' xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"'
    echo ' xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"'
    echo ' xmlns:xlink="http://www.w3.org/1999/xlink"'
    echo ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"'
    echo ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"'
    echo ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">'
    echo "<office:font-face-decls><style:font-face style:name=\"$font\" svg:font-family=\"'$font'\"/></office:font-face-decls>"
    echo '<office:automatic-styles>'
    echo "<style:style style:name=\"P\" style:family=\"paragraph\"><style:text-properties style:font-name=\"$font\" fo:font-size=\"11pt\"/></style:style>"
    echo "<style:style style:name=\"B\" style:family=\"paragraph\"><style:paragraph-properties fo:break-before=\"page\"/><style:text-properties style:font-name=\"$font\" fo:font-size=\"18pt\" fo:font-weight=\"bold\"/></style:style>"
    echo "<style:style style:name=\"I\" style:family=\"text\"><style:text-properties style:font-name=\"$font\" fo:font-style=\"italic\"/></style:style>"
    echo '</office:automatic-styles><office:body><office:text>'
    for ((s = 1; s <= sayfa; s++)); do
      echo "<text:p text:style-name=\"B\">Bölüm $s: ödeme ve özlük işleri</text:p>"
      echo "<text:p text:style-name=\"P\">$(paragraf 5) <text:span text:style-name=\"I\">ayrıca belirtilmiştir.</text:span></text:p>"
      r=$(((s - 1) % (resim + 1) + 1))
      if ((r <= resim)); then
        echo "<text:p text:style-name=\"P\"><draw:frame text:anchor-type=\"as-char\" svg:width=\"15cm\" svg:height=\"10cm\"><draw:image xlink:href=\"$IS/$ad.r$r.jpg\" xlink:type=\"simple\" xlink:show=\"embed\"/></draw:frame></text:p>"
      else
        echo "<text:p text:style-name=\"P\"><draw:frame text:anchor-type=\"as-char\" svg:width=\"15cm\" svg:height=\"8.75cm\"><draw:image xlink:href=\"$IS/$ad.cizim.png\" xlink:type=\"simple\" xlink:show=\"embed\"/></draw:frame></text:p>"
      fi
      echo '<table:table table:name="T'$s'"><table:table-column table:number-columns-repeated="3"/>'
      for r in 1 2 3 4 5; do
        echo "<table:table-row><table:table-cell><text:p text:style-name=\"P\">Sicil $s$r</text:p></table:table-cell><table:table-cell><text:p text:style-name=\"P\">Ayşe Yılmaz</text:p></table:table-cell><table:table-cell><text:p text:style-name=\"P\">$((s * 1000 + r * 37)),50 TL</text:p></table:table-cell></table:table-row>"
      done
      echo '</table:table>'
      echo "<text:p text:style-name=\"P\">$(paragraf 6)</text:p>"
    done
    echo '</office:text></office:body></office:document>'
  } > "$IS/$ad.fodt"
}

# sunum NAME SLIDES PICTURE_WIDTH: a presentation, a photo and a title on each slide.
sunum() {
  local ad=$1 sayfa=$2 en=$3 s
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
    echo ' xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"'
    echo ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
    echo ' xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"'
    echo ' xmlns:xlink="http://www.w3.org/1999/xlink"'
    echo ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">'
    echo '<office:body><office:presentation>'
    for ((s = 1; s <= sayfa; s++)); do
      foto "$ad.s$s" "$en" $((en * 3 / 4)) "$((s + 40))"
      echo "<draw:page draw:name=\"s$s\">"
      echo "<draw:frame svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"24cm\" svg:height=\"3cm\"><draw:text-box><text:p>Slayt $s: yıllık bütçe ve ödemeler</text:p></draw:text-box></draw:frame>"
      echo "<draw:frame svg:x=\"2cm\" svg:y=\"4.5cm\" svg:width=\"13cm\" svg:height=\"9.75cm\"><draw:image xlink:href=\"$IS/$ad.s$s.jpg\" xlink:type=\"simple\" xlink:show=\"embed\"/></draw:frame>"
      echo "<draw:frame svg:x=\"16cm\" svg:y=\"4.5cm\" svg:width=\"10cm\" svg:height=\"9cm\"><draw:text-box><text:p>Öğretmen sayısı arttı.</text:p><text:p>Ödemeler zamanında yapıldı.</text:p><text:p>Şubat ayı farkları işlendi.</text:p></draw:text-box></draw:frame>"
      echo "</draw:page>"
    done
    echo '</office:presentation></office:body></office:document>'
  } > "$IS/$ad.fodp"
}

D=""
# derlem_yap KLASOR: the corpus, into KLASOR.
derlem_yap() {
  D=$1
  mkdir -p "$D"
  local f=/usr/share/fonts/truetype
  if [ "$SMOKE" = 1 ]; then
    metin_pdf "$D/tam_font_dejavu.pdf" 1 "$f/dejavu/DejaVuSans.ttf"
    form form_kucuk 3
    tarama tarama_renkli 1 1240 1754 renkli
    return
  fi

  # Made without LibreOffice.
  metin_pdf "$D/tam_font_dejavu.pdf" 2 "$f/dejavu/DejaVuSans.ttf"
  metin_pdf "$D/tam_font_serif.pdf" 6 "$f/dejavu/DejaVuSerif.ttf"
  metin_pdf "$D/tam_font_liberation.pdf" 1 "$f/liberation2/LiberationSans-Regular.ttf"
  form form_kucuk 3
  form form_buyuk 14
  tarama tarama_renkli 2 1240 1754 renkli
  tarama tarama_renkli_300 3 2480 3508 renkli
  tarama tarama_gri 4 1654 2339 gri
  tarama tarama_cmyk 2 1240 1754 cmyk
  tarama tarama_cizgi 3 2480 3508 cizgi
  foto motor_foto 3000 2000 21
  paragraf 400 | fold -s -w 90 > "$IS/duz_metin.txt"
  "$MOTOR" donustur "$IS/duz_metin.txt" "$D/motor_metin.pdf" >/dev/null
  "$MOTOR" donustur "$IS/motor_foto.jpg" "$D/motor_foto.pdf" >/dev/null

  # LibreOffice, and the same documents as other writers put them.
  rapor rapor_kisa 1 1 1200 "Liberation Serif"
  rapor rapor_orta 4 2 2000 "DejaVu Sans"
  rapor rapor_uzun 12 3 1600 "Liberation Sans"
  rapor rapor_metin 10 0 800 "DejaVu Serif"
  rapor rapor_fotolu 3 3 3000 "Liberation Serif"
  sunum sunum_kisa 4 1600
  sunum sunum_uzun 10 2400
  soffice --headless --norestore "-env:UserInstallation=file://$IS/profil" --convert-to pdf --outdir "$D" \
    "$IS"/*.fodt "$IS"/*.fodp >/dev/null 2>&1
  for ad in rapor_kisa rapor_orta rapor_uzun rapor_metin rapor_fotolu sunum_kisa sunum_uzun; do
    [ -s "$D/$ad.pdf" ] || { echo "LibreOffice did not write $ad.pdf" >&2; return 1; }
  done

  # The same documents as other writers put them.
  for ad in rapor_orta rapor_uzun sunum_kisa; do
    gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$D/gs_$ad.pdf" "$D/$ad.pdf"
  done
  for ad in rapor_kisa rapor_metin sunum_kisa; do
    pdftocairo -pdf "$D/$ad.pdf" "$D/cairo_$ad.pdf"
  done
  paragraf 300 > "$IS/ek.csv"
  pdfattach "$D/rapor_kisa.pdf" "$IS/ek.csv" "$D/ekli_rapor.pdf"
  pdfattach "$D/rapor_orta.pdf" "$IS/rapor_orta.r1.jpg" "$D/ekli_foto.pdf"
}
