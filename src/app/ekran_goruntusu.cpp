// nurvela-ekran: pictures of the window without a screen. Builds the main window
// offscreen at 1400 x 900 (and the organizer at 1280 x 720 and 1024 x 640) with a
// scratch settings folder and writes a PNG of every mode page, the settings
// window, the failure window, a toast, and photos of paper before and after the
// organizer straightened them.
// Usage: nurvela-ekran <output folder>

#include "app/ayarlar_penceresi.hpp"
#include "app/diyaloglar.hpp"
#include "app/ekransiz.hpp"
#include "app/geometri.hpp"
#include "app/hata_penceresi.hpp"
#include "app/nurvela_ui.hpp"
#include "app/toast.hpp"
#include "app/uygulama.hpp"
#include "merge/birlestir_sayfasi.hpp"
#include "organizer/ayir_sayfasi.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "organizer/numaraya_tasi_penceresi.hpp"
#include "organizer/onizleme_penceresi.hpp"
#include "organizer/taban_adi_penceresi.hpp"
#include "payroll/maas_sayfasi.hpp"
#include "ortak/dosya.hpp"
#include "pdf/kayit.hpp"
#include "pdf/metin_sayfasi.hpp"
#include "pdf/resim_sayfasi.hpp"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace nurvela;

namespace {

constexpr QSize BOYUT(1400, 900);

template <class T>
T* acik_pencere()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

bool kaydet(const QPixmap& resim, const fs::path& klasor, const char* ad)
{
    const fs::path yol = klasor / ad;
    if (!resim.save(qyol(yol), "PNG")) {
        std::fprintf(stderr, "nurvela-ekran: cannot write %s\n", utf8(yol).c_str());
        return false;
    }
    std::printf("%s\n", utf8(yol).c_str());
    return true;
}

// A child window as it stands over the main window.
QPixmap ustune(const QPixmap& ana, QWidget* pencere, QPoint yer)
{
    QPixmap sonuc = ana;
    QPainter p(&sonuc);
    p.fillRect(sonuc.rect(), QColor(0, 0, 0, 40));
    p.drawPixmap(yer, pencere->grab());
    p.setPen(QColor("#95A5A6"));
    p.drawRect(QRect(yer, pencere->size()).adjusted(-1, -1, 0, 0));
    return sonuc;
}

// The window with a popup menu standing over it where it opened.
QPixmap menu_ustunde(QWidget& ui, QMenu* menu)
{
    QPixmap resim = ui.grab();
    QPainter p(&resim);
    const QPoint sol_ust = menu->pos() - ui.mapToGlobal(QPoint(0, 0));
    p.drawPixmap(sol_ust, menu->grab());
    p.setPen(QColor("#CBD5E0"));
    p.drawRect(QRect(sol_ust, menu->size()).adjusted(-1, -1, 0, 0));
    p.end();
    return resim;
}

// The organizer's context menu opened by a right click at `yer` (viewport
// coordinates), the entry holding `vurgu` as under the pointer, over the window.
bool menu_resmi(NurvelaUI& ui, AyirSayfasi& sayfa, QPoint yer, const QString& vurgu, const fs::path& klasor,
                const char* ad)
{
    QWidget* vp = sayfa._ayir_tuval->viewport();
    QMouseEvent sag(QEvent::MouseButtonPress, yer, vp->mapToGlobal(yer), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
    QApplication::sendEvent(vp, &sag);
    QTest::qWait(100);
    const QPointer<QMenu> menu = sayfa._ayir_menu;
    if (!menu)
        return true;
    for (QAction* a : menu->actions())
        if (a->text().contains(vurgu))
            menu->setActiveAction(a);
    QTest::qWait(50);
    const bool tamam = kaydet(menu_ustunde(ui, menu), klasor, ad);
    menu->close();
    QTest::qWait(50);
    return tamam;
}

// The merge page as a user leaves it after adding three documents, one of them
// a photo that went through the converter.
void birlestir_ornegi(NurvelaUI& ui, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<BirlestirSayfasi*>(ui.birlestir_frame);
    if (!sayfa)
        return;
    const auto pdf_yaz = [&](const char* ad, int sayfa_sayisi) {
        pdf::Belge b = pdf::Belge::yeni();
        for (int i = 0; i < sayfa_sayisi; ++i)
            b.bos_sayfa_ekle(595, 842);
        pdf::kaydet(b, klasor / ad);
        return klasor / ad;
    };
    QImage foto(1200, 900, QImage::Format_RGB888);
    QPainter boya(&foto);
    boya.fillRect(foto.rect(), QColor("#5b86b0"));
    boya.fillRect(QRect(0, 600, 1200, 300), QColor("#6b8e23"));
    boya.end();
    foto.save(qyol(klasor / "okul_gezisi.jpg"), "JPEG", 88);
    const std::vector<fs::path> dosyalar = {pdf_yaz("maas_bordrosu_ocak.pdf", 3), klasor / "okul_gezisi.jpg",
                                            pdf_yaz("ek_ders_cizelgesi.pdf", 2)};
    sayfa->birakilanlari_al(dosyalar);
    for (int i = 0; i < 200 && sayfa->_birlestir_dosyalar.size() < dosyalar.size(); ++i)
        QTest::qWait(50);
    QTest::qWait(100);
}

// The organizer as a user leaves it: a 40-page pool of report pages, landscape
// timetables and photos at 4 columns, scrolled to the middle, every cell in view
// with its thumbnail.
void duzenle_ornegi(NurvelaUI& ui, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<AyirSayfasi*>(ui.ayir_frame);
    if (!sayfa)
        return;
    const auto u32 = [](const std::string& s) { return std::u32string(s.begin(), s.end()); };
    const auto metin_pdf = [&](const char* ad, int n, float en, float boy, const std::string& baslik) {
        pdf::Belge b = pdf::Belge::yeni();
        pdf::MetinFontu font = pdf::MetinFontu::helvetica(b);
        for (int s = 1; s <= n; ++s) {
            std::vector<std::u32string> satirlar{u32(baslik + " - " + std::to_string(s)), U""};
            const int satir_sayisi = static_cast<int>((boy - 140) / 15);
            for (int i = 1; i <= satir_sayisi; ++i)
                satirlar.push_back(u32(i % 9 == 0 ? std::string()
                                                  : std::to_string(s) + "." + std::to_string(i) +
                                                        "  Ogrenci devam durumu, ders saatleri ve sinav takvimi" +
                                                        std::string(static_cast<std::size_t>((i * 7 + s) % 23), '.')));
            pdf::metin_sayfasi_ekle(b, font, {en, boy, 56, boy - 64.0, 11, 15}, satirlar);
        }
        pdf::kaydet(b, klasor / ad);
        return klasor / ad;
    };
    const auto foto = [](int i, int en, int boy) {
        QImage r(en, boy, QImage::Format_RGB888);
        QPainter p(&r);
        QLinearGradient gok(0, 0, 0, boy);
        gok.setColorAt(0, QColor::fromHsv((200 + i * 9) % 360, 120, 230));
        gok.setColorAt(1, QColor::fromHsv((30 + i * 13) % 360, 60, 250));
        p.fillRect(r.rect(), gok);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 160));
        p.drawEllipse(QPoint(en * (2 + i % 5) / 8, boy / 4), en / 12, en / 12);
        p.setBrush(QColor::fromHsv((90 + i * 11) % 360, 150, 140));
        p.drawEllipse(QPoint(en / 3, boy), en * 3 / 4, boy * (30 + i % 4 * 5) / 100);
        p.setBrush(QColor::fromHsv((110 + i * 7) % 360, 170, 100));
        p.drawEllipse(QPoint(en, boy), en * 2 / 3, boy * 2 / 5);
        return r;
    };
    pdf::Belge fotograflar = pdf::Belge::yeni();
    for (int i = 0; i < 14; ++i) {
        const bool yatay = i % 3 != 2;
        QByteArray jpeg;
        QBuffer tampon(&jpeg);
        tampon.open(QIODevice::WriteOnly);
        foto(i, yatay ? 1200 : 900, yatay ? 900 : 1200).save(&tampon, "JPEG", 85);
        pdf::jpeg_sayfasi_ekle(fotograflar, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                               static_cast<std::size_t>(jpeg.size()), yatay ? 800 : 600, yatay ? 600 : 800);
    }
    pdf::kaydet(fotograflar, klasor / "gezi_fotograflari.pdf");
    foto(20, 1200, 900).save(qyol(klasor / "toren_1.jpg"), "JPEG", 88);
    foto(23, 900, 1200).save(qyol(klasor / "toren_2.jpg"), "JPEG", 88);

