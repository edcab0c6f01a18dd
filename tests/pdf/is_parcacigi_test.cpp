// Threads: one document used in turn by two threads, two documents rendered in
// parallel, each result byte-identical to a single-threaded render. Built a
// second time under ThreadSanitizer by the CI script.

#include "fikstur.hpp"

#include "pdf/ciz.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

std::vector<RgbGoruntu> hepsini_ciz(const Belge& b, float zoom)
{
    std::vector<RgbGoruntu> sonuc;
    for (int i = 0; i < b.sayfa_sayisi(); ++i)
        sonuc.push_back(sayfa_ciz(b, i, zoom));
    return sonuc;
}

// The size check leaves this helper early, so the loop never indexes past the shorter list. The
// pixel data is compared inside EXPECT_TRUE so that a failure names the page instead of printing
// whole images.
void ayni_mi(const std::vector<RgbGoruntu>& a, const std::vector<RgbGoruntu>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].en, b[i].en);
        EXPECT_EQ(a[i].boy, b[i].boy);
        EXPECT_TRUE(a[i].veri == b[i].veri) << "page " << i;
    }
}

} // namespace

TEST(IsParcacigi, IkiBelgeParalelCizilirVeTekIsParcacigiylaAyniSonucuVerir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 6, "Alfa");
    pdf_yaz(k / "b.pdf", 6, "Beta");
    // The references are drawn before any thread starts. Afterwards each thread opens its own
    // document and fills its own vector, which is read only after the joins.
    const auto ref_a = hepsini_ciz(Belge::ac(k / "a.pdf"), 0.3f);
    const auto ref_b = hepsini_ciz(Belge::ac(k / "b.pdf"), 0.3f);

    std::vector<RgbGoruntu> sonuc_a, sonuc_b;
    std::thread t1([&] { sonuc_a = hepsini_ciz(Belge::ac(k / "a.pdf"), 0.3f); });
    std::thread t2([&] { sonuc_b = hepsini_ciz(Belge::ac(k / "b.pdf"), 0.3f); });
    t1.join();
    t2.join();
    ayni_mi(ref_a, sonuc_a);
    ayni_mi(ref_b, sonuc_b);
}

TEST(IsParcacigi, TekBelgeKilitAltindaIkiIsParcacigindaSirayla)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 8, "Ortak");
    const auto ref = hepsini_ciz(Belge::ac(k / "a.pdf"), 0.25f);

    // Opened on one thread, used by two others in turn, dropped on a fourth.
    Belge belge;
    std::thread([&] { belge = Belge::ac(k / "a.pdf"); }).join();
    // The document is shared, so each drawing call holds the lock. The results are sized
    // beforehand and no vector grows while the threads write.
    std::mutex kilit;
    std::vector<RgbGoruntu> sonuc(ref.size());
    auto isci = [&](int basla) {
        // With eight pages, one thread draws 0, 2, 4, 6 and the other 1, 3, 5, 7, so no page is
        // drawn twice.
        for (size_t i = basla; i < ref.size(); i += 2) {
            std::lock_guard<std::mutex> l(kilit);
            sonuc[i] = sayfa_ciz(belge, static_cast<int>(i), 0.25f);
        }
    };
    std::thread t1(isci, 0), t2(isci, 1);
    t1.join();
    t2.join();
    // Assigning an empty document releases the old one on this thread, after both workers have
    // been joined.
    std::thread([&] { belge = Belge(); }).join();
    ayni_mi(ref, sonuc);
}

TEST(IsParcacigi, HatalarHerIsParcacigindaKendiBaglaminiBozmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "iyi.pdf", 2);
    dosya_yaz(k / "kotu.pdf", "PDF degil");
    // Each thread alternates a failed and a good open 50 times, so an error state left by one call
    // would show in the next, on its own thread or the other.
    auto isci = [&] {
        for (int i = 0; i < 50; ++i) {
            EXPECT_THROW(Belge::ac(k / "kotu.pdf"), PdfHatasi);
            EXPECT_EQ(Belge::ac(k / "iyi.pdf").sayfa_sayisi(), 2);
        }
    };
    std::thread t1(isci), t2(isci);
    t1.join();
    t2.join();
}
