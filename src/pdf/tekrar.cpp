#include "pdf/tekrar.hpp"

#include "pdf/tutamak.hpp"

#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nurvela::pdf {
namespace {

// What one object is to the merging.
enum class Tur : unsigned char { yok, duz, akis };

// Objects nest only so deep in any file a reader opens; deeper is broken or hostile.
constexpr int EN_DERIN = 100;

// Appends the canonical form of `o` to `b`: its type, its value, and for a
// reference the number of the object it stands for after the merges so far, so
// that two objects whose references lead to merged objects read the same. The
// /Length of a stream's dictionary is left to the caller (`uzunlugu_atla`): it
// may be a reference to an object of its own. Only MuPDF calls, run inside mu().
void yaz(fz_context* c, fz_buffer* b, pdf_obj* o, const int* temsilci, int n, int derinlik, bool uzunlugu_atla)
{
    if (derinlik > EN_DERIN)
        fz_throw(c, FZ_ERROR_GENERIC, "object nested too deep");
    if (pdf_is_indirect(c, o)) {
        const int num = pdf_to_num(c, o);
        fz_append_byte(c, b, 'R');
        fz_append_int32_le(c, b, num > 0 && num < n ? temsilci[num] : num);
    } else if (pdf_is_null(c, o)) {
        fz_append_byte(c, b, 'n');
    } else if (pdf_is_bool(c, o)) {
        fz_append_byte(c, b, pdf_to_bool(c, o) ? 't' : 'f');
    } else if (pdf_is_int(c, o)) {
        const int64_t v = pdf_to_int64(c, o);
        fz_append_byte(c, b, 'i');
        fz_append_data(c, b, &v, sizeof v);
    } else if (pdf_is_real(c, o)) {
        const float v = pdf_to_real(c, o);
        fz_append_byte(c, b, 'r');
        fz_append_data(c, b, &v, sizeof v);
    } else if (pdf_is_name(c, o)) {
        fz_append_byte(c, b, '/');
        fz_append_string(c, b, pdf_to_name(c, o));
        fz_append_byte(c, b, 0);
    } else if (pdf_is_string(c, o)) {
        const size_t boy = pdf_to_str_len(c, o);
        fz_append_byte(c, b, 's');
        fz_append_int32_le(c, b, static_cast<int>(boy));
        fz_append_data(c, b, pdf_to_str_buf(c, o), boy);
    } else if (pdf_is_array(c, o)) {
        const int boy = pdf_array_len(c, o);
        fz_append_byte(c, b, '[');
        fz_append_int32_le(c, b, boy);
        for (int i = 0; i < boy; ++i)
            yaz(c, b, pdf_array_get(c, o, i), temsilci, n, derinlik + 1, false);
    } else if (pdf_is_dict(c, o)) {
        const int boy = pdf_dict_len(c, o);
        fz_append_byte(c, b, '<');
        for (int i = 0; i < boy; ++i) {
            pdf_obj* anahtar = pdf_dict_get_key(c, o, i);
            if (uzunlugu_atla && pdf_name_eq(c, anahtar, PDF_NAME(Length)))
                continue;
            yaz(c, b, anahtar, temsilci, n, derinlik + 1, false);
            yaz(c, b, pdf_dict_get_val(c, o, i), temsilci, n, derinlik + 1, false);
        }
        fz_append_byte(c, b, '>');
    } else {
        fz_append_byte(c, b, '?');
    }
}

// Points every reference inside `o` (not through it) at the object kept in its place.
void yeniden_bagla(fz_context* c, pdf_document* d, pdf_obj* o, const int* temsilci, int n, int derinlik)
{
    if (derinlik > EN_DERIN || pdf_is_indirect(c, o))
        return;
    auto yeni_deger = [&](pdf_obj* v) -> pdf_obj* {
        if (!pdf_is_indirect(c, v))
            return nullptr;
        const int num = pdf_to_num(c, v);
        return num > 0 && num < n && temsilci[num] != num ? pdf_new_indirect(c, d, temsilci[num], 0) : nullptr;
    };
    if (pdf_is_array(c, o)) {
        const int boy = pdf_array_len(c, o);
        for (int i = 0; i < boy; ++i) {
            pdf_obj* v = pdf_array_get(c, o, i);
            if (pdf_obj* yeni = yeni_deger(v))
                pdf_array_put_drop(c, o, i, yeni);
            else
                yeniden_bagla(c, d, v, temsilci, n, derinlik + 1);
        }
    } else if (pdf_is_dict(c, o)) {
        const int boy = pdf_dict_len(c, o);
        for (int i = 0; i < boy; ++i) {
            pdf_obj* v = pdf_dict_get_val(c, o, i);
            if (pdf_obj* yeni = yeni_deger(v))
                pdf_dict_put_drop(c, o, pdf_dict_get_key(c, o, i), yeni);
            else
                yeniden_bagla(c, d, v, temsilci, n, derinlik + 1);
        }
    }
}

// Whether an object may be merged, and whether it is a stream. Inside mu().
Tur turu(fz_context* c, pdf_document* d, pdf_obj* o, int num)
{
    if (pdf_is_dict(c, o)) {
        pdf_obj* t = pdf_dict_get(c, o, PDF_NAME(Type));
        if (pdf_name_eq(c, t, PDF_NAME(Page)) || pdf_name_eq(c, t, PDF_NAME(Pages)) ||
            pdf_name_eq(c, t, PDF_NAME(Catalog)) || pdf_name_eq(c, t, PDF_NAME(Annot)) ||
            pdf_name_eq(c, t, PDF_NAME(ObjStm)) || pdf_name_eq(c, t, PDF_NAME(XRef)))
            return Tur::yok;
    }
    return pdf_obj_num_is_stream(c, d, num) ? Tur::akis : Tur::duz;
}

class Birlestirici {
public:
    Birlestirici(Belge& belge, bool akislar)
        : d_(belge.pdf()), akislar_(akislar), n_(mu([&](fz_context* c) { return pdf_xref_len(c, d_); })),
          ust_(n_), tur_(n_, Tur::yok), tampon_(mu([](fz_context* c) { return fz_new_buffer(c, 256); }))
    {
        std::iota(ust_.begin(), ust_.end(), 0);
        korunanlari_bul();
        for (int num = 1; num < n_; ++num) {
            if (korunan_[num])
                continue;
            try {
                const NesneTutamak o = yukle(num);
                tur_[num] = mu([&](fz_context* c) { return turu(c, d_, o.get(), num); });
            } catch (const PdfHatasi&) {
                // an object that does not load is left where it is
            }
        }
    }

