#pragma once
// An on/off switch with its label to the right: a rounded track with a knob,
// filled with the "on" colour when checked. Checkable; toggled() reports flips.

#include <QAbstractButton>

namespace nurvela {

class Anahtar : public QAbstractButton {
public:
    Anahtar(const QString& metin, const QString& acik_renk, QWidget* ust = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor acik_renk_;
};

} // namespace nurvela
