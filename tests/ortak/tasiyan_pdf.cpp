/*
 * Builds a plain PDF, hangs annotations, links, form fields and bookmarks on it as raw PDF
 * objects, and reads such things back from finished files. tasiyan_pdf_yaz drives the writing
 * half: annotations, links and fields go to a page's /Annots, fields also to the catalog's
 * /AcroForm, bookmarks to its /Outlines, and saving comes last. The readers open the file anew and
 * share no state with the writers. References follow MuPDF's rule: an object that was created or
 * added is dropped by its holder, while one fetched from a dictionary or array is borrowed and
 * must not be dropped.
 */
#include "tasiyan_pdf.hpp"

#include "fikstur.hpp"
#include "program_calistir.hpp"
#include "pdf/kayit.hpp"
#include "pdf/tutamak.hpp"

#include <functional>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace nurvela::test {

using namespace nurvela::pdf;

namespace {

using PdfSayfaTutamak = Tutamak<fz_page, fz_drop_page>;

// The result is borrowed from the trailer and lives as long as the document.
pdf_obj* katalog(fz_context* c, pdf_document* d)
{
    return pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
}

// Adds `ref` to the page's /Annots.
void nota_ekle(fz_context* c, pdf_obj* sayfa, pdf_obj* ref)
{
    pdf_obj* notlar = pdf_dict_get(c, sayfa, PDF_NAME(Annots));
    // A page without annotations has no /Annots, so the array is made on first use. It belongs to
    // the page, and pushing `ref` takes a reference of its own.
    if (!notlar)
        notlar = pdf_dict_put_array(c, sayfa, PDF_NAME(Annots), 1);
    pdf_array_push(c, notlar, ref);
}

// Adds the dictionary `d` as a new object; the caller drops the returned reference.
pdf_obj* nesne_ekle(fz_context* c, pdf_document* belge, pdf_obj* d)
{
    // The document keeps its own reference to the dictionary, so the caller's is dropped here.
    // After the call `d` must not be used; further changes go through the returned indirect
    // reference.
    pdf_obj* ref = pdf_add_object(c, belge, d);
    pdf_drop_obj(c, d);
    return ref;
}

// Makes one annotation of the type named by `n.tur` and uses that name as its text too. `sira`
// moves each one 40 points down: number 0 spans y 600 to 624, number 1 spans 560 to 584, so
// neighbours never overlap.
void isaret_yaz(Belge& b, const NotTarifi& n, int sira)
{
    // The handle drops an fz_page, so the address of the embedded `super` is stored. It is the
    // first member of pdf_page, which is why the cast below gets the PDF page back.
    PdfSayfaTutamak s(mu([&](fz_context* c) { return &pdf_load_page(c, b.pdf(), n.sayfa)->super; }));
    mu([&](fz_context* c) {
        pdf_page* sayfa = reinterpret_cast<pdf_page*>(s.get());
        pdf_annot* a = pdf_create_annot(c, sayfa, pdf_annot_type_from_string(c, n.tur.c_str()));
        const float y = 600.0f - 40.0f * sira;
        const fz_rect r = fz_make_rect(60, y, 260, y + 24);
        if (n.tur == "Highlight") {
            // A highlight is placed by its quad points, the marked text areas, and not by setting
            // /Rect.
            pdf_add_annot_quad_point(c, a, fz_quad_from_rect(r));
        } else if (n.tur == "FileAttachment") {
            const char veri[] = "ek dosya";
            // The length 8 leaves out the terminating zero of "ek dosya".
            fz_buffer* icerik = fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(veri), 8);
            pdf_obj* dosya = pdf_add_embedded_file(c, b.pdf(), "ek.txt", "text/plain", icerik, 0, 0, 0);
            // MuPDF 1.21 hands out the embedded file's dictionary without a reference
            // of our own: the annotation holds it.
            pdf_set_annot_filespec(c, a, dosya);
            fz_drop_buffer(c, icerik);
            pdf_set_annot_rect(c, a, r);
        } else {
            pdf_set_annot_rect(c, a, r);
        }
        pdf_set_annot_contents(c, a, n.tur.c_str());
        // Comes after all properties are set, because it brings the annotation's appearance into
        // line with them. gorunumlu_not_sayisi counts such appearances.
        pdf_update_annot(c, a);
        // Drops only our reference; the page keeps the annotation.
        pdf_drop_annot(c, a);
    });
}

