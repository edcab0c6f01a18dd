#include "pdf/agirlik.hpp"

#include "pdf/tutamak.hpp"

#include <algorithm>
#include <cstring>

namespace nurvela::pdf {
namespace {

constexpr int EN_DERIN = 100;
// "12 0 obj\n", "endobj\n" and the cross-reference entry; a stream's keywords.
constexpr std::uint64_t NESNE_EK = 40;
constexpr std::uint64_t AKIS_EK = 20;

// Appends the numbers of the objects `o` refers to (not through them), leaving
// /Parent out, to `b` as ints. Only MuPDF calls, run inside mu().
void baglar(fz_context* c, fz_buffer* b, pdf_obj* o, int derinlik)
{
    if (derinlik > EN_DERIN)
        return;
    if (pdf_is_indirect(c, o)) {
        const int num = pdf_to_num(c, o);
        fz_append_data(c, b, &num, sizeof num);
    } else if (pdf_is_array(c, o)) {
        const int n = pdf_array_len(c, o);
        for (int i = 0; i < n; ++i)
            baglar(c, b, pdf_array_get(c, o, i), derinlik + 1);
    } else if (pdf_is_dict(c, o)) {
        const int n = pdf_dict_len(c, o);
        for (int i = 0; i < n; ++i)
            if (!pdf_name_eq(c, pdf_dict_get_key(c, o, i), PDF_NAME(Parent)))
                baglar(c, b, pdf_dict_get_val(c, o, i), derinlik + 1);
    }
}

bool sayfa_agaci_mi(fz_context* c, pdf_obj* o)
{
    pdf_obj* t = pdf_dict_get(c, o, PDF_NAME(Type));
    return pdf_name_eq(c, t, PDF_NAME(Page)) || pdf_name_eq(c, t, PDF_NAME(Pages));
}

// The bytes of object `num` as a save with deflate writes it. Inside mu().
std::uint64_t nesne_boyu(fz_context* c, pdf_document* d, pdf_obj* o, int num)
{
    size_t metin = 0;
    char* yazi = pdf_sprint_obj(c, nullptr, 0, &metin, o, 1, 0);
    fz_free(c, yazi);
    std::uint64_t boy = NESNE_EK + metin;
    if (!pdf_obj_num_is_stream(c, d, num))
        return boy;
    boy += AKIS_EK;
    if (pdf_dict_get(c, o, PDF_NAME(Filter)))
        return boy + static_cast<std::uint64_t>(std::max<int64_t>(0, pdf_to_int64(c, pdf_dict_get(c, o, PDF_NAME(Length)))));
    // Saved with deflate: what deflate makes of it.
    fz_buffer* ham = pdf_load_raw_stream_number(c, d, num);
    unsigned char* veri = nullptr;
    const size_t n = fz_buffer_storage(c, ham, &veri);
    size_t sikismis = fz_deflate_bound(c, n);
    unsigned char* hedef = nullptr;
    fz_var(hedef);
    fz_var(sikismis);
    fz_try(c)
    {
        hedef = static_cast<unsigned char*>(fz_malloc(c, sikismis));
        fz_deflate(c, hedef, &sikismis, veri, n, FZ_DEFLATE_DEFAULT);
    }
    fz_always(c)
    {
        fz_free(c, hedef);
        fz_drop_buffer(c, ham);
    }
    fz_catch(c) { fz_rethrow(c); }
    return boy + sikismis;
}

struct Okunan {
    std::uint64_t boy;
    bool sayfa_agaci;
};

} // namespace

SayfaAgirliklari sayfa_agirliklari(const Belge& belge)
{
    belge.okunabilir_mi();
    pdf_document* d = belge.pdf();
    const int n = belge.sayfa_sayisi();
    const int nesne_sayisi = mu([&](fz_context* c) { return pdf_xref_len(c, d); });
    SayfaAgirliklari a;
    a.nesneler.resize(n);
    a.boy.assign(nesne_sayisi, 0);
    // Per object: 0 not read yet, 1 read and part of a page's set, 2 a page of the
    // tree or unreadable (never part of another page's set).
    std::vector<unsigned char> durum(nesne_sayisi, 0);
    std::vector<std::vector<int>> cocuklar(nesne_sayisi);
    // Which page's walk saw an object last, so each page lists it once.
    std::vector<int> goren(nesne_sayisi, -1);
    TamponTutamak tampon(mu([](fz_context* c) { return fz_new_buffer(c, 64); }));
    const SayfaHaritasi harita(belge);

    auto oku = [&](int num) {
        try {
            const NesneTutamak o(mu([&](fz_context* c) { return pdf_load_object(c, d, num); }));
            const Okunan ok = mu([&](fz_context* c) {
                fz_clear_buffer(c, tampon.get());
                baglar(c, tampon.get(), o.get(), 0);
                return Okunan{nesne_boyu(c, d, o.get(), num), sayfa_agaci_mi(c, o.get()) != 0};
            });
            a.boy[num] = ok.boy;
            durum[num] = ok.sayfa_agaci ? 2 : 1;
            unsigned char* veri = nullptr;
            const size_t boy = mu([&](fz_context* c) { return fz_buffer_storage(c, tampon.get(), &veri); });
            cocuklar[num].resize(boy / sizeof(int));
            std::memcpy(cocuklar[num].data(), veri, cocuklar[num].size() * sizeof(int));
        } catch (const PdfHatasi&) {
            durum[num] = 2;
        }
    };

    std::vector<int> yigin;
    for (int i = 0; i < n; ++i) {
        const int sayfa = mu([&](fz_context* c) { return pdf_to_num(c, pdf_lookup_page_obj(c, d, i)); });
        if (sayfa <= 0 || sayfa >= nesne_sayisi)
            continue;
        if (durum[sayfa] == 0)
            oku(sayfa);
        std::vector<int>& set = a.nesneler[i];
        set.push_back(sayfa);
        goren[sayfa] = i;
        yigin.assign(cocuklar[sayfa].begin(), cocuklar[sayfa].end());
        while (!yigin.empty()) {
            const int num = yigin.back();
            yigin.pop_back();
            if (num <= 0 || num >= nesne_sayisi || goren[num] == i)
                continue;
            goren[num] = i;
            if (durum[num] == 0)
                oku(num);
            if (durum[num] != 1)
                continue;
            set.push_back(num);
            yigin.insert(yigin.end(), cocuklar[num].begin(), cocuklar[num].end());
        }
    }
    return a;
}

std::uint64_t parca_ek_yuku(int sayfa)
{
    return 1024 + 12 * static_cast<std::uint64_t>(sayfa);
}

} // namespace nurvela::pdf
