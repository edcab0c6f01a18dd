// The pool's commands, context menu, mouse and keys on the "Düzenle & Ayır" page:
// moves as a table of cases, the "Numaraya Taşı" dialog, rotation, deletion, the
// three menu forms, every row of the click table, drags, lassos, auto-scroll,
// the canvas keys, and undoing and redoing.

#include "ayir_ortami.hpp"

#include "organizer/havuz_komutlari.hpp"
#include "organizer/numaraya_tasi_penceresi.hpp"
#include "organizer/onizleme_penceresi.hpp"
#include "organizer/renkli_menu.hpp"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

SayfaHavuzu harfler(const std::string& s)
{
    SayfaHavuzu h;
    for (char c : s)
        h.push_back({std::string(1, c), "x.pdf", 0, "x.pdf", 0, 595, 842});
    return h;
}

std::string sira(const SayfaHavuzu& h)
{
    std::string s;
    for (const SayfaKaydi& r : h)
        s += r.id.size() == 1 ? r.id : "?";
    return s;
}

void bekle_ms(int ms)
{
    bekle([] { return false; }, std::chrono::milliseconds(ms));
}

// The page with a pool of `n` one-page-per-number pages, 4 columns, at the top.
struct Havuz : Ortam {
    explicit Havuz(int n, QSize boyut = {1400, 900}) : Ortam(boyut)
    {
        yukle({pdf("a.pdf", n)});
        sayfa->_ayir_ciz();
    }

    // The whole cell of position `idx` is in the view.
    bool gorunuyor(int idx)
    {
        const HucreKonumu k = sayfa->_ayir_hucre_konum(idx);
        return k.y >= kaydirma() && k.y + sayfa->_ayir_hucre.second <= kaydirma() + vp()->height();
    }

    void bas(QPoint yer, Qt::KeyboardModifiers tuslar = {}) { fare(QEvent::MouseButtonPress, yer, Qt::LeftButton, tuslar); }
    void surukle(QPoint yer) { fare(QEvent::MouseMove, yer, Qt::LeftButton); }
    void birak(QPoint yer) { fare(QEvent::MouseButtonRelease, yer, Qt::LeftButton); }
    void tus(int tus, Qt::KeyboardModifiers tuslar = {})
    {
        QKeyEvent olay(QEvent::KeyPress, tus, tuslar);
        QApplication::sendEvent(sayfa->_ayir_tuval, &olay);
    }

    std::string id(int i) { return sayfa->_ayir_verileri[static_cast<std::size_t>(i)].id; }
    void sec(std::initializer_list<int> konumlar)
    {
        sayfa->_ayir_secili.clear();
        for (int i : konumlar)
            sayfa->_ayir_secili.insert(id(i));
        sayfa->_ayir_stiller_tazele();
    }
    std::set<int> secili()
    {
        std::set<int> s;
        for (int i = 0; i < static_cast<int>(sayfa->_ayir_verileri.size()); ++i)
            if (sayfa->_ayir_secili.count(id(i)))
                s.insert(i);
        return s;
    }
    // Each page by its page number in the loaded file, in pool order.
    std::vector<int> sayfa_sirasi()
    {
        std::vector<int> s;
        for (const SayfaKaydi& r : sayfa->_ayir_verileri)
            s.push_back(r.page_index);
        return s;
    }
    const SahteKabuk::ToastKaydi* son_toast()
    {
        return kabuk.toastlar.empty() ? nullptr : &kabuk.toastlar.back();
    }

};

} // namespace

// --- moves, the dialog's number, the lasso's overlap --------------------------

