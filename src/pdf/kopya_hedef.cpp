// Destinations of links and bookmarks: which page of the source they show.

#include "pdf/kopya_ic.hpp"

namespace nurvela::pdf::kopya {
namespace {

// A new array in the target: null where the page goes, then the view of `dizi`
// (/XYZ left top zoom, /Fit, /FitH top, …: names and numbers).
pdf_obj* gorunum_yap(fz_context* c, pdf_document* hedef, pdf_obj* dizi)
{
    const int n = pdf_array_len(c, dizi);
    pdf_obj* gorunum = pdf_new_array(c, hedef, n);
    fz_try(c)
    {
        pdf_array_push(c, gorunum, PDF_NULL);
        for (int i = 1; i < n; ++i) {
            pdf_obj* oge = pdf_array_get(c, dizi, i);
            pdf_array_push(c, gorunum, pdf_is_number(c, oge) || pdf_is_name(c, oge) ? oge : PDF_NULL);
        }
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, gorunum);
        fz_rethrow(c);
    }
    return gorunum;
}

} // namespace

Hedef hedef_coz(Kopyaci& k, pdf_obj* hedef)
{
    Hedef sonuc;
    pdf_obj* gorunum = nullptr;
    sonuc.sayfa = mu([&](fz_context* c) {
        pdf_document* kaynak = k.tablo->belge();
        pdf_obj* dizi = hedef;
        if (pdf_is_name(c, dizi) || pdf_is_string(c, dizi))
            dizi = pdf_lookup_dest(c, kaynak, dizi);
        if (pdf_is_dict(c, dizi))
            dizi = pdf_dict_get(c, dizi, PDF_NAME(D));
        if (!pdf_is_array(c, dizi) || pdf_array_len(c, dizi) < 1)
            return -1;
        pdf_obj* sayfa = pdf_array_get(c, dizi, 0);
        int no = -1;
        if (pdf_is_indirect(c, sayfa)) {
            const int num = pdf_to_num(c, sayfa);
            if (k.tablo->tur(num) == Tur::sayfa)
                no = k.tablo->sayfa_no(num);
        } else if (pdf_is_int(c, sayfa)) {
            // Some writers give a page number where a page object belongs.
            no = pdf_to_int(c, sayfa);
            if (no < 0 || no >= k.tablo->sayfa_sayisi())
                no = -1;
        }
        if (no < 0)
            return -1;
        gorunum = gorunum_yap(c, k.hedef, dizi);
        return no;
    });
    sonuc.gorunum.reset(gorunum);
    return sonuc;
}

} // namespace nurvela::pdf::kopya
