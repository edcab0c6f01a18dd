#include "pdf/kopya.hpp"

#include "pdf/kopya_ic.hpp"

#include <algorithm>
#include <iterator>
#include <map>

namespace nurvela::pdf {

using namespace kopya;

namespace {

// sayfa_kopyala's openings held at once (see there).
constexpr std::size_t ACIK_KAYNAK_SINIRI = 16;

// What the output knows of one source file.
struct Dosya {
    std::vector<int> hedef_sayfalari;     // page index -> target page object (first copy), 0: none
    std::vector<bool> kopyalandi;
    std::unordered_map<int, int> alanlar; // fields copied: source -> target number
    std::vector<Etiket> etiketler;        // the source's page labels (empty: none)
    bool etiketler_okundu = false;
};

// An opening of a source that pages are being copied from.
struct AcikKaynak {
    std::unique_ptr<KaynakTablosu> tablo;
    bool widget_var = false;
    long long son_kullanim = 0; // when a page was last copied from it
};

// An annotation whose destination page had not been copied when it was.
struct BekleyenBag {
    int not_num;    // the annotation in the target
    int sayfa_num;  // the target page it sits on
    std::string kimlik;
    int hedef;      // the page it shows, in its source
    bool bag;       // a link (goes when its page does not come); else only its action goes
    Opak<pdf_obj> dizi; // the destination array in the target, page still null
};

// A document copied whole, for its bookmarks.
struct BelgeKaydi {
    std::string ad;
    std::string kimlik;
    int ilk;
    std::vector<YerImi> yer_imleri;
};

pdf_obj* katalog(fz_context* c, pdf_document* d)
{
    return pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
}

// Borrowed: the target document's own object with number `num`.
pdf_obj* nesne(fz_context* c, pdf_document* d, int num)
{
    pdf_obj* ref = pdf_new_indirect(c, d, num, 0);
    pdf_obj* o = pdf_resolve_indirect(c, ref);
    pdf_drop_obj(c, ref);
    return o;
}

} // namespace

struct SayfaKopyalayici::Ic {
    Belge& hedef;
    YerImleri yer_imleri;
    bool duz_agac = false; // the target's pages hang straight below its root
    Form form;
    BelgeDuzeyi belge_duzeyi;
    std::map<std::string, Dosya> dosyalar;
    std::map<std::string, AcikKaynak> acik; // sayfa_kopyala's openings, by kimlik
    long long saat = 0;                     // counts pages, for the openings' last use
    std::vector<BekleyenBag> baglar;
    std::vector<BelgeKaydi> belgeler;
    int sayac = 0;
    bool bitti = false;
    // A target that started empty and takes pages of one source only keeps that
    // source's language, tagging mark, metadata, viewer preferences and output
    // intents: they describe the same document.
    bool bos_basladi = false;
    std::string tek_kimlik;
    bool cok_kaynak = false;
    BelgeTutamak tek_belge;

    Ic(Belge& h, YerImleri y) : hedef(h), yer_imleri(y), form(h.pdf()), belge_duzeyi(h.pdf()) {}

    int hedef_sayfa(const std::string& kimlik, int sayfa) const
    {
        const auto it = dosyalar.find(kimlik);
        if (it == dosyalar.end() || sayfa < 0 || sayfa >= static_cast<int>(it->second.hedef_sayfalari.size()))
            return 0;
        return it->second.hedef_sayfalari[sayfa];
    }

    void sayfa_ekle(AcikKaynak& ak, const std::string& kimlik, Dosya& dosya, int sayfa, int ek_dondurme,
                    std::unordered_map<int, int>& alanlar);
    void agaca_ekle(int num);
    void notu_sil(int sayfa_num, int not_num);
    void eylemi_duzelt(Kopyaci& k, const std::string& kimlik, pdf_obj* kaynak_not, int not_num, int sayfa_num,
                       bool bag);
    void kaynagi_birak(AcikKaynak& ak, const std::string& kimlik);
    void kaynagi_tani(const std::string& kimlik, pdf_document* belge);
    void katalogu_tasi();