TEST(AyirKomutlari, TasimaTablosu)
{
    const struct {
        const char* havuz;
        std::set<std::string> secili;
        TasimaHedefi hedef;
        const char* sonuc;
    } durumlar[] = {
        {"ABCDEF", {"B", "E"}, {.hedef_gap = 4}, "ACDBEF"},
        {"ABCDEF", {"B", "E"}, {.hedef_gap = 1}, "ABECDF"},
        {"ABCDEF", {"B", "E"}, {.hedef_gap = 6}, "ACDFBE"},
        {"ABCDEF", {"B", "E"}, {.hedef_no = 2}, "ABECDF"},
        {"ABCDEF", {"B", "E"}, {.hedef_no = 6}, "ACDFBE"},   // clamped to the 4 others
        {"ABCDEF", {"B", "E"}, {.hedef_no = -5}, "BEACDF"},
        {"ABCDEF", {"B", "E"}, {.basa = true}, "BEACDF"},
        {"ABCDEF", {"B", "E"}, {.sona = true}, "ACDFBE"},
        {"ABCDEF", {"B", "E"}, {}, "BEACDF"},   // no gap: to the start
        // Precedence: the end, then a number, then the start, then the gap.
        {"ABCDEF", {"B", "E"}, {.hedef_gap = 1, .basa = true, .sona = true, .hedef_no = 3}, "ACDFBE"},
        {"ABCDEF", {"B", "E"}, {.hedef_gap = 6, .basa = true, .hedef_no = 3}, "ACBEDF"},
        {"ABCDEF", {"B", "E"}, {.hedef_gap = 6, .basa = true}, "BEACDF"},
        // Already at the start; a gap beside the block.
        {"ABCDEF", {"A", "B"}, {.basa = true}, "ABCDEF"},
        {"ABCDEF", {"C", "D"}, {.hedef_gap = 3}, "ABCDEF"},
        // Pages 2, 5 and 9 of ten to position 1: first, in pool order.
        {"0123456789", {"9", "5", "2"}, {.hedef_no = 1}, "2590134678"},
        // The block keeps pool order, not the order of ids.
        {"ZAYB", {"Z", "B"}, {.sona = true}, "AYZB"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(sira(tasinmis_havuz(harfler(d.havuz), d.secili, d.hedef)), d.sonuc) << d.havuz << " -> " << d.sonuc;

    SayfaHavuzu h = harfler("ABCDEF");
    EXPECT_EQ(sayfalari_cikar(h, {"B", "F", "X"}), 2u);
    EXPECT_EQ(sira(h), "ACDE");
    int r = 0;
    for (int i = 0; i < 4; ++i)
        r = ceyrek_dondur(r);
    EXPECT_EQ(r, 0);
}

// Duplicating, reversing, cutting into files, and the size of a blank page, as
// pure functions of the pool: one line a case.
TEST(AyirKomutlari, CogaltTersCevirBolBosSayfa)
{
    const struct {
        const char* havuz;
        std::set<std::string> secili;
        const char* cogaltilmis;   // copies written in lower case
        const char* ters;
    } durumlar[] = {
        {"ABCDEF", {"B", "E"}, "ABCDEbeF", "AECDBF"},
        {"ABCDEF", {"F"}, "ABCDEFf", "ABCDEF"},
        {"ABCDEF", {"A", "B", "C"}, "ABCabcDEF", "CBADEF"},
        {"ABCDEF", {"F", "A", "D"}, "ABCDEFadf", "FBCDEA"},   // pool order, not the set's
        {"ABCDEF", {}, "ABCDEF", "ABCDEF"},
        {"", {"A"}, "", ""},
    };
    for (const auto& d : durumlar) {
        std::vector<std::pair<std::string, std::string>> kopyalar;
        const SayfaHavuzu h = harfler(d.havuz);
        // A copy's id: its page's letter in lower case.
        std::vector<std::string> sira_;
        for (const SayfaKaydi& r : h)
            if (d.secili.count(r.id))
                sira_.push_back(std::string(1, static_cast<char>(r.id[0] - 'A' + 'a')));
        std::size_t i = 0;
        const SayfaHavuzu c = cogaltilmis_havuz(h, d.secili, [&] { return sira_.at(i++); }, &kopyalar);
        EXPECT_EQ(sira(c), d.cogaltilmis) << d.havuz;
        EXPECT_EQ(kopyalar.size(), sira_.size()) << d.havuz;
        EXPECT_EQ(sira(ters_cevrilmis_havuz(h, d.secili)), d.ters) << d.havuz;
    }

    using Araliklar = std::vector<std::pair<int, int>>;
    const struct {
        const char* havuz;
        std::set<std::string> secili;
        Araliklar araliklar;
    } bolumler[] = {
        {"ABCDEF", {"C", "E"}, {{0, 2}, {2, 4}, {4, 6}}},
        {"ABCDEF", {"A"}, {{0, 6}}},   // the first page starts a file anyway
        {"ABCDEF", {"A", "F"}, {{0, 5}, {5, 6}}},
        {"ABCDEF", {"B", "C", "D"}, {{0, 1}, {1, 2}, {2, 3}, {3, 6}}},
        {"ABCDEF", {}, {{0, 6}}},
        {"", {"A"}, {}},
    };
    for (const auto& d : bolumler)
        EXPECT_EQ(bolum_araliklari(harfler(d.havuz), d.secili), d.araliklar) << d.havuz;

    SayfaKaydi yatay{"x", "x.pdf", 0, "x.pdf", 0, 842, 595};
    EXPECT_EQ(bos_sayfa_olcusu(nullptr), std::make_pair(595.0, 842.0));   // A4 into an empty pool
    EXPECT_EQ(bos_sayfa_olcusu(&yatay), std::make_pair(842.0, 595.0));
    yatay.rotation = 270;   // turned upright by the user: the blank page stands upright too
    EXPECT_EQ(bos_sayfa_olcusu(&yatay), std::make_pair(595.0, 842.0));
}

TEST(AyirKomutlari, NumaraGirisi)
{
    const struct {
        const char* metin;
        std::optional<int> sonuc;
    } durumlar[] = {{" 7 ", 7},     {"10", 10},   {"1", 1},       {"007", 7},     {"\t3\n", 3}, {"0", {}},
                    {"11", {}},     {"-3", {}},   {"3.5", {}},    {"3,5", {}},    {"abc", {}},  {"", {}},
                    {"   ", {}},    {"7a", {}},   {"+7", {}},     {"٣", {}},      {"1 0", {}},  {"99999999999", {}}};
    for (const auto& d : durumlar)
        EXPECT_EQ(sira_numarasi(QString::fromUtf8(d.metin), 10), d.sonuc) << d.metin;
}

TEST(AyirKomutlari, KementHucreleri)
{
    const Izgara g = izgara_hesapla(800, 4, 10);   // cells 184 x 278, pitch 194 x 288
    // Inside one cell; across two rows; only the gap between two cells; only
    // touching a cell's edge; the whole grid with the corners swapped.
    EXPECT_EQ(kement_konumlari(g, 20, 20, 30, 30), (std::vector<int>{0}));
    EXPECT_EQ(kement_konumlari(g, 190, 280, 210, 310), (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(kement_konumlari(g, 196, 20, 202, 600), (std::vector<int>{}));
    EXPECT_EQ(kement_konumlari(g, 194, 20, 204, 40), (std::vector<int>{}));
    EXPECT_EQ(kement_konumlari(g, 5000, 5000, 0, 0).size(), 10u);
}

TEST(AyirKomutlari, GecmisDerinligiVeResimButcesi)
{
    AyirGecmisi g;
    const auto don = [](GecmisAdimi a) { return a; };
    for (int i = 0; i < 60; ++i)
        g.yaz({harfler(std::to_string(i % 10)), {}, {}, {}});
    int geri = 0;
    while (g.geri_al(don))
        ++geri;
    EXPECT_EQ(geri, static_cast<int>(AyirGecmisi::DERINLIK));
    EXPECT_TRUE(g.yinelenebilir());
    g.yaz({});   // a new command: nothing to redo
    EXPECT_FALSE(g.yinelenebilir());

    // Thumbnails beyond the budget go, oldest steps first.
    g.temizle();
    const std::int64_t bir = AyirGecmisi::RESIM_BUTCESI / 3;
    for (int i = 0; i < 5; ++i)
        g.yaz({{}, {}, {}, {SaklananResim{{std::to_string(i), 0, 184, 1.0}, QPixmap(), bir}}});
    EXPECT_LE(g.resim_bayti(), AyirGecmisi::RESIM_BUTCESI);
    EXPECT_EQ(g.resim_bayti(), 3 * bir);
    std::vector<std::size_t> kalan;
    while (g.geri_al([&](GecmisAdimi a) {
        kalan.push_back(a.resimler.size());
        return GecmisAdimi{};
    })) {
    }
    EXPECT_EQ(kalan, (std::vector<std::size_t>{1, 1, 1, 0, 0}));

    // An emptied pool's thumbnails are outside that budget, until the page lets
    // them go; the files of one load make one step.
    g.temizle();
    GecmisAdimi bosaltma{harfler("AB"), {"A", "B"}, {}, {SaklananResim{{"A", 0, 184, 1.0}, QPixmap(), 3 * bir}}};
    bosaltma.bosaltma = true;
    g.yaz(bosaltma);
    g.yaz({{}, {}, {}, {SaklananResim{{"C", 0, 184, 1.0}, QPixmap(), bir}}});
    EXPECT_EQ(g.resim_bayti(), bir);
    EXPECT_EQ(g.bosaltma_bayti(), 3 * bir);
    g.bosaltma_resimlerini_birak();
    EXPECT_EQ(g.bosaltma_bayti(), 0);
    EXPECT_EQ(g.resim_bayti(), bir);
    g.temizle();
    for (const char* id : {"C", "D", "E"})
        g.yaz({harfler("AB"), {id}, {}, {}, false, 7});
    g.yaz({harfler("AB"), {"F"}, {}, {}, false, 8});
    std::vector<std::vector<std::string>> adimlar;
    while (g.geri_al([&](GecmisAdimi a) {
        adimlar.push_back(a.dokunulan);
        return GecmisAdimi{};
    })) {
    }
    EXPECT_EQ(adimlar, (std::vector<std::vector<std::string>>{{"F"}, {"C", "D", "E"}}));
}

// --- commands on the page ----------------------------------------------------

TEST(AyirKomutlari, TasimaSecimiKorurSayfalariGosterirAyniListeyiDegistirir)
{
    Havuz o(60);
    o.sayfa->_ayir_kaydirma->setValue(300);
    bekle_ms(60);
    o.sayfa->_ayir_buyut(0);
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    const SayfaHavuzu* liste = &o.sayfa->_ayir_verileri;
    o.sec({10, 11, 40});
    o.sayfa->_ayir_capa = 10;
    o.sayfa->_ayir_tasi({.sona = true});
    EXPECT_EQ(o.sayfa_sirasi()[57], 10);
    EXPECT_EQ(o.secili(), (std::set<int>{57, 58, 59}));
    EXPECT_EQ(o.sayfa->_ayir_capa, std::nullopt);
    EXPECT_TRUE(o.gorunuyor(57) && o.gorunuyor(59));   // the view went with them
    EXPECT_EQ(&o.sayfa->_ayir_buyuk->_veriler, liste);
    EXPECT_EQ(o.sayfa->_ayir_buyuk->_veriler[59].page_index, 40);
    // The cells now drawn show their new pages' numbers and keys.
    for (const auto& [idx, s] : o.sayfa->_ayir_slotlar)
        EXPECT_EQ(s.anahtar->id, o.id(idx));
    o.sayfa->_ayir_buyuk->close();

    // Nothing selected: a warning and no change.
    o.sayfa->_ayir_secim_temizle();
    const std::vector<int> once = o.sayfa_sirasi();
    o.tus(Qt::Key_Home);
    EXPECT_EQ(o.sayfa_sirasi(), once);
    ASSERT_NE(o.son_toast(), nullptr);
    EXPECT_EQ(o.son_toast()->mesaj, "Önce taşınacak sayfaları seçin");
    EXPECT_EQ(o.son_toast()->renk, RENK.uyari);
}

TEST(AyirKomutlari, NumarayaTasiPenceresi)
{
    Havuz o(10);
    o.sec({0, 1, 2});
    o.sayfa->_ayir_tuval->setFocus();
    o.tus(Qt::Key_G, Qt::ControlModifier);
    auto* p = dynamic_cast<NumarayaTasiPenceresi*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "Numaraya Taşı");
    EXPECT_EQ(p->size(), QSize(330, 160));
    QStringList yazilar;
    for (QLabel* l : p->findChildren<QLabel*>())
        yazilar << l->text();
    EXPECT_EQ(yazilar, (QStringList{"🔢  3 sayfa taşınacak", "Kaçıncı sıraya gitsin?  (1 – 10)"}));
    const QPoint ana = o.kabuk.pencere()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(p->pos(), QPoint(std::max(0, ana.x() + 700 - 165), std::max(0, ana.y() + 450 - 80)));
    EXPECT_TRUE(bekle([&] { return p->giris->hasFocus(); }));

    // Refused: the warning, the entry emptied, the dialog still open.
    for (const char* yanlis : {"0", "11", "-3", "3.5", "abc", ""}) {
        p->giris->setText(QString::fromUtf8(yanlis));
        const std::size_t toast_sayisi = o.kabuk.toastlar.size();
        QTest::keyClick(p->giris, Qt::Key_Return);
        EXPECT_EQ(o.kabuk.toastlar.size(), toast_sayisi + 1) << "Enter applies once";
        ASSERT_NE(o.son_toast(), nullptr);
        EXPECT_EQ(o.son_toast()->mesaj, "1 ile 10 arasında bir sayı yazın") << yanlis;
        EXPECT_EQ(o.son_toast()->renk, RENK.uyari);
        EXPECT_TRUE(p->giris->text().isEmpty());
        EXPECT_TRUE(p->isVisible());
    }
    // Position 10 for three pages: they end up at 8 to 10, and the toast names 10.
    QPointer<NumarayaTasiPenceresi> kalan(p);
    p->giris->setText(" 10 ");
    QTest::keyClick(p, Qt::Key_Enter);
    EXPECT_TRUE(bekle([&] { return !kalan; }));
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
    EXPECT_EQ(o.son_toast()->mesaj, "3 sayfa 10. sıraya taşındı");
    EXPECT_EQ(o.son_toast()->renk, RENK.basari);

    // From the menu's page: it becomes the selection. Escape closes, nothing moves.
    o.sayfa->_ayir_numaraya_tasi_sor(5);
    EXPECT_EQ(o.secili(), (std::set<int>{5}));
    p = dynamic_cast<NumarayaTasiPenceresi*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->findChildren<QLabel*>()[0]->text(), "🔢  1 sayfa taşınacak");
    kalan = p;
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_TRUE(bekle([&] { return !kalan; }));

    // Nothing selected: the warning and no dialog.
    o.sayfa->_ayir_secim_temizle();
    o.sayfa->_ayir_numaraya_tasi_sor();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(o.son_toast()->mesaj, "Önce taşınacak sayfaları seçin");
}

TEST(AyirKomutlari, SiraGosterSatiriUstten30PikselAsagiyaGetirir)
{
    Havuz o(80);
    const auto ust_bosluk = [&](int idx) { return o.sayfa->_ayir_hucre_konum(idx).y - o.kaydirma(); };
    o.sayfa->_ayir_sirayi_goster(41);
    EXPECT_EQ(ust_bosluk(41), 30);
    EXPECT_EQ(ust_bosluk(40), 30);   // the same row
    o.sayfa->_ayir_sirayi_goster(0);
    EXPECT_EQ(ust_bosluk(0), 10);
    o.sayfa->_ayir_sirayi_goster(500);   // clamped to the last page, which cannot come that high
    EXPECT_EQ(o.kaydirma(), o.sayfa->_ayir_tuval->verticalScrollBar()->maximum());
    EXPECT_GT(ust_bosluk(79), 30);
    // The dialog's own move scrolls too.
    o.sec({0});
    o.sayfa->_ayir_numaraya_tasi_sor();
    auto* p = dynamic_cast<NumarayaTasiPenceresi*>(QApplication::activeModalWidget());
    ASSERT_NE(p, nullptr);
    p->giris->setText("33");
    p->uygula();
    EXPECT_EQ(o.sayfa_sirasi()[32], 0);
    EXPECT_EQ(ust_bosluk(32), 30);
}

TEST(AyirKomutlari, DondurmeDortKezSifiraDonerOnizlemeyiTazeler)
{
    Havuz o(6);
    o.sayfa->_ayir_onizle(2);
    // Nothing selected: the previewed page, from the button, the key, the command.
    QPushButton* dugme = nullptr;
    for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
        if (d->text() == "🔄 Döndür")
            dugme = d;
    ASSERT_NE(dugme, nullptr);
    const long long istek = o.sayfa->_ayir_onizleme_istek;
    dugme->click();
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 90);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_istek, istek + 1);   // the pane rendered again, once
    o.tus(Qt::Key_R);
    o.tus(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 270);
    o.sayfa->_ayir_dondur();
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 0);
    // The cell lost its old image and waits for the turned one.
    EXPECT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    EXPECT_EQ(o.sayfa->_ayir_slotlar.at(2).anahtar->rotation, 0);

    // The selection, in pool order; a given position, alone.
    o.sec({0, 4});
    o.sayfa->_ayir_dondur();
    o.sayfa->_ayir_dondur(5);
    std::vector<int> donus;
    for (const SayfaKaydi& r : o.sayfa->_ayir_verileri)
        donus.push_back(r.rotation);
    EXPECT_EQ(donus, (std::vector<int>{90, 0, 0, 0, 90, 90}));

    // Nothing at all: the warning.
    o.sayfa->_ayir_temizle();
    o.sayfa->_ayir_dondur();
    EXPECT_EQ(o.son_toast()->mesaj, "Önce döndürülecek sayfayı seçin");
    EXPECT_EQ(o.son_toast()->renk, RENK.uyari);
}

