// The render service on real PDFs, with a UI channel the test drains itself.

#include "fikstur.hpp"

#include "organizer/kucuk_resim_servisi.hpp"
#include "pdf/belge.hpp"
#include "pdf/kayit.hpp"
#include "pdf/resim_sayfasi.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QTransform>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;
using namespace std::chrono_literals;

namespace {

// Renders and measures small PDFs written to a temporary folder, either by calling the service
// directly or by queueing requests for its worker. Answers come back as closures in the UI queue
// and run only when the test thread drains it, so the test decides when a callback happens. Tests
// about queue order first hold the worker inside a blocking request, because otherwise it could
// take requests while they are still being added. That blocking request is answered too, with a
// null image, and so comes first in the recorded answers.
KucukResimAnahtari anahtar(const std::string& id, int hw = 184)
{
    return {id, 0, hw, 1.0};
}

// A null image means the request was skipped or failed.
struct Cevap {
    RenderAnahtari anahtar;
    QImage resim;
};

// A service whose UI channel this thread drains, with its log titles recorded.
struct Ortam {
    // The test keeps its own share of the queue, so answers can still be drained after the service
    // is gone.
    std::shared_ptr<detail::KuyrukCekirdegi> kuyruk = std::make_shared<detail::KuyrukCekirdegi>();
    struct Gunluk {
        std::mutex kilit;
        std::vector<std::string> basliklar;
    };
    // The log callback holds its own share, so a late message from the worker still finds a live
    // lock and list.
    std::shared_ptr<Gunluk> gunluk = std::make_shared<Gunluk>();
    std::stop_source dur;
    std::vector<Cevap> cevaplar;
    // Declared last because its construction uses the queue, the log and the stop source above. It
    // is a pointer so that a test can destroy the service early.
    std::unique_ptr<KucukResimServisi> servis = std::make_unique<KucukResimServisi>(IsBaglami{
        UiKanali(kuyruk), {},
        [g = gunluk](const std::string& baslik, std::exception_ptr) {
            std::lock_guard k(g->kilit);
            g->basliklar.push_back(baslik);
        },
        dur.get_token()});

    // The closure runs on the test thread through `isle`, so `cevaplar` needs no lock. It keeps a
    // pointer to this object.
    KucukResimServisi::GeriCagir kaydet()
    {
        return [this](const RenderAnahtari& a, const QImage& r) { cevaplar.push_back({a, r}); };
    }

    void isle()
    {
        std::deque<Kapanis> isler;
        {
            std::lock_guard k(kuyruk->kilit);
            // Taken out under the lock but run without it, so a callback that posts again does not
            // deadlock. What is posted meanwhile waits for the next call.
            isler.swap(kuyruk->gorevler);
        }
        for (Kapanis& f : isler)
            f();
    }

