// The Office worker's rules, driven by the scripted stand-in with short times.

#include "sahte_otomasyon.hpp"

#include "fikstur.hpp"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace nurvela::test {
namespace {

// The text is fixed: the time-out test below uses 300 ms and still expects "90 sn".
const std::string YANIT_YOK =
    "Office yanıt vermedi (90 sn). Dosya parola korumalı veya onay penceresi açmış olabilir.";
const std::string VAZGECILDI = "Office bağlantısı bu oturumda yanıt vermedi.";

class OfisIsciTest : public ::testing::Test {
protected:
    OfisIsci::IsFonk word_isi(const std::string& ad)
    {
        // The paths are captured by value because the job runs on another thread and can still be
        // queued after its caller has timed out and gone.
        return [kaynak = klasor / (ad + ".docx"), hedef = klasor / (ad + ".pdf")](OfisOtomasyonu& o) {
            o.word_disa_aktar(kaynak, hedef);
        };
    }

    std::shared_ptr<Senaryo> senaryo = std::make_shared<Senaryo>();
    GeciciKlasor klasor;
};

TEST_F(OfisIsciTest, IkiIplikten_IslerSirayla_IsciIpligindeCalisir)
{
    OfisIsci isci(sahte_yapici(senaryo));
    // Keeps the first job busy for 300 ms, long enough for the second to be queued behind it.
    senaryo->ekle({Adim::bekle, "", 300ms});

    auto a = std::async(std::launch::async, [&] { isci.calistir(word_isi("a"), 10s); });
    // Without this wait the second job could be queued first, and the order checked below would be
    // down to chance.
    ASSERT_TRUE(bekle_ki([&] { return senaryo->baslayan_isler().size() == 1; }));
    auto b = std::async(std::launch::async, [&] { isci.calistir(word_isi("b"), 10s); });
    a.get();
    b.get();

    EXPECT_EQ(senaryo->biten_isler(), (std::vector<std::string>{"a.docx", "b.docx"}));
    EXPECT_EQ(senaryo->en_fazla_es_zamanli(), 1);
    const auto iplikler = senaryo->is_iplikleri();
    ASSERT_EQ(iplikler.size(), 2u);
    // Both jobs ran on one thread, and it is not the caller's.
    EXPECT_EQ(iplikler[0], iplikler[1]);
    EXPECT_NE(iplikler[0], std::this_thread::get_id());
    EXPECT_EQ(senaryo->acilis(), 1) << "one Word serves both documents";
    EXPECT_TRUE(fs::file_size(klasor / "a.pdf") > 0 && fs::file_size(klasor / "b.pdf") > 0);
}

TEST_F(OfisIsciTest, ArkadaBekleyenIsSureyiAsinca_OfisBirakilir_SonrakilerBeklemez)
{
    OfisIsci isci(sahte_yapici(senaryo));
    // The job in front takes 1500 ms and the one behind it may take 300 ms, so the second runs out
    // while still queued. The first has a 10 s limit and is not late itself.
    senaryo->ekle({Adim::bekle, "", 1500ms});

    auto a = std::async(std::launch::async, [&] { isci.calistir(word_isi("a"), 10s); });
    ASSERT_TRUE(bekle_ki([&] { return senaryo->baslayan_isler().size() == 1; }));
    // Queued behind the slow job: its time counts from queuing, so it runs out waiting.
    try {
        isci.calistir(word_isi("b"), 300ms);
        FAIL() << "no time-out";
    } catch (const OfisHatasi& h) {
        EXPECT_EQ(h.what(), YANIT_YOK);
    }
    EXPECT_TRUE(isci.arizali());

    // Given up: no wait, no job reaches Office.
    try {
        // The different message, despite a generous limit, shows that the call is refused up front
        // instead of timing out again.
        isci.calistir(word_isi("c"), 10s);
        FAIL() << "Office was not given up";
    } catch (const OfisHatasi& h) {
        EXPECT_EQ(h.what(), VAZGECILDI);
    }

    // The slow job itself still ends well; the job its caller gave up is never run,
    // and the forgotten thread ends and quits its Word once Office comes back.
    EXPECT_NO_THROW(a.get());
    // The checks below wait for the worker's end, because until then a queued job could still
    // start.
    ASSERT_TRUE(bekle_ki([&] { return senaryo->biten_otomasyon() == 1; }));
    EXPECT_EQ(senaryo->baslayan_isler(), std::vector<std::string>{"a.docx"});
    EXPECT_EQ(senaryo->kapanis(), 1);
    EXPECT_FALSE(fs::exists(klasor / "b.pdf"));
}

TEST_F(OfisIsciTest, IsinKendiHatasi_ZamanAsimiDegil_OlduguGibiDoner)
{
    OfisIsci isci(sahte_yapici(senaryo));
    senaryo->ekle({Adim::hata, "Belge açılamadı: parola yanlış", {}});

    try {
        isci.calistir(word_isi("a"), 10s);
        FAIL() << "the job's failure was lost";
    } catch (const OfisHatasi& h) {
        // Both sides are C strings, so EXPECT_EQ would compare addresses instead of text.
        EXPECT_STREQ(h.what(), "Belge açılamadı: parola yanlış");
    }
    // Any failure type travels back as itself.
    EXPECT_THROW(isci.calistir([](OfisOtomasyonu&) { throw std::invalid_argument("x"); }, 10s),
                 std::invalid_argument);

    // Unlike a time-out, a failure of the job itself does not mark Office as given up, so the next
    // job is accepted.
    EXPECT_FALSE(isci.arizali());
    EXPECT_NO_THROW(isci.calistir(word_isi("b"), 10s));
    EXPECT_EQ(senaryo->otomasyon_sayisi(), 1) << "a failing job must not end the worker";
}

TEST_F(OfisIsciTest, BostaKalinca_UygulamalarKapanir_SonrakiIsYenidenAcar)
{
    // The second argument shortens the idle time to 200 ms so that the test can wait for it.
    OfisIsci isci(sahte_yapici(senaryo), 200ms);
    isci.calistir(word_isi("a"), 10s);
    isci.calistir([&](OfisOtomasyonu& o) { o.sunum_disa_aktar(klasor / "s.pptx", klasor / "s.pdf"); }, 10s);
    // Word and PowerPoint are counted together: one opening each makes 2, and Word's reopening
    // below makes 3.
    EXPECT_EQ(senaryo->acilis(), 2);
    EXPECT_EQ(senaryo->kapanis(), 0);

    ASSERT_TRUE(bekle_ki([&] { return senaryo->kapanis() == 2; })) << "Word and PowerPoint not quit when idle";
    isci.calistir(word_isi("b"), 10s);
    EXPECT_EQ(senaryo->acilis(), 3);
    EXPECT_EQ(senaryo->otomasyon_sayisi(), 1) << "the same worker thread goes on";
}

TEST_F(OfisIsciTest, Kapat_Beklemeden_DonguyuBitirir_SonrakiIsYeniIsciBaslatir)
{
    OfisIsci isci(sahte_yapici(senaryo));
    // The job must outlast the call to kapat: at 800 ms it is still running when the empty list of
    // finished jobs is checked.
    senaryo->ekle({Adim::bekle, "", 800ms});
    auto a = std::async(std::launch::async, [&] { isci.calistir(word_isi("a"), 10s); });
    ASSERT_TRUE(bekle_ki([&] { return senaryo->baslayan_isler().size() == 1; }));

    isci.kapat();
    EXPECT_TRUE(senaryo->biten_isler().empty()) << "kapat waited for the running job";

    EXPECT_NO_THROW(a.get()) << "the running job is not interrupted";
    // Closing takes effect after the running job, so the end of the loop is polled for before
    // counting the quits.
    ASSERT_TRUE(bekle_ki([&] { return senaryo->biten_otomasyon() == 1; })) << "the loop did not end";
    EXPECT_EQ(senaryo->kapanis(), 1) << "Word not quit when the loop ended";

    // kapat is not final: the next job gets a new worker, hence two automation objects in all.
    EXPECT_NO_THROW(isci.calistir(word_isi("b"), 10s));
    EXPECT_EQ(senaryo->otomasyon_sayisi(), 2);
}

TEST_F(OfisIsciTest, IkiCagiranAyniAnda_TekIsciBaslatir)
{
    OfisIsci isci(sahte_yapici(senaryo));
    std::vector<std::future<void>> isler;
    // `i` is captured by value since the loop changes it while the tasks start. Six callers race
    // to start the worker, and one automation object must serve them all.
    for (int i = 0; i < 6; ++i)
        isler.push_back(std::async(std::launch::async, [&, i] { isci.calistir(word_isi(std::to_string(i)), 10s); }));
    // get passes on a job's failure, so a lost or failed job fails the test here.
    for (auto& f : isler)
        f.get();
    EXPECT_EQ(senaryo->otomasyon_sayisi(), 1);
    EXPECT_EQ(senaryo->en_fazla_es_zamanli(), 1);
}

} // namespace
} // namespace nurvela::test