TEST(AyirKomutlari, OnizlenenSayfaSilininceBolmeBosalirYoldakiResimDusar)
{
    Havuz o(5);
    o.sayfa->_ayir_onizle(1);
    EXPECT_TRUE(bekle([&] { return !o.sayfa->_ayir_onizleme_lbl->pixmap().isNull(); }));
    // A new render of page 3 is on its way when the Delete key removes it.
    o.sayfa->_ayir_onizle(3);
    o.sayfa->_ayir_tuval->setFocus();
    o.tus(Qt::Key_Delete);
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), 4u);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, std::nullopt);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "Bir sayfaya tıklayın");
    bekle_ms(400);
    EXPECT_TRUE(o.sayfa->_ayir_onizleme_lbl->pixmap().isNull());
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "Bir sayfaya tıklayın");
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "🗑 1 sayfa silindi · 4 kaldı");
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 1, 2, 4}));

    // A selected page keeps its place in the preview; its own deletion clears only it.
    o.sec({0, 2});
    o.sayfa->_ayir_capa = 2;
    o.sayfa->_ayir_onizle(1);
    o.sayfa->_ayir_sil();
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(o.sayfa->_ayir_secili.empty());
    EXPECT_EQ(o.sayfa->_ayir_capa, std::nullopt);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(0));

    // Everything: nothing remains and the empty-pool text shows.
    o.sayfa->_ayir_tumunu_sec();
    for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
        if (d->text() == "✕ Sil")
            d->click();
    EXPECT_TRUE(o.sayfa->_ayir_verileri.empty());
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "🗑 2 sayfa silindi · 0 kaldı");
    EXPECT_NE(o.sayfa->_ayir_bos_id, nullptr);
    EXPECT_EQ(o.kart_ogesi(), 0);
    o.sayfa->_ayir_sil();
    EXPECT_EQ(o.son_toast()->mesaj, "Önce silinecek sayfayı seçin");
}

