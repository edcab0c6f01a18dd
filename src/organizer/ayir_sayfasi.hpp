#pragma once
// The "Düzenle & Ayır" page: the page pool as a grid of thumbnails on a canvas,
// loading documents into it, emptying it, the column count, scrolling, and the
// virtualized drawing with its thumbnail cache. Canvas items exist only for the
// rows in view plus one above and one below; thumbnails are rendered on demand
// by the page's render service and kept in a cache bounded in bytes.

#include "app/kisalan_etiket.hpp"
#include "app/mod_sayfasi.hpp"
#include "donusturucu/belge_gorunumu.hpp"
#include "organizer/ayir_gecmis.hpp"
#include "organizer/bekleyen.hpp"
#include "organizer/havuz_komutlari.hpp"
#include "organizer/izgara.hpp"
#include "organizer/kucuk_resim_servisi.hpp"
#include "organizer/onbellek.hpp"
#include "organizer/sayfa_kaydi.hpp"
#include "organizer/surukle_kaydi.hpp"
#include "organizer/havuz_yazici.hpp"
#include "organizer/yazilan_hedefler.hpp"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QFrame;
class QGraphicsLineItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QWheelEvent;

namespace nurvela {

class AyirTuvali;
class Donusturucu;
class OnizlemePenceresi;

inline constexpr int AYIR_NOBET_MS = 1500;   // the thumbnail watchdog's period
inline constexpr int ONIZLEME_MIN_PX = 260;   // narrowest preview pane

// One drawn cell: its three canvas items, stacked as created (frame, image, number).
struct KartSlotu {
    QGraphicsRectItem* cerceve = nullptr;
    QGraphicsPixmapItem* resim = nullptr;
    QGraphicsSimpleTextItem* numara = nullptr;
    std::optional<KucukResimAnahtari> anahtar;              // the thumbnail shown or awaited
    std::optional<std::pair<QString, QString>> stil;       // (fill, outline) last set
    std::optional<int> no;                                  // the position `numara` shows
};

// A photo whose pages "Belge Gibi Düzelt" straightens: the image, the PDF the
// pool's pages show now, the name the user knows it by, and the pages chosen.
struct DuzeltilecekFoto {
    std::filesystem::path resim, pdf;
    std::string dosya_adi;
    std::vector<std::string> idler;
};

// What straightening it made: a new PDF and the sizes of its pages.
struct DuzeltilenFoto {
    DuzeltilecekFoto foto;
    std::filesystem::path yeni_pdf;
    std::vector<SayfaOlcusu> olculer;
};

// A cell's tooltip: the file the page came from and its page number there.
QString hucre_ipucu(const SayfaKaydi& veri);

class AyirSayfasi : public ModSayfasi {
public:
    AyirSayfasi(Kabuk& kabuk, QWidget* ust);
    ~AyirSayfasi() override;

    // A drop in this mode loads the files as the dialog would.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    // --- pool -----------------------------------------------------------------
    void _ayir_pdf_sec();
    void _ayir_temizle();
    // The position and record of page `vid`; (none, null) when it is not in the pool.
    std::pair<std::optional<int>, SayfaKaydi*> _ayir_veri_bul(const std::string& vid);
    // The records a command acts on (pointers into the pool, valid until it changes).
    std::vector<SayfaKaydi*> _ayir_hedefler(std::optional<int> idx = std::nullopt);
    // The selector's text ("4", "4.0") or a whole number; others are ignored.
    void _sutun_degistir(const QString& deger);
    void _sutun_degistir(int deger);

    // --- grid geometry (canvas coordinates) -----------------------------------
    int _ayir_olcu_hesapla();
    HucreKonumu _ayir_hucre_konum(int idx) const;
    std::optional<int> _ayir_indeks_bul(double x, double y) const;
    int _ayir_arasi_bul(double x, double y) const;
    AraCizgisi _ayir_cizgi_konum(int gap) const;

    // --- scrolling ------------------------------------------------------------
    void _ayir_yview(int deger);
    void _ayir_teker(QWheelEvent* olay);
    void _ayir_ctrl_teker(QWheelEvent* olay);

