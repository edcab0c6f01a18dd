/*
 * Builds context menus and paints them itself, giving each entry the colours of its kind.
 * _menu_ekle() joins label and shortcut into one action text with a tab between them and stores
 * the kind in the action's data; the painting and the accessors take them apart again. Positions
 * and sizes remain QMenu's own, read through actionGeometry().
 */
#include "organizer/renkli_menu.hpp"

#include <QPaintEvent>
#include <QPainter>

namespace nurvela {

namespace {

const QString BOSLUK = QStringLiteral("  ");

} // namespace

// An unlisted kind gets the colours of "secim". That entry must stay in MENU_RENK, or the fallback
// would call itself without end.
MenuRengi menu_rengi(std::string_view tur)
{
    for (const MenuTuru& t : MENU_RENK)
        if (t.tur == tur)
            return t.renk;
    return menu_rengi("secim");
}

QFont menu_yazisi(const MenuYazisi& y)
{
    QFont f(QString::fromLatin1(y.aile));
    f.setPointSize(y.punto);
    f.setBold(y.kalin);
    return f;
}

RenkliMenu::RenkliMenu(QWidget* ust) : QMenu(ust)
{
    setTearOffEnabled(false);
    setFont(menu_yazisi(MENU_FONT));
    // Room around the separators' line; the entries keep the style's own size.
    setStyleSheet(QStringLiteral("QMenu::separator { height: 9px; }"));
}

QString RenkliMenu::tur(const QAction* a)
{
    return a->data().toString();
}

// The padding goes too: "  Kes  \tCtrl+X  " gives "Kes" here and "Ctrl+X" in kisayol(), which is
// empty for a text without a tab.
QString RenkliMenu::etiket(const QAction* a)
{
    return a->text().section(QLatin1Char('\t'), 0, 0).trimmed();
}

QString RenkliMenu::kisayol(const QAction* a)
{
    return a->text().section(QLatin1Char('\t'), 1).trimmed();
}

void RenkliMenu::paintEvent(QPaintEvent* olay)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (QAction* a : actions()) {
        const QRect r = actionGeometry(a);
        // Entries outside the area to repaint are skipped.
        if (!a->isVisible() || r.isEmpty() || !olay->rect().intersects(r))
            continue;
        if (a->isSeparator()) {
            p.setPen(QColor(QStringLiteral("#D5DCE3")));
            p.drawLine(r.left() + 6, r.center().y(), r.right() - 6, r.center().y());
            continue;
        }
        const MenuRengi renk = menu_rengi(tur(a).toStdString());
        // A disabled entry can be the active one, but is not highlighted.
        const bool vurgulu = a->isEnabled() && a == activeAction();
        p.fillRect(r, vurgulu ? QColor(QLatin1String(renk.vurgu)) : QColor(Qt::white));
        p.setPen(QColor(QLatin1String(a->isEnabled() ? renk.yazi : MENU_PASIF_RENK)));
        // The action's own font settings win and the menu's fill the gaps, which lets a heading
        // keep its font.
        p.setFont(a->font().resolve(font()));
        const QRect ic = r.adjusted(6, 0, -6, 0);
        const QString metin = a->text();
        p.drawText(ic, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, metin.section(QLatin1Char('\t'), 0, 0));
        if (metin.contains(QLatin1Char('\t')))
            p.drawText(ic, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine,
                       metin.section(QLatin1Char('\t'), 1));
    }
}

// The menu deletes itself after hiding, so the caller must not keep the pointer beyond that.
RenkliMenu* _menu_yeni(QWidget* ust)
{
    auto* menu = new RenkliMenu(ust);
    // Deleted on the next turn of the event loop: the chosen entry has run by then.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return menu;
}

QAction* _menu_ekle(QMenu* menu, const QString& etiket, std::function<void()> komut, std::string_view tur,
                    const QString& kisayol)
{
    QString metin = BOSLUK + etiket + BOSLUK;
    // The shortcut is only shown: nothing here makes the key trigger the action.
    if (!kisayol.isEmpty())
        metin += QLatin1Char('\t') + kisayol + BOSLUK;
    QAction* a = menu->addAction(metin);
    a->setData(QString::fromUtf8(tur.data(), static_cast<qsizetype>(tur.size())));
    // `komut` is called unchecked and must not be empty.
    QObject::connect(a, &QAction::triggered, a, [komut = std::move(komut)] { komut(); });
    return a;
}

// Disabled so that it cannot be chosen; it is therefore drawn in MENU_PASIF_RENK.
QAction* _menu_baslik(QMenu* menu, const QString& metin)
{
    QAction* a = menu->addAction(BOSLUK + metin);
    a->setEnabled(false);
    a->setFont(menu_yazisi(MENU_BASLIK_FONT));
    return a;
}

} // namespace nurvela