TEST(AyirKomutlari, SecimDugmeleriVeTuslari)
{
    Havuz o(6);
    const auto dugme = [&](const QString& metin) {
        for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
            if (d->text() == metin)
                d->click();
    };
    dugme("☑ Tümü");
    EXPECT_EQ(o.secili().size(), 6u);
    EXPECT_EQ(o.sayfa->_ayir_secim_lbl->text(), "✓ 6 seçili");
    o.sayfa->_ayir_capa = 3;
    dugme("Bırak");
    EXPECT_TRUE(o.secili().empty());
    EXPECT_EQ(o.sayfa->_ayir_capa, std::nullopt);
    EXPECT_EQ(o.sayfa->_ayir_secim_lbl->text(), "");
    o.tus(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(o.secili().size(), 6u);
    o.tus(Qt::Key_Escape);
    EXPECT_TRUE(o.secili().empty());
    o.tus(Qt::Key_A);   // without Ctrl: not ours
    EXPECT_TRUE(o.secili().empty());

    o.sec({1, 3});
    o.tus(Qt::Key_End);
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 2, 4, 5, 1, 3}));
    dugme("⏮ Başa");
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{1, 3, 0, 2, 4, 5}));
    dugme("⏭ Sona");
    o.tus(Qt::Key_Home);
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{1, 3, 0, 2, 4, 5}));

    // Space opens the preview window on the previewed page.
    o.sayfa->_ayir_onizle(4);
    o.tus(Qt::Key_Space);
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    EXPECT_EQ(o.sayfa->_ayir_buyuk->_idx, 4);
    o.sayfa->_ayir_buyuk->close();
}

// --- the context menu ----------------------------------------------------------

TEST(AyirKomutlari, SagTikMenusununUcBicimi)
{
    Havuz o(8);
    const auto sag = [&](QPoint yer) {
        o.fare(QEvent::MouseButtonPress, yer, Qt::RightButton);
        EXPECT_TRUE(o.sayfa->_ayir_tuval->hasFocus() || !o.sayfa->_ayir_tuval->window()->isActiveWindow());
        EXPECT_TRUE(o.sayfa->_ayir_menu && o.sayfa->_ayir_menu->isVisible());
    };
    const auto kapat = [&] {
        QPointer<QMenu> m = o.sayfa->_ayir_menu;
        if (m)
            m->close();
        bekle([&] { return !m; }, std::chrono::seconds(2));
    };

    // Empty space, whatever is selected.
    o.sec({1, 2});
    sag(o.gorunum(5, 5));
    // The load is the step there is to undo.
    const QStringList geri_al{"---", "secim|↶  Geri al|Ctrl+Z"};
    const QStringList bos_sayfa{"ekle|📄  Öncesine boş sayfa ekle|Ctrl+Shift+B",
                                "ekle|📄  Sonrasına boş sayfa ekle|Ctrl+B"};
    EXPECT_EQ(o.menu_satirlari(), (QStringList{"# HAVUZ", "secim|☑  Tümünü seç|Ctrl+A", "secim|✖  Seçimi bırak|Esc",
                                               "---", "ekle|📄  Sona boş sayfa ekle|"} +
                                   geri_al));
    kapat();

    // An unselected page beside two selected ones: nothing changes, and the
    // page's own entries act on it alone.
    o.sayfa->_ayir_onizle(0);
    const std::set<int> once = o.secili();
    sag(o.merkez(5));
    EXPECT_EQ(o.menu_satirlari(), (QStringList{"# 2 SAYFA SEÇİLİ", "tasi|📍  Seçilen 2 sayfayı buraya taşı|",
                                               "tasi|🔢  Numaraya taşı…|Ctrl+G", "---", "# 6. SAYFA",
                                               "goster|👁  Bu sayfayı büyüt|", "dondur|🔄  Bu sayfayı döndür|",
                                               "sil|✕  Bu sayfayı sil|", "---"} +
                                   bos_sayfa + geri_al));
    EXPECT_EQ(o.secili(), once);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(0));
    o.menu_girdisi("✕  Bu sayfayı sil")->trigger();
    kapat();
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(o.secili(), (std::set<int>{1, 2}));
    // "Move here" puts the selection in front of the clicked page.
    sag(o.merkez(5));
    o.menu_girdisi("📍  Seçilen 2 sayfayı buraya taşı")->trigger();
    kapat();
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 3, 4, 1, 2, 6, 7}));

    // An unselected page with nothing selected: it becomes the selection and is
    // previewed at once.
    o.sayfa->_ayir_secim_temizle();
    sag(o.merkez(4));
    EXPECT_EQ(o.secili(), (std::set<int>{4}));
    EXPECT_EQ(o.sayfa->_ayir_capa, 4);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(4));
    EXPECT_FALSE(o.sayfa->_ayir_onizleme_after.isActive());
    EXPECT_EQ(o.menu_satirlari(),
              (QStringList{"# 5. SAYFA", "goster|👁  Büyüt|Boşluk", "dondur|🔄  Döndür|R", "ekle|📑  Çoğalt|Ctrl+D",
                           "---", "tasi|⏮  Başa taşı|Home", "tasi|⏭  Sona taşı|End",
                           "tasi|🔢  Numaraya taşı…|Ctrl+G", "---"} +
               bos_sayfa +
               QStringList{"---", "kaydet|☑  Seçilenleri kaydet…|", "kaydet|✂  Seçilenlerden bölerek kaydet…|", "---",
                           "sil|✕  Sil|Delete"} +
               geri_al));
    kapat();

    // A page of a selection of three: counts on the entries.
    o.sec({0, 4, 6});
    sag(o.merkez(6));
    EXPECT_EQ(o.menu_satirlari(),
              (QStringList{"# 3 SAYFA SEÇİLİ", "goster|👁  Büyüt|Boşluk", "dondur|🔄  Döndür (3)|R",
                           "ekle|📑  Çoğalt (3)|Ctrl+D", "tasi|⇅  Sırasını ters çevir (3)|", "---",
                           "tasi|⏮  Başa taşı (3)|Home", "tasi|⏭  Sona taşı (3)|End",
                           "tasi|🔢  Numaraya taşı… (3)|Ctrl+G", "---"} +
               bos_sayfa +
               QStringList{"---", "kaydet|☑  Seçilenleri kaydet… (3)|", "kaydet|✂  Seçilenlerden bölerek kaydet…|",
                           "---", "sil|✕  Sil (3)|Delete"} +
               geri_al));
    EXPECT_EQ(o.secili(), (std::set<int>{0, 4, 6}));
    o.menu_girdisi("🔄  Döndür (3)")->trigger();
    kapat();
    EXPECT_EQ(o.sayfa->_ayir_verileri[6].rotation, 90);

    // The kinds' colours, with the fallback.
    EXPECT_STREQ(menu_rengi("sil").yazi, "#c0392b");
    EXPECT_STREQ(menu_rengi("tasi").vurgu, "#F5EEF8");
    EXPECT_STREQ(menu_rengi("bilinmeyen").yazi, "#5D6D7E");
}

