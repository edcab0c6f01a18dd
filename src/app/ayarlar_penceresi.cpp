/*
 * Builds the whole settings dialog in its constructor: a title, a box with three switches and two
 * look buttons, a close button and the version text. Each control is first set from the main
 * window or its settings store and only then connected, so filling in the dialog writes nothing.
 * From then on the signals carry every change straight to the main window or the store, and the
 * dialog keeps no pending state. The lambdas hold the main window by reference; it is also the
 * dialog's parent.
 */
#include "app/ayarlar_penceresi.hpp"

#include "app/anahtar.hpp"
#include "app/belge_ayari.hpp"
#include "app/geometri.hpp"
#include "app/nurvela_ui.hpp"
#include "app/renk.hpp"
#include "app/stil.hpp"
#include "ortak/surum.hpp"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nurvela {

AyarlarPenceresi::AyarlarPenceresi(NurvelaUI& ana) : QDialog(&ana)
{
    // Closing deletes the object, so it must be made with new, and a pointer to it is dead after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ayarlar"));
    setWindowModality(Qt::ApplicationModal);
    beyaz_zemin(this);
    setFixedSize(EN, BOY);
    const QRect ana_alan = ana.geometry();
    // Centres on the main window: at 1400 x 900 in the screen's corner, x is 700 - 210 = 490 and y
    // is 450 - 210 = 240. The lower bound keeps the title bar from starting above or left of the
    // origin.
    move(std::max(0, ana_alan.x() + yari_asagi(ana_alan.width()) - EN / 2),
         std::max(0, ana_alan.y() + yari_asagi(ana_alan.height()) - BOY / 2));

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(18, 18, 18, 0);
    duzen->setSpacing(0);

    auto* baslik = new QLabel(QStringLiteral("⚙  Ayarlar"), this);
    baslik->setFont(yazi_tipi(16, true));
    baslik->setStyleSheet(yazi_rengi(u"#2C3E50"));
    baslik->setAlignment(Qt::AlignHCenter);
    duzen->addWidget(baslik);
    duzen->addSpacing(4 + 8);

    auto* kutu = new QFrame(this);
    kutu->setObjectName(QStringLiteral("kutu"));
    // The selector names this one frame. QLabel is a QFrame too, so a bare type selector would
    // also draw the border around the labels inside.
    kutu->setStyleSheet(QStringLiteral("QFrame#kutu { background: #F8FAFC; border: 1px solid #CBD5E0;"
                                       " border-radius: 10px; }"));
    auto* kutu_duzeni = new QVBoxLayout(kutu);
    kutu_duzeni->setContentsMargins(16, 14, 16, 14);
    kutu_duzeni->setSpacing(0);
    maas_anahtari = new Anahtar(QStringLiteral("  Maaş Evrak sekmesini göster"), RENK.maas, kutu);
    maas_anahtari->setFont(yazi_tipi(13));
    maas_anahtari->setChecked(ana._maas_acik());
    connect(maas_anahtari, &Anahtar::toggled, &ana, [&ana](bool acik) { ana._maas_sekmesi_degistir(acik); });
    kutu_duzeni->addWidget(maas_anahtari, 0, Qt::AlignLeft);
    kutu_duzeni->addSpacing(4);
    // The grey explanation under a switch, 18 px from the box's edge (the switch 16).
    const auto aciklama_ekle = [&](const QString& metin) {
        auto* etiket = new QLabel(metin, kutu);
        etiket->setFont(yazi_tipi(11));
        etiket->setStyleSheet(yazi_rengi(GRI45) + QStringLiteral(" background: transparent; border: none;"));
        etiket->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // 16 px of box margin plus these 2 give the 18.
        etiket->setContentsMargins(2, 0, 0, 0);
        kutu_duzeni->addWidget(etiket, 0, Qt::AlignLeft);
        return etiket;
    };
    aciklama_ekle(QStringLiteral("Okul maaş evraklarını türe göre birleştirip HYS için\n"
                                 "sıkıştıran sekmedir. Bu işi yapmıyorsanız kapalı kalsın.\n"
                                 "Değişiklik hemen uygulanır ve hatırlanır."))
        ->setObjectName(QStringLiteral("aciklama"));

    kutu_duzeni->addSpacing(14);
    klasor_anahtari = new Anahtar(QStringLiteral("  Kaydettikten sonra klasörü aç"), RENK.ayir, kutu);
    klasor_anahtari->setFont(yazi_tipi(13));
    klasor_anahtari->setChecked(ana.ayarlar()._ayar_oku(KAYIT_KLASORU_AYARI, false));
    // This flip is only stored; unlike the payroll and photo switches, no method of the main
    // window is called.
    connect(klasor_anahtari, &Anahtar::toggled, &ana,
            [&ana](bool acik) { ana.ayarlar()._ayar_yaz(KAYIT_KLASORU_AYARI, acik); });
    kutu_duzeni->addWidget(klasor_anahtari, 0, Qt::AlignLeft);
    kutu_duzeni->addSpacing(4);
    aciklama_ekle(QStringLiteral("Düzenle & Ayır'da kaydedilen dosyaların klasörü açılır."));

    kutu_duzeni->addSpacing(14);
    belge_anahtari = new Anahtar(QStringLiteral("  Belge fotoğraflarını düzelt"), RENK.basari, kutu);
    belge_anahtari->setFont(yazi_tipi(13));
    belge_anahtari->setChecked(ana.ayarlar()._ayar_oku(BELGE_DUZELT_AYARI, false));
    kutu_duzeni->addWidget(belge_anahtari, 0, Qt::AlignLeft);
    kutu_duzeni->addSpacing(6);
    auto* gorunum = new QWidget(kutu);
    auto* gorunum_duzeni = new QHBoxLayout(gorunum);
    gorunum_duzeni->setContentsMargins(44, 0, 0, 0);   // under the switch's label
    gorunum_duzeni->setSpacing(16);
    gri_dugmesi = new QRadioButton(QStringLiteral("Gri"), gorunum);
    siyah_beyaz_dugmesi = new QRadioButton(QStringLiteral("Siyah-beyaz"), gorunum);
    // A button group is exclusive by default, so checking one look unchecks the other.
    auto* gorunumler = new QButtonGroup(gorunum);
    for (QRadioButton* d : {gri_dugmesi, siyah_beyaz_dugmesi}) {
        d->setFont(yazi_tipi(12));
        d->setCursor(Qt::PointingHandCursor);
        gorunumler->addButton(d);
        gorunum_duzeni->addWidget(d);
    }
    gorunum_duzeni->addStretch(1);
    // An unknown stored look reads as grey, so one of the two buttons always starts checked.
    const bool siyah_beyaz = belge_gorunumu(ana.ayarlar()) == BelgeGorunumu::siyah_beyaz;
    (siyah_beyaz ? siyah_beyaz_dugmesi : gri_dugmesi)->setChecked(true);
    kutu_duzeni->addWidget(gorunum);
    kutu_duzeni->addSpacing(6);
    // The look counts also while the switch is off: the organizer's "Belge Gibi
    // Düzelt" straightens in it.
    aciklama_ekle(QStringLiteral("Kâğıt fotoğrafı kırpılıp düzeltilir, beyaz sayfa olur. Açıkken\n"
                                 "her sekmede fotoğraf PDF'e çevrilirken uygulanır; Düzenle &\n"
                                 "Ayır'daki \"Belge Gibi Düzelt\" de bu görünümü kullanır."));
    // The value is stored before the main window is told, because the call that applies it passes
    // no value along.
    connect(belge_anahtari, &Anahtar::toggled, this, [&ana](bool acik) {
        ana.ayarlar()._ayar_yaz(BELGE_DUZELT_AYARI, acik);
        ana._belge_ayarini_uygula();
    });
    // One connection covers both buttons: choosing "Gri" unchecks this one, which arrives here as
    // false and stores grey.
    connect(siyah_beyaz_dugmesi, &QRadioButton::toggled, this, [&ana](bool secili) {
        belge_gorunumu_yaz(ana.ayarlar(), secili ? BelgeGorunumu::siyah_beyaz : BelgeGorunumu::gri);
        ana._belge_ayarini_uygula();
    });
    duzen->addWidget(kutu);
    duzen->addSpacing(8 + 4);

    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setFixedWidth(110);
    kapat->setStyleSheet(dolgulu_dugme_stili(RENK.notr, 8));
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);
    duzen->addWidget(kapat, 0, Qt::AlignHCenter);
    // The button stands right under the box; the window's spare height is below it.
    duzen->addSpacing(14);
    duzen->addStretch(1);

    // The version, the licence and where the source is, at the foot of the window.
    auto* surum = new QLabel(QString::fromStdString(surum_satiri()), this);
    surum->setObjectName(QStringLiteral("surum"));
    // Plain text keeps characters such as < in the line from being read as markup.
    surum->setTextFormat(Qt::PlainText);
    surum->setWordWrap(true);
    surum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    surum->setFont(yazi_tipi(10));
    surum->setStyleSheet(yazi_rengi(GRI45));
    surum->setAlignment(Qt::AlignHCenter);
    duzen->addWidget(surum);
    duzen->addSpacing(6);

    // Shown without an event loop of its own: the constructor returns at once, and the modality
    // set above blocks the other windows.
    show();
}

} // namespace nurvela
