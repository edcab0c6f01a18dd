#include "pdf/belge.hpp"

#include "ortak/dosya.hpp"
#include "pdf/sayfa_yaz.hpp"
#include "pdf/tutamak.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace nurvela::pdf {
namespace {

struct DosyaKapat {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A failure to open a file, told apart: the system out of file handles or memory
// (SistemKaynagiHatasi), or anything else (passed on as it is). MuPDF words both
// alike, so the file is tried once more here and the system's own code decides.
[[noreturn]] void acilamadi(const std::filesystem::path& yol, const PdfHatasi& e)
{
    if (e.kod() == FZ_ERROR_MEMORY)
        throw SistemKaynagiHatasi(SistemKaynagiHatasi::Tur::bellek, e.what());
#ifdef _WIN32
    std::FILE* f = _wfopen(yol.c_str(), L"rb");
#else
    std::FILE* f = std::fopen(yol.c_str(), "rb");
#endif
    const int kod = errno;
    if (f)
        std::fclose(f);
    else if (kod == EMFILE || kod == ENFILE)
        throw SistemKaynagiHatasi(SistemKaynagiHatasi::Tur::acik_dosya, e.what());
    else if (kod == ENOMEM)
        throw SistemKaynagiHatasi(SistemKaynagiHatasi::Tur::bellek, e.what());
    throw e;
}

// The PDF held in `veri` (the document keeps its own reference to the buffer).
pdf_document* tampondan_ac(fz_buffer* veri)
{
    using AkisTutamak = Tutamak<fz_stream, fz_drop_stream>;
    AkisTutamak akis(mu([&](fz_context* c) { return fz_open_buffer(c, veri); }));
    return mu([&](fz_context* c) { return pdf_open_document_with_stream(c, akis.get()); });
}

} // namespace

int dondurme_duzelt(int derece)
{
    // To the nearest quarter turn, 45 upwards: what MuPDF's renderer draws, so a
    // saved page turns the way its thumbnail did.
    const int r = ((derece % 360) + 360) % 360;
    return ((r + 45) / 90) * 90 % 360;
}

Belge Belge::ac(const std::filesystem::path& yol)
{
    const std::string ad = utf8(yol);
    Belge b;
    try {
        b = Belge(Opak<pdf_document>(mu([&](fz_context* c) { return pdf_open_document(c, ad.c_str()); })));
    } catch (const PdfHatasi& e) {
        acilamadi(yol, e);
    }
    b.yol_ = yol;
    b.sifresiz_dene();
    return b;
}

Belge Belge::bellekte_ac(const std::filesystem::path& yol)
{
    // One read into a buffer of the file's size: fz_read_file reads 4 KB at a time
    // and grows its buffer by copying (12,000 reads for a merge of 50 MB). C's
    // stdio rather than a C++ stream, whose first use sets the locale machinery up:
    // that cost a merge of one small PDF more than reading its file.
#ifdef _WIN32
    std::unique_ptr<std::FILE, DosyaKapat> dosya(_wfopen(yol.c_str(), L"rb"));
#else
    std::unique_ptr<std::FILE, DosyaKapat> dosya(std::fopen(yol.c_str(), "rb"));
#endif
    if (!dosya) {
        const int kod = errno;
        const std::string mesaj = "cannot open " + utf8(yol) + ": " + std::strerror(kod);
        if (kod == EMFILE || kod == ENFILE)
            throw SistemKaynagiHatasi(SistemKaynagiHatasi::Tur::acik_dosya, mesaj);
        if (kod == ENOMEM)
            throw SistemKaynagiHatasi(SistemKaynagiHatasi::Tur::bellek, mesaj);
        throw PdfHatasi(mesaj);
    }
    std::error_code ec;
    const bool dosya_mi = std::filesystem::is_regular_file(yol, ec);
    const std::uintmax_t boy = dosya_mi ? std::filesystem::file_size(yol, ec) : 0;
    if (!dosya_mi || ec)
        throw PdfHatasi("cannot read " + utf8(yol) + ": not a file");
    Belge b;
    try {
        TamponTutamak veri(mu([&](fz_context* c) { return fz_new_buffer(c, std::max<std::size_t>(boy, 1)); }));
        veri->len = std::fread(veri->data, 1, boy, dosya.get());
        dosya.reset();
        b = Belge(Opak<pdf_document>(tampondan_ac(veri.get())));
    } catch (const SistemKaynagiHatasi&) {
        throw;
    } catch (const PdfHatasi& e) {
        acilamadi(yol, e);
    }
    b.yol_ = yol;
    b.sifresiz_dene();
    return b;
}

void Belge::sifresiz_dene()
{
    if (mu([&](fz_context* c) { return pdf_needs_password(c, pdf()); }))
        kilitli_ = !mu([&](fz_context* c) { return pdf_authenticate_password(c, pdf(), ""); });
}

Belge Belge::yeni()
{
    return Belge(Opak<pdf_document>(mu([](fz_context* c) { return pdf_create_document(c); })));
}

bool Belge::sifre_dene(const std::string& sifre)
{
    if (!d_)
        throw PdfHatasi("no document");
    if (mu([&](fz_context* c) { return pdf_authenticate_password(c, pdf(), sifre.c_str()); }))
        kilitli_ = false;
    return !kilitli_;
}

bool Belge::onarildi() const
{
    okunabilir_mi();
    return mu([&](fz_context* c) { return pdf_was_repaired(c, pdf()); }) != 0;
}

void Belge::okunabilir_mi() const
{
    if (!d_)
        throw PdfHatasi("no document");
    if (kilitli_)
        throw PdfHatasi("document needs a password");
}

int Belge::sayfa_sayisi() const
{
    okunabilir_mi();
    return mu([&](fz_context* c) { return pdf_count_pages(c, pdf()); });
}

fz_document* Belge::fz() const noexcept
{
    return d_ ? &d_.get()->super : nullptr;
}

Dikdortgen Belge::sinir(int sayfa) const
{
    okunabilir_mi();
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, fz(), sayfa); }));
    const fz_rect r = mu([&](fz_context* c) { return fz_bound_page(c, s.get()); });
    return {r.x0, r.y0, r.x1, r.y1};
}