// --- the mouse -----------------------------------------------------------------

TEST(AyirKomutlari, TiklamaTablosu)
{
    const Qt::KeyboardModifiers YOK{}, CTRL = Qt::ControlModifier, SHIFT = Qt::ShiftModifier;
    const struct {
        const char* satir;
        std::set<int> secili;
        std::optional<int> capa;
        Qt::KeyboardModifiers tuslar;
        int tik;   // -1: empty space
        std::set<int> basinca;
        std::optional<int> capa_basinca;
        std::set<int> birakinca;
        std::optional<int> capa_birakinca;
    } durumlar[] = {
        {"none, not selected", {1}, 1, YOK, 3, {3}, 3, {3}, 3},
        {"none, the only selected", {3}, 0, YOK, 3, {3}, 0, {3}, 0},
        {"none, among others", {1, 3, 5}, 1, YOK, 3, {1, 3, 5}, 1, {3}, 3},
        {"ctrl, selected", {1, 3}, 1, CTRL, 3, {1}, 3, {1}, 3},
        {"ctrl, not selected", {1}, 1, CTRL, 3, {1, 3}, 3, {1, 3}, 3},
        {"ctrl+shift, not selected", {1}, 1, CTRL | SHIFT, 4, {1, 4}, 4, {1, 4}, 4},
        {"shift, anchor set", {6}, 1, SHIFT, 4, {1, 2, 3, 4}, 1, {1, 2, 3, 4}, 1},
        {"shift, anchor after", {}, 5, SHIFT, 2, {2, 3, 4, 5}, 5, {2, 3, 4, 5}, 5},
        {"shift, no anchor, not selected", {1}, {}, SHIFT, 3, {3}, 3, {3}, 3},
        {"shift, no anchor, selected", {2, 3}, {}, SHIFT, 3, {2, 3}, {}, {2, 3}, {}},
        {"empty space", {1, 2}, 1, YOK, -1, {}, {}, {}, {}},
        {"empty space, nothing selected", {}, 2, YOK, -1, {}, 2, {}, 2},
        {"ctrl, empty space", {1, 2}, 1, CTRL, -1, {1, 2}, 1, {1, 2}, 1},
        {"shift, empty space", {1, 2}, 1, SHIFT, -1, {1, 2}, 1, {1, 2}, 1},
    };
    Havuz o(8);
    for (const auto& d : durumlar) {
        o.sec(std::initializer_list<int>{});
        for (int i : d.secili)
            o.sayfa->_ayir_secili.insert(o.id(i));
        o.sayfa->_ayir_capa = d.capa;
        o.sayfa->_ayir_onizleme_iptal();
        const QPoint yer = d.tik < 0 ? o.gorunum(5, 5) : o.merkez(d.tik);
        o.bas(yer, d.tuslar);
        EXPECT_EQ(o.secili(), d.basinca) << d.satir;
        EXPECT_EQ(o.sayfa->_ayir_capa, d.capa_basinca) << d.satir;
        // Every press on a page previews it after the delay; one on empty space does not.
        EXPECT_EQ(o.sayfa->_ayir_onizleme_after.isActive(), d.tik >= 0) << d.satir;
        o.birak(yer);
        EXPECT_EQ(o.secili(), d.birakinca) << d.satir;
        EXPECT_EQ(o.sayfa->_ayir_capa, d.capa_birakinca) << d.satir;
    }
    // The delayed preview shows the last clicked page.
    o.bas(o.merkez(6));
    o.birak(o.merkez(6));
    EXPECT_TRUE(bekle([&] { return o.sayfa->_ayir_onizleme_id == o.id(6); }));

    // A press whose page is deleted before the release leaves the selection alone.
    o.sec({5, 7});
    o.bas(o.merkez(7));
    o.sayfa->_ayir_sil(7);
    o.birak(o.merkez(7));
    EXPECT_EQ(o.secili(), (std::set<int>{5}));
}

