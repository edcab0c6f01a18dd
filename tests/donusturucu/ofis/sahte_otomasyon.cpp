/*
 * Plays a scripted Office automation: a job marks its application as open, records its start,
 * takes the next step from the shared script and then throws, sleeps or writes a small fake PDF.
 * Counters and lists live in the script object, not in the automation, so they outlast it and can
 * be read while a worker thread is still running. Changes to them go through one locked helper.
 */
#include "sahte_otomasyon.hpp"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace nurvela::test {

void Senaryo::ekle(Adim adim)
{
    std::lock_guard k(m_);
    adimlar_.push_back(std::move(adim));
}

Adim Senaryo::sonraki_adim()
{
    std::lock_guard k(m_);
    // An exhausted script yields a default step, whose kind is basari.
    if (adimlar_.empty())
        return {};
    Adim a = adimlar_.front();
    adimlar_.pop_front();
    return a;
}

void Senaryo::kaydet(const std::function<void()>& f)
{
    // The lock is held while f runs and the mutex is not recursive, so f must not call ekle,
    // sonraki_adim or kaydet.
    std::lock_guard k(m_);
    f();
}

class SahteOtomasyon final : public OfisOtomasyonu {
public:
    explicit SahteOtomasyon(std::shared_ptr<Senaryo> s) : s_(std::move(s))
    {
        s_->kaydet([&] { ++s_->otomasyon_; });
    }
    ~SahteOtomasyon() override
    {
        s_->kaydet([&] { ++s_->biten_; });
    }

    void word_disa_aktar(const fs::path& kaynak, const fs::path& hedef) override { is(word_acik_, kaynak, hedef); }
    void sunum_disa_aktar(const fs::path& kaynak, const fs::path& hedef) override { is(ppt_acik_, kaynak, hedef); }

    void uygulamalari_kapat() override
    {
        for (bool* acik : {&word_acik_, &ppt_acik_}) {
            if (*acik)
                s_->kaydet([&] { ++s_->kapanis_; });
            *acik = false;
        }
    }

private:
    void is(bool& uygulama_acik, const fs::path& kaynak, const fs::path& hedef)
    {
        if (!uygulama_acik) {
            uygulama_acik = true;
            s_->kaydet([&] { ++s_->acilis_; });
        }
        const std::string ad = kaynak.filename().string();
        s_->kaydet([&] {
            s_->baslayan_.push_back(ad);
            s_->iplikler_.push_back(std::this_thread::get_id());
            s_->en_fazla_ = std::max(s_->en_fazla_, ++s_->es_zamanli_);
        });
        // A destructor records the end, so jobs that throw or return early are counted too, and a
        // written file is already closed by then.
        struct Bitis {
            Senaryo& s;
            std::string ad;
            ~Bitis()
            {
                s.kaydet([&] {
                    --s.es_zamanli_;
                    s.biten_isler_.push_back(ad);
                });
            }
        } bitis{*s_, ad};

        const Adim adim = s_->sonraki_adim();
        switch (adim.tur) {
        case Adim::hata:
            throw OfisHatasi(adim.mesaj);
        case Adim::bekle:
            std::this_thread::sleep_for(adim.sure);
            break;
        case Adim::bos_dosya:
            std::ofstream(hedef, std::ios::binary);
            return;
        case Adim::basari:
            break;
        }
        std::ofstream(hedef, std::ios::binary) << "%PDF-1.4 sahte\n";
    }

    std::shared_ptr<Senaryo> s_;
    bool word_acik_ = false;
    bool ppt_acik_ = false;
};

OfisIsci::OtomasyonYapici sahte_yapici(std::shared_ptr<Senaryo> senaryo)
{
    return [senaryo]() -> std::unique_ptr<OfisOtomasyonu> { return std::make_unique<SahteOtomasyon>(senaryo); };
}

} // namespace nurvela::test