    // Drains before each look at the condition, since most conditions count answers that only
    // `isle` delivers. It gives up after `sure`, so a lost answer fails the test instead of
    // hanging it.
    bool bekle(const std::function<bool()>& kosul, std::chrono::milliseconds sure = 10s)
    {
        const auto son = std::chrono::steady_clock::now() + sure;
        while (std::chrono::steady_clock::now() < son) {
            isle();
            if (kosul())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::vector<std::string> basliklar()
    {
        // Copied under the lock because the worker may be adding a title.
        std::lock_guard k(gunluk->kilit);
        return gunluk->basliklar;
    }
};

// Keeps the worker inside a validity test until acildi() is called.
struct Tikac {
    std::promise<void> birak;
    std::shared_future<void> bekle = birak.get_future().share();
    std::atomic<bool> girdi{false};

    KucukResimServisi::GecerliMi test()
    {
        // `girdi` is set before the wait, which tells the test that the worker is inside.
        // Returning false afterwards makes the blocker end without a drawing.
        return [this] {
            girdi = true;
            bekle.wait();
            return false;
        };
    }
    // Call it once per object: a second `set_value` on the same promise throws.
    void ac() { birak.set_value(); }
};

void tikac_koy(Ortam& o, Tikac& t, const fs::path& pdf)
{
    o.servis->istek(anahtar("tikac"), pdf, 0, 0, 50, 50, o.kaydet(), t.test());
    // Once the worker has entered the test, later requests stay in the queue until `ac`.
    ASSERT_TRUE(o.bekle([&] { return t.girdi.load(); }));
}

} // namespace

TEST(RenderZoom, KutuyaSigarSinirlarIcindeKalirCeyrekDonusteKenarlarDegisir)
{
    // The zoom is the smaller of the two side ratios, held between 0.05 and 4 and then capped at
    // 12 million pixels. For A4, 224 / 595 = 0.376 is below 320 / 842 = 0.380, so the width
    // decides. The cap comes last: a side of 100000 at 0.05 would give 5000 x 5000, 25 million
    // pixels, so the zoom falls below the lower bound.
    const struct {
        const char* ad;
        double w, h;
        int rotation, gw, gh;
        double zoom;
    } durumlar[] = {
        {"A4 in a 224 x 320 box", 595, 842, 0, 224, 320, 224.0 / 595},
        {"A4 turned a quarter: the sides swap", 595, 842, 90, 224, 320, 224.0 / 842},
        {"half a turn compares unswapped", 595, 842, 180, 224, 320, 224.0 / 595},
        {"three quarters swap like one", 595, 842, 270, 224, 320, 224.0 / 842},
        {"a tiny box stops at 0.05", 595, 842, 0, 10, 10, 0.05},
        {"900 x 900 pt in 4000 x 4000: 4, then the 12 MP cap", 900, 900, 0, 4000, 4000, std::sqrt(12e6 / 810e3)},
        {"a small page in a huge box stops at 4", 100, 100, 0, 4000, 4000, 4.0},
        {"a zero width renders at 1", 0, 842, 0, 224, 320, 1.0},
        {"a zero height renders at 1", 595, 0, 0, 224, 320, 1.0},
        {"the cap overrides the lower bound", 100000, 100000, 0, 10, 10, std::sqrt(12e6 / 1e10)},
    };
    for (const auto& d : durumlar)
        EXPECT_NEAR(render_zoom(d.w, d.h, d.rotation, d.gw, d.gh), d.zoom, 1e-9) << d.ad;
    // The same cap as a plain number, independent of the formula in the table.
    EXPECT_NEAR(render_zoom(900, 900, 0, 4000, 4000), 3.849, 5e-4);
}

// The colours come through as they are: red stays red (no channel swapped), white
// stays white, the padding byte is opaque.
TEST(KucukResimServisi, RenklerOlduguGibiGelir)
{
    GeciciKlasor k;
    QImage kirmizi(64, 64, QImage::Format_RGB888);
    kirmizi.fill(QColor(220, 20, 30));
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    kirmizi.save(&tampon, "JPEG", 95);
    pdf::Belge b = pdf::Belge::yeni();
    pdf::jpeg_sayfasi_ekle(b, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size(), 200, 100);
    b.bos_sayfa_ekle(200, 100);
    pdf::kaydet(b, k / "renk.pdf");
    Ortam o;
    // The 200 x 100 page becomes 100 x 50 in this box, so (50, 25) is its middle.
    const QColor ic = o.servis->render(k / "renk.pdf", 0, 0, 100, 100).pixelColor(50, 25);
    // JPEG is lossy, hence the tolerance of 6. A swap of red and blue would be off by about 190.
    EXPECT_NEAR(ic.red(), 220, 6);
    EXPECT_NEAR(ic.green(), 20, 6);
    EXPECT_NEAR(ic.blue(), 30, 6);
    EXPECT_EQ(ic.alpha(), 255);
    // The blank page has no image on it, so its white must be exact.
    EXPECT_EQ(o.servis->render(k / "renk.pdf", 1, 90, 100, 100).pixelColor(5, 5), QColor(Qt::white));
}

TEST(KucukResimServisi, RenderBoyutlariDondurmeVeBicim)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", {{595, 842, "Ust", 0}, {900, 900, "Kare", 0}});
    Ortam o;
    KucukResimServisi& s = *o.servis;

