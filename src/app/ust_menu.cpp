// The top bar, mode switching and the payroll switch of NurvelaUI.

#include "app/nurvela_ui.hpp"

#include "app/baslangic.hpp"
#include "app/stil.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace nurvela {

namespace {

struct ModTanimi {
    const QString& anahtar;
    const char* metin;
    const char* renk;
};

QString mod_dugmesi_stili(const char* renk, bool secili)
{
    return QStringLiteral("QPushButton { font-weight: bold; font-size: 13px; border: 2px solid %1;"
                          " border-radius: 8px; padding: 0 14px; background: %2; color: %3; }"
                          " QPushButton:hover { background: %4; }")
        .arg(renk, secili ? renk : "transparent", secili ? "white" : renk,
             secili ? renk : "rgba(0, 0, 0, 18)");
}

} // namespace

void NurvelaUI::_ust_menu_olustur()
{
    ust_bar->setObjectName(QStringLiteral("ust_bar"));
    ust_bar->setFixedHeight(58);
    zemin_boya(ust_bar, QStringLiteral("white"));
    auto* satir = new QHBoxLayout(ust_bar);
    satir->setContentsMargins(20, 0, 14, 0);
    satir->setSpacing(0);

    auto* logo = new QLabel(QStringLiteral("📋  Nurvela"), ust_bar);
    logo->setFont(yazi_tipi(19, true));
    logo->setStyleSheet(yazi_rengi(u"#2C3E50"));
    satir->addWidget(logo);
    satir->addSpacing(20);

    // The mode buttons sit in their own row: 10 px before the first, 4 px on each
    // side of every button (8 between two), so the payroll button can be put in
    // and taken out without touching the spacing of the others.
    mod_dugmeleri_ = new QHBoxLayout;
    mod_dugmeleri_->setContentsMargins(10, 0, 0, 0);
    mod_dugmeleri_->setSpacing(8);
    satir->addLayout(mod_dugmeleri_);

    const ModTanimi modlar[] = {
        {MOD_AYIR, "✂  Düzenle & Ayır", RENK.ayir},
        {MOD_BIRLESTIR, "🔗  Birleştir", RENK.birlestir},
        {MOD_MAAS, "💼  Maaş Evrak", RENK.maas},
        {MOD_SIKISTIR, "🗜  Sıkıştır", RENK.sikistir},
    };
    QPushButton** dugmeler[] = {&btn_ayir, &btn_birlestir, &btn_maas, &btn_sikistir};
    for (int i = 0; i < 4; ++i) {
        // "&&": a lone "&" would make the next letter a keyboard mnemonic and vanish.
        auto* d = new QPushButton(QString::fromUtf8(modlar[i].metin).replace('&', QStringLiteral("&&")), ust_bar);
        d->setFixedHeight(36);
        d->setCursor(Qt::PointingHandCursor);
        d->setFocusPolicy(Qt::NoFocus);
        d->setStyleSheet(mod_dugmesi_stili(modlar[i].renk, false));
        const QString anahtar = modlar[i].anahtar;
        connect(d, &QPushButton::clicked, this, [this, anahtar] { _mod_degistir(anahtar); });
        *dugmeler[i] = d;
        if (d == btn_maas && !maas_acik_)
            d->hide();
        else
            mod_dugmeleri_->addWidget(d);
    }
    satir->addSpacing(4);
    satir->addStretch(1);

    if (baslangic().DND_AKTIF) {
        auto* ipucu = new QLabel(QStringLiteral("Dosyaları pencereye sürükleyip bırakabilirsiniz"), ust_bar);
        ipucu->setObjectName(QStringLiteral("dnd_ipucu"));
        ipucu->setFont(yazi_tipi(11));
        ipucu->setStyleSheet(yazi_rengi(u"#95A5A6"));
        satir->addSpacing(8);
        satir->addWidget(ipucu);
        satir->addSpacing(8);
    }

    auto* ayar = new QPushButton(QStringLiteral("⚙"), ust_bar);
    ayar->setObjectName(QStringLiteral("ayarlar_dugmesi"));
    ayar->setFixedSize(36, 36);
    ayar->setCursor(Qt::PointingHandCursor);
    ayar->setFocusPolicy(Qt::NoFocus);
    ayar->setStyleSheet(QStringLiteral("QPushButton { font-size: 16px; border: none; border-radius: 8px;"
                                       " background: transparent; color: #7f8c8d; }"
                                       " QPushButton:hover { background: #EEF2F5; }"));
    connect(ayar, &QPushButton::clicked, this, [this] { _ayarlar_penceresi(); });
    satir->addSpacing(4);
    satir->addWidget(ayar);
}

void NurvelaUI::_mod_degistir(const QString& istenen)
{
    const QString mod = istenen == MOD_MAAS && !maas_acik_ ? MOD_AYIR : istenen;
    aktif_mod_ = mod;
    const struct {
        const QString& anahtar;
        QPushButton* dugme;
        ModSayfasi* sayfa;
        const char* renk;
    } modlar[] = {
        {MOD_AYIR, btn_ayir, ayir_frame, RENK.ayir},
        {MOD_BIRLESTIR, btn_birlestir, birlestir_frame, RENK.birlestir},
        {MOD_MAAS, btn_maas, maas_frame, RENK.maas},
        {MOD_SIKISTIR, btn_sikistir, sikistir_frame, RENK.sikistir},
    };
    for (const auto& m : modlar) {
        const bool secili = m.anahtar == mod;
        m.dugme->setStyleSheet(mod_dugmesi_stili(m.renk, secili));
        if (secili && m.sayfa)
            sayfa_yigini_->setCurrentWidget(m.sayfa);
    }
}

void NurvelaUI::_maas_sekmesi_degistir(bool acik)
{
    if (acik == maas_acik_)
        return;
    maas_acik_ = acik;
    _ayarlar._ayar_yaz("maas_sekmesi", acik);
    if (acik) {
        if (!maas_frame)
            maas_frame = sayfa_yap(fabrika_.maas);
        mod_dugmeleri_->insertWidget(mod_dugmeleri_->indexOf(btn_sikistir), btn_maas);
        btn_maas->show();
    } else {
        mod_dugmeleri_->removeWidget(btn_maas);
        btn_maas->hide();
        if (aktif_mod_ == MOD_MAAS)
            _mod_degistir(MOD_AYIR);
    }
}

} // namespace nurvela