    sayfa->birakilanlari_al({metin_pdf("yillik_rapor.pdf", 16, 595, 842, "Yillik faaliyet raporu"),
                             metin_pdf("ders_programi.pdf", 4, 842, 595, "Haftalik ders programi"),
                             klasor / "gezi_fotograflari.pdf", klasor / "toren_1.jpg", klasor / "toren_2.jpg",
                             metin_pdf("veli_toplantisi.pdf", 4, 595, 842, "Veli toplantisi tutanagi")});
    const auto hazir = [&] {
        if (!sayfa->_ayir_durum->text().startsWith(QStringLiteral("✔")))
            return false;
        for (const auto& [idx, s] : sayfa->_ayir_slotlar)
            if (!s.resim->isVisible())
                return false;
        return !sayfa->_ayir_slotlar.empty();
    };
    for (int i = 0; i < 600 && !sayfa->_ayir_durum->text().startsWith(QStringLiteral("✔")); ++i)
        QTest::qWait(50);
    sayfa->_ayir_kaydirma->setValue(sayfa->_ayir_kaydirma->maximum() / 2);
    for (int i = 0; i < 600 && !hazir(); ++i)
        QTest::qWait(50);
    // One of the photos in the preview pane.
    sayfa->_ayir_onizle(21);
    for (int i = 0; i < 200 && sayfa->_ayir_onizleme_lbl->pixmap().isNull(); ++i)
        QTest::qWait(50);
}