    const QImage duz = s.render(k / "a.pdf", 0, 0, 224, 320);
    EXPECT_EQ(duz.format(), QImage::Format_RGB32);   // what the screen shows unconverted
    // 595 and 842 times 224 / 595 give 224 x 317; a pixel either way allows for rounding.
    EXPECT_NEAR(duz.width(), 224, 1);
    EXPECT_NEAR(duz.height(), 317, 1);

    const QImage ceyrek = s.render(k / "a.pdf", 0, 90, 224, 320);
    // Turned, the 842 side has to fit 224, and 595 * 224 / 842 is 158.
    EXPECT_NEAR(ceyrek.width(), 224, 1);
    EXPECT_NEAR(ceyrek.height(), 158, 1);

    // Half a turn: the same size, upside down.
    const QImage yarim = s.render(k / "a.pdf", 0, 180, 224, 320);
    EXPECT_EQ(yarim.size(), duz.size());
    EXPECT_EQ(yarim, duz.transformed(QTransform().rotate(180)));
    // Shows that the page is not symmetric; otherwise the comparison above would also pass without
    // any turn.
    EXPECT_NE(yarim, duz);

    // The lower zoom bound wins over the box: 595 * 0.05 is about 30, three times the width asked
    // for.
    const QImage kucuk = s.render(k / "a.pdf", 0, 0, 10, 10);
    EXPECT_NEAR(kucuk.width(), 30, 1);
    EXPECT_NEAR(kucuk.height(), 42, 1);

    const QImage buyuk = s.render(k / "a.pdf", 1, 0, 4000, 4000);
    EXPECT_NEAR(buyuk.width(), 3464, 1);
    // 900 * 3.849 is about 3464 a side; the margin over 12 million covers rounding up to 3465.
    EXPECT_LE(static_cast<double>(buyuk.width()) * buyuk.height(), 12.01e6);
}

TEST(KucukResimServisi, SayfaOlculeriSirayla)
{
    GeciciKlasor k;
    pdf_yaz(k / "karisik.pdf", {{595, 842, "A4", 0}, {842, 595, "Yatay", 0}, {300, 500, "Donuk", 90}});
    Ortam o;
    const std::vector<SayfaOlcusu> olculer = o.servis->sayfa_olculeri(k / "karisik.pdf");
    // The third page carries its own rotation of 90, so its 300 x 500 is reported as 500 x 300.
    EXPECT_EQ(olculer, (std::vector<SayfaOlcusu>{{595, 842}, {842, 595}, {500, 300}}));
    // Read without loading the pages, they match what loading and bounding give.
    const pdf::Belge b = pdf::Belge::ac(k / "karisik.pdf");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(b.sinir(i).en(), olculer[static_cast<std::size_t>(i)].en) << i;
        EXPECT_FLOAT_EQ(b.sinir(i).boy(), olculer[static_cast<std::size_t>(i)].boy) << i;
    }
    // A missing file and a damaged one both throw, so neither can pass for a PDF without pages.
    EXPECT_ANY_THROW(o.servis->sayfa_olculeri(k / "yok.pdf"));
    dosya_yaz(k / "bozuk.pdf", "%PDF-1.4 bu bir PDF degil");
    EXPECT_ANY_THROW(o.servis->sayfa_olculeri(k / "bozuk.pdf"));
}

// More files than the bound: the one used longest ago is closed, and its pages
// are still measured and drawn (it opens again).
TEST(KucukResimServisi, AcikBelgeSayisiSinirliEnEskisiKapanirGerekinceYenidenAcilir)
{
    GeciciKlasor k;
    pdf_yaz(k / "tek.pdf", {{300, 500, "Tek", 0}});
    Ortam o;
    const std::size_t n = KucukResimServisi::ACIK_BELGE_SINIRI + 8;
    for (std::size_t i = 0; i < n; ++i) {
        const fs::path yol = k / ("s" + std::to_string(i) + ".pdf");
        // Each copy has its own path and so counts as another open document.
        fs::copy_file(k / "tek.pdf", yol);
        EXPECT_EQ(o.servis->sayfa_olculeri(yol), (std::vector<SayfaOlcusu>{{300, 500}}));
        EXPECT_LE(o.servis->acik_belge_sayisi(), KucukResimServisi::ACIK_BELGE_SINIRI);
    }
    // s0 was used longest ago and has been closed by now. 300 x 500 in a box of 100 gives a zoom
    // of 0.2, hence 60 x 100.
    EXPECT_EQ(o.servis->render(k / "s0.pdf", 0, 0, 100, 100).size(), QSize(60, 100));
    // Opening s0 again closed another document, so the count stands exactly at the bound.
    EXPECT_EQ(o.servis->acik_belge_sayisi(), KucukResimServisi::ACIK_BELGE_SINIRI);
}