    int calistir()
    {
        int toplam = 0;
        for (int tur = 0; tur < 32; ++tur) {
            const int birlesen = bir_tur();
            if (birlesen == 0)
                break;
            toplam += birlesen;
        }
        if (toplam > 0)
            baglari_duzelt();
        return toplam;
    }

private:
    int bul(int num)
    {
        while (ust_[num] != num) {
            ust_[num] = ust_[ust_[num]];
            num = ust_[num];
        }
        return num;
    }

    // The catalog, the document information and the encryption dictionary, as
    // the trailer names them.
    void korunanlari_bul()
    {
        korunan_.assign(n_, false);
        for (pdf_obj* ad : {PDF_NAME(Root), PDF_NAME(Info), PDF_NAME(Encrypt)}) {
            const int num = mu([&](fz_context* c) { return pdf_to_num(c, pdf_dict_get(c, pdf_trailer(c, d_), ad)); });
            if (num > 0 && num < n_)
                korunan_[num] = true;
        }
    }

    NesneTutamak yukle(int num) const
    {
        return NesneTutamak(mu([&](fz_context* c) { return pdf_load_object(c, d_, num); }));
    }

    // The canonical bytes of object `num` with the references as they stand.
    std::string_view bicim(int num)
    {
        const bool akis = tur_[num] == Tur::akis;
        const NesneTutamak o = yukle(num);
        return mu([&](fz_context* c) {
            fz_clear_buffer(c, tampon_.get());
            yaz(c, tampon_.get(), o.get(), temsilci_.data(), n_, 0, akis);
            if (akis) {
                const int64_t uzunluk = pdf_to_int64(c, pdf_dict_get(c, o.get(), PDF_NAME(Length)));
                fz_append_byte(c, tampon_.get(), 'L');
                fz_append_data(c, tampon_.get(), &uzunluk, sizeof uzunluk);
            }
            unsigned char* veri = nullptr;
            const size_t boy = fz_buffer_storage(c, tampon_.get(), &veri);
            return std::string_view(reinterpret_cast<const char*>(veri), boy);
        });
    }

