#include "pdf/font_kirp.hpp"

#include "pdf/tutamak.hpp"

#include <cstring>
#include <map>
#include <set>

namespace nurvela::pdf {
namespace {

using FontTanimi = Tutamak<pdf_font_desc, pdf_drop_font>;

constexpr int GLIF_SAYISI = 1 << 16;

// One embedded font file that may be cut, and the glyphs drawn from it: a bit a
// glyph id, filled by the device without allocating anything.
struct Aday {
    int dosya = 0; // object number of the /FontFile2 stream
    std::vector<unsigned char> glifler = std::vector<unsigned char>(GLIF_SAYISI / 8);
};

// What the device sees: the loaded fonts and, for each, its candidate's bit table.
struct FontGlifi {
    const fz_font* font;
    unsigned char* glifler;
};

struct GlifSayaci {
    fz_device temel;
    const FontGlifi* fontlar;
    int n;
};

void glifleri_say(fz_device* d, const fz_text* metin)
{
    const GlifSayaci* s = reinterpret_cast<const GlifSayaci*>(d);
    for (const fz_text_span* p = metin->head; p; p = p->next)
        for (int i = 0; i < s->n; ++i)
            if (s->fontlar[i].font == p->font) {
                for (int k = 0; k < p->len; ++k) {
                    const int g = p->items[k].gid;
                    if (g >= 0 && g < GLIF_SAYISI)
                        s->fontlar[i].glifler[g >> 3] |= static_cast<unsigned char>(1u << (g & 7));
                }
                break;
            }
}
void yazi_doldur(fz_context*, fz_device* d, const fz_text* t, fz_matrix, fz_colorspace*, const float*, float,
                 fz_color_params)
{
    glifleri_say(d, t);
}
void yazi_ciz(fz_context*, fz_device* d, const fz_text* t, const fz_stroke_state*, fz_matrix, fz_colorspace*,
              const float*, float, fz_color_params)
{
    glifleri_say(d, t);
}
void yazi_kirp(fz_context*, fz_device* d, const fz_text* t, fz_matrix, fz_rect)
{
    glifleri_say(d, t);
}
void yazi_cizgi_kirp(fz_context*, fz_device* d, const fz_text* t, const fz_stroke_state*, fz_matrix, fz_rect)
{
    glifleri_say(d, t);
}
void yazi_gizli(fz_context*, fz_device* d, const fz_text* t, fz_matrix)
{
    glifleri_say(d, t); // invisible text (a scan's recognised words) is text too
}

bool alt_kume_adi(fz_context* c, pdf_obj* font)
{
    const char* ad = pdf_to_name(c, pdf_dict_get(c, font, PDF_NAME(BaseFont)));
    if (std::strlen(ad) < 7 || ad[6] != '+')
        return false;
    for (int i = 0; i < 6; ++i)
        if (ad[i] < 'A' || ad[i] > 'Z')
            return false;
    return true;
}

// The way from a font dictionary to its font file: the file's object number (0
// when there is nothing to cut) and the indirect objects passed on the way.
struct Zincir {
    int dosya = 0;
    int ara[3] = {0, 0, 0}; // descendant array, CID font, descriptor
};

int dolayli_num(fz_context* c, pdf_obj* o)
{
    return pdf_is_indirect(c, o) ? pdf_to_num(c, o) : 0;
}

// The /FontFile2 of a whole TrueType font (simple or CID-keyed) behind the font
// dictionary `font`.
Zincir tam_font_dosyasi(fz_context* c, pdf_obj* font)
{
    Zincir z;
    pdf_obj* tur = pdf_dict_get(c, font, PDF_NAME(Subtype));
    pdf_obj* yuz = font;
    const bool basit = pdf_name_eq(c, tur, PDF_NAME(TrueType));
    if (pdf_name_eq(c, tur, PDF_NAME(Type0))) {
        pdf_obj* torunlar = pdf_dict_get(c, font, PDF_NAME(DescendantFonts));
        yuz = pdf_array_get(c, torunlar, 0);
        z.ara[0] = dolayli_num(c, torunlar);
        z.ara[1] = dolayli_num(c, yuz);
        if (!pdf_name_eq(c, pdf_dict_get(c, yuz, PDF_NAME(Subtype)), PDF_NAME(CIDFontType2)))
            return z;
    } else if (!basit) {
        return z;
    }
    if (alt_kume_adi(c, yuz))
        return z;
    pdf_obj* tanim = pdf_dict_get(c, yuz, PDF_NAME(FontDescriptor));
    z.ara[2] = dolayli_num(c, tanim);
    // A symbolic simple font is read through a symbol or Mac cmap, which a cut
    // font may not carry over the same way.
    if (basit && (pdf_dict_get_int(c, tanim, PDF_NAME(Flags)) & 4))
        return z;
    pdf_obj* dosya = pdf_dict_get(c, tanim, PDF_NAME(FontFile2));
    z.dosya = pdf_is_stream(c, dosya) ? pdf_to_num(c, dosya) : 0;
    return z;
}

// Counts, in `sayac`, the references to each object held by `o` and its direct parts.
void referanslari_say(fz_context* c, pdf_obj* o, int* sayac, int n, int derinlik)
{
    if (derinlik > 64)
        return;
    if (pdf_is_indirect(c, o)) {
        const int k = pdf_to_num(c, o);
        if (k > 0 && k < n)
            ++sayac[k];
    } else if (pdf_is_array(c, o)) {
        for (int i = 0, m = pdf_array_len(c, o); i < m; ++i)
            referanslari_say(c, pdf_array_get(c, o, i), sayac, n, derinlik + 1);
    } else if (pdf_is_dict(c, o)) {
        for (int i = 0, m = pdf_dict_len(c, o); i < m; ++i)
            referanslari_say(c, pdf_dict_get_val(c, o, i), sayac, n, derinlik + 1);
    }
}

struct Tarama {
    std::map<int, Aday> adaylar;              // by font file
    std::vector<std::pair<int, int>> fontlar; // (font dictionary, font file)
    bool vazgec = false;
};

// Each object once: fonts whose files may be cut, and what rules the cut out.
void belgeyi_tara(pdf_document* d, Tarama& t)
{
    const int n = mu([&](fz_context* c) { return pdf_xref_len(c, d); });
    if (mu([&](fz_context* c) {
            return pdf_dict_get(c, pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root)), PDF_NAME(OCProperties)) !=
                   nullptr;
        })) {
        t.vazgec = true;
        return;
    }
    std::vector<int> sayac(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::pair<int, Zincir>> bulunan;
    for (int num = 1; num < n; ++num) {
        struct Bulgu {
            Zincir zincir;
            int ucuncu_tur_metni;
        };
        const Bulgu b = mu([&](fz_context* c) {
            Bulgu sonuc{{}, 0};
            pdf_obj* o = pdf_load_object(c, d, num);
            fz_try(c)
            {
                referanslari_say(c, o, sayac.data(), n, 0);
                if (pdf_name_eq(c, pdf_dict_get(c, o, PDF_NAME(Type)), PDF_NAME(Font))) {
                    if (pdf_name_eq(c, pdf_dict_get(c, o, PDF_NAME(Subtype)), PDF_NAME(Type3)))
                        sonuc.ucuncu_tur_metni =
                            pdf_dict_get(c, pdf_dict_get(c, o, PDF_NAME(Resources)), PDF_NAME(Font)) != nullptr;
                    else
                        sonuc.zincir = tam_font_dosyasi(c, o);
                }
            }
            fz_always(c) { pdf_drop_obj(c, o); }
            fz_catch(c) {} // an object that cannot be read is no font to cut
            return sonuc;
        });
        if (b.ucuncu_tur_metni) {
            t.vazgec = true;
            return;
        }
        if (b.zincir.dosya > 0)
            bulunan.emplace_back(num, b.zincir);
    }
    // Only a file that one font dictionary alone reaches: another way to it (a
    // font written directly into a page's resources, a font without /Type) would
    // draw glyphs the count never sees.
    std::set<int> paylasilan;
    for (const auto& [font, z] : bulunan)
        for (int x : {z.dosya, z.ara[0], z.ara[1], z.ara[2]})
            if (x > 0 && sayac[x] != 1)
                paylasilan.insert(z.dosya);
    // The fonts a form fills its fields with: a value typed later may need any glyph.
    pdf_obj* dr = mu([&](fz_context* c) {
        return pdf_dict_getp(c, pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root)), "AcroForm/DR/Font");
    });
    const int m = mu([&](fz_context* c) { return pdf_dict_len(c, dr); });
    for (int i = 0; i < m; ++i)
        paylasilan.insert(mu([&](fz_context* c) { return tam_font_dosyasi(c, pdf_dict_get_val(c, dr, i)); }).dosya);
    for (const auto& [font, z] : bulunan)
        if (!paylasilan.count(z.dosya)) {
            t.adaylar[z.dosya].dosya = z.dosya;
            t.fontlar.emplace_back(font, z.dosya);
        }
}

} // namespace