TEST(KucukResimServisi, AyniAnahtarinIkinciIstegiIlkininYerineGecer)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1);
    Ortam o;
    Tikac t;
    tikac_koy(o, t, k / "a.pdf");

    // Validity tests run on the worker, so their counters are atomic; the answer counter is a
    // plain int because callbacks run on this thread.
    std::atomic<int> ilk_test{0}, ikinci_test{0};
    int ilk_cevap = 0;
    // The two requests share a key but differ in box, 300 against 60, so the image size shows
    // which one was drawn.
    o.servis->istek(anahtar("p"), k / "a.pdf", 0, 0, 300, 300,
                    [&](const RenderAnahtari&, const QImage&) { ++ilk_cevap; }, [&] { ++ilk_test; return true; });
    o.servis->istek(anahtar("p"), k / "a.pdf", 0, 0, 60, 60, o.kaydet(), [&] { ++ikinci_test; return true; });
    // The blocker is already in the worker's hands and does not count as waiting.
    EXPECT_EQ(o.servis->bekleyen_istek_sayisi(), 1u);
    t.ac();
    ASSERT_TRUE(o.bekle([&] { return o.cevaplar.size() == 2; }));   // the blocker's and the page's
    EXPECT_TRUE(o.cevaplar[0].resim.isNull());                        // the blocker said no
    EXPECT_EQ(o.cevaplar[1].anahtar, RenderAnahtari(anahtar("p")));
    EXPECT_LE(o.cevaplar[1].resim.height(), 61);                      // the second request's box
    // Gives a stray answer to the replaced request time to arrive before the zero counts are
    // checked.
    std::this_thread::sleep_for(50ms);
    o.isle();
    EXPECT_EQ(ilk_cevap, 0);
    EXPECT_EQ(ilk_test, 0);
    EXPECT_EQ(ikinci_test, 1);
}

TEST(KucukResimServisi, DortYuzBirIstektenEnEskisiDuserKalanlarYenidenEskiyeGelir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1);
    Ortam o;
    Tikac t;
    tikac_koy(o, t, k / "a.pdf");
    // 401 requests for 400 places: the last one pushes out "0", the oldest.
    for (int i = 0; i <= 400; ++i)
        o.servis->istek(anahtar(std::to_string(i)), k / "a.pdf", 0, 0, 50, 50, o.kaydet(), [] { return false; });
    EXPECT_EQ(o.servis->bekleyen_istek_sayisi(), 400u);
    t.ac();
    ASSERT_TRUE(o.bekle([&] { return o.cevaplar.size() == 401; }));
    // Index 0 is the blocker's answer. After it the newest comes first: i = 1 is "400" and i = 400
    // is "1".
    for (int i = 1; i <= 400; ++i)
        EXPECT_EQ(o.cevaplar[static_cast<std::size_t>(i)].anahtar, RenderAnahtari(anahtar(std::to_string(401 - i))));
    std::this_thread::sleep_for(50ms);
    o.isle();
    EXPECT_EQ(o.cevaplar.size(), 401u);   // "0" never comes
}

