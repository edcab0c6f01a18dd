#!/usr/bin/env bash
# Word-processor documents and presentations through LibreOffice, as whole
# processes: the `donusturucu` program (a fresh LibreOffice profile for every
# document, as the converter does it) beside `soffice --convert-to pdf` run by hand
# with a warm profile, for one .docx and one .pptx. The difference is what a
# reused profile would save.
. "$(dirname "$0")/ortak.sh"

DONUSTURUCU="$KOK/build/src/donusturucu/donusturucu"
[ -x "$DONUSTURUCU" ] || { echo "build donusturucu first (scripts/build)" >&2; exit 1; }
command -v soffice >/dev/null || { echo "LibreOffice is not installed (scripts/install-deps)" >&2; exit 1; }

sayfa=12
[ "$SMOKE" = 1 ] && sayfa=2

# Inputs, made by LibreOffice itself from flat XML: a report of $sayfa pages and a
# presentation of $sayfa slides.
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
  echo ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
  echo ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"'
  echo ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"'
  echo ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">'
  echo '<office:automatic-styles><style:style style:name="Y" style:family="paragraph">'
  echo '<style:paragraph-properties fo:break-before="page"/></style:style></office:automatic-styles>'
  echo '<office:body><office:text>'
  for ((s = 1; s <= sayfa; s++)); do
    echo "<text:p text:style-name=\"Y\">Sayfa $s: öğretmen maaş bordrosu, ilkokul müdürlüğü.</text:p>"
    for ((p = 1; p <= 8; p++)); do
      echo "<text:p>Paragraf $p. Şehirdeki ağaçların ışığı, güneşin İstanbul üzerindeki etkisi; belge, ödeme ve tarih.</text:p>"
    done
  done
  echo '</office:text></office:body></office:document>'
} > "$IS/rapor.fodt"
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
  echo ' xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"'
  echo ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
  echo ' xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"'
  echo ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">'
  echo '<office:body><office:presentation>'
  for ((s = 1; s <= sayfa; s++)); do
    echo "<draw:page draw:name=\"s$s\"><draw:frame svg:x=\"2cm\" svg:y=\"2cm\" svg:width=\"20cm\" svg:height=\"8cm\">"
    echo "<draw:text-box><text:p>Slayt $s</text:p><text:p>Maaş evrakı, bordro ve ödeme çizelgesi.</text:p></draw:text-box>"
    echo "</draw:frame></draw:page>"
  done
  echo '</office:presentation></office:body></office:document>'
} > "$IS/sunum.fodp"
profil="-env:UserInstallation=file://$IS/profil"
soffice --headless --norestore "$profil" --convert-to docx --outdir "$IS" "$IS/rapor.fodt" >/dev/null 2>&1
soffice --headless --norestore "$profil" --convert-to pptx --outdir "$IS" "$IS/sunum.fodp" >/dev/null 2>&1
echo "inputs: rapor.docx $(boyut "$IS/rapor.docx") bytes, sunum.pptx $(boyut "$IS/sunum.pptx") bytes"

# The profile made above is warm for the hand-run LibreOffice.
elle() { echo "soffice --headless --norestore --nolockcheck $profil --convert-to pdf --outdir $IS/elle $IS/$1"; }
for belge in rapor.docx sunum.pptx; do
  yan_yana "ofis_${belge%.*}" \
    -n "donusturucu (fresh profile)" "$DONUSTURUCU $IS/$belge" \
    -n "soffice by hand (warm profile)" "$(elle "$belge")"
done

# Both produced the same pages.
"$DONUSTURUCU" "$IS/rapor.docx" "$IS/sunum.pptx"
for f in "$IS"/elle/*.pdf; do printf '%-24s %s pages\n' "${f#"$IS"/}" "$(qpdf --show-npages "$f")"; done
