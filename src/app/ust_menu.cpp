// The top bar, mode switching and the payroll switch of NurvelaUI.

#include "app/nurvela_ui.hpp"

#include "app/baslangic.hpp"
#include "app/kisalan_etiket.hpp"
#include "app/stil.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace nurvela {

namespace {

// Unselected, the button is an outline: border and text in `renk` on a transparent ground.
// Selected, it is filled with `renk` under white text, and its hover ground is `renk` too, so
// pointing at it changes nothing. The 2 px border stays in both states, so selecting a mode does
// not change the button's size.
QString mod_dugmesi_stili(const char* renk, bool secili)
{
    return QStringLiteral("QPushButton { font-weight: bold; font-size: 13px; border: 2px solid %1;"
                          " border-radius: 8px; padding: 0 14px; background: %2; color: %3; }"
                          " QPushButton:hover { background: %4; }")
        .arg(renk, secili ? renk : "transparent", secili ? "white" : renk,
             secili ? renk : "rgba(0, 0, 0, 18)");
}

} // namespace

// Fills the bar from left to right. `ust_bar` must exist and `maas_acik_` must hold its value
// before this runs. The mode buttons all start in the unselected style; _mod_degistir is what
// marks one as active.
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

    for (const ModBilgisi& m : MODLAR) {
        // "&&": a lone "&" would make the next letter a keyboard mnemonic and vanish.
        auto* d = new QPushButton(QString::fromUtf8(m.dugme_metni).replace('&', QStringLiteral("&&")), ust_bar);
        d->setFixedHeight(36);
        d->setCursor(Qt::PointingHandCursor);
        d->setFocusPolicy(Qt::NoFocus);
        d->setStyleSheet(mod_dugmesi_stili(m.renk, false));
        // `mod` is copied into the closure, since the loop variable `m` is gone by the time a
        // click comes.
        connect(d, &QPushButton::clicked, this, [this, mod = m.mod] { _mod_degistir(mod); });
        // mod_dugmesi returns a reference, so this stores the button in its member. It has to come
        // before the next test, which recognises the payroll button by comparing with `btn_maas`.
        mod_dugmesi(m.mod) = d;
        // A switched-off payroll button is still created, as a child of the bar, but stays hidden
        // and outside the row until _maas_sekmesi_degistir puts it in.
        if (d == btn_maas && !maas_acik_)
            d->hide();
        else
            mod_dugmeleri_->addWidget(d);
    }
    satir->addSpacing(4);
    satir->addStretch(1);

    if (baslangic().DND_AKTIF) {
        // Gives way first on a narrow window: cut with "…", whole in its tooltip.
        auto* ipucu = new KisalanEtiket(QStringLiteral("Dosyaları pencereye sürükleyip bırakabilirsiniz"), ust_bar);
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

// Asking for payroll while its tab is off lands on Mod::ayir. Each call restyles the whole row,
// which also clears the button that was active before.
void NurvelaUI::_mod_degistir(Mod istenen)
{
    const Mod mod = istenen == Mod::maas && !maas_acik_ ? Mod::ayir : istenen;
    aktif_mod_ = mod;
    for (const ModBilgisi& m : MODLAR) {
        const bool secili = m.mod == mod;
        mod_dugmesi(m.mod)->setStyleSheet(mod_dugmesi_stili(m.renk, secili));
        if (ModSayfasi* sayfa = mod_sayfasi(m.mod); secili && sayfa)
            sayfa_yigini_->setCurrentWidget(sayfa);
    }
}

QPushButton*& NurvelaUI::mod_dugmesi(Mod mod)
{
    switch (mod) {
    case Mod::birlestir:
        return btn_birlestir;
    case Mod::maas:
        return btn_maas;
    case Mod::sikistir:
        return btn_sikistir;
    case Mod::ayir:
        break;
    }
    return btn_ayir;
}

// The payroll page may still be null here, as it can be made as late as the first switch-on;
// callers have to check.
ModSayfasi* NurvelaUI::mod_sayfasi(Mod mod) const
{
    switch (mod) {
    case Mod::birlestir:
        return birlestir_frame;
    case Mod::maas:
        return maas_frame;
    case Mod::sikistir:
        return sikistir_frame;
    case Mod::ayir:
        break;
    }
    return ayir_frame;
}

void NurvelaUI::_maas_sekmesi_degistir(bool acik)
{
    if (acik == maas_acik_)
        return;
    maas_acik_ = acik;
    _ayarlar._ayar_yaz("maas_sekmesi", acik);
    if (acik) {
        // The page outlives a switch-off, so switching on again reuses it.
        if (!maas_frame)
            maas_frame = sayfa_yap(fabrika_.maas);
        // The position is looked up afresh, so the button comes back directly before
        // `btn_sikistir`.
        mod_dugmeleri_->insertWidget(mod_dugmeleri_->indexOf(btn_sikistir), btn_maas);
        btn_maas->show();
    } else {
        // Leaving the layout neither hides the button nor changes its parent, so it must be hidden
        // as well.
        mod_dugmeleri_->removeWidget(btn_maas);
        btn_maas->hide();
        // Payroll cannot stay the active mode once its button is gone.
        if (aktif_mod_ == Mod::maas)
            _mod_degistir(Mod::ayir);
    }
}

} // namespace nurvela
