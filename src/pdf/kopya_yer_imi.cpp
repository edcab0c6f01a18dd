// Bookmarks: read from a source with their pages resolved, written into the
// output's outline once every page is in place.

#include "pdf/kopya_ic.hpp"

namespace nurvela::pdf::kopya {
namespace {

// Deeper outlines exist only in broken files; the limit keeps the stack safe.
constexpr int EN_DERIN = 64;

// Follows /Next through the siblings from `ilk` and recurses into /First for each one's own list.
// The source objects are borrowed; what must last goes into the YerImi as C++ data or as copies in
// the target. The C++ work stays outside the mu() blocks, because a MuPDF error leaves by a jump
// that runs no destructors.
void oku(Kopyaci& k, const std::string& kimlik, pdf_obj* ilk, int derinlik, std::vector<bool>& goruldu,
         std::vector<YerImi>& sonuc)
{
    for (pdf_obj* oge = ilk; oge;) {
        const int num = mu([&](fz_context* c) { return pdf_to_num(c, oge); });
        // pdf_to_num gives 0 for a direct object. `goruldu` is shared by the whole walk, so a link
        // back to a bookmark already read ends this list instead of looping; what was read before
        // it is kept.
        if (num <= 0 || num >= static_cast<int>(goruldu.size()) || goruldu[num])
            break;
        goruldu[num] = true;

        YerImi y;
        y.kimlik = kimlik;
        pdf_obj* hedef = nullptr;
        pdf_obj* eylem = nullptr;
        const char* baslik = nullptr;
        size_t baslik_boyu = 0;
        pdf_obj* renk = nullptr;
        mu([&](fz_context* c) {
            pdf_obj* b = pdf_dict_get(c, oge, PDF_NAME(Title));
            baslik = pdf_to_str_buf(c, b);
            baslik_boyu = pdf_to_str_len(c, b);
            hedef = pdf_dict_get(c, oge, PDF_NAME(Dest));
            pdf_obj* a = pdf_dict_get(c, oge, PDF_NAME(A));
            // /Dest wins over /A. A GoTo action is reduced to its /D, so its page is resolved like
            // that of a /Dest; another action is kept whole.
            if (!hedef && a) {
                if (pdf_name_eq(c, pdf_dict_get(c, a, PDF_NAME(S)), PDF_NAME(GoTo)))
                    hedef = pdf_dict_get(c, a, PDF_NAME(D));
                else
                    eylem = a;
            }
            y.stil = pdf_dict_get_int(c, oge, PDF_NAME(F));
            y.acik = pdf_dict_get_int(c, oge, PDF_NAME(Count)) > 0;
            renk = pdf_dict_get(c, oge, PDF_NAME(C));
        });
        // The length goes along because a UTF-16 title can hold zero bytes, where a plain C string
        // would end.
        y.baslik.assign(baslik ? baslik : "", baslik ? baslik_boyu : 0);
        if (hedef) {
            Hedef h = hedef_coz(k, hedef);
            y.sayfa = h.sayfa;
            y.gorunum = std::move(h.gorunum);
        }
        // nesne_kopyala returns nullptr for what it leaves out; kalanlar then treats the bookmark
        // as having no action.
        if (eylem)
            y.eylem.reset(mu([&](fz_context* c) { return nesne_kopyala(c, &k, eylem); }));
        if (renk)
            y.renk.reset(mu([&](fz_context* c) { return nesne_kopyala(c, &k, renk); }));
        pdf_obj* ilk_cocuk = mu([&](fz_context* c) { return pdf_dict_get(c, oge, PDF_NAME(First)); });
        // The top list has depth 0, so lists down to depth 64 are read; a bookmark at that depth
        // stays but loses its own list.
        if (ilk_cocuk && derinlik < EN_DERIN)
            oku(k, kimlik, ilk_cocuk, derinlik + 1, goruldu, y.alt);
        sonuc.push_back(std::move(y));
        oge = mu([&](fz_context* c) { return pdf_dict_get(c, oge, PDF_NAME(Next)); });
    }
}

// What stays of each bookmark's own list, for the bookmarks that stay.
using Altlar = std::unordered_map<const YerImi*, std::vector<const YerImi*>>;

// The bookmarks that stay, in order: one whose page was not copied gives its place
// to its own kept bookmarks; one that shows nothing stays only above kept ones.
std::vector<const YerImi*> kalanlar(const std::vector<YerImi>& ogeler, const SayfaBul& bul, Altlar& altlar)
{
    std::vector<const YerImi*> sonuc;
    for (const YerImi& y : ogeler) {
        // Filtered first, since a bookmark without a page or action stays only if something below
        // it does. With A (page not copied) over B (copied) and C (not copied, nothing below), A's
        // list is {B}, and B moves up into A's place.
        std::vector<const YerImi*> alt = kalanlar(y.alt, bul, altlar);
        const bool kalir = y.sayfa >= 0 ? bul(y.kimlik, y.sayfa) != 0 : (y.eylem || !alt.empty());
        if (!kalir) {
            sonuc.insert(sonuc.end(), alt.begin(), alt.end());
            continue;
        }
        // Entered even when the list is empty: yaz looks up each kept bookmark with at(), which
        // throws on a missing key. Keys and lists hold addresses inside `ogeler`, which must stay
        // unchanged until the writing is done.
        altlar.emplace(&y, std::move(alt));
        sonuc.push_back(&y);
    }
    return sonuc;
}

struct Yazici {
    pdf_document* hedef;
    const SayfaBul& bul;
    const Altlar& altlar;