TEST(AyirKomutlari, BesPikselTikAltiPikselSurukleme)
{
    Havuz o(8);
    const QPoint p = o.merkez(1);
    o.bas(p);
    o.surukle(p + QPoint(5, 5));
    ASSERT_TRUE(o.sayfa->_ayir_surukle);
    EXPECT_FALSE(o.sayfa->_ayir_surukle->aktif);
    EXPECT_TRUE(o.sayfa->_ayir_onizleme_after.isActive());
    EXPECT_EQ(o.sayfa->_ayir_cizgi_id, nullptr);
    o.surukle(p + QPoint(0, -6));
    EXPECT_TRUE(o.sayfa->_ayir_surukle->aktif);
    EXPECT_FALSE(o.sayfa->_ayir_onizleme_after.isActive());
    ASSERT_NE(o.sayfa->_ayir_cizgi_id, nullptr);
    EXPECT_EQ(o.vp()->cursor().shape(), Qt::PointingHandCursor);
    // The line marks the gap nearest the pointer: in front of page 3.
    o.surukle(o.gorunum(o.sayfa->_ayir_hucre_konum(3).x - 3, o.sayfa->_ayir_hucre_konum(3).y + 40));
    EXPECT_EQ(o.sayfa->_ayir_surukle->gap, 3);
    const AraCizgisi c = o.sayfa->_ayir_cizgi_konum(3);
    EXPECT_EQ(o.sayfa->_ayir_cizgi_id->line(), QLineF(c.x, c.y1, c.x, c.y2));
    EXPECT_EQ(o.sayfa->_ayir_cizgi_id->pen().width(), 3);
    o.birak(o.merkez(0));
    EXPECT_EQ(o.sayfa->_ayir_cizgi_id, nullptr);
    EXPECT_EQ(o.vp()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 2, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(o.secili(), (std::set<int>{2}));
    // A 5 px move along both axes stays a click: nothing moved.
    o.bas(o.merkez(5));
    o.surukle(o.merkez(5) + QPoint(-5, 5));
    o.birak(o.merkez(5) + QPoint(-5, 5));
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 2, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(o.secili(), (std::set<int>{5}));
}

TEST(AyirKomutlari, UcSeciliSayfaBirlikteHavuzSirasiylaTasinir)
{
    Havuz o(8);
    o.sec({6, 1, 4});
    o.bas(o.merkez(4));
    EXPECT_EQ(o.secili(), (std::set<int>{1, 4, 6}));   // a selected page: the selection stays for the drag
    o.surukle(o.gorunum(AYIR_BOSLUK, AYIR_BOSLUK + 40));   // gap 0
    o.birak(o.gorunum(AYIR_BOSLUK, AYIR_BOSLUK + 40));
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{1, 4, 6, 0, 2, 3, 5, 7}));
    EXPECT_EQ(o.secili(), (std::set<int>{0, 1, 2}));

    // Ctrl+press took away the only selected page; the drag then warns and moves nothing.
    o.sec({3});
    o.bas(o.merkez(3), Qt::ControlModifier);
    o.surukle(o.gorunum(AYIR_BOSLUK, AYIR_BOSLUK + 40));
    o.birak(o.gorunum(AYIR_BOSLUK, AYIR_BOSLUK + 40));
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{1, 4, 6, 0, 2, 3, 5, 7}));
    EXPECT_EQ(o.son_toast()->mesaj, "Önce taşınacak sayfaları seçin");
}

TEST(AyirKomutlari, Kement)
{
    Havuz o(200);
    const auto [hw, hh] = o.sayfa->_ayir_hucre;
    const int bosluk_x = AYIR_BOSLUK + hw + AYIR_BOSLUK / 2;   // between columns 0 and 1

    // Through the gap between two columns only: nothing, and the old selection went at the press.
    o.sec({2});
    o.bas(o.gorunum(bosluk_x, 30));
    o.surukle(o.gorunum(bosluk_x + 1, 30 + hh));
    ASSERT_NE(o.sayfa->_ayir_kement_id, nullptr);
    EXPECT_EQ(o.sayfa->_ayir_kement_id->pen().dashPattern(), (QList<qreal>{3, 2}));
    EXPECT_EQ(o.sayfa->_ayir_kement_id->brush().style(), Qt::NoBrush);
    EXPECT_EQ(o.vp()->cursor().shape(), Qt::ArrowCursor);
    o.birak(o.gorunum(bosluk_x + 1, 30 + hh));
    EXPECT_EQ(o.sayfa->_ayir_kement_id, nullptr);
    EXPECT_TRUE(o.secili().empty());

    // Ctrl adds the overlapped pages (the first two of row 1) to the selection.
    o.sec({0});
    o.sayfa->_ayir_capa = 0;
    o.sayfa->_ayir_onizle(0);
    const int y = AYIR_BOSLUK + hh + AYIR_BOSLUK / 2;   // the gap below row 0
    o.bas(o.gorunum(bosluk_x - 30, y), Qt::ControlModifier);
    o.surukle(o.gorunum(bosluk_x + 30, y + 30));
    o.birak(o.gorunum(bosluk_x + 30, y + 30));
    EXPECT_EQ(o.secili(), (std::set<int>{0, 4, 5}));
    EXPECT_EQ(o.sayfa->_ayir_capa, 0);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(0));

    // Every page counts, drawn or not.
    o.sayfa->_ayir_kement_uygula(0, 1e7, 2000, 0);
    EXPECT_EQ(o.secili().size(), 200u);
    EXPECT_LT(o.sayfa->_ayir_slotlar.size(), 200u);
}

TEST(AyirKomutlari, KenardaTutulanSuruklemeOtomatikKaydirir)
{
    Havuz o(200);
    EXPECT_EQ(OTOKAYDIRMA_MS, 45);
    std::vector<int> degerler;
    QObject::connect(o.sayfa->_ayir_tuval->verticalScrollBar(), &QScrollBar::valueChanged,
                     [&](int d) { degerler.push_back(d); });
    const int h = o.vp()->height();
    const QPoint alt(300, h - 10), orta(300, h / 2);

    o.bas(o.merkez(1));
    o.surukle(o.merkez(1) + QPoint(0, 10));
    o.surukle(alt);
    EXPECT_EQ(degerler, (std::vector<int>{40}));   // the first step at once
    EXPECT_TRUE(o.sayfa->_ayir_kaydir_after.isActive());
    EXPECT_TRUE(bekle([&] { return degerler.size() >= 4; }));
    for (std::size_t i = 0; i < degerler.size(); ++i)
        EXPECT_EQ(degerler[i], 40 * static_cast<int>(i + 1));
    // New rows are drawn as the view moves, without waiting for the debounce.
    const int alt_satir = (o.kaydirma() + h - 2 * AYIR_BOSLUK) / (o.sayfa->_ayir_hucre.second + AYIR_BOSLUK);
    EXPECT_TRUE(o.sayfa->_ayir_slotlar.count(alt_satir * o.sayfa->_ayir_sutun_sayisi));

    // Back in the middle: the next step is the last.
    o.surukle(orta);
    EXPECT_TRUE(bekle([&] { return !o.sayfa->_ayir_kaydir_after.isActive(); }));
    const std::size_t durdu = degerler.size();
    bekle_ms(150);
    EXPECT_EQ(degerler.size(), durdu);

    // At the edge again, then released: no step after the release.
    o.surukle(alt);
    EXPECT_TRUE(bekle([&] { return degerler.size() >= durdu + 2; }));
    o.birak(alt);
    EXPECT_EQ(o.sayfa->_ayir_kaydir_yon, 0);
    EXPECT_TRUE(bekle([&] { return !o.sayfa->_ayir_kaydir_after.isActive(); }));
    const std::size_t birakti = degerler.size();
    bekle_ms(150);
    EXPECT_EQ(degerler.size(), birakti);

    // At the top edge it goes up, and at the end of the region it stops moving.
    QScrollBar* ic = o.sayfa->_ayir_tuval->verticalScrollBar();
    ic->setValue(70);
    o.bas(QPoint(5, h / 2));   // a lasso auto-scrolls too
    o.surukle(QPoint(5, 5));
    EXPECT_TRUE(bekle([&] { return ic->value() == 0; }));
    bekle_ms(100);
    EXPECT_EQ(ic->value(), 0);
    o.birak(QPoint(5, 5));
}