// Writes a link as a bare dictionary, so that the test decides which of the PDF forms of a target
// is used. Links start at y 400 and step down 30 points with a height of 20, leaving 10 points
// between them.
void bag_yaz(Belge& b, const BagTarifi& t, int sira)
{
    // The index keeps the names of named destinations apart within one document: "hedef0",
    // "hedef1" and so on.
    const std::string ad = "hedef" + std::to_string(sira);
    mu([&](fz_context* c) {
        pdf_document* d = b.pdf();
        pdf_obj* sayfa = pdf_lookup_page_obj(c, d, t.sayfa);
        pdf_obj* bag = pdf_new_dict(c, d, 6);
        pdf_dict_put(c, bag, PDF_NAME(Type), PDF_NAME(Annot));
        pdf_dict_put(c, bag, PDF_NAME(Subtype), PDF_NAME(Link));
        const float y = 400.0f - 30.0f * sira;
        pdf_dict_put_rect(c, bag, PDF_NAME(Rect), fz_make_rect(60, y, 260, y + 20));
        pdf_dict_put(c, bag, PDF_NAME(P), sayfa);
        if (t.hedef < 0) {
            pdf_obj* eylem = pdf_dict_put_dict(c, bag, PDF_NAME(A), 2);
            pdf_dict_put(c, eylem, PDF_NAME(S), PDF_NAME(URI));
            pdf_dict_put_string(c, eylem, PDF_NAME(URI), t.uri.c_str(), t.uri.size());
        } else {
            // An explicit destination: page, /XYZ, left 0, top 800, and a null zoom, which tells
            // the viewer to keep its current one.
            pdf_obj* hedef = pdf_new_array(c, d, 5);
            pdf_array_push(c, hedef, pdf_lookup_page_obj(c, d, t.hedef));
            pdf_array_push(c, hedef, PDF_NAME(XYZ));
            pdf_array_push_int(c, hedef, 0);
            pdf_array_push_int(c, hedef, 800);
            pdf_array_push(c, hedef, PDF_NULL);
            // `adli` is asked first, so a link with both flags set is written as a named
            // destination and `eylemle` has no effect.
            if (t.adli) {
                // A named destination in the catalog's /Names /Dests tree.
                pdf_obj* adlar = pdf_dict_get(c, katalog(c, d), PDF_NAME(Names));
                // Each level of /Names, /Dests and the inner /Names is reused when present. A
                // second named link therefore adds to the same list instead of replacing the first
                // one's entry.
                if (!adlar)
                    adlar = pdf_dict_put_dict(c, katalog(c, d), PDF_NAME(Names), 1);
                pdf_obj* agac = pdf_dict_get(c, adlar, PDF_NAME(Dests));
                if (!agac)
                    agac = pdf_dict_put_dict(c, adlar, PDF_NAME(Dests), 1);
                pdf_obj* liste = pdf_dict_get(c, agac, PDF_NAME(Names));
                if (!liste)
                    liste = pdf_dict_put_array(c, agac, PDF_NAME(Names), 2);
                // The list is flat, with each name followed by its destination, so the two pushes
                // must stay together and in this order.
                pdf_array_push_string(c, liste, ad.c_str(), ad.size());
                pdf_array_push(c, liste, hedef);
                // The link holds only the string; a reader finds the page by looking the string up
                // in the list above.
                pdf_dict_put_string(c, bag, PDF_NAME(Dest), ad.c_str(), ad.size());
            } else if (t.eylemle) {
                pdf_obj* eylem = pdf_dict_put_dict(c, bag, PDF_NAME(A), 2);
                pdf_dict_put(c, eylem, PDF_NAME(S), PDF_NAME(GoTo));
                pdf_dict_put(c, eylem, PDF_NAME(D), hedef);
            } else {
                pdf_dict_put(c, bag, PDF_NAME(Dest), hedef);
            }
            // Whichever branch ran, the container took its own reference, so ours can go.
            pdf_drop_obj(c, hedef);
        }
        // /Annots is to hold a reference to the link, so the dictionary first becomes an object of
        // its own. `bag` is used up by the call.
        pdf_obj* ref = nesne_ekle(c, d, bag);
        nota_ekle(c, sayfa, ref);
        pdf_drop_obj(c, ref);
    });
}