    std::string ham(int num)
    {
        TamponTutamak t(mu([&](fz_context* c) { return pdf_load_raw_stream_number(c, d_, num); }));
        unsigned char* veri = nullptr;
        const size_t boy = mu([&](fz_context* c) { return fz_buffer_storage(c, t.get(), &veri); });
        return std::string(reinterpret_cast<const char*>(veri), boy);
    }

    // One pass over every object: the ones whose canonical form (and, for
    // streams, bytes) equal an earlier one's are merged into it.
    int bir_tur()
    {
        temsilci_.resize(n_);
        for (int i = 0; i < n_; ++i)
            temsilci_[i] = bul(i);
        int birlesen = 0;
        std::unordered_map<std::string, int> duzler;
        std::unordered_map<std::string, std::vector<int>> akislar;
        for (int num = 1; num < n_; ++num) {
            if (tur_[num] == Tur::yok || temsilci_[num] != num || (tur_[num] == Tur::akis && !akislar_))
                continue;
            std::string_view b;
            try {
                b = bicim(num);
            } catch (const PdfHatasi&) {
                tur_[num] = Tur::yok;
                continue;
            }
            if (tur_[num] == Tur::akis) {
                akislar[std::string(b)].push_back(num);
                continue;
            }
            const auto [yer, yeni] = duzler.try_emplace(std::string(b), num);
            if (!yeni) {
                ust_[num] = yer->second;
                ++birlesen;
            }
        }
        // Streams alike in dictionary and length: only now are their bytes read.
        for (const auto& [bicimi, nums] : akislar) {
            if (nums.size() < 2)
                continue;
            std::unordered_map<std::string, int> icerikler;
            for (int num : nums) {
                std::string icerik;
                try {
                    icerik = ham(num);
                } catch (const PdfHatasi&) {
                    continue;
                }
                const auto [yer, yeni] = icerikler.try_emplace(std::move(icerik), num);
                if (!yeni) {
                    ust_[num] = yer->second;
                    ++birlesen;
                }
            }
        }
        return birlesen;
    }

    // Every object kept, and the trailer, points at kept objects only.
    void baglari_duzelt()
    {
        for (int i = 0; i < n_; ++i)
            temsilci_[i] = bul(i);
        for (int num = 1; num < n_; ++num) {
            if (temsilci_[num] != num)
                continue;
            try {
                const NesneTutamak o = yukle(num);
                mu([&](fz_context* c) { yeniden_bagla(c, d_, o.get(), temsilci_.data(), n_, 0); });
            } catch (const PdfHatasi&) {
                // an object that does not load refers to nothing
            }
        }
        mu([&](fz_context* c) { yeniden_bagla(c, d_, pdf_trailer(c, d_), temsilci_.data(), n_, 0); });
    }

    pdf_document* d_;
    bool akislar_;
    int n_;
    std::vector<int> ust_;         // union-find: the object each one was merged into
    std::vector<int> temsilci_;    // ust_ flattened for the current pass
    std::vector<Tur> tur_;
    std::vector<bool> korunan_;
    TamponTutamak tampon_;
};

} // namespace

int tekrarlari_birlestir(Belge& belge, bool akislar)
{
    belge.okunabilir_mi();
    return Birlestirici(belge, akislar).calistir();
}

} // namespace nurvela::pdf
