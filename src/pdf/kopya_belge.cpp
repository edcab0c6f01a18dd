// What belongs to the document rather than to a page: optional content, embedded
// files and page labels, carried from each source into the output.

#include "pdf/kopya_ic.hpp"

#include <algorithm>

namespace nurvela::pdf::kopya {

// One source's (or the target's own) optional content: its groups and its default
// configuration, already in the target.
struct BelgeDuzeyi::Katmanlar {
    std::vector<int> gruplar;   // /OCGs
    std::vector<int> acik;      // /D /ON
    std::vector<int> kapali;    // /D /OFF, and every group a /BaseState /OFF left off
    Opak<pdf_obj> sira;         // /D /Order (an array in the target) or nothing
    Opak<pdf_obj> radyo;        // /D /RBGroups
};

namespace {

// The result is borrowed from the trailer, so callers do not drop it.
pdf_obj* katalog(fz_context* c, pdf_document* d)
{
    return pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
}

// The object numbers of an array's indirect elements, in order.
std::vector<int> numaralar(pdf_obj* dizi)
{
    // A missing array has length 0 and gives an empty list. Null or direct elements have object
    // number 0 and are skipped, which also drops references the copier turned into null.
    const int n = mu([&](fz_context* c) { return pdf_array_len(c, dizi); });
    std::vector<int> sonuc;
    for (int i = 0; i < n; ++i)
        if (const int num = mu([&](fz_context* c) { return pdf_to_num(c, pdf_array_get(c, dizi, i)); }))
            sonuc.push_back(num);
    return sonuc;
}

// An indirect array's elements copied through `k` (or taken as they are when
// k is null, for the target's own objects); the object numbers of the copies.
std::vector<int> dizi_kopyala(Kopyaci* k, pdf_obj* dizi)
{
    if (!k)
        return numaralar(dizi);
    // Only the copied array is temporary. The objects its elements refer to were created in the
    // target and stay there under the numbers returned.
    Opak<pdf_obj> kopya(mu([&](fz_context* c) { return nesne_kopyala(c, k, dizi); }));
    return numaralar(kopya.get());
}

Opak<pdf_obj> kopya_ya_da_kendisi(Kopyaci* k, pdf_obj* o)
{
    if (!o)
        return {};
    // Both branches give a reference of our own, a fresh copy or one more hold on the existing
    // object, so the Opak can drop it either way.
    return Opak<pdf_obj>(mu([&](fz_context* c) { return k ? nesne_kopyala(c, k, o) : pdf_keep_obj(c, o); }));
}

std::string metin(const char* s, std::size_t n)
{
    // The length is passed along rather than measured, so a UTF-16BE prefix with zero bytes in it
    // stays whole.
    return s ? std::string(s, n) : std::string();
}

// "ek.txt" taken: "ek_2.txt", "ek_3.txt", …
std::string bos_ad(const std::string& ad, const std::set<std::string>& alinan)
{
    if (!alinan.count(ad))
        return ad;
    // The suffix goes before the last dot: "a.tar.gz" becomes "a.tar_2.gz". A name without a dot,
    // or whose only dot comes first, counts as all stem: ".ayar" becomes ".ayar_2".
    const std::size_t nokta = ad.rfind('.');
    const std::string kok = nokta == std::string::npos || nokta == 0 ? ad : ad.substr(0, nokta);
    const std::string uzanti = kok.size() == ad.size() ? std::string() : ad.substr(kok.size());
    // Ends because the set is finite: with "ek.txt" and "ek_2.txt" taken, the second try,
    // "ek_3.txt", is free.
    for (int i = 2;; ++i) {
        std::string aday = kok + "_" + std::to_string(i) + uzanti;
        if (!alinan.count(aday))
            return aday;
    }
}

// Reads a number tree's leaves (/Nums pairs, through /Kids) in order.
void sayi_agaci(pdf_obj* dugum, int derinlik, std::vector<std::pair<int, pdf_obj*>>& sonuc)
{
    // The root is depth 0, so levels 0 to 32 are read. The limit also stops a /Kids entry that
    // leads back to its own ancestor.
    if (derinlik > 32)
        return; // deeper trees exist only in broken files
    pdf_obj* ciftler = mu([&](fz_context* c) { return pdf_dict_get(c, dugum, PDF_NAME(Nums)); });
    const int n = mu([&](fz_context* c) { return pdf_array_len(c, ciftler); });
    // A key without a value at the end is ignored: five elements give the pairs (0,1) and (2,3).
    // The values are borrowed from the document.
    for (int i = 0; i + 1 < n; i += 2)
        sonuc.emplace_back(mu([&](fz_context* c) { return pdf_to_int(c, pdf_array_get(c, ciftler, i)); }),
                           mu([&](fz_context* c) { return pdf_array_get(c, ciftler, i + 1); }));
    pdf_obj* cocuklar = mu([&](fz_context* c) { return pdf_dict_get(c, dugum, PDF_NAME(Kids)); });
    const int m = mu([&](fz_context* c) { return pdf_array_len(c, cocuklar); });
    for (int i = 0; i < m; ++i)
        sayi_agaci(mu([&](fz_context* c) { return pdf_array_get(c, cocuklar, i); }), derinlik + 1, sonuc);
}

} // namespace

std::vector<Etiket> etiketleri_oku(pdf_document* belge, int sayfa_sayisi)
{
    pdf_obj* kok = mu([&](fz_context* c) { return pdf_dict_gets(c, katalog(c, belge), "PageLabels"); });
    if (!kok || sayfa_sayisi <= 0)
        return {};
    std::vector<std::pair<int, pdf_obj*>> araliklar;
    sayi_agaci(kok, 0, araliklar);
    // The loop below ends each range where the next one starts, so the starts must ascend. The
    // sort is stable, so of two ranges with the same start the one later in the tree wins, the
    // earlier being left with no pages.
    std::stable_sort(araliklar.begin(), araliklar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Pages before the first range keep var == false.
    std::vector<Etiket> sonuc(sayfa_sayisi);
    for (std::size_t i = 0; i < araliklar.size(); ++i) {
        // With 10 pages and starts 0, 4, 4, the ranges are [0,4), [4,4) and [4,10), and the middle
        // one is skipped. A negative start is taken as page 0, and a start past the last page
        // gives an empty range.
        const int bas = std::max(araliklar[i].first, 0);
        const int son = i + 1 < araliklar.size() ? std::min(araliklar[i + 1].first, sayfa_sayisi) : sayfa_sayisi;
        if (bas >= son)
            continue;
        Etiket e;
        e.var = true;
        pdf_obj* d = araliklar[i].second;
        const char* stil = mu([&](fz_context* c) { return pdf_to_name(c, pdf_dict_get(c, d, PDF_NAME(S))); });
        e.stil = stil ? stil : "";
        const char* onek = nullptr;
        std::size_t onek_boyu = 0;
        // The pointer leads into the string object itself, so the bytes are copied into e.onek
        // right after.
        mu([&](fz_context* c) {
            pdf_obj* p = pdf_dict_get(c, d, PDF_NAME(P));
            onek = pdf_to_str_buf(c, p);
            onek_boyu = pdf_to_str_len(c, p);
        });
        e.onek = metin(onek, onek_boyu);
        const int ilk = mu([&](fz_context* c) {
            pdf_obj* st = pdf_dict_gets(c, d, "St");
            return st ? pdf_to_int(c, st) : 1;
        });
        // A range starting at page index 10 with /St 5 numbers pages 10, 11, 12 as 5, 6, 7.
        for (int s = bas; s < son; ++s) {
            sonuc[s] = e;
            sonuc[s].numara = ilk + (s - bas);
        }
    }
    return sonuc;
}

BelgeDuzeyi::BelgeDuzeyi(pdf_document* hedef) : hedef_(hedef)
{
    // What the target holds already is merged with what the sources bring.
    katmanlari_oku(hedef_, nullptr);
    // katmanlari_oku adds an entry only when it finds an /OCProperties dictionary, so an entry at
    // this point means the target had one. Must be read before any source is added.
    katman_vardi_ = !katmanlar_.empty();
    const int sayfa = mu([&](fz_context* c) { return pdf_count_pages(c, hedef_); });
    etiketler_ = etiketleri_oku(hedef_, sayfa);
    // Unlabelled pages still need an entry each, because yaz() takes the index in etiketler_ as
    // the page index. With 3 such pages, the first one appended gets index 3.
    if (etiketler_.empty())
        etiketler_.resize(sayfa);
    Opak<pdf_obj> agac(mu([&](fz_context* c) { return pdf_load_name_tree(c, hedef_, PDF_NAME(EmbeddedFiles)); }));
    const int n = mu([&](fz_context* c) { return pdf_dict_len(c, agac.get()); });
    for (int i = 0; i < n; ++i) {
        Ek e;
        e.ad = mu([&](fz_context* c) { return pdf_to_name(c, pdf_dict_get_key(c, agac.get(), i)); });
        // Held on its own, since the loaded tree is dropped when the constructor ends.
        e.deger.reset(mu([&](fz_context* c) { return pdf_keep_obj(c, pdf_dict_get_val(c, agac.get(), i)); }));
        ek_adlari_.insert(e.ad);
        ekler_.push_back(std::move(e));
    }
    ilk_ek_sayisi_ = ekler_.size();
}

// Defined here because the header only declares Katmanlar, and destroying the vector needs the
// complete type.
BelgeDuzeyi::~BelgeDuzeyi() = default;

void BelgeDuzeyi::katmanlari_oku(pdf_document* belge, Kopyaci* k)
{
    pdf_obj* ocp = mu([&](fz_context* c) { return pdf_dict_get(c, katalog(c, belge), PDF_NAME(OCProperties)); });
    if (!mu([&](fz_context* c) { return pdf_is_dict(c, ocp); }))
        return;
    Katmanlar l;
    pdf_obj* d = mu([&](fz_context* c) { return pdf_dict_get(c, ocp, PDF_NAME(D)); });
    // The copier reuses the copy of a plain object it has met before, so a group named in /OCGs,
    // /ON and /Order has one target number throughout. That is what lets the lists be compared and
    // merged by number.
    l.gruplar = dizi_kopyala(k, mu([&](fz_context* c) { return pdf_dict_get(c, ocp, PDF_NAME(OCGs)); }));
    l.acik = dizi_kopyala(k, mu([&](fz_context* c) { return pdf_dict_get(c, d, PDF_NAME(ON)); }));
    l.kapali = dizi_kopyala(k, mu([&](fz_context* c) { return pdf_dict_get(c, d, PDF_NAME(OFF)); }));
    const bool hepsi_kapali = mu([&](fz_context* c) {
        return pdf_name_eq(c, pdf_dict_get(c, d, PDF_NAME(BaseState)), PDF_NAME(OFF));
    });
    // Groups 7, 8, 9 with only 8 in /ON add 7 and 9 to the closed ones. A group already in /OFF
    // comes in twice here, and yaz() removes the repeat.
    if (hepsi_kapali) // the output's base state is ON: name every group left off
        for (int g : l.gruplar)
            if (std::find(l.acik.begin(), l.acik.end(), g) == l.acik.end())
                l.kapali.push_back(g);
    l.sira = kopya_ya_da_kendisi(k, mu([&](fz_context* c) { return pdf_dict_get(c, d, PDF_NAME(Order)); }));
    l.radyo = kopya_ya_da_kendisi(k, mu([&](fz_context* c) { return pdf_dict_get(c, d, PDF_NAME(RBGroups)); }));
    katmanlar_.push_back(std::move(l));
}

void BelgeDuzeyi::kaynak_ekle(Kopyaci& k, const std::string& kimlik)
{
    pdf_document* kaynak = k.tablo->belge();
    katmanlari_oku(kaynak, &k);
    if (!eki_gelenler_.insert(kimlik).second)
        return;
    Opak<pdf_obj> agac(mu([&](fz_context* c) { return pdf_load_name_tree(c, kaynak, PDF_NAME(EmbeddedFiles)); }));
    const int n = mu([&](fz_context* c) { return pdf_dict_len(c, agac.get()); });
    for (int i = 0; i < n; ++i) {
        Ek e;
        // Copied before a name is chosen, so a value that copies to nothing does not use up a
        // name.
        e.deger.reset(mu([&](fz_context* c) { return nesne_kopyala(c, &k, pdf_dict_get_val(c, agac.get(), i)); }));
        if (!e.deger)
            continue;
        e.ad = bos_ad(mu([&](fz_context* c) { return pdf_to_name(c, pdf_dict_get_key(c, agac.get(), i)); }), ek_adlari_);
        ek_adlari_.insert(e.ad);
        ekler_.push_back(std::move(e));
    }
}

BelgeDuzeyi::Durum BelgeDuzeyi::durum() const
{
    // Sizes are enough to return to, because all three lists grow only at their end.
    return {katmanlar_.size(), ekler_.size(), etiketler_.size()};
}

void BelgeDuzeyi::geri_al(const Durum& d)
{
    // The minimum keeps resize from ever adding empty entries.
    katmanlar_.resize(std::min(katmanlar_.size(), d.katman));
    // Each name is released with its file, so ek_adlari_ keeps matching ekler_ and the name can be
    // given out again. Objects already copied into the target are not removed here.
    while (ekler_.size() > d.ek) {
        ek_adlari_.erase(ekler_.back().ad);
        ekler_.pop_back();
    }
    etiketler_.resize(std::min(etiketler_.size(), d.etiket));
}

namespace {

void sayilari_ekle(fz_context* c, pdf_document* d, pdf_obj* dizi, const std::vector<int>& numlar)
{
    // The array takes over each new reference, so nothing is left to drop.
    for (int num : numlar)
        pdf_array_push_drop(c, dizi, pdf_new_indirect(c, d, num, 0));
}

std::vector<int> tekil(const std::vector<int>& v)
{
    // The first occurrence keeps its place: 4, 7, 4, 9 gives 4, 7, 9.
    std::vector<int> sonuc;
    for (int x : v)
        if (std::find(sonuc.begin(), sonuc.end(), x) == sonuc.end())
            sonuc.push_back(x);
    return sonuc;
}

} // namespace

void BelgeDuzeyi::yaz()
{
    pdf_document* h = hedef_;
    // The target's own layers, if any, are the first entry. Unless a source brought more, the
    // catalog's /OCProperties is left as it is.
    if (katmanlar_.size() > (katman_vardi_ ? 1u : 0u)) {
        std::vector<int> gruplar, acik, kapali;
        bool sira_var = false, radyo_var = false;
        for (const Katmanlar& l : katmanlar_) {
            gruplar.insert(gruplar.end(), l.gruplar.begin(), l.gruplar.end());
            acik.insert(acik.end(), l.acik.begin(), l.acik.end());
            kapali.insert(kapali.end(), l.kapali.begin(), l.kapali.end());
            sira_var |= static_cast<bool>(l.sira);
            radyo_var |= static_cast<bool>(l.radyo);
        }
        gruplar = tekil(gruplar);
        acik = tekil(acik);
        kapali = tekil(kapali);
        mu([&](fz_context* c) {
            // Replaces the target's old dictionary. Its groups are already in the lists by number,
            // and its /Order and /RBGroups outlive it because Katmanlar holds them.
            pdf_obj* ocp = pdf_dict_put_dict(c, katalog(c, h), PDF_NAME(OCProperties), 2);
            sayilari_ekle(c, h, pdf_dict_put_array(c, ocp, PDF_NAME(OCGs), static_cast<int>(gruplar.size())), gruplar);
            pdf_obj* d = pdf_dict_put_dict(c, ocp, PDF_NAME(D), 4);
            if (!acik.empty())
                sayilari_ekle(c, h, pdf_dict_put_array(c, d, PDF_NAME(ON), static_cast<int>(acik.size())), acik);
            if (!kapali.empty())
                sayilari_ekle(c, h, pdf_dict_put_array(c, d, PDF_NAME(OFF), static_cast<int>(kapali.size())), kapali);
            // Each source's order and radio groups one after the other.
            pdf_obj* sira = sira_var ? pdf_dict_put_array(c, d, PDF_NAME(Order), 4) : nullptr;
            pdf_obj* radyo = radyo_var ? pdf_dict_put_array(c, d, PDF_NAME(RBGroups), 4) : nullptr;
            // The two arrays are null only when no entry has such a list. Every inner loop then
            // has length 0, so nothing is pushed to a null array.
            for (const Katmanlar& l : katmanlar_) {
                for (int i = 0, n = pdf_array_len(c, l.sira.get()); i < n; ++i)
                    pdf_array_push(c, sira, pdf_array_get(c, l.sira.get(), i));
                for (int i = 0, n = pdf_array_len(c, l.radyo.get()); i < n; ++i)
                    pdf_array_push(c, radyo, pdf_array_get(c, l.radyo.get(), i));
            }
        });
    }

    if (ekler_.size() > ilk_ek_sayisi_) {
        // Pointers are sorted rather than ekler_ itself, whose order of arrival geri_al() depends
        // on.
        std::vector<const Ek*> sirali;
        for (const Ek& e : ekler_)
            sirali.push_back(&e);
        // A name tree's keys in byte order.
        std::sort(sirali.begin(), sirali.end(), [](const Ek* a, const Ek* b) { return a->ad < b->ad; });
        if (!sirali.empty())
            mu([&](fz_context* c) {
                pdf_obj* kat = katalog(c, h);
                pdf_obj* adlar = pdf_dict_get(c, kat, PDF_NAME(Names));
                if (!pdf_is_dict(c, adlar))
                    adlar = pdf_dict_put_dict(c, kat, PDF_NAME(Names), 1);
                // Only the embedded files tree is replaced; other trees under /Names stay. The
                // target's own files are written again, since they are in ekler_ too.
                pdf_obj* agac = pdf_dict_put_dict(c, adlar, PDF_NAME(EmbeddedFiles), 1);
                pdf_obj* ciftler = pdf_dict_put_array(c, agac, PDF_NAME(Names), static_cast<int>(2 * sirali.size()));
                for (const Ek* e : sirali) {
                    pdf_array_push_drop(c, ciftler, pdf_new_string(c, e->ad.data(), e->ad.size()));
                    // The value still belongs to its Ek, so the array takes a reference of its
                    // own, unlike the new key string above, which is handed over.
                    pdf_array_push(c, ciftler, e->deger.get());
                }
            });
    }

    if (std::any_of(etiketler_.begin(), etiketler_.end(), [](const Etiket& e) { return e.var; })) {
        // A range starts wherever a page does not continue the one before it; a
        // page without a label shows its place in the output, as a reader numbers it.
        mu([&](fz_context* c) {
            pdf_obj* kok = pdf_new_dict(c, h, 1);
            fz_try(c)
            {
                pdf_obj* ciftler = pdf_dict_put_array(c, kok, PDF_NAME(Nums), 8);
                // Points into etiketler_ or at duz, which is therefore declared outside the loop.
                const Etiket* onceki = nullptr;
                int onceki_numara = 0;
                Etiket duz; // how a reader numbers a page without a label: its place
                duz.stil = "D";
                for (std::size_t i = 0; i < etiketler_.size(); ++i) {
                    const Etiket& e = etiketler_[i].var ? etiketler_[i] : duz;
                    const int numara = etiketler_[i].var ? e.numara : static_cast<int>(i) + 1;
                    // Labels i, ii, iii, 1 give ranges at indexes 0 and 3: ii and iii follow on by
                    // one, then the style changes. Without a style no number shows, so only the
                    // prefix has to match. The first page always starts a range, so the tree has
                    // its key 0.
                    const bool surer = onceki && onceki->stil == e.stil && onceki->onek == e.onek &&
                                       (e.stil.empty() || numara == onceki_numara + 1);
                    if (!surer) {
                        pdf_array_push_drop(c, ciftler, pdf_new_int(c, static_cast<int64_t>(i)));
                        pdf_obj* d = pdf_new_dict(c, h, 3);
                        // The array owns the dictionary from here on; it is filled through the
                        // borrowed pointer.
                        pdf_array_push_drop(c, ciftler, d);
                        if (!e.stil.empty())
                            pdf_dict_put_drop(c, d, PDF_NAME(S), pdf_new_name(c, e.stil.c_str()));
                        if (!e.onek.empty())
                            pdf_dict_put_drop(c, d, PDF_NAME(P), pdf_new_string(c, e.onek.data(), e.onek.size()));
                        // A range without /St starts at 1, as etiketleri_oku also reads it.
                        if (numara != 1)
                            pdf_dict_puts_drop(c, d, "St", pdf_new_int(c, numara));
                    }
                    // Moves on for every page, not just at a range start, since numbers are
                    // compared with the page directly before.
                    onceki = &e;
                    onceki_numara = numara;
                }
                // Put in the catalog only once complete, so a failure while building leaves the
                // old labels. The catalog takes its own reference, and ours is dropped either way.
                pdf_dict_puts(c, katalog(c, h), "PageLabels", kok);
            }
            fz_always(c) { pdf_drop_obj(c, kok); }
            fz_catch(c) { fz_rethrow(c); }
        });
    }
}

} // namespace nurvela::pdf::kopya