// The organizer's own windows: the preview window on the previewed page at zoom
// 1.0 and two steps in, and the base-name dialog of the per-page save.
bool duzenle_pencereleri(NurvelaUI& ui, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<AyirSayfasi*>(ui.ayir_frame);
    if (!sayfa)
        return true;
    bool tamam = true;
    sayfa->_ayir_buyut();
    const QPointer<OnizlemePenceresi> p = sayfa->_ayir_buyuk;
    const auto cizilince = [&] {
        QTest::qWait(100);
        for (int i = 0; i < 200 && p && (!p->_img_ref || sayfa->_servis->bekleyen_istek_sayisi() > 0); ++i)
            QTest::qWait(50);
        QTest::qWait(200);
    };
    cizilince();
    if (p)
        tamam &= kaydet(p->grab(), klasor, "8_onizleme_penceresi.png");
    for (int adim = 0; adim < 2 && p; ++adim)
        p->_yakinlas(1);
    cizilince();
    if (p) {
        tamam &= kaydet(p->grab(), klasor, "8_onizleme_penceresi_iki_adim_yakin.png");
        p->close();
    }

    auto* taban = new TabanAdiPenceresi(&ui);
    taban->show();
    QTest::qWait(50);
    tamam &= kaydet(taban->grab(), klasor, "9_taban_adi.png");
    taban->close();
    return tamam;
}

