// Form fields of copied pages: the field nodes above each copied widget, one
// /AcroForm for the output, names made unique at the top level.

#include "pdf/kopya_ic.hpp"

#include <algorithm>

namespace nurvela::pdf::kopya {
namespace {

// Rebuilds in the target the part of a source's field tree that the copied widgets need, climbing
// from each widget through /Parent to its top field. widget_bagla runs per copied widget, and the
// map it is given, source number to target number, makes widgets of one field meet at one copied
// node. Top fields gather in kokler_ and their final names in adlar_; geri_al cuts both back when
// a copy fails. varsayilanlari_ekle collects form-wide settings while a source is still open, and
// yaz puts roots and settings into the catalog's /AcroForm after the last source is let go.
pdf_obj* katalog(fz_context* c, pdf_document* d)
{
    return pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
}

// Adds `ref` to the /Kids of the target object `ust`.
void cocuk_ekle(fz_context* c, pdf_document* hedef, int ust, int ref)
{
    pdf_obj* ust_ref = pdf_new_indirect(c, hedef, ust, 0);
    pdf_obj* cocuk = nullptr;
    // Set inside fz_try and read in fz_always: without fz_var its value could be lost when an
    // error jumps out.
    fz_var(cocuk);
    fz_try(c)
    {
        pdf_obj* sozluk = pdf_resolve_indirect(c, ust_ref);
        pdf_obj* cocuklar = pdf_dict_get(c, sozluk, PDF_NAME(Kids));
        if (!pdf_is_array(c, cocuklar))
            cocuklar = pdf_dict_put_array(c, sozluk, PDF_NAME(Kids), 1);
        cocuk = pdf_new_indirect(c, hedef, ref, 0);
        pdf_array_push(c, cocuklar, cocuk);
    }
    fz_always(c)
    {
        pdf_drop_obj(c, cocuk);
        pdf_drop_obj(c, ust_ref);
    }
    fz_catch(c) { fz_rethrow(c); }
}

// Puts every entry of each category of `kaynak` (/Font, /XObject, …) that
// `hedef` lacks into `hedef`; both are resource dictionaries.
void kaynaklari_birlestir(fz_context* c, pdf_obj* hedef, pdf_obj* kaynak)
{
    for (int i = 0, n = pdf_dict_len(c, kaynak); i < n; ++i) {
        pdf_obj* tur = pdf_dict_get_key(c, kaynak, i);
        pdf_obj* ogeler = pdf_dict_get_val(c, kaynak, i);
        // Not every category is a dictionary (/ProcSet is an array). Such a value cannot be merged
        // by name, so it is taken whole, and only when `hedef` has none.
        if (!pdf_is_dict(c, ogeler)) {
            if (!pdf_dict_get(c, hedef, tur))
                pdf_dict_put(c, hedef, tur, ogeler);
            continue;
        }
        pdf_obj* bizim = pdf_dict_get(c, hedef, tur);
        if (!pdf_is_dict(c, bizim))
            bizim = pdf_dict_put_dict(c, hedef, tur, pdf_dict_len(c, ogeler));
        // On a name clash the entry of `hedef` stays: with /Helv there and /Helv and /ZaDb in
        // `kaynak`, only /ZaDb is added. Values are shared, not copied, so references in `kaynak`
        // must already belong to the target document.
        for (int j = 0, m = pdf_dict_len(c, ogeler); j < m; ++j)
            if (!pdf_dict_get(c, bizim, pdf_dict_get_key(c, ogeler, j)))
                pdf_dict_put(c, bizim, pdf_dict_get_key(c, ogeler, j), pdf_dict_get_val(c, ogeler, j));
    }
}

std::string metin(const char* s)
{
    return s ? std::string(s) : std::string();
}

} // namespace

// Starts from the top-level names the target's own form already uses, so that kok_ekle renames a
// copied field that clashes with one. A target without a form gives an array length of 0 and no
// names.
Form::Form(pdf_document* hedef) : hedef_(hedef)
{
    pdf_obj* alanlar = mu([&](fz_context* c) { return pdf_dict_getp(c, katalog(c, hedef_), "AcroForm/Fields"); });
    const int n = mu([&](fz_context* c) { return pdf_array_len(c, alanlar); });
    for (int i = 0; i < n; ++i)
        adlar_.insert(metin(mu([&](fz_context* c) {
            return pdf_dict_get_text_string(c, pdf_array_get(c, alanlar, i), PDF_NAME(T));
        })));
    // Fields without /T were read as an empty string, which must not count as a taken name.
    adlar_.erase(std::string());
}

// Ties a copied widget to its field. With an indirect /Parent the nodes above it are copied or
// found first, then both directions are set: /Parent in the widget, /Kids in the node. Without
// one, the widget itself may be a top field.
void Form::widget_bagla(Kopyaci& k, std::unordered_map<int, int>& harita, pdf_obj* kaynak_widget, int kaynak_num,
                        int hedef_widget)
{
    harita.emplace(kaynak_num, hedef_widget); // a widget may be its field too (/CO names it)
    pdf_obj* ust = mu([&](fz_context* c) { return pdf_dict_get(c, kaynak_widget, PDF_NAME(Parent)); });
    if (mu([&](fz_context* c) { return pdf_is_indirect(c, ust); })) {
        const int ust_num = dugum_kopyala(k, harita, ust);
        mu([&](fz_context* c) {
            pdf_obj* w = pdf_new_indirect(c, hedef_, hedef_widget, 0);
            fz_try(c) { pdf_dict_put_drop(c, pdf_resolve_indirect(c, w), PDF_NAME(Parent), pdf_new_indirect(c, hedef_, ust_num, 0)); }
            fz_always(c) { pdf_drop_obj(c, w); }
            fz_catch(c) { fz_rethrow(c); }
            cocuk_ekle(c, hedef_, ust_num, hedef_widget);
        });
        return;
    }
    // A widget without a parent is its own field, when it names one.
    const bool alan = mu([&](fz_context* c) {
        // A widget with neither /T nor /FT describes no field, so it stays on its page but is not
        // listed in /Fields.
        return pdf_dict_get(c, kaynak_widget, PDF_NAME(T)) || pdf_dict_get(c, kaynak_widget, PDF_NAME(FT));
    });
    if (alan)
        kok_ekle(k, hedef_widget);
}

// Returns the target number of a source field node, copying it and its ancestors on first sight.
// If widgets 12 and 13 share parent 10, the first call creates, say, 40 and the second finds 40 in
// the map, so the parent is copied and its root registered once.
int Form::dugum_kopyala(Kopyaci& k, std::unordered_map<int, int>& harita, pdf_obj* kaynak_dugum)
{
    const int num = mu([&](fz_context* c) { return pdf_to_num(c, kaynak_dugum); });
    if (const auto it = harita.find(num); it != harita.end())
        return it->second;
    const int yeni = mu([&](fz_context* c) { return pdf_create_object(c, hedef_); });
    // Entered before the climb to the parent, so a /Parent loop in a damaged source meets a known
    // number and the recursion ends.
    harita.emplace(num, yeni);
    // Everything but the tree: /Kids gets only the nodes and widgets that come
    // along, /Parent is set below.
    mu([&](fz_context* c) {
        pdf_obj* kaynak = pdf_resolve_indirect(c, kaynak_dugum);
        const int n = pdf_dict_len(c, kaynak);
        pdf_obj* sozluk = pdf_new_dict(c, hedef_, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i) {
                pdf_obj* anahtar = pdf_dict_get_key(c, kaynak, i);
                // Copying /Kids would pull in widgets of pages that are not copied, and /Parent
                // would lead back into the source's tree.
                if (pdf_name_eq(c, anahtar, PDF_NAME(Kids)) || pdf_name_eq(c, anahtar, PDF_NAME(Parent)))
                    continue;
                pdf_obj* deger = nesne_kopyala(c, &k, pdf_dict_get_val(c, kaynak, i));
                if (deger)
                    pdf_dict_put_drop(c, sozluk, anahtar, deger);
            }
            pdf_update_object(c, hedef_, yeni, sozluk);
        }
        fz_always(c) { pdf_drop_obj(c, sozluk); }
        fz_catch(c) { fz_rethrow(c); }
    });
    pdf_obj* ust = mu([&](fz_context* c) { return pdf_dict_get(c, kaynak_dugum, PDF_NAME(Parent)); });
    if (mu([&](fz_context* c) { return pdf_is_indirect(c, ust); })) {
        const int ust_num = dugum_kopyala(k, harita, ust);
        mu([&](fz_context* c) {
            pdf_obj* d = pdf_new_indirect(c, hedef_, yeni, 0);
            fz_try(c) { pdf_dict_put_drop(c, pdf_resolve_indirect(c, d), PDF_NAME(Parent), pdf_new_indirect(c, hedef_, ust_num, 0)); }
            fz_always(c) { pdf_drop_obj(c, d); }
            fz_catch(c) { fz_rethrow(c); }
            cocuk_ekle(c, hedef_, ust_num, yeni);
        });
    } else {
        // The top of the chain. The dictionary must be in place by now, because kok_ekle reads and
        // changes its /T, /DA and /Q through the new number.
        kok_ekle(k, yeni);
    }
    return yeni;
}