// Sets up the form once, then writes each field as one dictionary that is both field and widget.
// Must be called once per document with all fields, since it puts a fresh /AcroForm in the
// catalog, and the earlier field list would be lost.
void alanlari_yaz(Belge& b, const std::vector<AlanTarifi>& alanlar)
{
    mu([&](fz_context* c) {
        pdf_document* d = b.pdf();
        pdf_obj* font = pdf_new_dict(c, d, 4);
        pdf_dict_put(c, font, PDF_NAME(Type), PDF_NAME(Font));
        pdf_dict_put(c, font, PDF_NAME(Subtype), PDF_NAME(Type1));
        pdf_dict_put_name(c, font, PDF_NAME(BaseFont), "Helvetica");
        pdf_dict_put(c, font, PDF_NAME(Encoding), PDF_NAME(WinAnsiEncoding));
        pdf_obj* font_ref = nesne_ekle(c, d, font);

        pdf_obj* form = pdf_dict_put_dict(c, katalog(c, d), PDF_NAME(AcroForm), 3);
        pdf_dict_put_array(c, form, PDF_NAME(Fields), 4);
        // Default appearance for the form: size 0 lets the viewer choose the font size. The fields
        // below set their own size of 10.
        pdf_dict_put_text_string(c, form, PDF_NAME(DA), "/Helv 0 Tf 0 g");
        pdf_obj* dr_fontlar = pdf_dict_put_dict(c, pdf_dict_put_dict(c, form, PDF_NAME(DR), 1), PDF_NAME(Font), 1);
        // The name "Helv" ties three places together: this resource, the /DA strings and the
        // appearance streams. Renaming it in one of them leaves the others without a font.
        pdf_dict_puts(c, dr_fontlar, "Helv", font_ref);
        pdf_drop_obj(c, font_ref);
    });
    // Object numbers are kept rather than pointers, as a number needs no reference to be held
    // between the calls to mu.
    std::map<std::string, int> ustler; // parent name -> object number
    for (size_t i = 0; i < alanlar.size(); ++i) {
        const AlanTarifi& a = alanlar[i];
        // 0 can stand for "no parent", because object 0 heads the free list and is never given to
        // a new object.
        int ust_num = 0;
        if (!a.ust.empty()) {
            // Only the first field that names a parent creates it. With "kisi" given for both "ad"
            // and "soyad", the second finds the stored number and joins the same /Kids.
            if (!ustler.count(a.ust))
                ustler[a.ust] = mu([&](fz_context* c) {
                    pdf_document* d = b.pdf();
                    pdf_obj* ust = pdf_add_new_dict(c, d, 2);
                    pdf_dict_put_text_string(c, ust, PDF_NAME(T), a.ust.c_str());
                    pdf_dict_put_array(c, ust, PDF_NAME(Kids), 2);
                    // The parent alone goes into the form's /Fields; its children are reached
                    // through /Kids. Listing them in both places would make alanlari_gez report
                    // them twice.
                    pdf_array_push(c, pdf_dict_getp(c, katalog(c, d), "AcroForm/Fields"), ust);
                    const int num = pdf_to_num(c, ust);
                    pdf_drop_obj(c, ust);
                    return num;
                });
            ust_num = ustler[a.ust];
        }
        // The appearance: the value in Helvetica, as a viewer would draw it.
        const std::string akis = "/Tx BMC q BT /Helv 10 Tf 2 6 Td (" + a.deger + ") Tj ET Q EMC";
        mu([&](fz_context* c) {
            pdf_document* d = b.pdf();
            pdf_obj* form = pdf_dict_get(c, katalog(c, d), PDF_NAME(AcroForm));
            // Borrowed from the form's resources, where the setup above put it, so it is not
            // dropped here.
            pdf_obj* font_ref = pdf_dict_gets(c, pdf_dict_getp(c, form, "DR/Font"), "Helv");
            pdf_obj* sayfa = pdf_lookup_page_obj(c, d, a.sayfa);
            // Fields stand in a column to the right of the annotations and links, 26 points apart
            // and 20 high. The step follows the index in the whole list, not the page, so fields
            // on different pages leave gaps.
            const float y = 760.0f - 26.0f * static_cast<float>(i);

            fz_buffer* icerik = fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(akis.data()), akis.size());
            pdf_obj* ap_sozluk = pdf_new_dict(c, d, 4);
            pdf_dict_put(c, ap_sozluk, PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_rect(c, ap_sozluk, PDF_NAME(BBox), fz_make_rect(0, 0, 200, 20));
            // The appearance is a form XObject with its own resources, so the font has to be named
            // here as well as in the form's /DR.
            pdf_dict_puts(c, pdf_dict_put_dict(c, pdf_dict_put_dict(c, ap_sozluk, PDF_NAME(Resources), 1), PDF_NAME(Font), 1),
                          "Helv", font_ref);
            // The last argument 0 says that the data is not compressed yet. The new object takes
            // what it needs from buffer and dictionary, so both are dropped after it.
            pdf_obj* ap = pdf_add_stream(c, d, icerik, ap_sozluk, 0);
            fz_drop_buffer(c, icerik);
            pdf_drop_obj(c, ap_sozluk);

            pdf_obj* w = pdf_new_dict(c, d, 10);
            pdf_dict_put(c, w, PDF_NAME(Type), PDF_NAME(Annot));
            pdf_dict_put(c, w, PDF_NAME(Subtype), PDF_NAME(Widget));
            pdf_dict_put_rect(c, w, PDF_NAME(Rect), fz_make_rect(300, y, 500, y + 20));
            pdf_dict_put(c, w, PDF_NAME(FT), PDF_NAME(Tx));
            pdf_dict_put_text_string(c, w, PDF_NAME(T), a.ad.c_str());
            pdf_dict_put_text_string(c, w, PDF_NAME(V), a.deger.c_str());
            pdf_dict_put_text_string(c, w, PDF_NAME(DA), "/Helv 10 Tf 0 g");
            // Flag 4 is the Print bit, without which the widget would show on screen but be left
            // out of print.
            pdf_dict_put_int(c, w, PDF_NAME(F), 4);
            pdf_dict_put(c, w, PDF_NAME(P), sayfa);
            pdf_dict_put(c, pdf_dict_put_dict(c, w, PDF_NAME(AP), 1), PDF_NAME(N), ap);
            pdf_drop_obj(c, ap);
            // `w` is used up here; from now on the field is reached through `ref`, also when
            // /Parent is added below.
            pdf_obj* ref = nesne_ekle(c, d, w);
            nota_ekle(c, sayfa, ref);
            if (!ust_num) {
                pdf_array_push(c, pdf_dict_get(c, form, PDF_NAME(Fields)), ref);
            } else {
                // The stored number turned back into a reference. Child and parent must point at
                // each other: /Kids leads down to the field, and /Parent lets a reader inherit
                // values and build the full name.
                pdf_obj* ust_ref = pdf_new_indirect(c, d, ust_num, 0);
                pdf_array_push(c, pdf_dict_get(c, ust_ref, PDF_NAME(Kids)), ref);
                pdf_dict_put(c, ref, PDF_NAME(Parent), ust_ref);
                pdf_drop_obj(c, ust_ref);
            }
            pdf_drop_obj(c, ref);
        });
    }
}