// The organizer's commands as a user meets them, on the pool of duzenle_ornegi:
// the context menu in its three forms, a drag of three pages with its insertion
// line, a lasso, and the "Numaraya Taşı" dialog.
bool duzenle_komut_ornekleri(NurvelaUI& ui, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<AyirSayfasi*>(ui.ayir_frame);
    if (!sayfa || sayfa->_ayir_verileri.size() < 12)
        return true;
    bool tamam = true;
    QWidget* vp = sayfa->_ayir_tuval->viewport();
    sayfa->_ayir_kaydirma->setValue(0);
    QTest::qWait(300);
    const auto [hw, hh] = sayfa->_ayir_hucre;
    const auto merkez = [&](int idx) {
        const HucreKonumu k = sayfa->_ayir_hucre_konum(idx);
        return QPoint(k.x + hw / 2, k.y + hh / 3);
    };
    const auto fare = [&](QEvent::Type tur, QPoint yer, Qt::MouseButton dugme) {
        QMouseEvent olay(tur, yer, vp->mapToGlobal(yer), tur == QEvent::MouseMove ? Qt::NoButton : dugme,
                         tur == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(dugme), Qt::NoModifier);
        QApplication::sendEvent(vp, &olay);
    };
    // A popup stands over the window where it opened.
    // `vurgu`: the entry shown as under the pointer.
    const auto menuyle = [&](QPoint yer, const char* ad, const QString& vurgu = {}) {
        fare(QEvent::MouseButtonPress, yer, Qt::RightButton);
        QTest::qWait(100);
        QPointer<QMenu> menu = sayfa->_ayir_menu;
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!vurgu.isEmpty() && a->text().contains(vurgu))
                menu->setActiveAction(a);
        QTest::qWait(50);
        tamam &= kaydet(menu_ustunde(ui, menu), klasor, ad);
        menu->close();
        QTest::qWait(50);
    };

    const QPoint bos(sayfa->_ayir_hucre_konum(1).x - AYIR_BOSLUK / 2, AYIR_BOSLUK + hh / 2);
    sayfa->_ayir_secim_temizle();
    menuyle(bos, "10_menu_bos_alan.png");
    menuyle(merkez(3), "10_menu_sayfa.png");
    sayfa->_ayir_secili.clear();
    for (int i : {1, 2, 6})
        sayfa->_ayir_secili.insert(sayfa->_ayir_verileri[static_cast<std::size_t>(i)].id);
    sayfa->_ayir_stiller_tazele();
    menuyle(merkez(2), "10_menu_secim.png", QStringLiteral("Sil (3)"));
    menuyle(merkez(5), "10_menu_secim_disi_sayfa.png", QStringLiteral("buraya taşı"));

    // The three selected pages carried to the gap in front of page 4, the button
    // still held (kept clear of the edges, where the view would scroll).
    fare(QEvent::MouseButtonPress, merkez(6), Qt::LeftButton);
    const HucreKonumu dort = sayfa->_ayir_hucre_konum(3);
    const QPoint hedef(dort.x + 6, dort.y + hh / 2);
    fare(QEvent::MouseMove, merkez(6) + QPoint(-20, -20), Qt::LeftButton);
    fare(QEvent::MouseMove, hedef, Qt::LeftButton);
    QTest::qWait(50);
    tamam &= kaydet(ui.grab(), klasor, "11_surukleme.png");
    fare(QEvent::MouseButtonRelease, hedef, Qt::LeftButton);
    sayfa->_ayir_geri_al();

    // A lasso from the gap below the first row over the first two pages of the second.
    const QPoint kement_bas(AYIR_BOSLUK / 2, AYIR_BOSLUK + hh + AYIR_BOSLUK / 2);
    const QPoint kement_son = kement_bas + QPoint(hw + hw / 2, hh / 2);
    fare(QEvent::MouseButtonPress, kement_bas, Qt::LeftButton);
    fare(QEvent::MouseMove, kement_son, Qt::LeftButton);
    QTest::qWait(50);
    tamam &= kaydet(ui.grab(), klasor, "11_kement.png");
    fare(QEvent::MouseButtonRelease, kement_son, Qt::LeftButton);
    QTest::qWait(50);

    sayfa->_ayir_numaraya_tasi_sor();
    QTest::qWait(200);
    if (auto* p = acik_pencere<NumarayaTasiPenceresi>()) {
        p->giris->setText(QStringLiteral("12"));
        QTest::qWait(50);
        tamam &= kaydet(p->grab(), klasor, "12_numaraya_tasi.png");
        tamam &= kaydet(ustune(ui.grab(), p, p->pos() - ui.mapToGlobal(QPoint(0, 0))), klasor,
                        "12_numaraya_tasi_pencere_ustunde.png");
        p->close();
    }
    sayfa->_ayir_secim_temizle();
    return tamam;
}

