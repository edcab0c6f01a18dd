// The UI task queue and its pump.

#include "kabuk_ortami.hpp"

#include "app/baslangic.hpp"
#include "app/ui_kuyrugu.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace nurvela;
using namespace nurvela::test;

// The pump is called once by hand, so every expectation describes a single turn: order kept, a
// nested post included, a throwing task survived.
TEST(UiKuyrugu, SirayiKorurIcIceGonderileniAyniTurdaCalistirirHatayiGunlugeYazar)
{
    AppdataKlasoru appdata;
    UiKuyrugu kuyruk;
    std::vector<std::string> sira;
    kuyruk._ui_guncelle([&] { sira.push_back("1"); });
    kuyruk._ui_guncelle([&] {
        sira.push_back("2");
        // Posted while the pump runs, this goes behind "3", which is already queued, hence the
        // expected order 1, 2, 3, 2'den.
        kuyruk._ui_guncelle([&] { sira.push_back("2'den"); });
    });
    kuyruk._ui_guncelle([] { throw std::logic_error("bozuk görev"); });
    kuyruk._ui_guncelle([&] { sira.push_back("3"); });

    kuyruk._ui_queue_isle();

    EXPECT_EQ(sira, (std::vector<std::string>{"1", "2", "3", "2'den"}));
    // The timer must be armed after a turn in which a task threw, or later posts would lose their
    // tick.
    EXPECT_TRUE(kuyruk.zamanlayici_kurulu());
    const std::string gunluk = dosya_oku(baslangic().HATA_GUNLUGU);
    EXPECT_NE(gunluk.find("  |  UI kuyruğu görevi\nlogic_error: bozuk görev\n"), std::string::npos) << gunluk;
}

TEST(UiKuyrugu, KendiZamanlayicisiylaYenidenCalisirVeIsParcaciklarininSirasiniKorur)
{
    UiKuyrugu kuyruk;
    kuyruk._ui_queue_isle();
    constexpr int IS = 4, ADET = 2000;
    std::vector<std::vector<int>> gelen(IS);
    std::vector<std::thread> isler;
    for (int t = 0; t < IS; ++t)
        isler.emplace_back([&, t, kanal = kuyruk.kanal()] {
            // Each closure copies t and i because it may run after its thread has ended; gelen is
            // captured by reference and outlives them all.
            for (int i = 0; i < ADET; ++i)
                kanal([&, t, i] { gelen[t].push_back(i); });
        });
    for (auto& i : isler)
        i.join();
    // Nobody calls the pump here: its own 30 ms timer must.
    ASSERT_TRUE(bekle([&] { return gelen[IS - 1].size() == ADET && gelen[0].size() == ADET; }));
    for (int t = 0; t < IS; ++t) {
        ASSERT_EQ(gelen[t].size(), std::size_t(ADET));
        // Order is promised only within one thread: the 4 x 2000 closures may interleave freely,
        // but each list must read 0 to 1999.
        for (int i = 0; i < ADET; ++i)
            ASSERT_EQ(gelen[t][i], i);
    }
}

// A closure posted from a thread into an empty queue wakes the pump through the
// event loop: delivering the posted events alone runs it, no tick needed.
TEST(UiKuyrugu, BosKuyrugaGonderilenPompayiHemenUyandirir)
{
    UiKuyrugu kuyruk;
    kuyruk._ui_queue_isle();
    bool calisti = false;
    // Joining first proves the closure was already posted when calisti is checked: posting queues
    // it and does not run it on the calling thread.
    std::thread([kanal = kuyruk.kanal(), &calisti] { kanal([&] { calisti = true; }); }).join();
    EXPECT_FALSE(calisti);
    QCoreApplication::sendPostedEvents(&kuyruk);
    EXPECT_TRUE(calisti);
}

TEST(UiKuyrugu, KuyrukGittiktenSonraGonderilenSessizceDusulur)
{
    // The channel is declared outside the block so that it outlives the queue it came from.
    UiKanali kanal;
    {
        UiKuyrugu kuyruk;
        kanal = kuyruk.kanal();
    }
    bool calisti = false;
    kanal([&] { calisti = true; });
    EXPECT_FALSE(calisti);
}