// Writes `liste` below the outline node `ust` (borrowed).
void yer_imlerini_yaz(pdf_document* d, pdf_obj* ust, const std::vector<YerImiTarifi>& liste)
{
    // All siblings are created before any is filled in, because /Next of one points at an object
    // that comes after it. The handles keep them alive until the links are written.
    std::vector<NesneTutamak> ogeler;
    for (size_t i = 0; i < liste.size(); ++i)
        ogeler.emplace_back(mu([&](fz_context* c) { return pdf_add_new_dict(c, d, 6); }));
    for (size_t i = 0; i < liste.size(); ++i) {
        pdf_obj* o = ogeler[i].get();
        mu([&](fz_context* c) {
            pdf_dict_put_text_string(c, o, PDF_NAME(Title), liste[i].baslik.c_str());
            pdf_dict_put(c, o, PDF_NAME(Parent), ust);
            // The first item gets no /Prev and the last no /Next, which is how a reader finds the
            // ends of the chain.
            if (i > 0)
                pdf_dict_put(c, o, PDF_NAME(Prev), ogeler[i - 1].get());
            if (i + 1 < liste.size())
                pdf_dict_put(c, o, PDF_NAME(Next), ogeler[i + 1].get());
            pdf_obj* hedef = pdf_dict_put_array(c, o, PDF_NAME(Dest), 2);
            pdf_array_push(c, hedef, pdf_lookup_page_obj(c, d, liste[i].sayfa));
            pdf_array_push(c, hedef, PDF_NAME(Fit));
        });
        // The item becomes the parent of its own children. An empty `alt` ends the recursion and
        // leaves the item without /First and /Last.
        yer_imlerini_yaz(d, o, liste[i].alt);
    }
    if (!ogeler.empty())
        mu([&](fz_context* c) {
            pdf_dict_put(c, ust, PDF_NAME(First), ogeler.front().get());
            pdf_dict_put(c, ust, PDF_NAME(Last), ogeler.back().get());
            pdf_dict_put_int(c, ust, PDF_NAME(Count), static_cast<int>(ogeler.size()));
        });
}

