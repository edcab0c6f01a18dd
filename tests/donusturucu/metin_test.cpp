// Text to PDF: encodings, line breaks, wrapping, pagination, the font.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/metin.hpp"

#include "fikstur.hpp"
#include "pdf/belge.hpp"
#include "ortak/dosya.hpp"
#include "ortak/utf8.hpp"
#include "resim_fikstur.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;

// Decodes the bytes and writes the result back as UTF-8, so that the table can hold plain strings.
std::string coz(const std::string& bayt)
{
    return utf8_yaz(metin_coz(bayt));
}

TEST(MetinCoz, KodlamalarSirayla)
{
    // The Latin-1 rows each hold a byte that Windows-1254 leaves undefined, which moves the whole
    // text to Latin-1: 0xFE then reads as þ, not ş. Strings with zero bytes are given their
    // length, as a bare literal would end at the first zero. Literals are split where a following
    // letter such as a would be taken into the hex escape.
    const struct {
        const char* ad;
        std::string bayt, metin;
    } durumlar[] = {
        {"utf-8", "Çağrı şöyle: İĞÜŞÖÇ", "Çağrı şöyle: İĞÜŞÖÇ"},
        {"utf-8 bom", "\xEF\xBB\xBFilk satır", "ilk satır"},
        {"windows-1254", "\xDE\xF0\xFD\xDD\xD0\xFE \x80", "ŞğıİĞş €"},
        {"latin-1 0x81", "\xFE\x81", "þ\u0081"},
        {"latin-1 0x8D", "\xF0\x8D", "ð\u008D"},
        {"latin-1 0x8E", "\x8E\xDD", "\u008EÝ"},
        {"latin-1 0x8F", "\x8F", "\u008F"},
        {"latin-1 0x90", "\x90", "\u0090"},
        {"latin-1 0x9D", "\x9D", "\u009D"},
        {"latin-1 0x9E", "\x9E", "\u009E"},
        {"satır sonları", "a\r\nb\rc\n", "a\nb\nc\n"},
        {"yarım utf-8", "a\xC3", "aÃ"},
        // Notepad's "Unicode": the mark and "Şu\r\n𝄞" (a surrogate pair) in both byte orders.
        {"utf-16 le", std::string("\xFF\xFE\x5E\x01u\0\r\0\n\0\x34\xD8\x1E\xDD", 14), "Şu\n𝄞"},
        {"utf-16 be", std::string("\xFE\xFF\x01\x5E\0u\0\r\0\n\xD8\x34\xDD\x1E", 14), "Şu\n𝄞"},
        {"utf-16 yalnız işaret", "\xFF\xFE", ""},
        // Not UTF-16 after all: an odd length, a lone low surrogate. Today's order reads them.
        {"tek sayıda bayt", "\xFF\xFE" "a", "ÿşa"},
        {"yalnız alt vekil", "\xFE\xFF\xDC\x41", "şÿÜA"},
        // UTF-16 without its mark, told by its zero bytes: "Şubat ayı maaşı\r\n" both ways round.
        {"utf-16 le işaretsiz", std::string("\x5E\x01u\0b\0a\0t\0 \0a\0y\0\x31\x01 \0m\0a\0a\0\x5F\x01\x31\x01\r\0\n\0", 34),
         "Şubat ayı maaşı\n"},
        {"utf-16 be işaretsiz", std::string("\x01\x5E\0u\0b\0a\0t\0 \0a\0y\x01\x31\0 \0m\0a\0a\x01\x5F\x01\x31\0\r\0\n", 34),
         "Şubat ayı maaşı\n"},
        // Zeros on both sides, or too few of them: not UTF-16.
        {"ikili", std::string("a\0\0b", 4), std::string("a\0\0b", 4)},
        {"bir sıfır", std::string("abcdefgh\0j", 10), std::string("abcdefgh\0j", 10)},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(coz(d.bayt), d.metin) << d.ad;
}

std::vector<std::string> bol(const std::string& metin)
{
    std::vector<std::string> s;
    for (const std::u32string& satir : satirlara_bol(utf8_coz(metin)))
        s.push_back(utf8_yaz(satir));
    return s;
}

TEST(SatirlaraBol, HerSatirSonu)
{
    using V = std::vector<std::string>;
    // Empty text still gives one line, so there is something to print. A line end closes its line
    // and opens no new one: "a\n" is one line, while two bare line ends are two empty ones.
    EXPECT_EQ(bol(""), V{"(boş dosya)"});
    EXPECT_EQ(bol("a"), V{"a"});
    EXPECT_EQ(bol("a\n"), V{"a"});
    EXPECT_EQ(bol("\n\n"), (V{"", ""}));
    EXPECT_EQ(bol("a\r\nb\rc"), (V{"a", "b", "c"}));
    // The other separators count as line ends as well. The literals are split because a digit
    // after \x1c would become part of the escape.
    EXPECT_EQ(bol("1\v2\f3\x1c" "4\x1d" "5\x1e" "6\u0085" "7\u2028" "8\u2029" "9"),
              (V{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Every character 5 pt wide: 99 fit into 495 pt.
double bes(char32_t)
{
    return 5.0;
}

// At 5 pt a character the default limit of 50 holds ten characters.
std::vector<std::string> kir(const std::string& satir, double sinir = 50)
{
    std::vector<std::string> s;
    for (const std::u32string& p : satiri_kir(utf8_coz(satir), bes, sinir))
        s.push_back(utf8_yaz(p));
    return s;
}

TEST(SatiriKir, KelimeSinirindaKirar)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(kir(""), V{""});
    // Exactly ten characters: a line that just reaches the limit is not broken.
    EXPECT_EQ(kir("kısa satır"), V{"kısa satır"});
    EXPECT_EQ(kir("bir iki üç dört beş altı"), (V{"bir iki üç", "dört beş", "altı"}));
    // Blanks at the start of a line are kept as indentation, while the blank at a break
    // disappears.
    EXPECT_EQ(kir("  girinti kalır ama"), (V{"  girinti", "kalır ama"}));
    EXPECT_EQ(kir("ab\tc"), V{"ab    c"});
    // A word longer than a line starts on a new one and is cut after ten characters; its rest is 9
    // long, so the next word no longer fits beside it.
    EXPECT_EQ(kir("kısa upuzunbirkelimedaha son"), (V{"kısa", "upuzunbirk", "elimedaha", "son"}));
    EXPECT_EQ(kir("sonda iki          "), V{"sonda iki"});
    // The control character is removed before measuring, so the ten characters of the first piece
    // are all letters.
    EXPECT_EQ(kir("kontrol\x01" "karakteri"), (V{"kontrolkar", "akteri"}));
}

TEST(Sayfalayici, SigmayanSatirSonrakiSayfalaraAkar)
{
    // Line i is printed as lines[i] lines of one character each.
    const std::vector<std::u32string> satirlar = {U"2", U"1", U"7", U"1", U"3"};
    // Pages hold three lines. The 7 is longer than a page and runs on over three of them, leaving
    // one line on the last. The 1 takes the next place, and the 3, which fits on a page whole,
    // moves to a new one instead of being split: 221, 777, 777, 71, 333.
    Sayfalayici s(
        satirlar,
        [](std::u32string_view satir) { return std::vector<std::u32string>(satir[0] - U'0', std::u32string(satir)); },
        3);
    std::vector<std::string> sayfalar;
    while (!s.bitti()) {
        std::string sayfa;
        for (const std::u32string& p : s.sonraki_sayfa())
            sayfa += utf8_yaz(p);
        sayfalar.push_back(sayfa);
    }
    EXPECT_EQ(sayfalar, (std::vector<std::string>{"221", "777", "777", "71", "333"}));
}

// Words of the text, in order, as MuPDF extracts them from every page.
std::vector<std::string> kelimeler(const std::string& metin)
{
    // Splits at any white space, so that wrapping and page breaks do not affect the comparison.
    std::istringstream akis(metin);
    std::vector<std::string> k;
    for (std::string w; akis >> w;)
        k.push_back(w);
    return k;
}

std::string tum_metin(const fs::path& pdf)
{
    std::string m;
    // The added line end keeps the last word of a page from joining the first of the next.
    for (int i = 0; i < test::sayfa_sayisi(pdf); ++i)
        m += test::sayfa_metni(pdf, i) + "\n";
    return m;
}

class Metin : public ::testing::Test {
protected:
    fs::path cevir(const std::string& ad, const std::string& icerik)
    {
        test::dosya_yaz(kaynaklar / ad, icerik);
        return donusturucu.pdf_yap(kaynaklar / ad);
    }
    GeciciKlasor kaynaklar;
    GeciciKlasor gecici;
    Donusturucu donusturucu{gecici.yol()};
};

TEST_F(Metin, TurkceHarflerAynenGeriOkunur)
{
    // Without such a font the text would fall back to Helvetica, which lacks some of these
    // letters, and the checks below would fail for a reason hard to see.
    ASSERT_TRUE(metin_yazi_tipi()) << "a font with Turkish letters is installed (fonts-liberation2)";
    const std::string metin = "Ilık süt içen çocuk ağaç gölgesinde uyudu.\nİĞÜŞÖÇ ığüşöç – “tırnak” € 1.234,56\n";
    const fs::path pdf = cevir("Türkçe.txt", metin);
    EXPECT_EQ(test::sayfa_metni(pdf, 0), "Ilık süt içen çocuk ağaç gölgesinde uyudu.\nİĞÜŞÖÇ ığüşöç – “tırnak” € 1.234,56");
    // The font is embedded, cut to the letters used.
    const std::string bayt = test::dosya_oku(pdf);
    // FontFile2 is the PDF key for an embedded TrueType font. It is looked for in the raw bytes of
    // the file.
    EXPECT_NE(bayt.find("FontFile2"), std::string::npos);
    EXPECT_LT(bayt.size(), 60'000u) << "the whole font went in";
}

TEST_F(Metin, Windows1254DosyaTurkceOkunur)
{
    const fs::path pdf = cevir("eski.txt", "\xC7\x61\xF0r\xFD \xDE\x65hir \xDDzmir");
    EXPECT_EQ(test::sayfa_metni(pdf, 0), "Çağrı Şehir İzmir");
}

// Windows Notepad's "Unicode": UTF-16 little end first, with its mark.
TEST_F(Metin, Utf16DosyaOkunur)
{
    std::string bayt = "\xFF\xFE";
    // Each character here fits into one 16-bit unit, so no surrogate pairs are needed; ş, U+015F,
    // becomes 5F 01.
    for (const char32_t c : std::u32string(U"Merhaba şehir\r\nİkinci satır"))
        bayt += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const fs::path pdf = cevir("not.txt", bayt);
    EXPECT_EQ(test::sayfa_metni(pdf, 0), "Merhaba şehir\nİkinci satır");
}

TEST_F(Metin, BosDosyaTekSayfa)
{
    const fs::path pdf = cevir("bos.txt", "");
    ASSERT_EQ(test::sayfa_sayisi(pdf), 1);
    EXPECT_EQ(test::sayfa_metni(pdf, 0), "(boş dosya)");
    // The page is A4 in points, 595 x 842.
    const pdf::Dikdortgen r = pdf::Belge::ac(pdf).sinir(0);
    EXPECT_FLOAT_EQ(r.x1 - r.x0, 595.0f);
    EXPECT_FLOAT_EQ(r.y1 - r.y0, 842.0f);
}

TEST_F(Metin, UzunSatirKelimesiniKaybetmeden)
{
    // 20,000 characters on one line, words of varying length.
    std::string satir;
    // The running number makes each word different, so a lost, doubled or swapped word shows.
    // Every seventh one also carries Turkish letters.
    for (int i = 0; satir.size() < 20'000; ++i)
        satir += "kelime" + std::to_string(i) + (i % 7 == 0 ? "ğış " : " ");
    satir.resize(20'000);
    while (satir.back() == ' ')
        satir.pop_back();
    const fs::path pdf = cevir("uzun.txt", "başlık\n" + satir + "\nson satır\n");
    EXPECT_GE(test::sayfa_sayisi(pdf), 4);
    // Compares words and not lines, as the long line comes back broken wherever it was wrapped.
    EXPECT_EQ(kelimeler(tum_metin(pdf)), kelimeler("başlık\n" + satir + "\nson satır"));
}

TEST_F(Metin, SayfaSiniri)
{
    std::string metin;
    // 210,000 short lines overrun 3000 pages as long as a page holds fewer than 70 of them.
    for (int i = 0; i < 70 * 3000; ++i)
        metin += "s\n";
    const fs::path pdf = cevir("cok.txt", metin);
    EXPECT_EQ(test::sayfa_sayisi(pdf), METIN_SAYFA_SINIRI);
    // The lines left out are counted, for the user to be told.
    const std::string ilk_sayfa = test::sayfa_metni(pdf, 0);
    // Lines per page are measured on the first page, not assumed. With 60, for example, 180,000
    // would be printed and 30,000 left out.
    const long sayfa_basi = std::count(ilk_sayfa.begin(), ilk_sayfa.end(), '\n') + 1;
    const long eksik = 70 * 3000 - sayfa_basi * METIN_SAYFA_SINIRI;
    // If a page ever holds 70 lines or more, nothing is left out and the text above must grow.
    ASSERT_GT(eksik, 0);
    // The message spells out 3000, so a change of METIN_SAYFA_SINIRI has to be made here too.
    EXPECT_EQ(donusum_notu(pdf), "Metin 3000 sayfa sınırını aşıyor: son " + std::to_string(eksik) + " satır alınmadı.");
    EXPECT_EQ(donusum_notu(cevir("az.txt", "s\n")), std::nullopt);
}

TEST(MetinSayfalari, YaziTipiYoksaHelvetica)
{
    GeciciKlasor k;
    const fs::path pdf = k / "helv.pdf";
    EXPECT_EQ(metin_sayfalari_yaz({U"Latin harfleri: éàü", U"Türkçe: ş"}, std::nullopt, pdf).sayfa, 1);
    const std::string bayt = test::dosya_oku(pdf);
    // The shorter key also matches FontFile2 and FontFile3, so this rules out every kind of
    // embedded font.
    EXPECT_EQ(bayt.find("FontFile"), std::string::npos);
    EXPECT_NE(bayt.find("Helvetica"), std::string::npos);
    // Helvetica has no ş: it prints as '?'.
    EXPECT_EQ(test::sayfa_metni(pdf, 0), "Latin harfleri: éàü\nTürkçe: ?");
}

} // namespace
} // namespace nurvela
