#pragma once
// A label for texts the user did not write (file names, failure reasons): always
// plain text, wrapped at word boundaries where there are any and inside a word
// where there are none, so that a long name without spaces breaks onto the next
// line instead of being cut off at the window's edge. QLabel's own word wrap
// never breaks inside a word.

#include <QLabel>

namespace nurvela {

class SarilanEtiket : public QLabel {
public:
    // `sarma_px` is the longest a line may be; 0 wraps at the label's own width.
    SarilanEtiket(const QString& metin, int sarma_px, QWidget* ust = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int en) const override;
    // The lines the text takes at `en` px, as drawn.
    QStringList satirlar(int en) const;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    // Lays the text out in lines of at most `en` px (0: no limit) and draws it at
    // `konum` when `ressam` is given, and puts their texts in `satir_metinleri`
    // when given; returns the size the lines take.
    QSize diz(int en, class QPainter* ressam = nullptr, QPointF konum = {},
              QStringList* satir_metinleri = nullptr) const;
    int kenar_eni() const;
    int kenar_boyu() const;

    int sarma_px_;
};

} // namespace nurvela
