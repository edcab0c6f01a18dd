#include "organizer/kucuk_resim_servisi.hpp"

#include "ortak/dosya.hpp"
#include "pdf/belge.hpp"
#include "pdf/onarim.hpp"
#include "pdf/ciz.hpp"
#include "pdf/sayfa_sinirlari.hpp"

#include <QTransform>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <new>
#include <optional>
#include <stop_token>

namespace fs = std::filesystem;

namespace nurvela {

double render_zoom(double w, double h, int rotation, int gw, int gh)
{
    const bool ceyrek = rotation % 180 != 0;
    const double sw = ceyrek ? h : w, sh = ceyrek ? w : h;
    double z = (sw != 0 && sh != 0) ? std::min(gw / sw, gh / sh) : 1.0;
    z = std::clamp(z, 0.05, 4.0);
    // After the clamp, and over its lower bound: a huge page stays under the cap.
    if (sw * sh * z * z > KucukResimServisi::MAKS_PIKSEL)
        z = std::sqrt(KucukResimServisi::MAKS_PIKSEL / (sw * sh));
    return z;
}

// What the service and its worker share. The worker holds it, not the service:
// the service may go (the window closes) while a render is still running, and the
// worker then ends by itself and closes the documents on its way out.
struct KucukResimServisi::Cekirdek {
    explicit Cekirdek(IsBaglami b) : baglam(std::move(b)) {}

    const IsBaglami baglam;

    std::recursive_mutex pdf_kilit;
    // Open documents, the most recently used first; under pdf_kilit. Each holds a
    // file open, and the system limits those (a pool of a few hundred photos):
    // past ACIK_BELGE_SINIRI the one used longest ago is closed, and opened again
    // when a page of it is wanted.
    std::list<std::pair<fs::path, pdf::Belge>> belgeler;

    mutable std::mutex kuyruk_kilit;
    std::condition_variable uyandir;
    std::deque<RenderIstegi> yigin;   // the back is the top; under kuyruk_kilit
    std::atomic<bool> kapali{false};
    std::atomic<long long> cizilen{0};

    // The caller holds pdf_kilit. A file that fails to open is not cached.
    const pdf::Belge& belge_al(const fs::path& yol)
    {
        const auto it = std::find_if(belgeler.begin(), belgeler.end(), [&](const auto& b) { return b.first == yol; });
        if (it != belgeler.end()) {
            belgeler.splice(belgeler.begin(), belgeler, it);
        } else {
            // As the front door opened it: a file only qpdf's repair opens is drawn
            // from the repaired copy.
            pdf::Belge belge = pdf::dogrulayarak_ac(yol);
            while (belgeler.size() >= ACIK_BELGE_SINIRI)
                belgeler.pop_back();
            belgeler.emplace_front(yol, std::move(belge));
        }
        return belgeler.front().second;
    }

    void kuyrugu_bosalt()
    {
        std::deque<RenderIstegi> atilan;
        std::lock_guard k(kuyruk_kilit);
        atilan.swap(yigin);
    }

    void uyar()
    {
        { std::lock_guard k(kuyruk_kilit); }
        uyandir.notify_all();
    }

    bool bitmeli() const { return kapali.load() || baglam.durmali(); }

    // The top request, or nothing after at most 0.2 s without one.
    std::optional<RenderIstegi> ustten_al()
    {
        std::unique_lock k(kuyruk_kilit);
        uyandir.wait_for(k, std::chrono::milliseconds(200), [&] { return !yigin.empty() || bitmeli(); });
        if (yigin.empty() || bitmeli())
            return std::nullopt;
        RenderIstegi i = std::move(yigin.back());
        yigin.pop_back();
        return i;
    }

    QImage render(const fs::path& yol, int sayfa_no, int rotation, int gw, int gh)
    {
        QImage resim;
        {
            std::lock_guard k(pdf_kilit);
            const pdf::Olcu olcu = pdf::Olcu::secerek([&](const pdf::Dikdortgen& r) {
                return static_cast<float>(render_zoom(r.en(), r.boy(), rotation, gw, gh));
            });
            // MuPDF draws into the image's own rows: no second copy of the pixels.
            pdf::sayfa_ciz(belge_al(yol), sayfa_no, olcu, [&](int en, int boy) {
                if (en <= 0 || boy <= 0)
                    return pdf::RgbTampon{nullptr, en, boy, 0};
                // The layout the screen shows as it is: no conversion on the UI thread.
                resim = QImage(en, boy, QImage::Format_RGB32);
                if (resim.isNull())
                    throw std::bad_alloc();
                return pdf::RgbTampon{resim.bits(), en, boy, resim.bytesPerLine(), true};
            });
        }
        if (rotation % 360 != 0 && !resim.isNull())
            resim = resim.transformed(QTransform().rotate(rotation));
        return resim;
    }