void Form::kok_ekle(Kopyaci& k, int num)
{
    pdf_obj* ref = mu([&](fz_context* c) { return pdf_new_indirect(c, hedef_, num, 0); });
    NesneTutamak tut(ref);
    // /DA and /Q are inherited from the field's own form: the output's form is
    // the first source's, so every other source's defaults go down into its fields.
    mu([&](fz_context* c) {
        pdf_obj* form = pdf_dict_get(c, katalog(c, k.tablo->belge()), PDF_NAME(AcroForm));
        pdf_obj* da = pdf_dict_get(c, form, PDF_NAME(DA));
        pdf_obj* q = pdf_dict_get(c, form, PDF_NAME(Q));
        // A value set on the field itself wins over the form's default.
        if (pdf_is_string(c, da) && !pdf_dict_get(c, ref, PDF_NAME(DA)))
            pdf_dict_put(c, ref, PDF_NAME(DA), da);
        if (pdf_is_int(c, q) && !pdf_dict_get(c, ref, PDF_NAME(Q)))
            pdf_dict_put(c, ref, PDF_NAME(Q), q);
    });
    std::string ad = metin(mu([&](fz_context* c) { return pdf_dict_get_text_string(c, ref, PDF_NAME(T)); }));
    if (!ad.empty() && adlar_.count(ad)) {
        std::string yeni;
        // Counts up from 2 to the first free name: with "ad" and "ad_2" taken, the field becomes
        // "ad_3". Changing the top name is enough, since a full field name begins with it.
        for (int i = 2;; ++i)
            if (!adlar_.count(yeni = ad + "_" + std::to_string(i)))
                break;
        mu([&](fz_context* c) { pdf_dict_put_text_string(c, ref, PDF_NAME(T), yeni.c_str()); });
        ad = yeni;
    }
    if (!ad.empty())
        adlar_.insert(ad);
    // Unnamed roots are recorded too, since yaz must list them. The name stored is the one after
    // renaming, which geri_al needs to free the right one.
    kokler_.emplace_back(num, ad);
}