void yer_imlerini_yaz(Belge& b, const std::vector<YerImiTarifi>& liste)
{
    // The catalog takes its own reference to the root, while the returned one belongs to the
    // handle and lasts until the whole tree is written.
    NesneTutamak kok(mu([&](fz_context* c) {
        pdf_obj* k = pdf_add_new_dict(c, b.pdf(), 3);
        pdf_dict_put(c, k, PDF_NAME(Type), PDF_NAME(Outlines));
        pdf_dict_put(c, katalog(c, b.pdf()), PDF_NAME(Outlines), k);
        return k;
    }));
    yer_imlerini_yaz(b.pdf(), kok.get(), liste);
}

} // namespace

// Writes the fixture to `hedef` by way of a temporary plain PDF beside it. Annotations, then
// links, then fields are appended, and this fixes the order of /Annots that not_turleri reports.
void tasiyan_pdf_yaz(const fs::path& hedef, const TasiyanPdf& t)
{
    // Built on a copy, as concat changes its path: "a.pdf" gives "a.pdf.duz". MuPDF reads objects
    // from the open file when they are needed, so the result goes to another name.
    const fs::path duz = fs::path(hedef).concat(".duz");
    pdf_yaz(duz, t.sayfa_sayisi, t.onek);
    Belge b = Belge::ac(duz);
    for (size_t i = 0; i < t.notlar.size(); ++i)
        isaret_yaz(b, t.notlar[i], static_cast<int>(i));
    for (size_t i = 0; i < t.baglar.size(); ++i)
        bag_yaz(b, t.baglar[i], static_cast<int>(i));
    // Without this test a fixture with no fields would still carry an empty /AcroForm.
    if (!t.alanlar.empty())
        alanlari_yaz(b, t.alanlar);
    if (!t.yer_imleri.empty())
        yer_imlerini_yaz(b, t.yer_imleri);
    kaydet(b, hedef);
    // Lets go of the document first, so that the file is no longer open when it is removed.
    b = Belge();
    fs::remove(duz);
}

