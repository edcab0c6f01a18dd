#include "pdf/sayfa_agaci.hpp"

#include "pdf/tutamak.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace nurvela::pdf {
namespace {

// A /Pages node as MuPDF's lookup tells one from a page: its /Type says so, or,
// without a /Type, it has /Kids.
bool ara_dugum_mu(pdf_obj* o)
{
    return mu([&](fz_context* c) {
        pdf_obj* tur = pdf_dict_get(c, o, PDF_NAME(Type));
        if (tur)
            return pdf_name_eq(c, tur, PDF_NAME(Pages));
        return pdf_is_array(c, pdf_dict_get(c, o, PDF_NAME(Kids)));
    }) != 0;
}

enum Yaprak { saglam, nesne_bozuk, ebeveyn_dongusu, kutu_yok, icerik_eksik };

// Loading a page looks its inherited attributes (CropBox, Rotate, Resources) up
// through /Parent, and a chain that comes back to an object it passed fails that
// load, even when the page's own MediaBox needs no lookup.
bool ebeveyn_zinciri_doner(fz_context* c, pdf_obj* sayfa)
{
    std::unordered_set<int> gecilen;
    if (const int n = pdf_to_num(c, sayfa))
        gecilen.insert(n);
    for (pdf_obj* ust = pdf_dict_get(c, sayfa, PDF_NAME(Parent)); pdf_is_dict(c, ust);
         ust = pdf_dict_get(c, ust, PDF_NAME(Parent))) {
        const int n = pdf_to_num(c, ust);
        if (n == 0)
            break;   // a direct dictionary ends the chain: it cannot name itself
        if (!gecilen.insert(n).second)
            return true;
    }
    return false;
}

int yapragi_denetle(pdf_obj* sayfa)
{
    return mu([&](fz_context* c) -> int {
        if (!pdf_is_dict(c, sayfa))
            return nesne_bozuk;
        if (ebeveyn_zinciri_doner(c, sayfa))
            return ebeveyn_dongusu;
        pdf_obj* kutu = pdf_dict_get_inheritable(c, sayfa, PDF_NAME(MediaBox));
        if (!pdf_is_array(c, kutu) || pdf_array_len(c, kutu) < 4)
            return kutu_yok;
        for (int i = 0; i < 4; ++i)
            if (!pdf_is_number(c, pdf_array_get(c, kutu, i)))
                return kutu_yok;
        const fz_rect r = pdf_to_rect(c, kutu);
        const float en = std::fabs(r.x1 - r.x0), boy = std::fabs(r.y1 - r.y0);
        if (!std::isfinite(en) || !std::isfinite(boy) || en <= 0 || boy <= 0)
            return kutu_yok;
        // A page without /Contents is a blank page; one whose /Contents names an
        // object that is gone lost it when the file was cut.
        pdf_obj* icerik = pdf_dict_get(c, sayfa, PDF_NAME(Contents));
        if (!icerik)
            return saglam;
        if (pdf_is_array(c, icerik)) {
            const int n = pdf_array_len(c, icerik);
            for (int i = 0; i < n; ++i)
                if (!pdf_is_stream(c, pdf_array_get(c, icerik, i)))
                    return icerik_eksik;
            return saglam;
        }
        return pdf_is_stream(c, icerik) ? saglam : icerik_eksik;
    });
}

// One /Pages node being walked: its /Kids (a reference of our own, so a repair
// MuPDF starts on its own while loading an object cannot pull it away), the next
// kid, and how many pages of the lookup's range it still has to supply.
struct Cerceve {
    NesneTutamak cocuklar;
    int uzunluk = 0;
    int sira = 0;
    int kalan = 0;
};

Cerceve cerceve(pdf_obj* dugum, int kalan)
{
    Cerceve f;
    f.cocuklar = NesneTutamak(
        mu([&](fz_context* c) { return pdf_keep_obj(c, pdf_dict_get(c, dugum, PDF_NAME(Kids))); }));
    f.uzunluk = mu([&](fz_context* c) { return pdf_array_len(c, f.cocuklar.get()); });
    f.kalan = kalan;
    return f;
}

[[noreturn]] void firlat(SayfaKusuru kusur, int sayfa, const std::string& neden)
{
    throw SayfaAgaciHatasi(kusur, sayfa, "page " + std::to_string(sayfa) + ": " + neden);
}

void agaci_yuru(const Belge& belge, int sayfa_sayisi, int& sayfa)
{
    pdf_document* d = belge.pdf();
    NesneTutamak kok(mu([&](fz_context* c) {
        return pdf_keep_obj(c, pdf_dict_getp(c, pdf_trailer(c, d), "Root/Pages"));
    }));
    if (!mu([&](fz_context* c) { return pdf_is_dict(c, kok.get()); }))
        throw SayfaAgaciHatasi(SayfaKusuru::agac_yok, 0, "the catalog has no page tree");
    if (sayfa_sayisi <= 0)
        return;

    const auto numara = [](pdf_obj* o) {
        return mu([&](fz_context* c) { return pdf_is_indirect(c, o) ? pdf_to_num(c, o) : 0; });
    };
    std::unordered_set<int> gorulen{numara(kok.get())};
    std::vector<Cerceve> yigin;
    yigin.push_back(cerceve(kok.get(), sayfa_sayisi));
    while (!yigin.empty()) {
        Cerceve& f = yigin.back();
        if (f.kalan == 0) {
            yigin.pop_back();
            continue;
        }
        if (f.sira == f.uzunluk)
            firlat(SayfaKusuru::eksik, sayfa + 1, "the page tree holds fewer pages than its /Count");
        pdf_obj* cocuk = mu([&](fz_context* c) { return pdf_array_get(c, f.cocuklar.get(), f.sira); });
        ++f.sira;
        if (ara_dugum_mu(cocuk)) {
            const int num = numara(cocuk);
            if (num != 0 && !gorulen.insert(num).second)
                firlat(SayfaKusuru::dongu, sayfa + 1, "the page tree lists node " + std::to_string(num) + " twice");
            const int sayi = mu([&](fz_context* c) { return pdf_dict_get_int(c, cocuk, PDF_NAME(Count)); });
            const int al = std::clamp(sayi, 0, f.kalan);
            f.kalan -= al;
            if (al > 0)
                yigin.push_back(cerceve(cocuk, al)); // f is not used past this point
            continue;
        }
        const int kusur = yapragi_denetle(cocuk); // a throw here is about page sayfa + 1
        ++sayfa;
        --f.kalan;
        switch (kusur) {
        case nesne_bozuk:
            firlat(SayfaKusuru::nesne_bozuk, sayfa, "the page object is missing or not a dictionary");
        case ebeveyn_dongusu:
            firlat(SayfaKusuru::dongu, sayfa, "its /Parent chain loops");
        case kutu_yok:
            firlat(SayfaKusuru::kutu_yok, sayfa, "no usable MediaBox");
        case icerik_eksik:
            firlat(SayfaKusuru::icerik_eksik, sayfa, "its /Contents is not a stream");
        default:
            break;
        }
    }
}

} // namespace

void sayfa_agacini_dogrula(const Belge& belge)
{
    const int n = belge.sayfa_sayisi(); // throws for a locked document
    int sayfa = 0;                      // pages checked so far
    try {
        agaci_yuru(belge, n, sayfa);
    } catch (const SayfaAgaciHatasi&) {
        throw;
    } catch (const PdfHatasi& e) {
        firlat(SayfaKusuru::okunamadi, sayfa + 1, e.what());
    }
}

} // namespace nurvela::pdf
