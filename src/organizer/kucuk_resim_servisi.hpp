#pragma once
// KucukResimServisi: the one place where the page organizer reads PDFs for
// display. Loading threads measure documents through it; one worker thread renders
// page images, newest request first, and answers on the UI thread.
//
// Every MuPDF call of the service (opening, measuring, rendering, closing) runs
// under its one re-entrant PDF lock, which also guards the cache of open
// documents; the request stack has a lock of its own, never held while the PDF
// lock is taken. The worker is a job of the shell's job context: it answers
// through the context's UI channel, logs through its error-log writer and ends when
// its stop token is set, as when the window closes. Nobody ever waits for it.

#include "organizer/render_anahtari.hpp"
#include "ortak/is_baglami.hpp"

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace nurvela {

// A page's size in points.
struct SayfaOlcusu {
    double en = 0, boy = 0;
    bool operator==(const SayfaOlcusu&) const = default;
};

// The zoom at which a page of w x h points is drawn to fit a box of gw x gh
// pixels after `rotation` degrees clockwise: the fit, kept within 0.05 .. 4 and
// then under MAKS_PIKSEL pixels. A side of zero renders at 1 before the limits.
double render_zoom(double w, double h, int rotation, int gw, int gh);

class KucukResimServisi {
public:
    static constexpr double MAKS_PIKSEL = 12'000'000;
    static constexpr std::size_t YIGIN_SINIRI = 400;
    // Documents kept open at once (see Cekirdek::belgeler).
    static constexpr std::size_t ACIK_BELGE_SINIRI = 32;

    // Called on the UI thread with the request's key and the image: 8-bit RGB
    // without alpha (QImage::Format_RGB32, which the screen shows unconverted), or
    // a null image when nothing was rendered (skipped or failed).
    using GeriCagir = std::function<void(const RenderAnahtari&, const QImage&)>;
    // Called on the worker just before rendering; false skips the request.
    using GecerliMi = std::function<bool()>;

    struct RenderIstegi {
        RenderAnahtari anahtar;
        std::filesystem::path yol;
        int sayfa_no = 0;
        int rotation = 0;
        int gw = 0, gh = 0;
        GeriCagir geri_cagir;
        GecerliMi gecerli_mi;   // empty: always rendered
    };

    // Starts the worker as a job of `baglam`.
    explicit KucukResimServisi(IsBaglami baglam);
    // kapat(): the worker finishes the render in hand and ends on its own.
    ~KucukResimServisi();
    KucukResimServisi(const KucukResimServisi&) = delete;
    KucukResimServisi& operator=(const KucukResimServisi&) = delete;

    // The page sizes of a document in page order, as a page load would bound them,
    // a zero side reported as 595 or 842. Caller's thread, under the PDF lock;
    // failures go to the caller.
    std::vector<SayfaOlcusu> sayfa_olculeri(const std::filesystem::path& yol);

    // Queues a request on top of the stack, replacing a waiting one with an equal
    // key; past YIGIN_SINIRI waiting requests the oldest are dropped unanswered.
    void istek(RenderAnahtari anahtar, std::filesystem::path yol, int sayfa_no, int rotation, int gw, int gh,
               GeriCagir geri_cagir, GecerliMi gecerli_mi = {});
    // The requests of one redraw, queued as istek() would queue them one after the
    // other, the last on top, but all at once: the worker never starts on one of
    // them before the rest, which should come before it, are there.
    void istekler(std::vector<RenderIstegi> yeniler);

    // Drops every waiting request unanswered.
    void kuyrugu_bosalt();
    // kuyrugu_bosalt, then closes every open document once a render in progress
    // has let go of them (it waits for that one). The next request reopens its file.
    void temizle();
    // Ends the service without waiting: requests are dropped, the worker stops
    // after the render in hand, and the documents are closed now if no render
    // holds them, else by the worker as it leaves.
    void kapat();

    // Draws one page (the worker's part of a request): under the PDF lock the page
    // is loaded once, bounded and drawn straight into the image at render_zoom;
    // the rotation is applied after the lock is released.
    QImage render(const std::filesystem::path& yol, int sayfa_no, int rotation, int gw, int gh);

    // Requests waiting now, documents open now, and pages rendered so far (for
    // tests and the benchmark).
    std::size_t bekleyen_istek_sayisi() const;
    std::size_t acik_belge_sayisi() const;
    long long cizilen_sayisi() const;

    struct Cekirdek;

private:
    std::shared_ptr<Cekirdek> c_;   // shared with the worker, which may outlive the service
};

} // namespace nurvela
