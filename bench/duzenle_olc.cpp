// duzenle_olc: the organizer measured headless, as bench/duzenle.sh runs it.
//
//   duzenle_olc ekran  PDF [SUTUN]   the window at 1400 x 900: loading, the first
//                                   screen, a fast scroll from top to bottom, idle
//   duzenle_olc bellek PDF [SUTUN]   peak memory after every page of the pool has
//                                   been on screen, one screen at a time
//   duzenle_olc servis PDF GW GH     the render service alone: every page into a
//                                   GW x GH box, pages per second
//
// Prints "name value" lines; times in seconds, memory in MiB.

#include "app/ekransiz.hpp"
#include "app/nurvela_ui.hpp"
#include "app/uygulama.hpp"
#include "organizer/ayir_sayfasi.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "ortak/dosya.hpp"
#include "pdf/belge.hpp"

#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using Saat = std::chrono::steady_clock;

namespace {

double saniye(Saat::time_point bas)
{
    return std::chrono::duration<double>(Saat::now() - bas).count();
}

// Seconds since the process started (the kernel's start time, in clock ticks).
double surecten_beri()
{
    std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
    std::string satir;
    std::getline(stat, satir);
    std::istringstream alanlar(satir.substr(satir.rfind(')') + 2));
    std::string alan;
    for (int i = 3; i <= 22; ++i)
        alanlar >> alan;   // field 22: starttime
    double acik = 0;
    uptime >> acik;
    return acik - std::stod(alan) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// VmRSS or VmHWM of this process, in MiB.
double bellek(const char* ad)
{
    std::ifstream f("/proc/self/status");
    std::string satir;
    while (std::getline(f, satir))
        if (satir.rfind(ad, 0) == 0)
            return std::stod(satir.substr(std::string(ad).size())) / 1024.0;
    return 0;
}

double islemci()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void yaz(const char* ad, double deger)
{
    std::printf("%s %.4f\n", ad, deger);
    std::fflush(stdout);
}

// Runs Qt's events until `kosul` holds or `sure` seconds have passed.
bool bekle(const std::function<bool()>& kosul, double sure = 120)
{
    const auto bas = Saat::now();
    while (!kosul()) {
        if (saniye(bas) > sure)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

void sure_gecir(double sure)
{
    bekle([] { return false; }, sure);
}

struct Pencere {
    AyirSayfasi* sayfa = nullptr;
    int n = 0;

    // Positions whose cells the view shows, at least in part.
    std::vector<int> gorunenler() const
    {
        const double T = sayfa->_ayir_tuval->mapToScene(0, 0).y();
        const int V = sayfa->_ayir_tuval->viewport()->height();
        const auto [hw, hh] = sayfa->_ayir_hucre;
        const int s = sayfa->_ayir_sutun_sayisi;
        std::vector<int> sonuc;
        for (int satir = std::max(0, static_cast<int>((T - AYIR_BOSLUK) / (hh + AYIR_BOSLUK)));; ++satir) {
            const int y = AYIR_BOSLUK + satir * (hh + AYIR_BOSLUK);
            if (y >= T + V || satir * s >= n)
                break;
            if (y + hh <= T)
                continue;
            for (int i = satir * s; i < std::min(n, (satir + 1) * s); ++i)
                sonuc.push_back(i);
        }
        return sonuc;
    }

    bool ekran_tamam() const
    {
        if (static_cast<int>(sayfa->_ayir_verileri.size()) != n)
            return false;
        for (int i : gorunenler()) {
            const auto it = sayfa->_ayir_slotlar.find(i);
            if (it == sayfa->_ayir_slotlar.end() || !it->second.resim->isVisible())
                return false;
        }
        return true;
    }
};

int ekran(NurvelaUI& ui, const fs::path& pdf, int sutun, bool bellek_olc)
{
    Pencere p{dynamic_cast<AyirSayfasi*>(ui.ayir_frame), pdf::Belge::ac(pdf).sayfa_sayisi()};
    if (!p.sayfa)
        return 1;
    KucukResimServisi& servis = *p.sayfa->_servis;
    p.sayfa->_sutun_degistir(sutun);
    sure_gecir(0.3);
    yaz("bos_pencere_mib", bellek("VmRSS:"));
    const double bos_tepe = bellek("VmHWM:");

    // The parts of (a) alone, on a copy the load has not seen: the conversion
    // front door (a PDF is validated) and measuring the pages.
    {
        GeciciKlasor k("duzenle_olc_");
        fs::copy_file(pdf, k / "kopya.pdf");
        auto bas = Saat::now();
        const fs::path donusen = ui.is_baglami().pdf_yap(k / "kopya.pdf");
        yaz("donusum_s", saniye(bas));
        bas = Saat::now();
        sayfa_kayitlari(donusen, "kopya.pdf", KucukResimServisi(ui.is_baglami()).sayfa_olculeri(donusen));
        yaz("olcum_s", saniye(bas));
    }

    // (a) and (b): loading as a drop does it.
    const auto yukleme = Saat::now();
    const double yukleme_cpu = islemci();
    p.sayfa->birakilanlari_al({pdf});
    if (!bekle([&] { return static_cast<int>(p.sayfa->_ayir_verileri.size()) == p.n; }))
        return 1;
    yaz("kayitlar_s", saniye(yukleme));
    if (!bekle([&] { return p.ekran_tamam(); }))
        return 1;
    yaz("ilk_ekran_s", saniye(yukleme));
    // The processor time it took, every thread: the figure that holds on a busy machine.
    yaz("ilk_ekran_cpu_s", islemci() - yukleme_cpu);
    yaz("ilk_ekran_hucre", static_cast<double>(p.gorunenler().size()));
    yaz("hucre_kutusu_en", p.sayfa->_ayir_hucre.first - 8);
    yaz("hucre_kutusu_boy", p.sayfa->_ayir_hucre.second - AYIR_ETIKET_H - 8);

    if (bellek_olc) {
        // (d): every page on screen once, one screen at a time.
        QScrollBar* bar = p.sayfa->_ayir_kaydirma;
        double onbellek_tepe = 0;
        for (int y = 0;; y += bar->pageStep()) {
            bar->setValue(std::min(y, bar->maximum()));
            sure_gecir(0.03);
            if (!bekle([&] { return p.ekran_tamam(); }, 30))
                return 1;
            onbellek_tepe = std::max(onbellek_tepe, p.sayfa->_ayir_onbellek_bayt() / 1048576.0);
            if (y >= bar->maximum())
                break;
        }
        yaz("bos_pencere_tepe_mib", bos_tepe);
        yaz("tepe_mib", bellek("VmHWM:"));
        yaz("onbellek_tepe_mib", onbellek_tepe);
        yaz("cizilen", static_cast<double>(servis.cizilen_sayisi()));
        return 0;
    }

    // (e), idle: what the first screen asked for is done; then nothing may run.
    sure_gecir(0.5);
    const long long ilk_cizilen = servis.cizilen_sayisi();
    const double cpu = islemci();
    {
        // Idle as the program is: in the event loop, not polling it.
        QEventLoop dongu;
        QTimer::singleShot(3000, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    yaz("bosta_cpu_s_3s", islemci() - cpu);
    yaz("bosta_cizilen", static_cast<double>(servis.cizilen_sayisi() - ilk_cizilen));

    // (c): a fast scroll from top to bottom in about a second, 60 steps.
    QScrollBar* bar = p.sayfa->_ayir_kaydirma;
    std::set<int> gecilen;
    const long long once = servis.cizilen_sayisi();
    const long long yersiz_once = p.sayfa->yersiz_gelen_sayisi();
    for (int adim = 1; adim <= 60; ++adim) {
        bar->setValue(static_cast<int>(std::lround(bar->maximum() * adim / 60.0)));
        sure_gecir(0.016);
        for (int i : p.gorunenler())
            gecilen.insert(i);
    }
    const auto son = Saat::now();
    if (!bekle([&] { return p.ekran_tamam(); }))
        return 1;
    yaz("son_ekran_s", saniye(son));
    sure_gecir(0.5);
    yaz("kaydirma_gecilen", static_cast<double>(gecilen.size()));
    yaz("kaydirma_cizilen", static_cast<double>(servis.cizilen_sayisi() - once));
    yaz("cizim_araligi_disi", static_cast<double>(p.sayfa->yersiz_gelen_sayisi() - yersiz_once));
    return 0;
}

// The render service without a window: its worker, its lock and its stack.
int servis(const fs::path& pdf, int gw, int gh)
{
    auto kuyruk = std::make_shared<detail::KuyrukCekirdegi>();
    std::stop_source dur;
    KucukResimServisi s(IsBaglami{UiKanali(kuyruk), {}, {}, dur.get_token()});
    const int n = s.sayfa_olculeri(pdf).size();
    int gelen = 0, gonderilen = 0;
    const auto bas = Saat::now();
    while (gelen < n) {
        // Never more than the stack keeps.
        while (gonderilen < n && s.bekleyen_istek_sayisi() < 300) {
            s.istek(KucukResimAnahtari{std::to_string(gonderilen), 0, gw, 1.0}, pdf, gonderilen, 0, gw, gh,
                    [&](const RenderAnahtari&, const QImage& r) { gelen += !r.isNull(); });
            ++gonderilen;
        }
        std::deque<Kapanis> isler;
        {
            std::lock_guard k(kuyruk->kilit);
            isler.swap(kuyruk->gorevler);
        }
        for (Kapanis& f : isler)
            f();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double t = saniye(bas);
    yaz("servis_sayfa", n);
    yaz("servis_s", t);
    yaz("servis_sayfa_s", n / t);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string kip = argc >= 3 ? argv[1] : "";
    if (kip != "ekran" && kip != "bellek" && kip != "servis") {
        std::fprintf(stderr, "usage: duzenle_olc ekran|bellek PDF [SUTUN] | servis PDF GW GH\n");
        return 2;
    }
    const fs::path pdf = fs::absolute(argv[2]);
    if (kip == "servis")
        return argc == 5 ? servis(pdf, std::stoi(argv[3]), std::stoi(argv[4])) : 2;
    const int sutun = argc >= 4 ? std::stoi(argv[3]) : 4;

    const EkransizBaslangic ekransiz;
    NurvelaUygulamasi uygulama(argc, argv);
    int kod = 0;
    {
        NurvelaUI ui;
        ui.show();
        if (!QTest::qWaitForWindowExposed(&ui))
            return 1;
        yaz("pencere_s", surecten_beri());
        sure_gecir(0.3);   // the start-up timers (maximize, icon) have run
        ui.setWindowState(Qt::WindowNoState);
        ui.setGeometry(QRect(0, 0, 1400, 900));
        sure_gecir(0.2);
        kod = ekran(ui, pdf, sutun, kip == "bellek");
        if (kod != 0)
            std::fprintf(stderr, "duzenle_olc: timed out\n");
    }
    std::fflush(nullptr);
    std::_Exit(kod);
}