std::vector<std::string> not_turleri(const fs::path& pdf, int sayfa)
{
    const Belge b = Belge::ac(pdf);
    // Null when the page has no /Annots. MuPDF takes the length of a missing array as 0, so the
    // result is then empty.
    pdf_obj* notlar = mu([&](fz_context* c) {
        return pdf_dict_get(c, pdf_lookup_page_obj(c, b.pdf(), sayfa), PDF_NAME(Annots));
    });
    std::vector<std::string> sonuc;
    const int n = mu([&](fz_context* c) { return pdf_array_len(c, notlar); });
    for (int i = 0; i < n; ++i)
        sonuc.emplace_back(mu([&](fz_context* c) {
            return pdf_to_name(c, pdf_dict_get(c, pdf_array_get(c, notlar, i), PDF_NAME(Subtype)));
        }));
    return sonuc;
}

int gorunumlu_not_sayisi(const fs::path& pdf, int sayfa)
{
    const Belge b = Belge::ac(pdf);
    return mu([&](fz_context* c) {
        pdf_obj* notlar = pdf_dict_get(c, pdf_lookup_page_obj(c, b.pdf(), sayfa), PDF_NAME(Annots));
        int n = 0;
        // pdf_is_stream gives 1 or 0 and so adds up to a count. An /N that is a dictionary of
        // states instead of a stream is not counted.
        for (int i = 0; i < pdf_array_len(c, notlar); ++i)
            n += pdf_is_stream(c, pdf_dict_getp(c, pdf_array_get(c, notlar, i), "AP/N"));
        return n;
    });
}

std::vector<int> bag_hedefleri(const fs::path& pdf, int sayfa)
{
    const Belge b = Belge::ac(pdf);
    PdfSayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, b.fz(), sayfa); }));
    using BagTutamak = Tutamak<fz_link, fz_drop_link>;
    BagTutamak baglar(mu([&](fz_context* c) { return fz_load_links(c, s.get()); }));
    std::vector<int> sonuc;
    // The list belongs to `baglar`; the loop only walks it. Every link adds exactly one entry, so
    // positions in the result match those on the page.
    for (fz_link* l = baglar.get(); l; l = l->next) {
        if (mu([&](fz_context* c) { return fz_is_external_link(c, l->uri); })) {
            sonuc.push_back(-1);
            continue;
        }
        sonuc.push_back(mu([&](fz_context* c) {
            // The URI is first resolved to a chapter and page, then turned into one index counted
            // over the whole document.
            return fz_page_number_from_location(c, b.fz(), fz_resolve_link(c, b.fz(), l->uri, nullptr, nullptr));
        }));
    }
    return sonuc;
}

