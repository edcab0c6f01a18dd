#include "pdf/kopya_nesne.hpp"

#include <algorithm>

namespace nurvela::pdf::kopya {
namespace {

// The object number of a reference, or of a dictionary as loaded from its object
// (what a page lookup returns once the page tree is mapped).
int nesne_no(fz_context* c, pdf_obj* o)
{
    return pdf_is_indirect(c, o) ? pdf_to_num(c, o) : pdf_obj_parent_num(c, o);
}

} // namespace

bool yapi_anahtari(fz_context* c, pdf_obj* anahtar)
{
    return pdf_name_eq(c, anahtar, PDF_NAME(StructParent)) || pdf_name_eq(c, anahtar, PDF_NAME(StructParents));
}

KaynakTablosu::KaynakTablosu(pdf_document* kaynak)
{
    belge_ = mu([&](fz_context* c) { return pdf_keep_document(c, kaynak); });
    try {
        const int sayfa_sayisi = mu([&](fz_context* c) { return pdf_count_pages(c, belge_); });
        const int n = mu([&](fz_context* c) { return pdf_xref_len(c, belge_); });
        tur_.assign(n, Tur::sade);
        sayfa_no_.assign(n, -1);
        sayfalar_.assign(std::max(sayfa_sayisi, 0), 0);
        kopyalar.assign(n, 0);
        // Nodes still to visit (the page tree's, then the form's), each pushed once:
        // borrowed from the objects that list them, which the document keeps.
        std::vector<pdf_obj*> yigin(n + 1);
        std::vector<int> siradaki(n + 1);
        // The page tree as MuPDF's lookup counts it: a /Pages node (its /Type says
        // so, or without a /Type it has /Kids) stands for as many pages as its
        // /Count says, whatever its leaves; a leaf past those counts is no page.
        std::vector<int> kalan(n + 1);
        const bool tutarli = mu([&](fz_context* c) {
            pdf_obj* katalog = pdf_dict_get(c, pdf_trailer(c, belge_), PDF_NAME(Root));
            tur_yaz(nesne_no(c, katalog), Tur::agac);
            int sayfa = 0;
            int ust = 0;
            yigin[ust] = pdf_dict_get(c, katalog, PDF_NAME(Pages));
            kalan[ust] = sayfa_sayisi;
            siradaki[ust++] = 0;
            tur_yaz(nesne_no(c, yigin[0]), Tur::agac);
            while (ust > 0) {
                pdf_obj* cocuklar = pdf_dict_get(c, yigin[ust - 1], PDF_NAME(Kids));
                const int i = siradaki[ust - 1]++;
                if (i >= pdf_array_len(c, cocuklar)) {
                    if (kalan[ust - 1] > 0)
                        return 0; // fewer pages than the counts promise
                    --ust;
                    continue;
                }
                pdf_obj* cocuk = pdf_array_get(c, cocuklar, i);
                const int num = pdf_to_num(c, cocuk);
                pdf_obj* tur = pdf_dict_get(c, cocuk, PDF_NAME(Type));
                const bool dugum = tur ? pdf_name_eq(c, tur, PDF_NAME(Pages))
                                       : pdf_is_array(c, pdf_dict_get(c, cocuk, PDF_NAME(Kids)));
                if (kalan[ust - 1] == 0) {
                    // Past the counts: neither copied as a page nor followed.
                    if (num > 0 && num < n && tur_[num] == Tur::sade)
                        tur_yaz(num, Tur::agac);
                    continue;
                }
                if (num <= 0 || num >= n || (tur_[num] != Tur::sade && !(tur_[num] == Tur::sayfa && !dugum)))
                    return 0; // not an object of its own, or a node met twice
                if (dugum) {
                    const int al = std::clamp(pdf_dict_get_int(c, cocuk, PDF_NAME(Count)), 0, kalan[ust - 1]);
                    kalan[ust - 1] -= al;
                    tur_yaz(num, Tur::agac);
                    if (ust > n)
                        return 0;
                    yigin[ust] = cocuk;
                    kalan[ust] = al;
                    siradaki[ust++] = 0;
                } else {
                    if (tur_[num] != Tur::sayfa) // a page listed twice keeps its first place
                        tur_yaz(num, Tur::sayfa, sayfa);
                    sayfalar_[sayfa++] = num;
                    --kalan[ust - 1];
                }
            }
            return 1;
        });
        if (!tutarli) {
            // A tree whose counts its leaves cannot keep: MuPDF's own lookup, page by
            // page, so page numbers mean what they mean everywhere else.
            for (int num = 0; num < n; ++num)
                if (tur_[num] == Tur::sayfa)
                    tur_yaz(num, Tur::agac);
            for (int i = 0; i < sayfa_sayisi; ++i) {
                const int num = mu([&](fz_context* c) { return nesne_no(c, pdf_lookup_page_obj(c, belge_, i)); });
                tur_yaz(num, Tur::sayfa, i);
                sayfalar_[i] = num;
            }
        }
        sayfa_sayisi_ = sayfa_sayisi;
        mu([&](fz_context* c) {
            for (int i = 0; i < sayfa_sayisi_; ++i) {
                pdf_obj* notlar = pdf_dict_get(c, sayfa_nesnesi(c, i), PDF_NAME(Annots));
                for (int j = 0, m = pdf_array_len(c, notlar); j < m; ++j) {
                    const int num = pdf_to_num(c, pdf_array_get(c, notlar, j));
                    if (num > 0 && num < n && tur_[num] == Tur::sade)
                        tur_yaz(num, Tur::not_, i);
                }
            }
            // Field nodes: everything below /AcroForm /Fields that no page lists as
            // an annotation (a field with one widget is often both at once).
            int ust = 0;
            auto ekle = [&](pdf_obj* dizi) {
                for (int j = 0, m = pdf_array_len(c, dizi); j < m; ++j) {
                    pdf_obj* dugum = pdf_array_get(c, dizi, j);
                    const int num = pdf_to_num(c, dugum);
                    if (num > 0 && num < n && tur_[num] == Tur::sade) {
                        tur_yaz(num, Tur::alan);
                        yigin[ust++] = dugum;
                    }
                }
            };
            ekle(pdf_dict_getp(c, pdf_dict_get(c, pdf_trailer(c, belge_), PDF_NAME(Root)), "AcroForm/Fields"));
            while (ust > 0)
                ekle(pdf_dict_get(c, yigin[--ust], PDF_NAME(Kids)));
        });
    } catch (...) {
        BelgeTutamak birak(belge_);
        throw;
    }
}

KaynakTablosu::~KaynakTablosu()
{
    BelgeTutamak birak(belge_);
}

bool KaynakTablosu::buyut(int n) noexcept
{
    if (n <= uzunluk())
        return true;
    try {
        tur_.resize(n, Tur::sade);
        sayfa_no_.resize(n, -1);
        kopyalar.resize(n, 0);
        return true;
    } catch (...) {
        return false;
    }
}

pdf_obj* KaynakTablosu::sayfa_nesnesi(fz_context* c, int sayfa) const
{
    if (sayfa < 0 || sayfa >= sayfa_sayisi_)
        fz_throw(c, FZ_ERROR_GENERIC, "page %d outside %d pages", sayfa + 1, sayfa_sayisi_);
    pdf_obj* ref = pdf_new_indirect(c, belge_, sayfalar_[sayfa], 0);
    pdf_obj* sonuc = pdf_resolve_indirect(c, ref);
    pdf_drop_obj(c, ref);
    return sonuc;
}

void KaynakTablosu::tur_yaz(int num, Tur t, int sayfa)
{
    if (num <= 0 || num >= uzunluk())
        return;
    tur_[num] = t;
    sayfa_no_[num] = sayfa;
}

namespace {

pdf_obj* dolayli_kopyala(fz_context* c, Kopyaci* k, pdf_obj* ref)
{
    KaynakTablosu& t = *k->tablo;
    const int num = pdf_to_num(c, ref);
    if (num >= t.uzunluk() && num < pdf_xref_len(c, t.belge()) && !t.buyut(pdf_xref_len(c, t.belge())))
        fz_throw(c, FZ_ERROR_MEMORY, "out of memory");
    if (num <= 0 || num >= t.uzunluk())
        return nullptr; // a reference to nothing stays nothing
    switch (t.tur(num)) {
    case Tur::sayfa: {
        const int hedef = k->hedef_sayfalari ? k->hedef_sayfalari[t.sayfa_no(num)] : 0;
        return hedef ? pdf_new_indirect(c, k->hedef, hedef, 0) : nullptr;
    }
    case Tur::agac:
    case Tur::alan:
        return nullptr;
    case Tur::not_: {
        if (k->sayfa < 0 || t.sayfa_no(num) != k->sayfa)
            return nullptr;
        const int hedef = not_kopyala(c, k, ref);
        return hedef ? pdf_new_indirect(c, k->hedef, hedef, 0) : nullptr;
    }
    case Tur::sade:
        break;
    }
    if (t.kopyalar[num])
        return pdf_new_indirect(c, k->hedef, t.kopyalar[num], 0);

    // The slot is taken before the object is copied, so a reference back to it
    // (a loop) finds it.
    const int yeni = pdf_create_object(c, k->hedef);
    t.kopyalar[num] = yeni;
    // Held while it is copied: an object loaded below it may make MuPDF repair
    // the source, which drops the objects it had loaded.
    pdf_obj* kaynak = pdf_keep_obj(c, pdf_resolve_indirect(c, ref));
    pdf_obj* kopya = nullptr;
    fz_try(c) { kopya = nesne_kopyala(c, k, kaynak); }
    fz_always(c) { pdf_drop_obj(c, kaynak); }
    fz_catch(c) { fz_rethrow(c); }
    pdf_obj* yeni_ref = nullptr;
    fz_var(yeni_ref);
    fz_try(c)
    {
        pdf_update_object(c, k->hedef, yeni, kopya ? kopya : PDF_NULL);
        yeni_ref = pdf_new_indirect(c, k->hedef, yeni, 0);
        if (pdf_is_stream(c, ref)) {
            fz_buffer* ham = pdf_load_raw_stream_number(c, t.belge(), num);
            fz_try(c) { pdf_update_stream(c, k->hedef, yeni_ref, ham, 1); }
            fz_always(c) { fz_drop_buffer(c, ham); }
            fz_catch(c) { fz_rethrow(c); }
        }
    }
    fz_always(c) { pdf_drop_obj(c, kopya); }
    fz_catch(c)
    {
        pdf_drop_obj(c, yeni_ref);
        fz_rethrow(c);
    }
    return yeni_ref;
}

} // namespace

pdf_obj* nesne_kopyala(fz_context* c, Kopyaci* k, pdf_obj* nesne)
{
    if (!nesne)
        return nullptr;
    if (pdf_is_indirect(c, nesne))
        return dolayli_kopyala(c, k, nesne);
    if (pdf_is_dict(c, nesne)) {
        const int n = pdf_dict_len(c, nesne);
        pdf_obj* sozluk = pdf_new_dict(c, k->hedef, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i) {
                pdf_obj* anahtar = pdf_dict_get_key(c, nesne, i);
                if (yapi_anahtari(c, anahtar))
                    continue;
                pdf_obj* deger = nesne_kopyala(c, k, pdf_dict_get_val(c, nesne, i));
                if (deger)
                    pdf_dict_put_drop(c, sozluk, anahtar, deger);
            }
        }
        fz_catch(c)
        {
            pdf_drop_obj(c, sozluk);
            fz_rethrow(c);
        }
        return sozluk;
    }
    if (pdf_is_array(c, nesne)) {
        const int n = pdf_array_len(c, nesne);
        pdf_obj* dizi = pdf_new_array(c, k->hedef, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i) {
                pdf_obj* deger = nesne_kopyala(c, k, pdf_array_get(c, nesne, i));
                pdf_array_push_drop(c, dizi, deger ? deger : PDF_NULL);
            }
        }
        fz_catch(c)
        {
            pdf_drop_obj(c, dizi);
            fz_rethrow(c);
        }
        return dizi;
    }
    return pdf_keep_obj(c, nesne); // numbers, names, strings belong to no document
}

