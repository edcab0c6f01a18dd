/*
 * Builds the PDFs the tests run on and reads results back in a form that compares easily. Page
 * descriptions become content streams in a new MuPDF document, which is then saved; the compact
 * variant starts from such a file and rewrites it. Encryption goes through the external qpdf
 * program instead. The readers turn a page, a document or a folder into plain strings. The writing
 * helpers throw when a step they check fails, so a test does not go on with a half-made fixture.
 */
#include "fikstur.hpp"

#include "program_calistir.hpp"
#include "pdf/kayit.hpp"
#include "pdf/sikilastir.hpp"
#include "pdf/tutamak.hpp"
#include "ortak/dosya.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace nurvela::test {

using namespace nurvela::pdf;

void pdf_yaz(const fs::path& hedef, const std::vector<SayfaTarifi>& sayfalar)
{
    Belge belge = Belge::yeni();
    FontTutamak font(mu([](fz_context* c) { return fz_new_base14_font(c, "Helvetica"); }));
    // Added to the document once; the pages then share this object as F1, the name their content
    // streams select with Tf.
    NesneTutamak font_nesnesi(mu([&](fz_context* c) {
        return pdf_add_simple_font(c, belge.pdf(), font.get(), PDF_SIMPLE_ENCODING_LATIN);
    }));
    for (const SayfaTarifi& t : sayfalar) {
        // A frame, a filled square whose place depends on the page size, and the text:
        // enough for renders of different pages to differ.
        std::ostringstream akis;
        // For a 595 x 842 page the frame is 555 x 802, the square starts near (198, 281) and the
        // text baseline is at 742. The text goes unescaped into a PDF string, so it must hold no
        // backslash or unpaired parenthesis.
        akis << "0 0 1 RG 4 w 20 20 " << t.en - 40 << ' ' << t.boy - 40 << " re S\n"
             << "1 0 0 rg " << t.en / 3 << ' ' << t.boy / 3 << " 80 80 re f\n"
             << "0 g BT /F1 36 Tf 60 " << t.boy - 100 << " Td (" << t.metin << ") Tj ET\n";
        const std::string icerik = akis.str();
        TamponTutamak tampon(mu([&](fz_context* c) {
            return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(icerik.data()),
                                                  icerik.size());
        }));
        mu([&](fz_context* c) {
            pdf_obj* kaynaklar = pdf_new_dict(c, belge.pdf(), 1);
            pdf_obj* fontlar = pdf_dict_put_dict(c, kaynaklar, PDF_NAME(Font), 1);
            pdf_dict_puts(c, fontlar, "F1", font_nesnesi.get());
            pdf_obj* sayfa = pdf_add_page(c, belge.pdf(), fz_make_rect(0, 0, t.en, t.boy), t.dondurme,
                                          kaynaklar, tampon.get());
            // Position -1 appends, which keeps the pages in the order of the list.
            pdf_insert_page(c, belge.pdf(), -1, sayfa);
            pdf_drop_obj(c, sayfa);
            pdf_drop_obj(c, kaynaklar);
        });
    }
    kaydet(belge, hedef, KayitAyari::sikistirilmis(3));
}

void pdf_yaz(const fs::path& hedef, int n, const std::string& onek)
{
    std::vector<SayfaTarifi> sayfalar;
    for (int i = 1; i <= n; ++i)
        sayfalar.push_back({595, 842, onek + " " + std::to_string(i), 0});
    pdf_yaz(hedef, sayfalar);
}

void siki_pdf_yaz(const fs::path& hedef, int n)
{
    pdf_yaz(hedef, n);
    if (!pdf::sikilastir(hedef))
        throw std::runtime_error("the compact rewrite did not take");
}

void sifreli_kopya(const fs::path& kaynak, const fs::path& hedef, const std::string& kullanici_sifresi)
{
    // The "--" ends the encryption options; what follows is input, then output. A qpdf run that
    // only warns also exits non-zero and counts as failure here.
    const SurecCiktisi c = program_calistir(
        {"qpdf", "--encrypt", kullanici_sifresi, "sahip-sifresi", "256", "--", utf8(kaynak), utf8(hedef)});
    if (c.cikis_kodu != 0)
        throw std::runtime_error("qpdf could not encrypt " + utf8(kaynak) + ": " + c.hata_ciktisi);
}

void dosya_yaz(const fs::path& hedef, const std::string& icerik)
{
    // Binary mode keeps the bytes as given. A failed open also sets the stream's error state, so
    // the one check below covers it.
    std::ofstream f(hedef, std::ios::binary);
    f << icerik;
    if (!f)
        throw std::runtime_error("cannot write " + utf8(hedef));
}

std::string dosya_oku(const fs::path& yol)
{
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::map<std::string, std::string> klasordeki_dosyalar(const fs::path& klasor)
{
    std::map<std::string, std::string> m;
    // The map sorts by name, so two snapshots compare equal whatever order the folder is walked
    // in.
    for (const auto& g : fs::directory_iterator(klasor))
        m[utf8(g.path().filename())] = g.is_directory() ? std::string() : dosya_oku(g.path());
    return m;
}

std::string sayfa_metni(const fs::path& pdf_yolu, int sayfa)
{
    Belge belge = Belge::ac(pdf_yolu);
    // Page numbers start at 0 here.
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, belge.fz(), sayfa); }));
    using MetinSayfasi = Tutamak<fz_stext_page, fz_drop_stext_page>;
    MetinSayfasi metin(mu([&](fz_context* c) { return fz_new_stext_page_from_page(c, s.get(), nullptr); }));
    TamponTutamak tampon(mu([&](fz_context* c) { return fz_new_buffer_from_stext_page(c, metin.get()); }));
    unsigned char* veri = nullptr;
    const size_t n = fz_buffer_storage(baglam(), tampon.get(), &veri);
    // The pointer leads into the buffer's own storage, so the bytes are copied before the buffer
    // is released.
    std::string sonuc(reinterpret_cast<const char*>(veri), n);
    // Extraction ends lines and blocks with newlines; trimming them leaves "Sayfa 1" to compare.
    while (!sonuc.empty() && (sonuc.back() == '\n' || sonuc.back() == ' '))
        sonuc.pop_back();
    return sonuc;
}

std::vector<std::string> sayfa_ozetleri(const fs::path& pdf)
{
    const Belge belge = Belge::ac(pdf);
    std::vector<std::string> ozetler;
    // An unturned first page from the default fixture gives "Sayfa 1@0".
    for (int i = 0; i < belge.sayfa_sayisi(); ++i)
        ozetler.push_back(sayfa_metni(pdf, i) + "@" + std::to_string(belge.dondurme(i)));
    return ozetler;
}

} // namespace nurvela::test
