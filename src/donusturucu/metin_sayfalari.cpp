// Text pages in MuPDF: the font put into the document once, lines measured with
// its own advances, each page a plain content stream of glyph strings.

#include "donusturucu/alt_kume.hpp"
#include "donusturucu/metin.hpp"
#include "pdf/kayit.hpp"

#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace nurvela {
namespace {

using namespace pdf;

class MetinYazici {
public:
    MetinYazici(Belge& belge, const std::optional<std::filesystem::path>& yazi_tipi, std::u32string_view karakterler)
        : belge_(belge), gomulu_(yazi_tipi.has_value()), ad_(gomulu_ ? "tr" : "helv")
    {
        if (gomulu_) {
            // Only the glyphs the text uses go into the file: a page of text then
            // carries kilobytes of font, not the whole of it.
            const std::string alt = yazi_tipi_alt_kumesi(*yazi_tipi, karakterler);
            TamponTutamak tampon(mu([&](fz_context* c) {
                return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(alt.data()), alt.size());
            }));
            font_ = FontTutamak(mu([&](fz_context* c) { return fz_new_font_from_buffer(c, nullptr, tampon.get(), 0, 0); }));
        } else {
            font_ = FontTutamak(mu([](fz_context* c) { return fz_new_base14_font(c, "Helvetica"); }));
        }
        NesneTutamak font_nesnesi(mu([&](fz_context* c) {
            return gomulu_ ? pdf_add_cid_font(c, belge_.pdf(), font_.get())
                           : pdf_add_simple_font(c, belge_.pdf(), font_.get(), PDF_SIMPLE_ENCODING_LATIN);
        }));
        kaynaklar_ = NesneTutamak(mu([&](fz_context* c) {
            pdf_obj* k = pdf_new_dict(c, belge_.pdf(), 1);
            pdf_dict_puts(c, pdf_dict_put_dict(c, k, PDF_NAME(Font), 1), ad_, font_nesnesi.get());
            pdf_obj* dolayli = pdf_add_object(c, belge_.pdf(), k);
            pdf_drop_obj(c, k);
            return dolayli;
        }));
        ust_ = mu([&](fz_context* c) { return fz_font_ascender(c, font_.get()); }) * METIN_PUNTO;
        const double alt_pay = -mu([&](fz_context* c) { return fz_font_descender(c, font_.get()); }) * METIN_PUNTO;
        satir_araligi_ = ust_ + alt_pay;
    }

    // Printed lines that fit into the 742 pt of the text rectangle.
    int kapasite() const { return std::max(1, static_cast<int>(std::floor(METIN_ALAN_BOY / satir_araligi_))); }

    double genislik(char32_t c) { return glif(c).genislik; }

    void sayfa_ekle(const std::vector<std::u32string>& satirlar)
    {
        std::string icerik;
        char tampon[96];
        std::snprintf(tampon, sizeof tampon, "BT /%s %g Tf %.3f TL %g %.3f Td\n", ad_, METIN_PUNTO, satir_araligi_,
                      METIN_KENAR, 842.0 - METIN_KENAR - ust_);
        icerik += tampon;
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            if (i > 0)
                icerik += "T*";
            if (!satirlar[i].empty()) {
                icerik += '<';
                for (const char32_t c : satirlar[i]) {
                    std::snprintf(tampon, sizeof tampon, gomulu_ ? "%04X" : "%02X", glif(c).kod);
                    icerik += tampon;
                }
                icerik += "> Tj";
            }
            icerik += '\n';
        }
        icerik += "ET\n";

        TamponTutamak akis(mu([&](fz_context* c) {
            return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(icerik.data()), icerik.size());
        }));
        NesneTutamak sayfa(mu([&](fz_context* c) {
            return pdf_add_page(c, belge_.pdf(), fz_make_rect(0, 0, 595, 842), 0, kaynaklar_.get(), akis.get());
        }));
        mu([&](fz_context* c) { pdf_insert_page(c, belge_.pdf(), -1, sayfa.get()); });
    }

private:
    struct Glif {
        int kod;         // glyph id (embedded font) or WinAnsi byte (Helvetica)
        double genislik; // points at 10 pt
    };

    const Glif& glif(char32_t c)
    {
        const auto it = glifler_.find(c);
        if (it != glifler_.end())
            return it->second;
        int kod = 0, gid = 0;
        if (gomulu_) {
            gid = kod = mu([&](fz_context* ctx) { return fz_encode_character(ctx, font_.get(), static_cast<int>(c)); });
        } else {
            // Helvetica knows WinAnsi only; anything else prints as '?'.
            kod = fz_windows_1252_from_unicode(static_cast<int>(c));
            char32_t gorunen = c;
            if (kod < 0) {
                kod = '?';
                gorunen = U'?';
            }
            gid = mu([&](fz_context* ctx) { return fz_encode_character(ctx, font_.get(), static_cast<int>(gorunen)); });
        }
        const double w = mu([&](fz_context* ctx) { return fz_advance_glyph(ctx, font_.get(), gid, 0); }) * METIN_PUNTO;
        return glifler_.emplace(c, Glif{kod, w}).first->second;
    }

    Belge& belge_;
    bool gomulu_;
    const char* ad_;
    FontTutamak font_;
    NesneTutamak kaynaklar_;
    double ust_ = 0, satir_araligi_ = 0;
    std::unordered_map<char32_t, Glif> glifler_;
};

std::u32string kullanilan_karakterler(const std::vector<std::u32string>& satirlar)
{
    std::u32string k = U" ?";
    std::unordered_map<char32_t, bool> goruldu;
    for (const std::u32string& s : satirlar)
        for (const char32_t c : s)
            if (goruldu.emplace(c, true).second)
                k.push_back(c);
    return k;
}

} // namespace

int metin_sayfalari_yaz(const std::vector<std::u32string>& satirlar,
                        const std::optional<std::filesystem::path>& yazi_tipi, const std::filesystem::path& hedef)
{
    Belge belge = Belge::yeni();
    MetinYazici yazici(belge, yazi_tipi, kullanilan_karakterler(satirlar));
    const GenislikOlcer olc = [&](char32_t c) { return yazici.genislik(c); };
    Sayfalayici sayfalayici(
        satirlar, [&](std::u32string_view satir) { return satiri_kir(satir, olc); }, yazici.kapasite());

    int sayfa = 0;
    while (!sayfalayici.bitti() && sayfa < METIN_SAYFA_SINIRI) {
        yazici.sayfa_ekle(sayfalayici.sonraki_sayfa());
        ++sayfa;
    }
    kaydet(belge, hedef, KayitAyari::sikistirilmis(3));
    return sayfa;
}

} // namespace nurvela
