// Every job that writes pages (the merge, the organizer's merged and per-page
// saves, the split, the payroll merge, compressing with the text kept) over every
// copy fixture: each output page keeps its text and looks like its source page in
// MuPDF and in poppler, each output passes qpdf's check, and what a reader shows
// beyond the pixels (annotations, fields and their look, where buttons go,
// layers, attachments, labels, calculation order, tab order, page actions, the
// document's language) came along.

#include "fikstur.hpp"
#include "kopya_fikstur.hpp"
#include "tasiyan_pdf.hpp"

#include "compress/sikistirma.hpp"
#include "merge/birlestirme.hpp"
#include "organizer/havuz_yazici.hpp"
#include "payroll/maas_birlestir.hpp"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// One output file and, for each of its pages, the source (index) and page it came from.
struct Cikti {
    fs::path dosya;
    std::vector<std::pair<int, int>> sayfalar;
};

using Kaynaklar = std::vector<fs::path>;

std::vector<std::pair<int, int>> tum_sayfalar(const Kaynaklar& k)
{
    std::vector<std::pair<int, int>> s;
    for (int i = 0; i < static_cast<int>(k.size()); ++i)
        for (int p = 0, n = pdf::Belge::ac(k[i]).sayfa_sayisi(); p < n; ++p)
            s.emplace_back(i, p);
    return s;
}

std::vector<Cikti> birlestir(const Kaynaklar& k, const fs::path& klasor)
{
    std::vector<BirlestirmeGirdisi> girdiler;
    for (const fs::path& p : k)
        girdiler.push_back({p, utf8(p.filename()), {}});
    pdfleri_birlestir(girdiler, klasor / "birlesik.pdf");
    return {{klasor / "birlesik.pdf", tum_sayfalar(k)}};
}

std::vector<YazilacakSayfa> havuz(const Kaynaklar& k)
{
    std::vector<YazilacakSayfa> h;
    for (const auto& [i, p] : tum_sayfalar(k))
        h.push_back({k[i], p, 0});
    return h;
}

std::vector<Cikti> duzenle_tek(const Kaynaklar& k, const fs::path& klasor)
{
    sayfalari_birlestir(havuz(k), klasor / "havuz.pdf");
    return {{klasor / "havuz.pdf", tum_sayfalar(k)}};
}

std::vector<Cikti> duzenle_ayri(const Kaynaklar& k, const fs::path& klasor)
{
    const auto sayfalar = tum_sayfalar(k);
    const AyriKayitSonucu s = sayfalari_ayri_yaz(havuz(k), klasor, "sayfa");
    EXPECT_TRUE(s.atlananlar.empty());
    std::vector<Cikti> c;
    for (int i = 0; i < static_cast<int>(sayfalar.size()); ++i)
        c.push_back({klasor / sayfa_dosya_adi("sayfa", i, static_cast<int>(sayfalar.size())), {sayfalar[i]}});
    return c;
}

std::vector<Cikti> parcala(const Kaynaklar& k, const fs::path& klasor)
{
    // Each source on its own, cut into one part a page (every page weighs more than
    // the limit).
    std::vector<Cikti> c;
    for (int i = 0; i < static_cast<int>(k.size()); ++i) {
        const fs::path kopya = klasor / ("parca" + std::to_string(i)) / k[i].filename();
        fs::create_directories(kopya.parent_path());
        fs::copy_file(k[i], kopya);
        // 100 bytes: less than any page weighs once written on its own.
        const auto parcalar = pdf_parcala(kopya, 0.0001);
        EXPECT_TRUE(parcalar.has_value());
        int sayfa = 0;
        for (const fs::path& p : parcalar.value_or(std::vector<fs::path>{})) {
            Cikti cikti{p, {}};
            for (int n = pdf::Belge::ac(p).sayfa_sayisi(); n > 0; --n)
                cikti.sayfalar.emplace_back(i, sayfa++);
            c.push_back(cikti);
        }
    }
    return c;
}

std::vector<Cikti> maas(const Kaynaklar& k, const fs::path& klasor)
{
    std::vector<MaasBelgesi> belgeler;
    for (const fs::path& p : k)
        belgeler.push_back({utf8(p.filename()), p});
    grubu_birlestir(belgeler, klasor / "TOPLU.pdf", [](const std::string& ad) { ADD_FAILURE() << ad; });
    return {{klasor / "TOPLU.pdf", tum_sayfalar(k)}};
}

// Each source compressed on its own, text kept: the compact rewrite must carry
// everything a copy carries.
std::vector<Cikti> sikistir(const Kaynaklar& k, const fs::path& klasor)
{
    std::vector<Cikti> c;
    for (int i = 0; i < static_cast<int>(k.size()); ++i) {
        const fs::path hedef = klasor / ("sikistirilmis" + std::to_string(i) + ".pdf");
        sikistir_metin_koru(k[i], hedef);
        Cikti cikti{hedef, {}};
        for (int p = 0, n = pdf::Belge::ac(k[i]).sayfa_sayisi(); p < n; ++p)
            cikti.sayfalar.emplace_back(i, p);
        c.push_back(cikti);
    }
    return c;
}

struct Yol {
    const char* ad;
    std::vector<Cikti> (*yaz)(const Kaynaklar&, const fs::path&);
};
const Yol YOLLAR[] = {{"birlestir", birlestir}, {"duzenle_tek", duzenle_tek}, {"duzenle_ayri", duzenle_ayri},
                      {"parcala", parcala},     {"maas", maas},         {"sikistir", sikistir}};