    // --- drawing and cache ----------------------------------------------------
    void _ayir_ciz_gecikmeli(int gecikme = 16);
    void _ayir_ciz_simdi();
    void _ayir_ciz(bool tam = false);
    void _ayir_bos_yazi(bool goster);
    void _ayir_slot_doldur(int idx, bool zorla = false);
    void _ayir_slot_stil(int idx);
    void _ayir_stiller_tazele();
    void _ayir_secim_etiket();
    void _ayir_thumb_iste(const SayfaKaydi& veri, const KucukResimAnahtari& anahtar);
    // The render request for a cell's thumbnail, counted as on its way; none when
    // one is on its way already.
    std::optional<KucukResimServisi::RenderIstegi> thumb_istegi(const SayfaKaydi& veri,
                                                                const KucukResimAnahtari& anahtar);
    void _ayir_thumb_geldi(const KucukResimAnahtari& anahtar, const QImage& gorsel);
    static std::int64_t _ayir_thumb_bayt(const QPixmap& foto);
    void _ayir_thumb_dus(const KucukResimAnahtari& anahtar);
    void _ayir_onbellek_kirp();
    void _ayir_thumb_at(const std::string& vid);
    void _ayir_nobetci();

    // --- preview pane and preview window (ayir_onizleme.cpp) ------------------
    void _onizleme_duzen_uygula();
    void _onizleme_kutu_boyutla();
    void _onizleme_gizle_goster();
    // Renders the previewed page again 80 ms later, once the layout settled.
    void _onizlemeyi_tazele();
    void _ayir_onizleme_iptal();
    // A click's preview, 180 ms later unless a double click cancels it.
    void _ayir_onizleme_gecikmeli(int idx);
    void _ayir_onizle(std::optional<int> idx);
    void _onizleme_baslat(const SayfaKaydi& veri);
    void _onizleme_bas(const RenderAnahtari& anahtar, const QImage& gorsel);
    // Opens the preview window on page `idx` (none: the previewed page), or moves
    // the open one there, keeping its zoom.
    void _ayir_buyut(std::optional<int> idx = std::nullopt);
    void _ayir_buyukten_dondu(const std::string& vid);
    // The pane's image asked for again when its box has a new size.
    void onizlemeyi_boyuta_uydur();

    // --- page commands, menu, mouse, keys and history (ayir_komutlar.cpp,
    //     ayir_menu.cpp, ayir_fare.cpp, ayir_baglantilar.cpp, ayir_geri_al.cpp) --
    void _ayir_tumunu_sec();
    void _ayir_secim_temizle();
    // Escape and "Bırak": the selection goes, and the previewed page is no longer
    // what a command without a selection acts on (the pane still shows it).
    void secimi_ve_hedefi_birak();
    // The one reorder: the selected pages as a block, in pool order, to `hedef`.
    void _ayir_tasi(const TasimaHedefi& hedef = {});
    void _ayir_numaraya_tasi_kisayol(QKeyEvent* olay);
    // The "Numaraya Taşı" dialog for the selection, or for page `idx` when it is
    // not selected.
    void _ayir_numaraya_tasi_sor(std::optional<int> idx = std::nullopt);
    // Scrolls the row of position `idx` to 30 px below the top of the view.
    void _ayir_sirayi_goster(int idx);
    void _ayir_dondur(std::optional<int> idx = std::nullopt);
    void _ayir_sil(std::optional<int> idx = std::nullopt);
    void _ayir_sag_tik(QMouseEvent* olay);
    void _ayir_bas(QMouseEvent* olay);
    void _ayir_hareket(QMouseEvent* olay);
    void _ayir_birak(QMouseEvent* olay);
    // `ekran_y`: the pointer's y in the canvas's window coordinates.
    void _ayir_otokaydir(double ekran_y);
    void _ayir_kaydir_adim();
    void _ayir_kement_uygula(double x1, double y1, double x2, double y2, bool ekle = false);
    void _ayir_cift_tik(QMouseEvent* olay);
    // --- the keyboard's focus cell and the view following the pages (ayir_odak.cpp)
    std::optional<int> odak_konumu() const;
    int odak_baslangici() const;
    // Arrow keys: `sutun` cells along, `satir` rows up (-) or down (+).
    void odak_tasi(int sutun, int satir, Qt::KeyboardModifiers tuslar);
    void odak_git(int simdi, int hedef, Qt::KeyboardModifiers tuslar);
    // Page Up (-1) and Page Down (+1): a screen of rows.
    void odak_sayfa_tasi(int yon, Qt::KeyboardModifiers tuslar);
    // Ctrl+Space: the focus cell in or out of the selection.
    void odak_secimi_degistir();
    // Enter: the focus cell into the preview pane.
    void odak_onizle();
    void odak_ciz();
    // Scrolls as little as needed to show the rows of positions bas..son.
    void gorunur_yap(int bas, int son);
    // Shows the selected pages (after a move they stand together).
    void secimi_goster();
    std::optional<std::string> _ayir_odak_id;   // the keyboard's focus cell
    QGraphicsRectItem* _ayir_odak_cerceve = nullptr;
    bool odak_gorunur_ = false;   // shown once the keyboard moved it, until a click