int not_kopyala(fz_context* c, Kopyaci* k, pdf_obj* ref)
{
    const int num = pdf_to_num(c, ref);
    for (int i = 0; i < k->not_sayisi; ++i)
        if (k->not_kaynak[i] == num)
            return k->not_hedef[i];
    pdf_obj* kaynak = pdf_resolve_indirect(c, ref);
    if (!pdf_is_dict(c, kaynak) || k->not_sayisi == k->not_kapasite)
        return 0;
    kaynak = pdf_keep_obj(c, kaynak); // held: see dolayli_kopyala
    const int yeni = pdf_create_object(c, k->hedef);
    k->not_kaynak[k->not_sayisi] = num;
    k->not_hedef[k->not_sayisi] = yeni;
    ++k->not_sayisi;

    // /P (its page) is set by the caller; a widget's /Parent is its field, which
    // kopya_alan.cpp copies with only the widgets that come along.
    const bool widget = pdf_name_eq(c, pdf_dict_get(c, kaynak, PDF_NAME(Subtype)), PDF_NAME(Widget));
    const int n = pdf_dict_len(c, kaynak);
    pdf_obj* sozluk = pdf_new_dict(c, k->hedef, n);
    fz_try(c)
    {
        for (int i = 0; i < n; ++i) {
            pdf_obj* anahtar = pdf_dict_get_key(c, kaynak, i);
            if (pdf_name_eq(c, anahtar, PDF_NAME(P)) || (widget && pdf_name_eq(c, anahtar, PDF_NAME(Parent))) ||
                yapi_anahtari(c, anahtar))
                continue;
            pdf_obj* deger = nesne_kopyala(c, k, pdf_dict_get_val(c, kaynak, i));
            if (deger)
                pdf_dict_put_drop(c, sozluk, anahtar, deger);
        }
        pdf_update_object(c, k->hedef, yeni, sozluk);
    }
    fz_always(c)
    {
        pdf_drop_obj(c, sozluk);
        pdf_drop_obj(c, kaynak);
    }
    fz_catch(c) { fz_rethrow(c); }
    return yeni;
}

} // namespace nurvela::pdf::kopya