    struct Durum {
        int sayfa, nesne;
        std::size_t bag, kok;
        BelgeDuzeyi::Durum belge;
    };
    Durum durum() const;
    void geri_al(const Durum& d);
};

SayfaKopyalayici::SayfaKopyalayici(Belge& hedef, YerImleri yer_imleri)
{
    hedef.okunabilir_mi();
    ic_ = std::make_unique<Ic>(hedef, yer_imleri);
    ic_->bos_basladi = hedef.sayfa_sayisi() == 0;
    // Pages are appended straight to the root's /Kids when the tree is flat (a new
    // document's is): MuPDF's own insertion walks the tree for every page.
    ic_->duz_agac = mu([&](fz_context* c) {
        pdf_obj* sayfalar = pdf_dict_get(c, katalog(c, hedef.pdf()), PDF_NAME(Pages));
        pdf_obj* cocuklar = pdf_dict_get(c, sayfalar, PDF_NAME(Kids));
        const int n = pdf_array_len(c, cocuklar);
        if (!pdf_is_array(c, cocuklar) || n != pdf_dict_get_int(c, sayfalar, PDF_NAME(Count)))
            return false;
        for (int i = 0; i < n; ++i)
            if (!pdf_name_eq(c, pdf_dict_get(c, pdf_array_get(c, cocuklar, i), PDF_NAME(Type)), PDF_NAME(Page)))
                return false;
        return true;
    });
}

SayfaKopyalayici::~SayfaKopyalayici() = default;

void SayfaKopyalayici::Ic::agaca_ekle(int num)
{
    pdf_document* h = hedef.pdf();
    mu([&](fz_context* c) {
        pdf_obj* ref = pdf_new_indirect(c, h, num, 0);
        fz_try(c)
        {
            if (duz_agac) {
                pdf_obj* sayfalar = pdf_dict_get(c, katalog(c, h), PDF_NAME(Pages));
                pdf_array_push(c, pdf_dict_get(c, sayfalar, PDF_NAME(Kids)), ref);
                pdf_dict_put(c, ref, PDF_NAME(Parent), sayfalar);
                pdf_dict_put_int(c, sayfalar, PDF_NAME(Count), pdf_dict_get_int(c, sayfalar, PDF_NAME(Count)) + 1);
            } else {
                pdf_insert_page(c, h, -1, ref);
            }
        }
        fz_always(c) { pdf_drop_obj(c, ref); }
        fz_catch(c) { fz_rethrow(c); }
    });
}

void SayfaKopyalayici::Ic::sayfa_ekle(AcikKaynak& ak, const std::string& kimlik, Dosya& dosya, int sayfa,
                                      int ek_dondurme, std::unordered_map<int, int>& alanlar)
{
    KaynakTablosu& t = *ak.tablo;
    pdf_document* h = hedef.pdf();
    const int yeni = mu([&](fz_context* c) { return pdf_create_object(c, h); });
    // Registered before the annotations are copied: their /P and links to their own page find it.
    if (!dosya.hedef_sayfalari[sayfa])
        dosya.hedef_sayfalari[sayfa] = yeni;

    const int not_sayisi = mu([&](fz_context* c) {
        return pdf_array_len(c, pdf_dict_get(c, t.sayfa_nesnesi(c, sayfa), PDF_NAME(Annots)));
    });
    std::vector<int> not_kaynak(not_sayisi), not_hedef(not_sayisi);
    Kopyaci k(t, h, dosya.hedef_sayfalari.data());
    k.sayfa = sayfa;
    k.not_kaynak = not_kaynak.data();
    k.not_hedef = not_hedef.data();
    k.not_kapasite = not_sayisi;

    mu([&](fz_context* c) {
        // The keys that make the page look and act as it does (its actions, the
        // tab order of its fields); its place in the source's tree and its
        // structure stay behind.
        static pdf_obj* const anahtarlar[] = {
            PDF_NAME(Contents), PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(BleedBox),
            PDF_NAME(TrimBox),  PDF_NAME(ArtBox),    PDF_NAME(UserUnit), PDF_NAME(Group),   PDF_NAME(AA),
        };
        // Held while it is copied (see dolayli_kopyala).
        pdf_obj* kaynak = pdf_keep_obj(c, t.sayfa_nesnesi(c, sayfa));
        pdf_obj* d = nullptr;
        fz_var(d);
        fz_try(c)
        {
            d = pdf_new_dict(c, h, 12);
            pdf_dict_put(c, d, PDF_NAME(Type), PDF_NAME(Page));
            for (pdf_obj* anahtar : anahtarlar) {
                pdf_obj* deger = nesne_kopyala(c, &k, pdf_dict_get_inheritable(c, kaynak, anahtar));
                if (deger)
                    pdf_dict_put_drop(c, d, anahtar, deger);
            }
            if (pdf_obj* sekme = pdf_dict_gets(c, kaynak, "Tabs"); pdf_is_name(c, sekme))
                pdf_dict_puts(c, d, "Tabs", sekme);
            pdf_obj* dondurme = pdf_dict_get_inheritable(c, kaynak, PDF_NAME(Rotate));
            const int derece = dondurme_duzelt(pdf_to_int(c, dondurme) + ek_dondurme);
            if (derece || dondurme)
                pdf_dict_put_int(c, d, PDF_NAME(Rotate), derece);
            if (not_sayisi > 0) {
                pdf_obj* kaynak_notlar = pdf_dict_get(c, kaynak, PDF_NAME(Annots));
                pdf_obj* notlar = pdf_dict_put_array(c, d, PDF_NAME(Annots), not_sayisi);
                for (int i = 0; i < not_sayisi; ++i) {
                    pdf_obj* a = pdf_array_get(c, kaynak_notlar, i);
                    if (pdf_is_indirect(c, a)) {
                        if (const int num = not_kopyala(c, &k, a))
                            pdf_array_push_drop(c, notlar, pdf_new_indirect(c, h, num, 0));
                    } else if (pdf_is_dict(c, a)) {
                        pdf_array_push_drop(c, notlar, nesne_kopyala(c, &k, a));
                    }
                }
            }
            pdf_update_object(c, h, yeni, d);
        }
        fz_always(c)
        {
            pdf_drop_obj(c, d);
            pdf_drop_obj(c, kaynak);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    agaca_ekle(yeni);
    if (!dosya.etiketler_okundu) {
        dosya.etiketler = etiketleri_oku(t.belge(), t.sayfa_sayisi());
        dosya.etiketler_okundu = true;
    }
    belge_duzeyi.sayfa_eklendi(sayfa < static_cast<int>(dosya.etiketler.size()) ? dosya.etiketler[sayfa] : Etiket{});

    // What a plain copy cannot get right: the page an annotation sits on, where a
    // link goes, which field a widget belongs to.
    Kopyaci alan_kopyaci(t, h, dosya.hedef_sayfalari.data());
    for (int i = 0; i < k.not_sayisi; ++i) {
        const int hedef_not = not_hedef[i];
        pdf_obj* kaynak_not = mu([&](fz_context* c) {
            pdf_obj* ref = pdf_new_indirect(c, t.belge(), not_kaynak[i], 0);
            pdf_obj* o = pdf_resolve_indirect(c, ref);
            pdf_drop_obj(c, ref);
            pdf_dict_put_drop(c, nesne(c, h, hedef_not), PDF_NAME(P), pdf_new_indirect(c, h, yeni, 0));
            return o;
        });
        enum { diger, bag, widget };
        const int tur = mu([&](fz_context* c) {
            pdf_obj* t = pdf_dict_get(c, kaynak_not, PDF_NAME(Subtype));
            return pdf_name_eq(c, t, PDF_NAME(Link)) ? bag : pdf_name_eq(c, t, PDF_NAME(Widget)) ? widget : diger;
        });
        if (tur == widget) {
            ak.widget_var = true;
            form.widget_bagla(alan_kopyaci, alanlar, kaynak_not, not_kaynak[i], hedef_not);
        }
        eylemi_duzelt(k, kimlik, kaynak_not, hedef_not, yeni, tur == bag);
    }
}

void SayfaKopyalayici::Ic::eylemi_duzelt(Kopyaci& k, const std::string& kimlik, pdf_obj* kaynak_not,
                                         int not_num, int sayfa_num, bool bag)
{
    // A link shows a page by /Dest or a GoTo action; any annotation (a button, a
    // widget of a field) may carry a GoTo action. Either names a page of the source,
    // directly or through a named destination the output does not have.
    pdf_obj* hedef_nesnesi = nullptr;
    const bool git = mu([&](fz_context* c) {
        hedef_nesnesi = bag ? pdf_dict_get(c, kaynak_not, PDF_NAME(Dest)) : nullptr;
        if (hedef_nesnesi)
            return true;
        pdf_obj* eylem = pdf_dict_get(c, kaynak_not, PDF_NAME(A));
        if (!pdf_name_eq(c, pdf_dict_get(c, eylem, PDF_NAME(S)), PDF_NAME(GoTo)))
            return false;
        hedef_nesnesi = pdf_dict_get(c, eylem, PDF_NAME(D));
        return true;
    });
    if (!git)
        return; // a web address, another file, a named action: copied as it is
    Hedef h = hedef_nesnesi ? hedef_coz(k, hedef_nesnesi) : Hedef{};
    pdf_document* d = hedef.pdf();
    if (h.sayfa < 0) {
        // It goes nowhere in the output either.
        if (bag)
            notu_sil(sayfa_num, not_num);
        else
            mu([&](fz_context* c) { pdf_dict_del(c, nesne(c, d, not_num), PDF_NAME(A)); });
        return;
    }
    const int hedef_sayfa_num = hedef_sayfa(kimlik, h.sayfa);
    mu([&](fz_context* c) {
        pdf_obj* o = nesne(c, d, not_num);
        if (bag) {
            pdf_dict_del(c, o, PDF_NAME(A));
            pdf_dict_put(c, o, PDF_NAME(Dest), h.gorunum.get());
        } else {
            pdf_obj* eylem = pdf_dict_put_dict(c, o, PDF_NAME(A), 2);
            pdf_dict_put(c, eylem, PDF_NAME(S), PDF_NAME(GoTo));
            pdf_dict_put(c, eylem, PDF_NAME(D), h.gorunum.get());
        }
        if (hedef_sayfa_num)
            pdf_array_put_drop(c, h.gorunum.get(), 0, pdf_new_indirect(c, d, hedef_sayfa_num, 0));
    });
    if (!hedef_sayfa_num)
        baglar.push_back({not_num, sayfa_num, kimlik, h.sayfa, bag, std::move(h.gorunum)});
}

void SayfaKopyalayici::Ic::notu_sil(int sayfa_num, int not_num)
{
    pdf_document* d = hedef.pdf();
    mu([&](fz_context* c) {
        pdf_obj* notlar = pdf_dict_get(c, nesne(c, d, sayfa_num), PDF_NAME(Annots));
        for (int i = pdf_array_len(c, notlar) - 1; i >= 0; --i)
            if (pdf_to_num(c, pdf_array_get(c, notlar, i)) == not_num)
                pdf_array_delete(c, notlar, i);
        pdf_delete_object(c, d, not_num);
    });
}

void SayfaKopyalayici::Ic::kaynagi_birak(AcikKaynak& ak, const std::string& kimlik)
{
    if (ak.tablo) {
        Dosya& dosya = dosyalar[kimlik];
        Kopyaci k(*ak.tablo, hedef.pdf(), dosya.hedef_sayfalari.data());
        if (ak.widget_var)
            form.varsayilanlari_ekle(k, dosya.alanlar);
        belge_duzeyi.kaynak_ekle(k, kimlik);
    }
    ak.tablo.reset();
    ak.widget_var = false;
}

void SayfaKopyalayici::Ic::kaynagi_tani(const std::string& kimlik, pdf_document* belge)
{
    if (cok_kaynak || kimlik == tek_kimlik)
        return;
    if (tek_kimlik.empty() && bos_basladi) {
        tek_kimlik = kimlik;
        tek_belge = BelgeTutamak(mu([&](fz_context* c) { return pdf_keep_document(c, belge); }));
        return;
    }
    cok_kaynak = true;
    tek_belge.birak();
}

void SayfaKopyalayici::Ic::katalogu_tasi()
{
    if (cok_kaynak || !tek_belge)
        return;
    KaynakTablosu t(tek_belge.get());
    tek_belge.birak();
    Dosya& dosya = dosyalar[tek_kimlik];
    Kopyaci k(t, hedef.pdf(), dosya.hedef_sayfalari.data());
    static const char* const anahtarlar[] = {"Lang", "MarkInfo", "Metadata", "ViewerPreferences", "OutputIntents"};
    for (const char* anahtar : anahtarlar)
        mu([&](fz_context* c) {
            pdf_obj* kat = katalog(c, hedef.pdf());
            pdf_obj* deger = pdf_dict_gets(c, katalog(c, t.belge()), anahtar);
            if (!deger || pdf_dict_gets(c, kat, anahtar))
                return;
            pdf_obj* kopya = nesne_kopyala(c, &k, deger);
            if (kopya)
                pdf_dict_puts_drop(c, kat, anahtar, kopya);
        });
}

SayfaKopyalayici::Ic::Durum SayfaKopyalayici::Ic::durum() const
{
    pdf_document* h = hedef.pdf();
    return {mu([&](fz_context* c) { return pdf_count_pages(c, h); }), mu([&](fz_context* c) { return pdf_xref_len(c, h); }),
            baglar.size(), form.kok_sayisi(), belge_duzeyi.durum()};
}

void SayfaKopyalayici::Ic::geri_al(const Durum& o)
{
    while (baglar.size() > o.bag)
        baglar.pop_back();
    form.geri_al(o.kok);
    belge_duzeyi.geri_al(o.belge);
    pdf_document* d = hedef.pdf();
    try {
        mu([&](fz_context* c) {
            const int simdi = pdf_count_pages(c, d);
            if (duz_agac) {
                pdf_obj* sayfalar = pdf_dict_get(c, katalog(c, d), PDF_NAME(Pages));
                pdf_obj* cocuklar = pdf_dict_get(c, sayfalar, PDF_NAME(Kids));
                while (pdf_array_len(c, cocuklar) > o.sayfa)
                    pdf_array_delete(c, cocuklar, pdf_array_len(c, cocuklar) - 1);
                pdf_dict_put_int(c, sayfalar, PDF_NAME(Count), pdf_array_len(c, cocuklar));
            } else if (simdi > o.sayfa) {
                pdf_delete_page_range(c, d, o.sayfa, simdi);
            }
            // Everything the failed copy made goes, so a plain save writes none of it.
            for (int num = pdf_xref_len(c, d) - 1; num >= o.nesne; --num)
                pdf_delete_object(c, d, num);
        });
    } catch (const PdfHatasi&) {
        // The copy's own failure is the one to report.
    }
}

void SayfaKopyalayici::belge_kopyala(const Belge& kaynak, const std::string& ad, int ilk, int son)
{
    Ic& ic = *ic_;
    if (ic.bitti)
        throw PdfHatasi("pages copied after the output was finished");
    kaynak.okunabilir_mi();
    const std::string kimlik = "\x1f" + std::to_string(ic.sayac++); // no file path looks like this
    AcikKaynak ak{std::make_unique<KaynakTablosu>(kaynak.pdf())};
    const int n = ak.tablo->sayfa_sayisi();
    if (son < 0 || son > n)
        son = n;
    ilk = std::clamp(ilk, 0, son);

    Dosya& dosya = ic.dosyalar[kimlik];
    dosya.hedef_sayfalari.assign(n, 0);
    dosya.kopyalandi.assign(n, false);
    pdf_document* h = ic.hedef.pdf();
    const Ic::Durum onceki = ic.durum();
    try {
        if (son > ilk)
            ic.kaynagi_tani(kimlik, kaynak.pdf());
        for (int i = ilk; i < son; ++i) {
            dosya.kopyalandi[i] = true;
            ic.sayfa_ekle(ak, kimlik, dosya, i, 0, dosya.alanlar);
        }
        BelgeKaydi kayit{ad, kimlik, ilk, {}};
        if (ic.yer_imleri != YerImleri::yok) {
            Kopyaci k(*ak.tablo, h, dosya.hedef_sayfalari.data());
            kayit.yer_imleri = yer_imlerini_oku(k, kimlik);
        }
        ic.kaynagi_birak(ak, kimlik);
        if (son > ilk)
            ic.belgeler.push_back(std::move(kayit));
    } catch (...) {
        ak.tablo.reset();
        ic.geri_al(onceki);
        ic.dosyalar.erase(kimlik);
        if (ic.tek_kimlik == kimlik) { // no page of it stayed
            ic.tek_kimlik.clear();
            ic.tek_belge.birak();
        }
        throw;
    }
}

void SayfaKopyalayici::sayfa_kopyala(const Belge& kaynak, const std::string& kimlik, int sayfa, int ek_dondurme)
{
    Ic& ic = *ic_;
    if (ic.bitti)
        throw PdfHatasi("pages copied after the output was finished");
    kaynak.okunabilir_mi();
    AcikKaynak& ak = ic.acik[kimlik];
    if (!ak.tablo || ak.tablo->belge() != kaynak.pdf()) {
        // The table holds its opening, so a new opening never has the old one's address.
        ic.kaynagi_birak(ak, kimlik);
        ak.tablo = std::make_unique<KaynakTablosu>(kaynak.pdf());
        // Each table holds its document, and with it an open file: past the
        // bound, the opening used longest ago goes (a later page of it reopens).
        std::size_t acik_tablo = 0;
        for (const auto& [ad, a] : ic.acik)
            acik_tablo += a.tablo ? 1 : 0;
        while (acik_tablo > ACIK_KAYNAK_SINIRI) {
            auto eski = ic.acik.end();
            for (auto it = ic.acik.begin(); it != ic.acik.end(); ++it)
                if (it->second.tablo && it->first != kimlik &&
                    (eski == ic.acik.end() || it->second.son_kullanim < eski->second.son_kullanim))
                    eski = it;
            ic.kaynagi_birak(eski->second, eski->first);
            ic.acik.erase(eski);
            --acik_tablo;
        }
    }
    ak.son_kullanim = ++ic.saat;
    ic.kaynagi_tani(kimlik, kaynak.pdf());
    const int n = ak.tablo->sayfa_sayisi();
    if (sayfa < 0 || sayfa >= n)
        throw PdfHatasi("page " + std::to_string(sayfa + 1) + " outside " + std::to_string(n) + " pages");
    Dosya& dosya = ic.dosyalar[kimlik];
    if (static_cast<int>(dosya.hedef_sayfalari.size()) < n) {
        dosya.hedef_sayfalari.resize(n, 0);
        dosya.kopyalandi.resize(n, false);
    }
    if (dosya.kopyalandi[sayfa]) {
        // The same page again: its fields must not be the first copy's fields.
        std::unordered_map<int, int> yeni_alanlar;
        ic.sayfa_ekle(ak, kimlik, dosya, sayfa, ek_dondurme, yeni_alanlar);
        return;
    }
    dosya.kopyalandi[sayfa] = true;
    ic.sayfa_ekle(ak, kimlik, dosya, sayfa, ek_dondurme, dosya.alanlar);
}

void SayfaKopyalayici::bitir()
{
    Ic& ic = *ic_;
    if (ic.bitti)
        return;
    ic.bitti = true;
    for (auto& [kimlik, ak] : ic.acik)
        ic.kaynagi_birak(ak, kimlik);
    ic.acik.clear();

    pdf_document* h = ic.hedef.pdf();
    for (const BekleyenBag& b : ic.baglar) {
        if (const int sayfa = ic.hedef_sayfa(b.kimlik, b.hedef)) {
            mu([&](fz_context* c) { pdf_array_put_drop(c, b.dizi.get(), 0, pdf_new_indirect(c, h, sayfa, 0)); });
        } else if (b.bag) {
            ic.notu_sil(b.sayfa_num, b.not_num);
        } else {
            mu([&](fz_context* c) { pdf_dict_del(c, nesne(c, h, b.not_num), PDF_NAME(A)); });
        }
    }
    ic.baglar.clear();
    ic.form.yaz();
    ic.belge_duzeyi.yaz();
    ic.katalogu_tasi();

    std::vector<YerImi> yer_imleri;
    if (ic.yer_imleri == YerImleri::kaynaktaki) {
        for (BelgeKaydi& b : ic.belgeler)
            std::move(b.yer_imleri.begin(), b.yer_imleri.end(), std::back_inserter(yer_imleri));
    } else if (ic.yer_imleri == YerImleri::belge_basina &&
               std::any_of(ic.belgeler.begin(), ic.belgeler.end(), [](const BelgeKaydi& b) { return !b.yer_imleri.empty(); })) {
        for (BelgeKaydi& b : ic.belgeler) {
            YerImi y;
            y.baslik = b.ad;
            y.baslik_utf8 = true;
            y.kimlik = b.kimlik;
            y.sayfa = b.ilk;
            y.acik = true;
            y.alt = std::move(b.yer_imleri);
            yer_imleri.push_back(std::move(y));
        }
    }
    ic.belgeler.clear();
    yer_imlerini_yaz(h, yer_imleri, [&](const std::string& kimlik, int sayfa) { return ic.hedef_sayfa(kimlik, sayfa); });
}

void sayfalari_kopyala(Belge& hedef, const Belge& kaynak, int ilk, int son)
{
    SayfaKopyalayici k(hedef, YerImleri::kaynaktaki);
    k.belge_kopyala(kaynak, {}, ilk, son);
    k.bitir();
}

} // namespace nurvela::pdf
