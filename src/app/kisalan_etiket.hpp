#pragma once
// A one-line label that never pushes its window wider: when its text does not fit
// the width the layout gives it, it is shown cut with "…" at the end, and the
// whole text is its tooltip. text() is always the whole text.

#include <QLabel>

namespace nurvela {

class KisalanEtiket : public QLabel {
public:
    explicit KisalanEtiket(const QString& metin = {}, QWidget* ust = nullptr);

    QSize minimumSizeHint() const override;
    // The text is shown cut at the present width.
    bool kisaldi() const;

protected:
    bool event(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    QString gosterilen() const;
};

} // namespace nurvela