// The organizer on common office screens: the window at 1280 x 720 and at its
// smallest, 1024 x 640; the focus cell the arrow keys move, with a Shift range;
// the context menu with the commands that add pages and save a part of the pool.
bool duzenle_kucuk_ekranlar(NurvelaUI& ui, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<AyirSayfasi*>(ui.ayir_frame);
    if (!sayfa || sayfa->_ayir_verileri.size() < 12)
        return true;
    bool tamam = true;
    const auto bekle_ciz = [&] {
        QTest::qWait(200);
        for (int i = 0; i < 100 && sayfa->_servis->bekleyen_istek_sayisi() > 0; ++i)
            QTest::qWait(50);
        QTest::qWait(200);
    };
    ui.setGeometry(QRect(QPoint(0, 0), QSize(1280, 720)));
    sayfa->_ayir_kaydirma->setValue(0);
    sayfa->_ayir_onizle(1);
    bekle_ciz();
    tamam &= kaydet(ui.grab(), klasor, "13_duzenle_1280x720.png");

    // The keyboard from page 2: right, down, then Shift+right twice.
    sayfa->_ayir_secim_temizle();
    sayfa->_ayir_odak_id.reset();
    sayfa->_ayir_tuval->setFocus();
    const auto tus = [&](int t, Qt::KeyboardModifiers m = {}) {
        QKeyEvent olay(QEvent::KeyPress, t, m);
        QApplication::sendEvent(sayfa->_ayir_tuval, &olay);
    };
    tus(Qt::Key_Right);
    tus(Qt::Key_Right);
    tus(Qt::Key_Down);
    tus(Qt::Key_Right, Qt::ShiftModifier);
    tus(Qt::Key_Right, Qt::ShiftModifier);
    bekle_ciz();
    tamam &= kaydet(ui.grab(), klasor, "14_odak_hucresi.png");

    // The menu on that selection of three, "Çoğalt" under the pointer.
    // On the selection's first page, high in the view, so the menu opens downwards whole.
    const QPoint yer = [&] {
        const int ilk = *sayfa->odak_konumu() - 2;
        const HucreKonumu k = sayfa->_ayir_hucre_konum(ilk);
        return QPoint(k.x + sayfa->_ayir_hucre.first / 2,
                      std::max(k.y - sayfa->_ayir_kaydirma->value(), 0) + 30);
    }();
    tamam &= menu_resmi(ui, *sayfa, yer, QStringLiteral("Çoğalt"), klasor, "15_menu_yeni_komutlar.png");

    ui.setGeometry(QRect(QPoint(0, 0), QSize(1024, 640)));
    bekle_ciz();
    tamam &= kaydet(ui.grab(), klasor, "13_duzenle_1024x640.png");
    sayfa->_ayir_secim_temizle();
    ui.setGeometry(QRect(QPoint(0, 0), BOYUT));
    QTest::qWait(100);
    return tamam;
}