TEST(AyirKomutlari, CiftTikBuyutur)
{
    Havuz o(8);
    const QPoint p = o.merkez(2);
    o.bas(p);
    o.birak(p);
    EXPECT_TRUE(o.sayfa->_ayir_onizleme_after.isActive());
    const long long istek = o.sayfa->_ayir_onizleme_istek;
    o.fare(QEvent::MouseButtonDblClick, p, Qt::LeftButton);
    o.birak(p);
    EXPECT_FALSE(o.sayfa->_ayir_onizleme_after.isActive());
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(2));
    EXPECT_EQ(o.sayfa->_ayir_onizleme_istek, istek + 1);   // the pane renders the page once
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    EXPECT_EQ(o.sayfa->_ayir_buyuk->_idx, 2);
    bekle_ms(250);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_istek, istek + 1);
    o.sayfa->_ayir_buyuk->close();
    ASSERT_TRUE(bekle([&] { return !o.sayfa->_ayir_buyuk; }));

    // On empty space: only the pending preview is cancelled.
    o.bas(o.merkez(5));
    o.birak(o.merkez(5));
    o.fare(QEvent::MouseButtonDblClick, o.gorunum(5, 5), Qt::LeftButton);
    EXPECT_FALSE(o.sayfa->_ayir_onizleme_after.isActive());
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(2));
    EXPECT_FALSE(o.sayfa->_ayir_buyuk);
}

// --- undo and redo ---------------------------------------------------------------

TEST(AyirKomutlari, GeriAlVeYinele)
{
    Havuz o(6);
    const SayfaHavuzu* liste = &o.sayfa->_ayir_verileri;
    EXPECT_TRUE(bekle([&] { return o.hepsi_resimli(); }));

    // A move: back to the old order with the moved pages selected, and forward again.
    o.sec({1, 3});
    o.tus(Qt::Key_End);
    o.sayfa->_ayir_secim_temizle();
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(o.secili(), (std::set<int>{1, 3}));
    EXPECT_EQ(&o.sayfa->_ayir_verileri, liste);
    o.tus(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa_sirasi(), (std::vector<int>{0, 2, 4, 5, 1, 3}));
    o.tus(Qt::Key_Z, Qt::ControlModifier);

    // A rotation of the previewed page: the old thumbnail comes back from the cache
    // at once, and the pane renders the page again.
    o.sayfa->_ayir_secim_temizle();
    o.sayfa->_ayir_onizle(2);
    const KucukResimAnahtari eski = *o.sayfa->_ayir_slotlar.at(2).anahtar;
    o.tus(Qt::Key_R);
    EXPECT_FALSE(o.sayfa->_ayir_thumb.iceriyor(eski));
    EXPECT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    const long long istek = o.sayfa->_ayir_onizleme_istek;
    const long long render = o.sayfa->istenen_render_sayisi();
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 0);
    EXPECT_EQ(o.sayfa->_ayir_slotlar.at(2).anahtar, eski);
    EXPECT_TRUE(o.sayfa->_ayir_slotlar.at(2).resim->isVisible());
    EXPECT_EQ(o.sayfa->istenen_render_sayisi(), render);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_istek, istek + 1);
    EXPECT_EQ(o.secili(), (std::set<int>{2}));
    o.tus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);   // redo
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 90);
    EXPECT_TRUE(o.sayfa->_ayir_slotlar.at(2).resim->isVisible());   // the turned image, kept by the undo
    o.tus(Qt::Key_Z, Qt::ControlModifier);

    // A deletion of the previewed page: it comes back, previewed, with its image.
    const std::string silinen = o.id(2);
    o.sayfa->_ayir_sil();
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, std::nullopt);
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(o.id(2), silinen);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, silinen);
    EXPECT_TRUE(o.sayfa->_ayir_slotlar.at(2).resim->isVisible());
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "↶ Geri alındı");
    // Redone, the pane empties again.
    o.sayfa->_ayir_yinele();
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), 5u);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, std::nullopt);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "Bir sayfaya tıklayın");
    o.sayfa->_ayir_geri_al();

    // A turn in the preview window is undone like one on the grid.
    o.sayfa->_ayir_buyut(4);
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    o.sayfa->_ayir_buyuk->_dondur();
    EXPECT_EQ(o.sayfa->_ayir_verileri[4].rotation, 90);
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(o.sayfa->_ayir_verileri[4].rotation, 0);
    o.sayfa->_ayir_buyuk->close();

    // "Geri alındı" speaks of the last command only: the next one takes it away,
    // a page command or one on the selection.
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "↶ Geri alındı");
    o.sec({0});
    o.tus(Qt::Key_R);
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "");
    for (const auto& [tus, tuslar] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Escape, Qt::NoModifier}}) {
        o.tus(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(o.sayfa->_ayir_durum->text(), "↶ Geri alındı");
        o.tus(tus, tuslar);
        EXPECT_EQ(o.sayfa->_ayir_durum->text(), "") << tus;
        o.tus(Qt::Key_Y, Qt::ControlModifier);
    }

    // A load is one step, whatever number of files it brings.
    const std::size_t n = o.sayfa->_ayir_verileri.size();
    o.yukle({o.pdf("b.pdf", 2), o.pdf("c.pdf", 3)});
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), n + 5);
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), n);
    EXPECT_EQ(o.sayfa->_ayir_verileri[0].rotation, 90);   // the turn before it stays
}

// "Havuzu Temizle" by mistake: Ctrl+Z brings the pool back as it was, previewed
// page and thumbnails included (none rendered again); also after a load into the
// emptied pool, one step further back.
TEST(AyirKomutlari, HavuzuTemizleGeriAlinir)
{
    Havuz o(8);
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    o.sayfa->_ayir_onizle(3);
    const std::vector<std::string> once = o.idler();
    const long long render = o.sayfa->istenen_render_sayisi();
    for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
        if (d->text() == "🗑 Havuzu Temizle")
            QTest::mouseClick(d, Qt::LeftButton);
    ASSERT_TRUE(o.sayfa->_ayir_verileri.empty());
    EXPECT_EQ(o.sayfa->_ayir_onbellek_bayt(), 0);
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "🗑 Havuz temizlendi · Ctrl+Z geri getirir");

    o.tus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.idler(), once);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, once[3]);
    EXPECT_TRUE(o.hepsi_resimli());
    EXPECT_EQ(o.sayfa->istenen_render_sayisi(), render);
    EXPECT_EQ(o.kart_ogesi(), 3 * 8);
    o.tus(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(o.sayfa->_ayir_verileri.empty());
    o.tus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.idler(), once);
    EXPECT_TRUE(o.hepsi_resimli());

    o.sayfa->_ayir_temizle();
    o.yukle({o.pdf("yeni.pdf", 2)});
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), 2u);
    o.sayfa->_ayir_geri_al();
    EXPECT_TRUE(o.sayfa->_ayir_verileri.empty());
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(o.idler(), once);
    // Its thumbnails give way when the cache needs the room.
    o.sayfa->_ayir_temizle();
    EXPECT_GT(o.sayfa->_ayir_gecmis.bosaltma_bayti(), 0);
    o.sayfa->_ayir_thumb.koy({"x", 0, 8, 1.0}, QPixmap(), AYIR_ONBELLEK_BUTCESI);
    o.sayfa->_ayir_onbellek_kirp();
    EXPECT_EQ(o.sayfa->_ayir_gecmis.bosaltma_bayti(), 0);
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(o.idler(), once);
}