namespace {

// Calls `f` with every terminal field's fully qualified name and dictionary.
void alanlari_gez(const fs::path& pdf, const std::function<void(const std::string&, pdf_obj*)>& f)
{
    const Belge b = Belge::ac(pdf);
    std::function<void(pdf_obj*, const std::string&)> gez = [&](pdf_obj* dugum, const std::string& ust) {
        const std::string parca = mu([&](fz_context* c) { return pdf_dict_get_text_string(c, dugum, PDF_NAME(T)); });
        // A node without a name adds nothing: below "kisi", "ad" gives "kisi.ad", while a nameless
        // node stays "kisi".
        const std::string ad = ust.empty() ? parca : parca.empty() ? ust : ust + "." + parca;
        pdf_obj* cocuklar = mu([&](fz_context* c) { return pdf_dict_get(c, dugum, PDF_NAME(Kids)); });
        const int n = mu([&](fz_context* c) { return pdf_array_len(c, cocuklar); });
        // /Kids may hold child fields or merely the widgets of this field. Only a child with a /T
        // of its own is a field, so a node whose kids all lack one is reported as terminal itself.
        bool alt_alan = false;
        for (int i = 0; i < n; ++i)
            alt_alan |= mu([&](fz_context* c) { return pdf_dict_get(c, pdf_array_get(c, cocuklar, i), PDF_NAME(T)) != nullptr; });
        if (!alt_alan) {
            f(ad, dugum);
            return;
        }
        for (int i = 0; i < n; ++i)
            gez(mu([&](fz_context* c) { return pdf_array_get(c, cocuklar, i); }), ad);
    };
    pdf_obj* alanlar = mu([&](fz_context* c) { return pdf_dict_getp(c, katalog(c, b.pdf()), "AcroForm/Fields"); });
    const int n = mu([&](fz_context* c) { return pdf_array_len(c, alanlar); });
    for (int i = 0; i < n; ++i)
        gez(mu([&](fz_context* c) { return pdf_array_get(c, alanlar, i); }), "");
}

} // namespace

std::vector<std::string> alan_adlari(const fs::path& pdf)
{
    std::vector<std::string> sonuc;
    alanlari_gez(pdf, [&](const std::string& ad, pdf_obj*) { sonuc.push_back(ad); });
    return sonuc;
}

std::string alan_degeri(const fs::path& pdf, const std::string& ad)
{
    std::string sonuc;
    // The value may sit on a parent field, hence the inheritable lookup. If several fields share
    // the name, the last one visited wins.
    alanlari_gez(pdf, [&](const std::string& a, pdf_obj* d) {
        if (a == ad)
            sonuc = mu([&](fz_context* c) { return pdf_to_text_string(c, pdf_dict_get_inheritable(c, d, PDF_NAME(V))); });
    });
    return sonuc;
}

std::vector<OkunanYerImi> yer_imleri(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    using AnahatTutamak = Tutamak<fz_outline, fz_drop_outline>;
    AnahatTutamak anahat(mu([&](fz_context* c) { return fz_load_outline(c, b.fz()); }));
    // Siblings are followed in the loop and children by recursion, so the depth of the calls is
    // that of the tree. A null outline, from a file without bookmarks, gives an empty list.
    std::function<std::vector<OkunanYerImi>(fz_outline*)> oku = [&](fz_outline* o) {
        std::vector<OkunanYerImi> sonuc;
        for (; o; o = o->next)
            sonuc.push_back({o->title ? o->title : "",
                             o->uri ? mu([&](fz_context* c) { return fz_page_number_from_location(c, b.fz(), o->page); }) : -1,
                             oku(o->down)});
        return sonuc;
    };
    return oku(anahat.get());
}

int sayfa_nesnesi_sayisi(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    const int n = mu([&](fz_context* c) { return pdf_xref_len(c, b.pdf()); });
    int sonuc = 0;
    // Goes through the object table instead of the page tree, so pages that nothing refers to are
    // found too. Object 0 heads the free list and is left out.
    for (int i = 1; i < n; ++i) {
        try {
            sonuc += mu([&](fz_context* c) {
                pdf_obj* ref = pdf_new_indirect(c, b.pdf(), i, 0);
                const int sayfa = pdf_name_eq(c, pdf_dict_get(c, ref, PDF_NAME(Type)), PDF_NAME(Page));
                pdf_drop_obj(c, ref);
                return sayfa;
            });
        } catch (const PdfHatasi&) {
            // a free or broken object is no page
        }
    }
    return sonuc;
}

// An exit code other than 0 counts as a failure, and that includes the code qpdf uses for mere
// warnings. A qpdf that is not on PATH raises an exception and does not look like a verdict.
std::string qpdf_denetle(const fs::path& pdf)
{
    const SurecCiktisi c = program_calistir({"qpdf", "--check", utf8(pdf)});
    return c.cikis_kodu == 0 ? std::string() : c.cikti + c.hata_ciktisi;
}

} // namespace nurvela::test