// Takes back the roots added since `kok_sayisi` was noted: from 5 back to 3, the last two go and
// their names are free again. Names of the target's own fields were never in kokler_ and stay. The
// objects themselves are deleted by the caller.
void Form::geri_al(std::size_t kok_sayisi)
{
    while (kokler_.size() > kok_sayisi) {
        adlar_.erase(kokler_.back().second);
        kokler_.pop_back();
    }
}

// Must run before the source's table is released, as it reads the source's /AcroForm through it.
// Resources add up in dr_, where the first source to bring a name keeps it.
void Form::varsayilanlari_ekle(Kopyaci& k, const std::unordered_map<int, int>& harita)
{
    pdf_obj* form = mu([&](fz_context* c) { return pdf_dict_get(c, katalog(c, k.tablo->belge()), PDF_NAME(AcroForm)); });
    if (!form)
        return;
    Opak<pdf_obj> dr(mu([&](fz_context* c) { return nesne_kopyala(c, &k, pdf_dict_get(c, form, PDF_NAME(DR))); }));
    if (!dr_)
        dr_.reset(mu([&](fz_context* c) { return pdf_new_dict(c, hedef_, 4); }));
    mu([&](fz_context* c) {
        kaynaklari_birlestir(c, dr_.get(), pdf_resolve_indirect(c, dr.get()));
        // One source asking for it is enough; a later source without the flag does not clear it.
        if (pdf_to_bool(c, pdf_dict_gets(c, form, "NeedAppearances")))
            gorunum_gerekli_ = true;
    });
    // The first source with a non-empty /DA decides; kok_ekle has already put each source's own
    // default into its top fields.
    if (da_.empty())
        da_ = metin(mu([&](fz_context* c) { return pdf_dict_get_text_string(c, form, PDF_NAME(DA)); }));
    // The calculation order, for the fields that came along.
    pdf_obj* sira = mu([&](fz_context* c) { return pdf_dict_gets(c, form, "CO"); });
    const int n = mu([&](fz_context* c) { return pdf_array_len(c, sira); });
    for (int i = 0; i < n; ++i) {
        const int num = mu([&](fz_context* c) { return pdf_to_num(c, pdf_array_get(c, sira, i)); });
        const auto it = harita.find(num);
        // Fields that did not come along are passed over: /CO [12 15] with only 12 -> 40 in the
        // map adds 40. The search keeps out repeats, because one source file can be released
        // several times with the same map when its pages come from separate openings.
        if (it != harita.end() && std::find(hesap_sirasi_.begin(), hesap_sirasi_.end(), it->second) == hesap_sirasi_.end())
            hesap_sirasi_.push_back(it->second);
    }
}