TEST(KucukResimServisi, GecersizIstekCizilmezSayfaDisiGunlugeYazilirSonrakiCizilir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2);
    Ortam o;
    Tikac t;
    tikac_koy(o, t, k / "a.pdf");
    // Served newest first: the failing test, the page past the end, the skipped one.
    o.servis->istek(anahtar("atla"), k / "a.pdf", 0, 0, 224, 320, o.kaydet(), [] { return false; });
    // Index 2 is past the end of a two-page file. The log counts pages from 1, so its title says
    // s.3.
    o.servis->istek(anahtar("yok"), k / "a.pdf", 2, 90, 224, 320, o.kaydet());
    o.servis->istek(anahtar("patla"), k / "a.pdf", 0, 0, 224, 320, o.kaydet(),
                    []() -> bool { throw std::runtime_error("test patladı"); });
    t.ac();
    ASSERT_TRUE(o.bekle([&] { return o.cevaplar.size() == 4; }));
    for (const Cevap& c : o.cevaplar)
        EXPECT_TRUE(c.resim.isNull());
    // In serving order: the throwing test, then the missing page. The request whose test said
    // false leaves no title, since being skipped is not an error.
    EXPECT_EQ(o.basliklar(), (std::vector<std::string>{"Render: a.pdf s.1 (224x320, 0°)",
                                                      "Render: a.pdf s.3 (224x320, 90°)"}));

    // The worker survives both failures: a valid request is still drawn and adds no title.
    o.servis->istek(anahtar("iyi"), k / "a.pdf", 1, 0, 224, 320, o.kaydet());
    ASSERT_TRUE(o.bekle([&] { return o.cevaplar.size() == 5; }));
    EXPECT_FALSE(o.cevaplar[4].resim.isNull());
    EXPECT_EQ(o.basliklar().size(), 2u);
}

TEST(KucukResimServisi, TemizleSurenCiziminBitmesiniBeklerSonrakiIstekDosyayiYenidenAcar)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2);
    Ortam o;
    std::atomic<bool> basladi{false};
    // A large render (12 MP), so that temizle comes while it runs.
    o.servis->istek(anahtar("buyuk"), k / "a.pdf", 0, 0, 4000, 4000, o.kaydet(), [&] { basladi = true; return true; });
    // `basladi` is set in the validity test, so from here on the large request is out of the queue
    // and `temizle` cannot drop it.
    ASSERT_TRUE(o.bekle([&] { return basladi.load(); }));
    o.servis->istek(anahtar("bekleyen"), k / "a.pdf", 1, 0, 100, 100, o.kaydet(), [] { return true; });
    o.servis->temizle();
    ASSERT_TRUE(o.bekle([&] { return !o.cevaplar.empty(); }));
    std::this_thread::sleep_for(50ms);
    o.isle();
    ASSERT_EQ(o.cevaplar.size(), 1u);   // the waiting request was dropped
    // The zoom stops at 4 and 842 * 4 = 3368, so the running render was finished at full size and
    // not cut short.
    EXPECT_EQ(o.cevaplar[0].resim.height(), 3368);
    EXPECT_TRUE(o.basliklar().empty());

    // The file may be replaced now that it is closed; the next request opens it anew.
    pdf_yaz(k / "a.pdf", {{842, 595, "Yatay", 0}});
    o.servis->istek(anahtar("yeni"), k / "a.pdf", 0, 0, 200, 200, o.kaydet());
    ASSERT_TRUE(o.bekle([&] { return o.cevaplar.size() == 2; }));
    // The new page is landscape; a document still open from before would have given a portrait
    // image.
    EXPECT_GT(o.cevaplar[1].resim.width(), o.cevaplar[1].resim.height());
}

TEST(KucukResimServisi, KapatmaVeDurdurmaCizimiBeklemezSonrakiIstekCevapsizKalir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1);
    {
        Ortam o;
        Tikac t;
        tikac_koy(o, t, k / "a.pdf");
        // `ac` comes only after this line, so a destructor that waited for the worker would hang
        // the test here.
        o.servis.reset();   // returns although the worker is held inside a request
        t.ac();
        // The answer arrives through the queue that `Ortam` still holds.
        ASSERT_TRUE(o.bekle([&] { return o.cevaplar.size() == 1; }));   // the request in hand still answers
    }
    {
        Ortam o;
        o.dur.request_stop();   // the window closes
        // Gives the worker time to see the stop before the request is made.
        std::this_thread::sleep_for(300ms);
        o.servis->istek(anahtar("sonra"), k / "a.pdf", 0, 0, 50, 50, o.kaydet());
        // Long enough for an answer to show up if one were coming; after a stop not even a null
        // image is sent.
        std::this_thread::sleep_for(300ms);
        o.isle();
        EXPECT_TRUE(o.cevaplar.empty());
    }
}