    // Writes `liste` under `ust` (a target object number); returns the first and
    // last object numbers and how many bookmarks the list shows when its parent is
    // open (itself and what its open bookmarks show).
    struct Sonuc {
        // `ilk` stays 0 for an empty list, which tells yaz to write no /First, /Last or /Count.
        int ilk = 0, son = 0, gorunen = 0;
    };
    Sonuc yaz(const std::vector<const YerImi*>& liste, int ust) const
    {
        Sonuc s;
        if (liste.empty())
            return s;
        std::vector<int> numlar(liste.size());
        // All numbers are reserved before any dictionary is written: /Next names a sibling that
        // comes later, and children name their parent before it is stored.
        for (int& n : numlar)
            n = mu([&](fz_context* c) { return pdf_create_object(c, hedef); });
        // Starts with the list itself; open bookmarks add what they show. A with two leaves below
        // it and a sibling B give 2 + 2 = 4 when A is open, 2 when it is closed; A's own /Count is
        // 2 or -2.
        s.gorunen = static_cast<int>(liste.size());
        for (size_t i = 0; i < liste.size(); ++i) {
            const YerImi& y = *liste[i];
            // Children go first, because this dictionary needs their first and last numbers and
            // their count.
            const Sonuc alt = yaz(altlar.at(&y), numlar[i]);
            const int sayfa = y.sayfa >= 0 ? bul(y.kimlik, y.sayfa) : 0;
            if (y.acik)
                s.gorunen += alt.gorunen;
            mu([&](fz_context* c) {
                pdf_obj* d = pdf_new_dict(c, hedef, 8);
                fz_try(c)
                {
                    if (y.baslik_utf8)
                        pdf_dict_put_text_string(c, d, PDF_NAME(Title), y.baslik.c_str());
                    else
                        pdf_dict_put_drop(c, d, PDF_NAME(Title), pdf_new_string(c, y.baslik.data(), y.baslik.size()));
                    pdf_dict_put_drop(c, d, PDF_NAME(Parent), pdf_new_indirect(c, hedef, ust, 0));
                    if (i > 0)
                        pdf_dict_put_drop(c, d, PDF_NAME(Prev), pdf_new_indirect(c, hedef, numlar[i - 1], 0));
                    if (i + 1 < numlar.size())
                        pdf_dict_put_drop(c, d, PDF_NAME(Next), pdf_new_indirect(c, hedef, numlar[i + 1], 0));
                    if (alt.ilk) {
                        pdf_dict_put_drop(c, d, PDF_NAME(First), pdf_new_indirect(c, hedef, alt.ilk, 0));
                        pdf_dict_put_drop(c, d, PDF_NAME(Last), pdf_new_indirect(c, hedef, alt.son, 0));
                        pdf_dict_put_int(c, d, PDF_NAME(Count), y.acik ? alt.gorunen : -alt.gorunen);
                    }
                    if (sayfa) {
                        // A copy, since slot 0 is overwritten with the target page below and
                        // y.gorunum must keep its content. `d` owns the array once it is put
                        // there, so an error further on frees both. Without a stored view the null
                        // only holds slot 0, and the result is [page /Fit].
                        pdf_obj* gorunum = y.gorunum ? pdf_copy_array(c, y.gorunum.get()) : pdf_new_array(c, hedef, 2);
                        pdf_dict_put_drop(c, d, PDF_NAME(Dest), gorunum);
                        if (!y.gorunum) {
                            pdf_array_push(c, gorunum, PDF_NULL);
                            pdf_array_push(c, gorunum, PDF_NAME(Fit));
                        }
                        pdf_array_put_drop(c, gorunum, 0, pdf_new_indirect(c, hedef, sayfa, 0));
                    } else if (y.eylem) {
                        pdf_dict_put(c, d, PDF_NAME(A), y.eylem.get());
                    }
                    if (y.renk)
                        pdf_dict_put(c, d, PDF_NAME(C), y.renk.get());
                    if (y.stil)
                        pdf_dict_put_int(c, d, PDF_NAME(F), y.stil);
                    pdf_update_object(c, hedef, numlar[i], d);
                }
                fz_always(c) { pdf_drop_obj(c, d); }
                fz_catch(c) { fz_rethrow(c); }
            });
        }
        s.ilk = numlar.front();
        s.son = numlar.back();
        return s;
    }
};

} // namespace

std::vector<YerImi> yer_imlerini_oku(Kopyaci& k, const std::string& kimlik)
{
    std::vector<YerImi> sonuc;
    pdf_obj* ilk = mu([&](fz_context* c) {
        return pdf_dict_getp(c, pdf_dict_get(c, pdf_trailer(c, k.tablo->belge()), PDF_NAME(Root)), "Outlines/First");
    });
    std::vector<bool> goruldu(k.tablo->uzunluk());
    if (ilk)
        oku(k, kimlik, ilk, 0, goruldu, sonuc);
    return sonuc;
}

// Filters first, so that the target's catalog stays untouched when no bookmark is left. The new
// tree is written completely before the root's /First, /Last and /Count are changed to take it in.
void yer_imlerini_yaz(pdf_document* hedef, const std::vector<YerImi>& ogeler, const SayfaBul& bul)
{
    Altlar altlar;
    const std::vector<const YerImi*> ust_duzey = kalanlar(ogeler, bul, altlar);
    if (ust_duzey.empty())
        return;

    // The outline's root: the target's own, or a new one in the catalog.
    const int kok = mu([&](fz_context* c) {
        pdf_obj* katalog = pdf_dict_get(c, pdf_trailer(c, hedef), PDF_NAME(Root));
        pdf_obj* kok_ref = pdf_dict_get(c, katalog, PDF_NAME(Outlines));
        // Bookmarks name the root by object number in /Parent, so only an indirect reference to a
        // dictionary can serve; otherwise a new root takes its place in the catalog.
        if (pdf_is_indirect(c, kok_ref) && pdf_is_dict(c, kok_ref))
            return pdf_to_num(c, kok_ref);
        pdf_obj* yeni = pdf_new_dict(c, hedef, 4);
        int num = 0;
        fz_try(c)
        {
            pdf_dict_put(c, yeni, PDF_NAME(Type), PDF_NAME(Outlines));
            num = pdf_create_object(c, hedef);
            pdf_update_object(c, hedef, num, yeni);
            pdf_dict_put_drop(c, katalog, PDF_NAME(Outlines), pdf_new_indirect(c, hedef, num, 0));
        }
        fz_always(c) { pdf_drop_obj(c, yeni); }
        fz_catch(c) { fz_rethrow(c); }
        return num;
    });
    const Yazici yazici{hedef, bul, altlar};
    const Yazici::Sonuc s = yazici.yaz(ust_duzey, kok);
    mu([&](fz_context* c) {
        pdf_obj* kok_ref = pdf_new_indirect(c, hedef, kok, 0);
        fz_try(c)
        {
            pdf_obj* kok_sozluk = pdf_resolve_indirect(c, kok_ref);
            // Borrowed from the root, so it must be used before /Last is replaced below, which
            // gives up the root's reference to it.
            pdf_obj* eski_son = pdf_dict_get(c, kok_sozluk, PDF_NAME(Last));
            if (pdf_is_dict(c, eski_son)) {
                // After the bookmarks the target had.
                pdf_dict_put_drop(c, eski_son, PDF_NAME(Next), pdf_new_indirect(c, hedef, s.ilk, 0));
                pdf_obj* ilk_yeni = pdf_new_indirect(c, hedef, s.ilk, 0);
                pdf_dict_put(c, pdf_resolve_indirect(c, ilk_yeni), PDF_NAME(Prev), eski_son);
                pdf_drop_obj(c, ilk_yeni);
            } else {
                pdf_dict_put_drop(c, kok_sozluk, PDF_NAME(First), pdf_new_indirect(c, hedef, s.ilk, 0));
            }
            pdf_dict_put_drop(c, kok_sozluk, PDF_NAME(Last), pdf_new_indirect(c, hedef, s.son, 0));
            // A missing or negative old count is taken as 0: 3 with 4 new ones gives 7, -3 with 4
            // gives 4.
            const int eski = pdf_dict_get_int(c, kok_sozluk, PDF_NAME(Count));
            pdf_dict_put_int(c, kok_sozluk, PDF_NAME(Count), (eski > 0 ? eski : 0) + s.gorunen);
        }
        fz_always(c) { pdf_drop_obj(c, kok_ref); }
        fz_catch(c) { fz_rethrow(c); }
    });
}

} // namespace nurvela::pdf::kopya