    // The canvas's keys; false for a key that is not the pool's.
    bool _ayir_tus(QKeyEvent* olay);
    void _ayir_geri_al();
    void _ayir_yinele();

    std::optional<SurukleKaydi> _ayir_surukle;
    QGraphicsLineItem* _ayir_cizgi_id = nullptr;
    QGraphicsRectItem* _ayir_kement_id = nullptr;
    QTimer _ayir_kaydir_after;   // the pending auto-scroll step, while active
    int _ayir_kaydir_yon = 0;    // -1 up, 0 none, +1 down
    QPointer<QMenu> _ayir_menu;   // the context menu while it is up
    AyirGecmisi _ayir_gecmis;

    // Wires the canvas's mouse and keys to the commands above.
    void tuval_olaylarini_bagla();
    // Writes the state before a command on the pages `dokunulan` into the history;
    // `resimlerle`: the command drops their thumbnails, keep them for undoing.
    void gecmise_yaz(std::vector<std::string> dokunulan, bool resimlerle, SayfaHavuzu havuz);
    void gecmise_yaz(std::vector<std::string> dokunulan, bool resimlerle);
    void gecmise_yaz_adim(GecmisAdimi adim);
    // The preview window turned page `vid`: the history gets the turn.
    void pencerede_donen_gecmise(const std::string& vid);
    std::vector<SaklananResim> resimleri_sakla(const std::vector<std::string>& idler) const;
    // Puts a step of the history in place of the present state; returns the present.
    GecmisAdimi gecmise_don(GecmisAdimi adim);
    // Previews nothing any more: the pane's empty text, and an answer on its way dropped.
    void onizlemeyi_bosalt();
    // What the converter had to say about files that converted (a text cut at the
    // page limit, a photo in which no sheet was found), one line a file, in a toast.
    void notlari_goster(const QStringList& notlar);
    // A command's report in the status label, in gray40.
    void durum_bildir(const QString& metin);
    // "Geri alındı" and "Yinelendi" speak of the last command only: the next one,
    // a change of the selection too, takes them away.
    void gecmis_bildirimini_kaldir();

    // --- adding and reordering pages (ayir_duzen_komutlari.cpp) ---------------
    // A blank page before or after page `idx` (none: where komut_yeri says), the
    // size of that page as it shows; A4 into an empty pool.
    void _ayir_bos_sayfa_ekle(std::optional<int> idx, bool sonra);
    // Copies of the targets (as for rotating) after the last of them.
    void _ayir_cogalt(std::optional<int> idx = std::nullopt);
    // The selected pages in reverse order, in the places they hold.
    void _ayir_ters_cevir();
    // The position a command without a page acts at.
    int komut_yeri() const;
    // The pages a command made or reordered: selected, focused, in view.
    void yeni_sayfalari_sec(const std::vector<std::string>& idler);