// The keyboard after a click on a button: the canvas keeps the keys (the buttons
// take none), so Ctrl+Z, Delete and R act on the pool and Space previews instead
// of pressing the button again. Escape lets go of the previewed page as a target.
TEST(AyirKomutlari, KlavyeDugmeTiklamasindanSonraDaCalisir)
{
    Havuz o(6);
    o.kabuk.pencere()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o.kabuk.pencere()));
    for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
        EXPECT_EQ(d->focusPolicy(), Qt::NoFocus) << d->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), o.sayfa->_ayir_tuval);

    const auto tikla = [&](const QString& metin) {
        for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
            if (d->text() == metin)
                QTest::mouseClick(d, Qt::LeftButton);
    };
    // Keys as the keyboard sends them: to whatever has the focus.
    const auto tus = [&](int t, Qt::KeyboardModifiers m = {}) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, static_cast<Qt::Key>(t), m);
    };
    o.sec({2});
    tikla("🔄 Döndür");
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 90);
    tus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 0);
    tus(Qt::Key_R);
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 90);
    tus(Qt::Key_Space);
    EXPECT_EQ(o.sayfa->_ayir_verileri[2].rotation, 90);
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    o.sayfa->_ayir_buyuk->close();
    o.kabuk.pencere()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o.kabuk.pencere()));
    tikla("⏭ Sona");
    tus(Qt::Key_Delete);
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), 5u);

    // Escape: the previewed page is no command's target any more.
    o.sayfa->_ayir_onizle(1);
    tus(Qt::Key_Escape);
    tus(Qt::Key_Delete);
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), 5u);
    ASSERT_NE(o.son_toast(), nullptr);
    EXPECT_EQ(o.son_toast()->mesaj, "Önce silinecek sayfayı seçin");
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(1));   // still in the pane
    o.sayfa->_ayir_onizle(1);
    tus(Qt::Key_Delete);
    EXPECT_EQ(o.sayfa->_ayir_verileri.size(), 4u);
}

// Arrow keys move a focus cell (marked once the keyboard moved it), Shift+arrows
// take a range from the anchor, Ctrl+arrows leave the selection alone and
// Ctrl+Space toggles, Enter previews, Page Down goes a screen further.
TEST(AyirKomutlari, OdakHucresiOklarlaGezer)
{
    Havuz o(40);
    const auto odak = [&] { return o.sayfa->odak_konumu().value_or(-1); };
    const auto cerceve = [&]() -> QRectF {
        const QGraphicsRectItem* c = o.sayfa->_ayir_odak_cerceve;
        return c && c->isVisible() ? c->rect() : QRectF();
    };
    o.tus(Qt::Key_Right);   // the first key only shows where the keyboard is
    EXPECT_EQ(odak(), 0);
    EXPECT_EQ(o.secili(), (std::set<int>{0}));
    o.tus(Qt::Key_Right);
    o.tus(Qt::Key_Down);
    EXPECT_EQ(odak(), 5);
    EXPECT_EQ(o.secili(), (std::set<int>{5}));
    const HucreKonumu k = o.sayfa->_ayir_hucre_konum(5);
    EXPECT_TRUE(cerceve().contains(QPointF(k.x + 10, k.y + 10)));
    o.tus(Qt::Key_Right, Qt::ShiftModifier);
    o.tus(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(odak(), 10);
    EXPECT_EQ(o.secili(), (std::set<int>{5, 6, 7, 8, 9, 10}));
    o.tus(Qt::Key_Left, Qt::ControlModifier);
    o.tus(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(o.secili(), (std::set<int>{5, 6, 7, 8, 10}));
    o.tus(Qt::Key_Return);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, o.id(9));

    // A click moves the focus there and hides the mark until the next key.
    o.bas(o.merkez(2));
    o.birak(o.merkez(2));
    EXPECT_EQ(odak(), 2);
    EXPECT_TRUE(cerceve().isNull());
    o.tus(Qt::Key_Right);
    EXPECT_EQ(odak(), 3);
    EXPECT_FALSE(cerceve().isNull());

    // Page Down: a screen of rows further, and the view follows.
    const int satir = ekrandaki_satir(Izgara{.W = 0, .s = 4, .n = 40, .hw = o.sayfa->_ayir_hucre.first,
                                             .hh = o.sayfa->_ayir_hucre.second},
                                      o.vp()->height());
    o.tus(Qt::Key_PageDown);
    EXPECT_EQ(odak(), 3 + 4 * satir);
    EXPECT_TRUE(o.gorunuyor(odak()));
    o.tus(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(odak(), 39);
    EXPECT_TRUE(o.gorunuyor(39));
    o.tus(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(odak(), 0);
    EXPECT_EQ(o.kaydirma(), 0);
}

// Moves, a typed position and added files bring their pages into view; a column
// change keeps the first page in view at the top; a wheel notch is one row.
TEST(AyirKomutlari, GorunumSayfalariIzler)
{
    Havuz o(60);
    o.sec({55});
    o.tus(Qt::Key_Home);
    EXPECT_EQ(o.kaydirma(), 0);
    o.sec({3});
    o.tus(Qt::Key_End);
    EXPECT_TRUE(o.gorunuyor(59));
    o.kaydir(0);
    o.sec({0, 1, 2});
    o.sayfa->_ayir_numaraya_tasi_sor();
    ASSERT_TRUE(bekle([] { return !acik_pencereler<NumarayaTasiPenceresi>().empty(); }));
    NumarayaTasiPenceresi* p = acik_pencereler<NumarayaTasiPenceresi>().front();
    p->giris->setText("60");
    p->uygula();
    EXPECT_EQ(o.secili(), (std::set<int>{57, 58, 59}));
    EXPECT_TRUE(o.gorunuyor(57) && o.gorunuyor(59));

    o.kaydir(0);
    o.yukle({o.pdf("b.pdf", 3)});
    EXPECT_TRUE(o.gorunuyor(60));

    // 4 -> 6 columns with page 24 first in view: page 24 stays at the top.
    o.kaydir(satir_ustu(Izgara{.s = 4, .n = 63, .hw = o.sayfa->_ayir_hucre.first,
                               .hh = o.sayfa->_ayir_hucre.second},
                        24));
    o.sayfa->_sutun_degistir(6);
    bekle_ms(200);
    const HucreKonumu k = o.sayfa->_ayir_hucre_konum(24);
    EXPECT_EQ(k.y - o.kaydirma(), AYIR_BOSLUK);
    EXPECT_EQ(o.kabuk.ayarlar()._ayar_oku(SUTUN_AYARI, 0), 6);

    // One notch down, one row; two half notches of a touchpad make one row too.
    const int once = o.kaydirma();
    const auto teker = [&](int aci) {
        QWheelEvent olay(QPointF(50, 50), o.vp()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, aci),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(o.vp(), &olay);
    };
    teker(-120);
    EXPECT_EQ(o.kaydirma(), once + o.sayfa->_ayir_hucre.second + AYIR_BOSLUK);
    teker(60);
    EXPECT_EQ(o.kaydirma(), once + o.sayfa->_ayir_hucre.second + AYIR_BOSLUK);
    teker(60);
    EXPECT_EQ(o.kaydirma(), once);
}
