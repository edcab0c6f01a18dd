# Sourced by the benchmark scripts: options, folders and the side-by-side runner.
#   --smoke   tiny inputs, one run each (what CI runs)
set -euo pipefail
KOK=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MOTOR="${MOTOR:-$KOK/build/src/motor/nurvela-motor}"
SMOKE=0
for arg in "$@"; do
  case "$arg" in
    --smoke) SMOKE=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
SONUC_KLASORU="$KOK/build/bench-results"
mkdir -p "$SONUC_KLASORU"
IS=$(mktemp -d /tmp/nurvela-bench.XXXXXX)
trap 'rm -rf "$IS"' EXIT
[ -x "$MOTOR" ] || { echo "build nurvela-motor first (scripts/build)" >&2; exit 1; }

# yan_yana NAME CMD...: times each command (hyperfine), writes NAME.md to the results folder.
yan_yana() {
  local ad=$1; shift
  local tekrar=(--warmup 1 --min-runs 5)
  [ "$SMOKE" = 1 ] && tekrar=(--runs 1)
  hyperfine -N "${tekrar[@]}" --style basic --export-markdown "$SONUC_KLASORU/$ad.md" "$@"
  cat "$SONUC_KLASORU/$ad.md"
}

boyut() { stat -c %s "$1"; }

# metin_pdf HEDEF SAYFA [FONT]: pages of 45 lines in Helvetica (not embedded, so no
# tool wins by subsetting a font), written by mutool create; or in the TrueType
# font file FONT, which mutool embeds whole.
metin_pdf() {
  local hedef=$1 n=$2 font=${3:-Helvetica} s l sayfalar=()
  for ((s = 1; s <= n; s++)); do
    {
      echo "%%MediaBox 0 0 595 842"
      echo "%%Font F1 $font"
      echo "BT /F1 11 Tf 60 780 Td 15 TL"
      for ((l = 1; l <= 45; l++)); do echo "(Sayfa $s satir $l: bordro, maas, ogretmen, ilkokul, tarih ve hesap) '"; done
      echo "ET"
    } > "$IS/metin_sayfasi_$s.txt"
    sayfalar+=("$IS/metin_sayfasi_$s.txt")
  done
  mutool create -o "$hedef" "${sayfalar[@]}"
  rm "${sayfalar[@]}"
}