    // --- photos of paper (ayir_belge.cpp) --------------------------------------
    // The image each converted PDF in the pool was made from. Kept beside the
    // pool rather than in every record: only pages from images have one.
    std::map<std::filesystem::path, std::filesystem::path> _ayir_resim_kaynaklari;
    // The image a page came from; none for a page of a PDF or a document.
    std::optional<std::filesystem::path> kaynak_resim(const SayfaKaydi& veri) const;
    // The targets of a command (see _ayir_hedefler) that came from images.
    std::vector<SayfaKaydi*> resim_hedefleri(std::optional<int> idx = std::nullopt);
    // "Belge Gibi Düzelt": the targets that came from images, straightened from
    // their photos on a job of its own, then put in place in one undoable step.
    void _ayir_belge_duzelt(std::optional<int> idx = std::nullopt);
    // Puts the straightened pages in place of those they were made for that are
    // still in the pool; returns how many were replaced.
    int belge_sayfalarini_koy(const std::vector<DuzeltilenFoto>& duzeltilen);

    // --- saving the pool (ayir_kaydet.cpp) ------------------------------------
    void _ayir_birlestir_kaydet();
    void _ayir_ayri_kaydet();
    // The selected pages, in pool order, in one PDF.
    void _ayir_secilenleri_kaydet();
    // One file per part of the pool, each selected page starting a part, named as
    // the per-page save names its files.
    void _ayir_bolerek_kaydet();

    // --- state of the UI thread -----------------------------------------------
    SayfaHavuzu _ayir_verileri;   // one list for the page's life, changed in place
    std::set<std::string> _ayir_secili;
    std::optional<int> _ayir_capa;
    std::optional<std::string> _ayir_onizleme_id;
    bool _ayir_onizleme_hedef = false;   // the previewed page is the target of commands
    std::optional<QPixmap> _ayir_onizleme_img;
    long long _ayir_onizleme_istek = 0;
    int _ayir_sutun_sayisi = 4;
    std::pair<int, int> _ayir_hucre{120, 190};
    std::map<int, KartSlotu> _ayir_slotlar;
    KucukResimOnbellegi<QPixmap> _ayir_thumb;
    std::int64_t _ayir_onbellek_bayt() const { return _ayir_thumb.bayt(); }
    // Shared with the render worker's validity tests.
    std::shared_ptr<BekleyenIstekler> _ayir_bekleyen = std::make_shared<BekleyenIstekler>();
    QTimer _ayir_ciz_after;   // the pending debounced redraw, while active
    QGraphicsSimpleTextItem* _ayir_bos_id = nullptr;
    bool _onizleme_acik = true;
    YazilanHedefler yazilanlar;             // the files the save jobs are writing now
    QTimer _ayir_onizleme_after;            // the pending single-click preview, while active
    QPointer<OnizlemePenceresi> _ayir_buyuk;   // the one preview window, while it exists

    std::shared_ptr<KucukResimServisi> _servis;

    // --- widgets --------------------------------------------------------------
    QLabel* _ayir_secim_lbl = nullptr;
    QPushButton* _onizleme_btn = nullptr;
    KisalanEtiket* _ayir_durum = nullptr;
    QProgressBar* _ayir_progress = nullptr;
    QButtonGroup* _sutun_secici = nullptr;
    AyirTuvali* _ayir_tuval = nullptr;
    QScrollBar* _ayir_kaydirma = nullptr;
    QFrame* _ayir_sag = nullptr;
    QFrame* _onizleme_kutu = nullptr;
    QLabel* _ayir_onizleme_lbl = nullptr;