// A phone photo of a typed petition lying skewed on a wooden desk, with the
// sheet's shadow and the room's light falling off towards one corner.
QImage kagit_fotografi(const QString& baslik, QPolygonF kose, double isik_x)
{
    QImage foto(2400, 1800, QImage::Format_RGB888);
    for (int y = 0; y < foto.height(); ++y) {
        uchar* satir = foto.scanLine(y);
        for (int x = 0; x < foto.width(); ++x) {
            // Wood: streaks along x that wander, and fine grain.
            const double damar = std::sin(y / 9.0 + 2.5 * std::sin(x / 310.0) + std::sin(x / 47.0) * 0.4);
            const int ton = static_cast<int>(18 * damar) + ((x * 7 + y * 13) % 11);
            satir[3 * x] = static_cast<uchar>(std::clamp(128 + ton, 0, 255));
            satir[3 * x + 1] = static_cast<uchar>(std::clamp(88 + ton, 0, 255));
            satir[3 * x + 2] = static_cast<uchar>(std::clamp(56 + ton / 2, 0, 255));
        }
    }
    QImage kagit(1240, 1754, QImage::Format_RGB888);
    kagit.fill(QColor(246, 245, 240));
    {
        QPainter p(&kagit);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(QColor(25, 25, 30));
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 150, 1240, 60), Qt::AlignHCenter, baslik);
        f.setBold(false);
        f.setPixelSize(27);
        p.setFont(f);
        p.drawText(QRect(0, 240, 1240, 40), Qt::AlignHCenter, QStringLiteral("ATATÜRK ORTAOKULU MÜDÜRLÜĞÜNE"));
        const QString govde = QStringLiteral(
            "Okulunuzda öğretmen olarak görev yapmaktayım. 2026 yılı kademe terfi işlemlerimin "
            "yapılabilmesi için gerekli belgeler ekte sunulmuştur. Hizmet cetvelimin güncellenmesi "
            "ve terfi farkımın Ekim ayı maaşı ile birlikte ödenmesi hususunda gereğini bilgilerinize "
            "arz ederim. Ekte yer alan sendika üyelik formunun da ilgili birime iletilmesini rica ederim.");
        for (int paragraf = 0; paragraf < 3; ++paragraf)
            p.drawText(QRect(150, 360 + paragraf * 330, 940, 320), Qt::TextWordWrap | Qt::AlignJustify, govde);
        p.drawText(QRect(760, 1380, 400, 40), Qt::AlignLeft, QStringLiteral("18.12.2026"));
        p.drawText(QRect(760, 1430, 400, 40), Qt::AlignLeft, QStringLiteral("Ayşe YILMAZ"));
        p.setPen(QPen(QColor(30, 50, 120), 3));
        p.drawPath([] {
            QPainterPath imza(QPointF(780, 1530));
            imza.cubicTo(820, 1470, 850, 1560, 900, 1500);
            imza.cubicTo(930, 1470, 960, 1560, 1020, 1510);
            return imza;
        }());
    }
    QPainter p(&foto);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The sheet's shadow, a little down and to the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(kose.translated(18, 24));
    QTransform egri;
    const double en = kagit.width(), boy = kagit.height();
    QTransform::quadToQuad(QPolygonF({{0, 0}, {en, 0}, {en, boy}, {0, boy}}), kose, egri);
    p.setTransform(egri);
    p.drawImage(0, 0, kagit);
    p.resetTransform();
    // The light, strong on one side, falling off towards the other corner.
    QRadialGradient isik(QPointF(isik_x, 200), 2600);
    isik.setColorAt(0, QColor(255, 250, 235));
    isik.setColorAt(1, QColor(110, 105, 100));
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(foto.rect(), isik);
    return foto;
}

// Two photos of paper in the organizer, before and after "Belge Gibi Düzelt":
// the pool with its preview, the menu with the command, the pool once straightened.
bool belge_ornegi(NurvelaUI& ui, const fs::path& ornekler, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<AyirSayfasi*>(ui.ayir_frame);
    if (!sayfa)
        return true;
    bool tamam = true;
    const auto bekle_ciz = [&] {
        QTest::qWait(200);
        for (int i = 0; i < 200 && (sayfa->_servis->bekleyen_istek_sayisi() > 0 ||
                                    sayfa->_ayir_onizleme_lbl->pixmap().isNull());
             ++i)
            QTest::qWait(50);
        QTest::qWait(200);
    };
    kagit_fotografi(QStringLiteral("DİLEKÇE"), QPolygonF({{720, 120}, {1690, 190}, {1770, 1690}, {610, 1610}}), 500)
        .save(qyol(ornekler / "dilekce_foto.jpg"), "JPEG", 88);
    kagit_fotografi(QStringLiteral("SENDİKA ÜYELİK FORMU"),
                    QPolygonF({{560, 300}, {1560, 170}, {1760, 1500}, {700, 1680}}), 2000)
        .save(qyol(ornekler / "sendika_formu_foto.jpg"), "JPEG", 88);

    sayfa->_ayir_temizle();
    sayfa->birakilanlari_al({ornekler / "dilekce_foto.jpg", ornekler / "sendika_formu_foto.jpg"});
    for (int i = 0; i < 600 && !sayfa->_ayir_durum->text().startsWith(QStringLiteral("✔")); ++i)
        QTest::qWait(50);
    sayfa->_ayir_onizle(0);
    bekle_ciz();
    tamam &= kaydet(ui.grab(), klasor, "16_belge_once.png");

    // The menu on both photos, the command under the pointer.
    sayfa->_ayir_tumunu_sec();
    const HucreKonumu k = sayfa->_ayir_hucre_konum(0);
    const QPoint yer(k.x + sayfa->_ayir_hucre.first / 2, k.y + 40);
    tamam &= menu_resmi(ui, *sayfa, yer, QStringLiteral("Belge Gibi Düzelt"), klasor, "16_belge_menu.png");

    sayfa->_ayir_belge_duzelt();
    for (int i = 0; i < 600 && !sayfa->_ayir_durum->text().contains(QStringLiteral("düzeltildi")); ++i)
        QTest::qWait(50);
    sayfa->_ayir_onizle(0);
    bekle_ciz();
    tamam &= kaydet(ui.grab(), klasor, "16_belge_sonra.png");
    return tamam;
}