int gomulu_fontlari_kirp(Belge& belge, const FontKirpici& kirp)
{
    belge.okunabilir_mi();
    pdf_document* d = belge.pdf();
    Tarama t;
    belgeyi_tara(d, t);
    if (t.vazgec || t.adaylar.empty())
        return 0;

    // Loaded once here and held, every font is the same object when the pages
    // load it again from MuPDF's store: that is how a drawn glyph finds its font.
    std::vector<FontTanimi> yuklu;
    std::vector<FontGlifi> fontlar;
    for (const auto& [font_no, dosya] : t.fontlar) {
        const int font = font_no; // a lambda captures a variable, not a structured binding (clang 14)
        const auto a = t.adaylar.find(dosya);
        if (a == t.adaylar.end())
            continue;
        try {
            FontTanimi f(mu([&](fz_context* c) {
                pdf_obj* o = pdf_new_indirect(c, d, font, 0);
                pdf_font_desc* sonuc = nullptr;
                fz_try(c) { sonuc = pdf_load_font(c, d, nullptr, o); }
                fz_always(c) { pdf_drop_obj(c, o); }
                fz_catch(c) { fz_rethrow(c); }
                return sonuc;
            }));
            fontlar.push_back({f->font, a->second.glifler.data()});
            yuklu.push_back(std::move(f));
        } catch (const PdfHatasi&) {
            t.adaylar.erase(a); // a font MuPDF cannot load is left to the reader
        }
    }

    // A content stream MuPDF stops reading partway (and says so in the cookie)
    // may still show more glyphs in a reader that reads on: then nothing is cut.
    fz_cookie cerez{};
    const SayfaHaritasi harita(belge);
    const int sayfa_sayisi = belge.sayfa_sayisi();
    for (int s = 0; s < sayfa_sayisi && cerez.errors == 0; ++s)
        for (const char* kullanim : {"View", "Print"})
            mu([&](fz_context* c) {
                GlifSayaci* g = reinterpret_cast<GlifSayaci*>(fz_new_device_of_size(c, sizeof(GlifSayaci)));
                g->temel.fill_text = yazi_doldur;
                g->temel.stroke_text = yazi_ciz;
                g->temel.clip_text = yazi_kirp;
                g->temel.clip_stroke_text = yazi_cizgi_kirp;
                g->temel.ignore_text = yazi_gizli;
                g->fontlar = fontlar.data();
                g->n = static_cast<int>(fontlar.size());
                pdf_page* sayfa = nullptr;
                fz_var(sayfa);
                fz_try(c)
                {
                    sayfa = pdf_load_page(c, d, s);
                    pdf_run_page_with_usage(c, sayfa, &g->temel, fz_identity, kullanim, &cerez);
                    fz_close_device(c, &g->temel);
                }
                fz_always(c)
                {
                    fz_drop_page(c, reinterpret_cast<fz_page*>(sayfa));
                    fz_drop_device(c, &g->temel);
                }
                fz_catch(c) { fz_rethrow(c); }
            });
    yuklu.clear();
    if (cerez.errors != 0)
        return 0;

    int kirpilan = 0;
    for (auto& [dosya_no, aday] : t.adaylar) {
        const int dosya = dosya_no; // a lambda captures a variable, not a structured binding (clang 14)
        std::vector<unsigned> glifler;
        for (unsigned g = 0; g < GLIF_SAYISI; ++g)
            if (aday.glifler[g >> 3] & (1u << (g & 7)))
                glifler.push_back(g);
        if (glifler.empty())
            continue; // drawn nowhere: the unused resource goes with the compact write, or stays
        const NesneTutamak ref(mu([&](fz_context* c) { return pdf_new_indirect(c, d, dosya, 0); }));
        const TamponTutamak eski(mu([&](fz_context* c) { return pdf_load_stream(c, ref.get()); }));
        unsigned char* veri = nullptr;
        const std::size_t boy = mu([&](fz_context* c) { return fz_buffer_storage(c, eski.get(), &veri); });
        std::string yeni;
        try {
            yeni = kirp(std::string_view(reinterpret_cast<const char*>(veri), boy), glifler);
        } catch (const std::exception&) {
            continue; // a font the cutter cannot read stays whole
        }
        if (yeni.empty() || yeni.size() >= boy)
            continue;
        mu([&](fz_context* c) {
            fz_buffer* b = fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(yeni.data()),
                                                          yeni.size());
            fz_try(c)
            {
                pdf_update_stream(c, d, ref.get(), b, 0);
                pdf_dict_put_int(c, pdf_resolve_indirect(c, ref.get()), PDF_NAME(Length1),
                                 static_cast<int64_t>(yeni.size()));
            }
            fz_always(c) { fz_drop_buffer(c, b); }
            fz_catch(c) { fz_rethrow(c); }
        });
        ++kirpilan;
    }
    return kirpilan;
}

} // namespace nurvela::pdf