    // Device pixels per logical pixel of the canvas: thumbnails are rendered at it.
    double piksel_orani() const;
    // Thumbnails asked for, and images that arrived when no drawn cell waited for
    // them any more (for tests and the benchmark).
    long long istenen_render_sayisi() const { return istenen_render_; }
    long long yersiz_gelen_sayisi() const { return yersiz_gelen_; }

protected:
    // The preview panel's size changes size its image box.
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // Shown (at start, after a mode switch): the canvas takes the keyboard.
    void showEvent(QShowEvent* olay) override;

private:
    void _ayir_sayfasini_diz();
    QWidget* arac_cubugu_yap(QWidget* ust);
    QWidget* sutun_cubugu_yap(QWidget* ust);
    QWidget* havuz_cercevesi_yap(QWidget* ust);
    QWidget* kaydet_satiri_yap(QWidget* ust);
    QFrame* onizleme_paneli_yap(QWidget* ust);
    void yukleme_baslat(std::vector<std::filesystem::path> dosyalar);
    void kartlari_sil();
    void slotu_sil(KartSlotu& slot);
    KucukResimAnahtari anahtar_yap(const SayfaKaydi& veri) const;

    // The loading job, on its own thread: converts and measures each file, and
    // posts its records to the page as one block per file.
    static void _ayir_sayfalari_cikar(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QLabel> durum,
                                      QPointer<QProgressBar> bar, std::shared_ptr<KucukResimServisi> servis,
                                      const std::vector<std::filesystem::path>& dosyalar, std::uint64_t yukleme);

    // The straightening job, on its own thread (ayir_belge.cpp).
    static void _ayir_belge_thread(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QLabel> durum,
                                   QPointer<QProgressBar> bar, std::shared_ptr<KucukResimServisi> servis,
                                   std::shared_ptr<Donusturucu> donusturucu, BelgeGorunumu gorunum,
                                   const std::vector<DuzeltilecekFoto>& fotolar);

    // The save jobs, on their own threads (ayir_kaydet.cpp).
    static void _ayir_birlestir_thread(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QProgressBar> bar,
                                       std::shared_ptr<KucukResimServisi> servis, const std::filesystem::path& hedef,
                                       const std::vector<YazilacakSayfa>& sayfalar);
    static void _ayir_ayri_thread(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QProgressBar> bar,
                                  QPointer<QLabel> durum, std::shared_ptr<KucukResimServisi> servis,
                                  const std::filesystem::path& klasor, const std::string& taban,
                                  const std::vector<std::vector<YazilacakSayfa>>& bloklar);
    // Reserves a save's targets; when another job is writing one of them, says so
    // in a warning toast and returns nothing.
    std::optional<YazilanHedefler::Rezervasyon> hedefleri_ayir(const std::vector<std::filesystem::path>& hedefler);
    // The save dialog, then the merge job writing `sayfalar` to the chosen file.
    void birlestirip_kaydet(const QString& baslik, const QString& onerilen, std::vector<YazilacakSayfa> sayfalar);
    // The folder and base-name dialogs, then the job writing one file per block.
    void bloklar_halinde_kaydet(const QString& klasor_basligi, std::vector<std::vector<YazilacakSayfa>> bloklar);
    // After a save that wrote something: the folder, when the user asked for that.
    void kayit_klasorunu_ac(const std::filesystem::path& klasor);

    Izgara izgara_;
    QGridLayout* ayir_f_ = nullptr;   // this page's grid: the pool and the preview pane
    QWidget* sol_ = nullptr;
    QTimer nobetci_;
    // Bumped when the pool is emptied: answers to requests made before are dropped.
    unsigned nesil_ = 0;
    int onizleme_sirasi_ = 0;   // the position the pending click preview shows
    QTimer onizleme_boyut_after_;   // the pane's image rendered again after a resize
    QSize onizleme_kutusu_;         // the box the pane's image was last asked for
    // After a column change: the page that was first in view, shown at the top by
    // the next redraw.
    std::optional<int> sabit_ilk_;
    int teker_birikimi_ = 0;   // wheel angle not yet turned into rows
    // While _ayir_ciz fills its cells: the positions whose thumbnails it asks for after.
    std::optional<std::vector<int>> ertelenen_;
    std::uint64_t yukleme_sayaci_ = 0;   // numbers the loads: one undo step each
    long long istenen_render_ = 0;
    long long yersiz_gelen_ = 0;
};

} // namespace nurvela
