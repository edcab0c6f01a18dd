// nurvela-motor sayfalar: writes chosen pages of PDFs, each with an optional
// rotation on top of its own, as the organizer saves its pool:
//   sayfalar HEDEF KAYNAK [-s SAYFALAR] [KAYNAK [-s SAYFALAR]]...
//   sayfalar --tek-tek KLASOR TABAN KAYNAK [-s SAYFALAR]...
// SAYFALAR is a comma-separated list of 1-based pages and ranges, each with an
// optional "@derece": "3,1-2@90". Without -s every page of the source goes in.
// Every source is checked and every choice measured against it before anything
// is written.

#include "donusturucu/donusturucu.hpp"
#include "motor/komutlar.hpp"
#include "organizer/havuz_yazici.hpp"
#include "ortak/dosya.hpp"
#include "ortak/mesajla_firlat.hpp"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace nurvela::motor {
namespace {

// One item of a choice: pages ilk..son (1-based, inclusive), turned `dondurme`.
struct Parca {
    int ilk = 1, son = 1, dondurme = 0;
};

struct Kaynak {
    std::filesystem::path yol;
    std::optional<std::vector<Parca>> secim;   // nothing: every page
};

class SecimOkuyucu {
public:
    explicit SecimOkuyucu(const std::string& metin) : metin_(metin) {}

    std::vector<Parca> oku()
    {
        std::vector<Parca> parcalar;
        do {
            if (bitti() || simdiki() == ',')
                hata("boş öğe");
            Parca p;
            p.ilk = p.son = sayfa();
            if (!bitti() && simdiki() == '-') {
                ++konum_;
                p.son = sayfa();
                if (p.son < p.ilk)
                    hata("aralık geriye gidiyor: " + std::to_string(p.ilk) + "-" + std::to_string(p.son));
            }
            if (!bitti() && simdiki() == '@') {
                ++konum_;
                p.dondurme = sayi();
                if (p.dondurme % 90 != 0 || p.dondurme > 270)
                    hata("döndürme 0, 90, 180 ya da 270 olur");
            }
            if (!bitti() && simdiki() != ',')
                fazlalik();
            parcalar.push_back(p);
        } while (!bitti() && metin_[konum_++] == ',');
        return parcalar;
    }

private:
    bool bitti() const { return konum_ >= metin_.size(); }
    char simdiki() const { return metin_[konum_]; }

    [[noreturn]] void hata(const std::string& neden) const
    {
        throw KullanimHatasi{"Geçersiz sayfa seçimi: " + metin_ + " (" + neden + ")"};
    }

    [[noreturn]] void fazlalik() const { hata("beklenmeyen: \"" + metin_.substr(konum_) + "\""); }

    // Digits only; more than nine are no page number of any file.
    int sayi()
    {
        const std::size_t bas = konum_;
        while (!bitti() && simdiki() >= '0' && simdiki() <= '9')
            ++konum_;
        if (konum_ == bas && bitti())
            hata("sayı eksik");
        if (konum_ == bas)
            fazlalik();
        if (konum_ - bas > 9)
            hata("sayı çok büyük: " + metin_.substr(bas, konum_ - bas));
        return std::stoi(metin_.substr(bas, konum_ - bas));
    }

    int sayfa()
    {
        const int n = sayi();
        if (n == 0)
            hata("sayfalar 1'den başlar");
        return n;
    }

    const std::string& metin_;
    std::size_t konum_ = 0;
};

std::vector<Kaynak> kaynaklari_oku(const Argumanlar& a, std::size_t i)
{
    std::vector<Kaynak> kaynaklar;
    while (i < a.size()) {
        if (a[i] == "-s")
            throw KullanimHatasi{"sayfalar: -s bir kaynağın ardından gelir"};
        Kaynak k{utf8_yol(a[i++]), std::nullopt};
        if (i < a.size() && a[i] == "-s") {
            if (i + 1 >= a.size())
                throw KullanimHatasi{"sayfalar: -s'nin ardından sayfalar gerekli"};
            k.secim = SecimOkuyucu(a[i + 1]).oku();
            i += 2;
        }
        kaynaklar.push_back(std::move(k));
    }
    return kaynaklar;
}

// The front door's check of a PDF, then its page count; a failure names the file.
int sayfa_sayisi(const std::filesystem::path& yol)
{
    try {
        return Donusturucu::pdf_dogrula(yol).sayfa_sayisi();
    } catch (const std::exception& e) {
        mesajla_firlat<std::runtime_error>(e, utf8(yol.filename()) + ": " + e.what());
    }
}

std::vector<YazilacakSayfa> yazilacaklar(const std::vector<Kaynak>& kaynaklar)
{
    std::vector<YazilacakSayfa> sayfalar;
    for (const Kaynak& k : kaynaklar) {
        const int n = sayfa_sayisi(k.yol);
        for (const Parca& p : k.secim.value_or(std::vector<Parca>{{1, n, 0}})) {
            if (p.son > n)
                throw std::runtime_error(utf8(k.yol.filename()) + ": " + std::to_string(p.son) + ". sayfa yok (" +
                                         std::to_string(n) + " sayfa var).");
            for (int s = p.ilk; s <= p.son; ++s)
                sayfalar.push_back({k.yol, s - 1, p.dondurme});
        }
    }
    return sayfalar;
}

} // namespace

int komut_sayfalar(const Argumanlar& a)
{
    const bool tek_tek = !a.empty() && a[0] == "--tek-tek";
    const std::size_t ilk_kaynak = tek_tek ? 3 : 1;
    if (a.size() <= ilk_kaynak)
        throw KullanimHatasi{tek_tek ? "sayfalar --tek-tek: klasör, taban ad ve en az bir kaynak gerekli"
                                     : "sayfalar: hedef ve en az bir kaynak gerekli"};
    const std::vector<YazilacakSayfa> sayfalar = yazilacaklar(kaynaklari_oku(a, ilk_kaynak));
    if (!tek_tek) {
        sayfalari_birlestir(sayfalar, utf8_yol(a[0]));
        std::printf("%zu\n", sayfalar.size());
        return 0;
    }
    const AyriKayitSonucu sonuc = sayfalari_ayri_yaz(sayfalar, utf8_yol(a[1]), a[2]);
    for (const auto& [idx, neden] : sonuc.atlananlar)
        std::fprintf(stderr, "%s atlandı: %s\n", sayfa_dosya_adi(a[2], idx, static_cast<int>(sayfalar.size())).c_str(),
                     neden.c_str());
    std::printf("%d\n", sonuc.kaydedilen);
    return sonuc.atlananlar.empty() ? 0 : 1;
}

} // namespace nurvela::motor