    void dongu()
    {
        const std::stop_callback durunca(baglam.dur, [this] { uyar(); });
        while (!bitmeli()) {
            std::optional<RenderIstegi> i = ustten_al();
            if (!i)
                continue;
            QImage sonuc;
            try {
                if (!i->gecerli_mi || i->gecerli_mi()) {
                    sonuc = render(i->yol, i->sayfa_no, i->rotation, i->gw, i->gh);
                    ++cizilen;
                }
            } catch (...) {
                sonuc = QImage();
                baglam.gunluge_yaz("Render: " + utf8(i->yol.filename()) + " s." + std::to_string(i->sayfa_no + 1) +
                                       " (" + std::to_string(i->gw) + "x" + std::to_string(i->gh) + ", " +
                                       std::to_string(i->rotation) + "°)",
                                   std::current_exception());
            }
            baglam.ui([geri = std::move(i->geri_cagir), anahtar = std::move(i->anahtar), sonuc = std::move(sonuc)] {
                if (geri)
                    geri(anahtar, sonuc);
            });
        }
        std::lock_guard k(pdf_kilit);
        belgeler.clear();
    }
};

KucukResimServisi::KucukResimServisi(IsBaglami baglam) : c_(std::make_shared<Cekirdek>(baglam))
{
    is_baslat("Küçük resim servisi", std::move(baglam), [c = c_](const IsBaglami&) { c->dongu(); });
}

KucukResimServisi::~KucukResimServisi()
{
    kapat();
}

std::vector<SayfaOlcusu> KucukResimServisi::sayfa_olculeri(const fs::path& yol)
{
    std::lock_guard k(c_->pdf_kilit);
    // Read from the page dictionaries: a thousand pages in milliseconds, no page loaded.
    const std::vector<pdf::Dikdortgen> sinirlar = pdf::sayfa_sinirlari(c_->belge_al(yol));
    std::vector<SayfaOlcusu> olculer;
    olculer.reserve(sinirlar.size());
    for (const pdf::Dikdortgen& r : sinirlar)
        olculer.push_back({r.en() == 0 ? 595.0 : r.en(), r.boy() == 0 ? 842.0 : r.boy()});
    return olculer;
}

void KucukResimServisi::istek(RenderAnahtari anahtar, fs::path yol, int sayfa_no, int rotation, int gw, int gh,
                              GeriCagir geri_cagir, GecerliMi gecerli_mi)
{
    std::vector<RenderIstegi> tek;
    tek.push_back({std::move(anahtar), std::move(yol), sayfa_no, rotation, gw, gh, std::move(geri_cagir),
                   std::move(gecerli_mi)});
    istekler(std::move(tek));
}

void KucukResimServisi::istekler(std::vector<RenderIstegi> yeniler)
{
    if (c_->kapali || yeniler.empty())
        return;   // never served: the worker has ended or is ending
    std::deque<RenderIstegi> atilan;   // destroyed after the lock is released
    {
        std::lock_guard k(c_->kuyruk_kilit);
        auto& y = c_->yigin;
        for (RenderIstegi& yeni : yeniler) {
            for (auto it = y.begin(); it != y.end();) {
                if (it->anahtar == yeni.anahtar) {
                    atilan.push_back(std::move(*it));
                    it = y.erase(it);
                } else {
                    ++it;
                }
            }
            y.push_back(std::move(yeni));
        }
        while (y.size() > YIGIN_SINIRI) {
            atilan.push_back(std::move(y.front()));
            y.pop_front();
        }
    }
    c_->uyandir.notify_all();
}

void KucukResimServisi::kuyrugu_bosalt()
{
    c_->kuyrugu_bosalt();
}

void KucukResimServisi::temizle()
{
    // The stack lock is let go before the PDF lock is taken, never the other way.
    c_->kuyrugu_bosalt();
    std::lock_guard k(c_->pdf_kilit);
    c_->belgeler.clear();
}

void KucukResimServisi::kapat()
{
    c_->kapali = true;
    c_->uyar();
    c_->kuyrugu_bosalt();
    // A render in progress keeps its documents; the worker closes them as it leaves.
    std::unique_lock k(c_->pdf_kilit, std::try_to_lock);
    if (k.owns_lock())
        c_->belgeler.clear();
}

QImage KucukResimServisi::render(const fs::path& yol, int sayfa_no, int rotation, int gw, int gh)
{
    return c_->render(yol, sayfa_no, rotation, gw, gh);
}

std::size_t KucukResimServisi::bekleyen_istek_sayisi() const
{
    std::lock_guard k(c_->kuyruk_kilit);
    return c_->yigin.size();
}

std::size_t KucukResimServisi::acik_belge_sayisi() const
{
    std::lock_guard k(c_->pdf_kilit);
    return c_->belgeler.size();
}

long long KucukResimServisi::cizilen_sayisi() const
{
    return c_->cizilen.load();
}

} // namespace nurvela