void Form::yaz()
{
    // Without new top fields the target's form stays as it is, and the collected settings are not
    // written.
    if (kokler_.empty())
        return;
    mu([&](fz_context* c) {
        pdf_obj* kat = katalog(c, hedef_);
        pdf_obj* form = pdf_dict_get(c, kat, PDF_NAME(AcroForm));
        if (!pdf_is_dict(c, form))
            form = pdf_dict_put_dict(c, kat, PDF_NAME(AcroForm), 4);
        pdf_obj* alanlar = pdf_dict_get(c, form, PDF_NAME(Fields));
        if (!pdf_is_array(c, alanlar))
            alanlar = pdf_dict_put_array(c, form, PDF_NAME(Fields), static_cast<int>(kokler_.size()));
        // Appends to whatever /Fields holds, so a second call would list every root twice; bitir()
        // lets it run once.
        for (const auto& kok : kokler_)
            pdf_array_push_drop(c, alanlar, pdf_new_indirect(c, hedef_, kok.first, 0));
        if (dr_) {
            pdf_obj* dr = pdf_dict_get(c, form, PDF_NAME(DR));
            // Entries of the target's own /DR win over the sources' entries of the same name.
            if (pdf_is_dict(c, dr))
                kaynaklari_birlestir(c, dr, dr_.get());
            else
                pdf_dict_put(c, form, PDF_NAME(DR), dr_.get());
        }
        if (!pdf_dict_get(c, form, PDF_NAME(DA)) && !da_.empty())
            pdf_dict_put_text_string(c, form, PDF_NAME(DA), da_.c_str());
        if (gorunum_gerekli_)
            pdf_dict_puts(c, form, "NeedAppearances", PDF_TRUE);
        if (!hesap_sirasi_.empty()) {
            pdf_obj* sira = pdf_dict_gets(c, form, "CO");
            if (!pdf_is_array(c, sira)) {
                sira = pdf_new_array(c, hedef_, static_cast<int>(hesap_sirasi_.size()));
                // The form takes over the reference here; `sira` stays usable below because the
                // form holds the array.
                pdf_dict_puts_drop(c, form, "CO", sira);
            }
            for (int num : hesap_sirasi_)
                pdf_array_push_drop(c, sira, pdf_new_indirect(c, hedef_, num, 0));
        }
    });
}

} // namespace nurvela::pdf::kopya