// Answers the payroll mode's output question with a folder of our own, and opens
// nothing: the pictures are made without anyone at the screen.
class EkranDiyaloglari : public SistemDiyaloglari {
public:
    explicit EkranDiyaloglari(fs::path cikti) : cikti_(std::move(cikti)) {}
    std::optional<fs::path> klasor_sec(QWidget*, const QString&, const fs::path&) override { return cikti_; }
    bool varsayilan_programla_ac(const fs::path&) override { return true; }

private:
    fs::path cikti_;
};

// A school's payroll folder as a clerk drops it: typed scans, a photo, a note,
// an old output, a subfolder; listed, then merged, compressed and checked
// against the HYS limits by the real job.
void maas_ornegi(NurvelaUI& ui, const fs::path& klasor)
{
    auto* sayfa = dynamic_cast<MaasSayfasi*>(ui.maas_frame);
    if (!sayfa)
        return;
    const fs::path kok = klasor / "Ekim_Maas";
    fs::create_directories(kok / "Ek_Belgeler");
    const auto pdf_yaz = [&](const fs::path& yol, int sayfa_sayisi) {
        pdf::Belge b = pdf::Belge::yeni();
        for (int i = 0; i < sayfa_sayisi; ++i)
            b.bos_sayfa_ekle(595, 842);
        pdf::kaydet(b, yol);
    };
    pdf_yaz(kok / "a1_137_Terfi_05-06.pdf", 3);
    pdf_yaz(kok / "a2_142_Terfi_06-07.pdf", 2);
    pdf_yaz(kok / "b1_137_Sendika.pdf", 1);
    pdf_yaz(kok / "c1_137_MaasCizelgesi.pdf", 4);
    pdf_yaz(kok / "d1_150_Diger.pdf", 1);
    pdf_yaz(kok / "TOPLU_Terfi.pdf", 5);
    pdf_yaz(kok / "Ek_Belgeler" / "a3_151_Terfi_dilekce.pdf", 1);
    QImage foto(1600, 1200, QImage::Format_RGB888);
    QPainter boya(&foto);
    boya.fillRect(foto.rect(), QColor("#f4f1e8"));
    boya.setPen(QColor("#2c3e50"));
    for (int y = 120; y < 1100; y += 60)
        boya.drawLine(140, y, 1460, y);
    boya.end();
    foto.save(qyol(kok / "b2_140_Sendika_uyelik.jpg"), "JPEG", 85);
    std::ofstream(kok / "okunacaklar.txt") << "Ekim maaş evrakı: imzalar tamam.\n";

    sayfa->birakilanlari_al({kok});
    sayfa->btn_isle->click();
    for (int i = 0; i < 1200 && sayfa->calisiyor(); ++i)
        QTest::qWait(50);
    QTest::qWait(100);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: nurvela-ekran <output folder>\n");
        return 2;
    }
    const fs::path klasor = fs::absolute(argv[1]);
    fs::create_directories(klasor);

    const EkransizBaslangic ekransiz;

    NurvelaUygulamasi uygulama(argc, argv);
    bool tamam = true;
    const GeciciKlasor maas_ciktisi("nurvela_ekran_maas_");
    {
        NurvelaUI ui(varsayilan_sayfa_fabrikasi(), std::make_unique<EkranDiyaloglari>(maas_ciktisi.yol()));
        ui.show();
        QTest::qWait(500);   // the start-up timers (maximize, icon) have run
        ui.setWindowState(Qt::WindowNoState);
        ui.setGeometry(QRect(QPoint(0, 0), BOYUT));
        QTest::qWait(100);

        const struct {
            Mod mod;
            const char* ad;
        } sayfalar[] = {
            {Mod::ayir, "1_duzenle_ayir.png"},
            {Mod::birlestir, "2_birlestir.png"},
            {Mod::maas, "3_maas_evrak.png"},
            {Mod::sikistir, "4_sikistir.png"},
        };
        const GeciciKlasor ornekler("nurvela_ekran_");
        duzenle_ornegi(ui, ornekler.yol());
        birlestir_ornegi(ui, ornekler.yol());
        for (const auto& s : sayfalar) {
            if (s.mod == Mod::maas) {
                ui._maas_sekmesi_degistir(true);
                ui._mod_degistir(s.mod);
                maas_ornegi(ui, ornekler.yol());
            }
            ui._mod_degistir(s.mod);
            QTest::qWait(50);
            tamam &= kaydet(ui.grab(), klasor, s.ad);
            if (auto* maas = dynamic_cast<MaasSayfasi*>(ui.maas_frame); maas && s.mod == Mod::maas) {
                // Where the strong-mode button stands once a run ends above the HYS total
                // (a real one takes more than 80 MB of documents).
                maas->_maas_guclu_btn->show();
                QTest::qWait(50);
                tamam &= kaydet(ui.grab(), klasor, "3_maas_evrak_guclu_mod.png");
                maas->_maas_guclu_btn->hide();
            }
        }
        ui._mod_degistir(Mod::ayir);
        QTest::qWait(50);
        const QPixmap ana = ui.grab();
        tamam &= duzenle_pencereleri(ui, klasor);

        ui._ayarlar_penceresi();
        QTest::qWait(50);
        if (auto* p = acik_pencere<AyarlarPenceresi>()) {
            tamam &= kaydet(p->grab(), klasor, "5_ayarlar.png");
            tamam &= kaydet(ustune(ana, p, p->pos()), klasor, "5_ayarlar_pencere_ustunde.png");
            p->close();
        }

        ui._hata_penceresi({
            {"maas_bordrosu_ocak.docx", "Word dosyası dönüştürülemedi: Office ve LibreOffice bulunamadı."},
            {"tarama_12.pdf", "PdfHatasi: cannot recognize xref format"},
            {"fotograf.heic", "Bu HEIC dosyası açılamadı (dosya bozuk olabilir)."},
        });
        QTest::qWait(50);
        if (auto* p = acik_pencere<HataPenceresi>()) {
            tamam &= kaydet(p->grab(), klasor, "6_alinamayan_evraklar.png");
            const QPoint orta(yari_asagi(BOYUT.width() - p->width()), yari_asagi(BOYUT.height() - p->height()));
            tamam &= kaydet(ustune(ana, p, orta), klasor, "6_alinamayan_evraklar_pencere_ustunde.png");
            p->close();
        }

        // A toast stands centred 80 px above the bottom of the screen; here the
        // screen is the 1400 x 900 window.
        auto* t = new Toast(&ui, TOAST_VARSAYILAN);
        QTest::qWait(50);
        QPixmap sonuc = ana;
        {
            QPainter p(&sonuc);
            p.drawPixmap(yari_asagi(BOYUT.width() - t->width()), BOYUT.height() - t->height() - 80, t->grab());
        }
        tamam &= kaydet(sonuc, klasor, "7_toast.png");
        t->close();

        ui._mod_degistir(Mod::ayir);
        tamam &= duzenle_komut_ornekleri(ui, klasor);
        tamam &= duzenle_kucuk_ekranlar(ui, klasor);
        tamam &= belge_ornegi(ui, ornekler.yol(), klasor);
    }
    return tamam ? 0 : 1;
}