// MuPDF and poppler draw the same flat shapes with their own edges; a lost
// image, a layer shown or a page turned differs by far more.
constexpr double AYNI = 3.0;

// A source whose page tree or /Rotate poppler reads otherwise than MuPDF: the
// output, written as MuPDF read the source, is compared with MuPDF's drawing of
// it. Compressing keeps the document's own page tree, read by poppler as before.
bool poppler_farkli_okur(const std::string& vaka, const std::string& yol)
{
    return (vaka == "sayim" || vaka == "dondurme") && yol != "sikistir";
}

void denetle(const std::string& vaka, const std::string& yol, const Kaynaklar& k, const std::vector<Cikti>& ciktilar)
{
    std::vector<std::vector<std::string>> kaynak_etiketleri;
    for (const fs::path& p : k)
        kaynak_etiketleri.push_back(sayfa_etiketleri(p));
    for (const Cikti& c : ciktilar) {
        SCOPED_TRACE(utf8(c.dosya.filename()));
        EXPECT_EQ(qpdf_denetle(c.dosya), "");
        ASSERT_EQ(pdf::Belge::ac(c.dosya).sayfa_sayisi(), static_cast<int>(c.sayfalar.size()));
        EXPECT_FALSE(sahipsiz_yapi_anahtari(c.dosya));
        const std::vector<std::string> etiketler = sayfa_etiketleri(c.dosya);
        const bool etiketli = std::any_of(etiketler.begin(), etiketler.end(), [](const auto& e) { return !e.empty(); });
        std::set<int> kaynaklar;
        bool ilk_sayfalar = true; // fields and their order live on each source's first page
        for (int j = 0; j < static_cast<int>(c.sayfalar.size()); ++j) {
            const auto [i, s] = c.sayfalar[j];
            SCOPED_TRACE("sayfa " + std::to_string(j + 1) + " <- " + utf8(k[i].filename()) + " s." + std::to_string(s + 1));
            kaynaklar.insert(i);
            ilk_sayfalar &= s == 0 || std::count(c.sayfalar.begin(), c.sayfalar.end(), std::pair<int, int>(i, 0)) > 0;
            const Goruntu m = mupdf_ciz(c.dosya, j);
            EXPECT_LT(goruntu_farki(m, mupdf_ciz(k[i], s)), AYNI) << "MuPDF";
            EXPECT_LT(goruntu_farki(poppler_ciz(c.dosya, j), poppler_farkli_okur(vaka, yol) ? m : poppler_ciz(k[i], s)), AYNI)
                << "poppler";
            EXPECT_EQ(sayfa_metni(c.dosya, j), sayfa_metni(k[i], s));
            EXPECT_EQ(not_sayisi(c.dosya, j), not_sayisi(k[i], s));
            EXPECT_EQ(alan_gorunumleri(c.dosya, j), alan_gorunumleri(k[i], s));
            for (const char* anahtar : {"Tabs", "AA"})
                EXPECT_EQ(sayfa_degeri(c.dosya, j, anahtar).has_value(), sayfa_degeri(k[i], s, anahtar).has_value())
                    << anahtar;
            // A button goes to its page's copy when that page is in the same file;
            // otherwise it goes nowhere rather than somewhere else.
            std::vector<int> beklenen;
            for (int hedef : eylem_hedefleri(k[i], s)) {
                const auto it = std::find(c.sayfalar.begin(), c.sayfalar.end(), std::pair<int, int>(i, hedef));
                if (it != c.sayfalar.end())
                    beklenen.push_back(static_cast<int>(it - c.sayfalar.begin()));
            }
            EXPECT_EQ(eylem_hedefleri(c.dosya, j), beklenen);
            const std::string& kaynak_etiketi = kaynak_etiketleri[i][s];
            EXPECT_EQ(etiketler[j], !kaynak_etiketi.empty() ? kaynak_etiketi : etiketli ? std::to_string(j + 1) : "");
        }
        int katman = 0, ek = 0, hesap = 0;
        for (int i : kaynaklar) {
            katman += katman_sayisi(k[i]);
            ek += gomulu_dosya_sayisi(k[i]);
            if (ilk_sayfalar)
                hesap += hesap_sirasi_sayisi(k[i]);
        }
        EXPECT_EQ(katman_sayisi(c.dosya), katman);
        EXPECT_EQ(gomulu_dosya_sayisi(c.dosya), ek);
        EXPECT_EQ(hesap_sirasi_sayisi(c.dosya), hesap);
        if (kaynaklar.size() == 1)
            for (const char* anahtar : {"Lang", "MarkInfo", "Metadata", "ViewerPreferences", "OutputIntents"})
                EXPECT_EQ(katalog_degeri(c.dosya, anahtar).has_value(),
                          katalog_degeri(k[*kaynaklar.begin()], anahtar).has_value())
                    << anahtar;
    }
}

} // namespace

TEST(KopyaYollari, HerYazmaYoluSayfayiOkuyucununGosterdigiGibiTasir)
{
    for (const KopyaVakasi& v : kopya_vakalari()) {
        for (const Yol& y : YOLLAR) {
            SCOPED_TRACE(std::string(v.ad) + " / " + y.ad);
            GeciciKlasor klasor;
            Kaynaklar kaynaklar;
            v.yaz(klasor.yol(), kaynaklar);
            const fs::path cikti = klasor / "cikti";
            fs::create_directories(cikti);
            denetle(v.ad, y.ad, kaynaklar, y.yaz(kaynaklar, cikti));
        }
    }
}
