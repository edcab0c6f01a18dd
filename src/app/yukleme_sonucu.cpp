/*
 * Writes a load's result into a label and, when files failed, makes the label clickable. Each call
 * first deletes the click action left by the last one, so repeated loads never stack up several
 * windows per click. The action holds its own copy of the failure list and is owned by the label,
 * so it lives until the next result or the label's end.
 */
#include "app/yukleme_sonucu.hpp"

#include "app/renk.hpp"
#include "app/stil.hpp"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace nurvela {

namespace {

// The click action of a label: a child object filtering its mouse presses, so
// that taking it away is deleting it.
class TiklamaEylemi : public QObject {
public:
    TiklamaEylemi(QLabel* etiket, Basarisizlar liste, std::function<void(const Basarisizlar&)> ac)
        : QObject(etiket), liste_(std::move(liste)), ac_(std::move(ac))
    {
        etiket->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        // Only a left button's release is acted on and consumed; other events go on to the label.
        if (olay->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
            ac_(liste_);
            return true;
        }
        return false;
    }

private:
    Basarisizlar liste_;
    std::function<void(const Basarisizlar&)> ac_;
};

} // namespace

bool tiklanabilir_mi(const QLabel* etiket)
{
    return etiket->findChild<TiklamaEylemi*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void yukleme_sonucu_goster(QLabel* etiket, const QString& basari_metni, const Basarisizlar& basarisizlar,
                           const std::function<void(const Basarisizlar&)>& hata_penceresi)
{
    for (TiklamaEylemi* eski : etiket->findChildren<TiklamaEylemi*>(QString(), Qt::FindDirectChildrenOnly))
        delete eski;
    etiket->unsetCursor();
    // Plain text keeps a "<" in the message from being read as markup.
    etiket->setTextFormat(Qt::PlainText);

    if (basarisizlar.empty()) {
        renkli_yaz(etiket, basari_metni, RENK.basari);
        return;
    }
    etiket->setText(basari_metni + QStringLiteral("  ·  ⚠ %1 dosya alınamadı (ayrıntı için tıklayın)")
                                       .arg(basarisizlar.size()));
    etiket->setStyleSheet(yazi_rengi(RENK.uyari));
    etiket->setCursor(Qt::PointingHandCursor);
    new TiklamaEylemi(etiket, basarisizlar, hata_penceresi);
    // Comes last, so the label is already complete when the window opens.
    hata_penceresi(basarisizlar);
}

} // namespace nurvela