int Belge::dondurme(int sayfa) const
{
    okunabilir_mi();
    const int r = mu([&](fz_context* c) {
        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, pdf(), sayfa);
        return pdf_to_int(c, pdf_dict_get_inheritable(c, sayfa_nesnesi, PDF_NAME(Rotate)));
    });
    return dondurme_duzelt(r);
}

void Belge::dondurme_yaz(int sayfa, int derece)
{
    okunabilir_mi();
    const int r = dondurme_duzelt(derece);
    mu([&](fz_context* c) {
        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, pdf(), sayfa);
        pdf_dict_put_int(c, sayfa_nesnesi, PDF_NAME(Rotate), r);
    });
}

std::optional<std::string> Belge::bilgi(const std::string& anahtar) const
{
    okunabilir_mi();
    const std::string tam = FZ_META_INFO + anahtar;
    std::string deger(64, '\0');
    for (;;) {
        // The length with its terminating zero, or -1 when the entry is absent.
        const int n = mu([&](fz_context* c) {
            return fz_lookup_metadata(c, fz(), tam.c_str(), deger.data(), static_cast<int>(deger.size()));
        });
        if (n < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(n) <= deger.size()) {
            deger.resize(n > 0 ? n - 1 : 0);
            return deger;
        }
        deger.resize(n);
    }
}

void Belge::bilgi_yaz(const std::string& anahtar, const std::string& deger)
{
    okunabilir_mi();
    // MuPDF's own metadata setter wants an /Info that a new document lacks.
    mu([&](fz_context* c) {
        pdf_obj* sozluk = pdf_dict_get(c, pdf_trailer(c, pdf()), PDF_NAME(Info));
        if (!pdf_is_dict(c, sozluk)) {
            sozluk = pdf_add_new_dict(c, pdf(), 1);
            pdf_dict_put_drop(c, pdf_trailer(c, pdf()), PDF_NAME(Info), sozluk);
        }
        pdf_dict_puts_drop(c, sozluk, anahtar.c_str(), pdf_new_text_string(c, deger.c_str()));
    });
}

void Belge::bos_sayfa_ekle(float en, float boy, int konum)
{
    icerikli_sayfa_ekle(*this, en, boy, nullptr, {}, konum);
}

void Belge::sayfalari_sil(int ilk, int son)
{
    const int n = sayfa_sayisi();
    if (ilk < 0 || son > n || ilk > son)
        throw PdfHatasi("page range " + std::to_string(ilk) + ".." + std::to_string(son) + " outside " +
                        std::to_string(n) + " pages");
    mu([&](fz_context* c) { pdf_delete_page_range(c, pdf(), ilk, son); });
}

} // namespace nurvela::pdf
