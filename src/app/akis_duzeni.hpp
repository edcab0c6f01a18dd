#pragma once
// AkisDuzeni: a row of widgets that wraps onto further rows when its width runs
// out, as words do in a paragraph. Each item keeps its own space before it (not
// at the start of a row). One item may fill: it takes what is left of its row, and
// when less than its minimum width is left it starts a row of its own and takes
// all of it. So a tool bar keeps its buttons whole on a narrow window instead of
// pushing the window wider than the screen.

#include <QLayout>

#include <vector>

namespace nurvela {

class AkisDuzeni : public QLayout {
public:
    // `satir_araligi`: the space between two rows.
    explicit AkisDuzeni(QWidget* ust, int satir_araligi = 6);
    ~AkisDuzeni() override;

    // `once`: the space before the widget when it does not start a row.
    // `doldur`: the widget takes the rest of its row (at most one such item).
    void ekle(QWidget* w, int once = 0, bool doldur = false);

    void addItem(QLayoutItem* oge) override;
    int count() const override;
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int en) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& alan) override;

    // The rows the items take at width `en` (for tests).
    int satir_sayisi(int en) const;

private:
    struct Oge {
        QLayoutItem* oge;
        int once;
        bool doldur;
    };
    // Places the items in `alan` (only measures when `yerlestir` is false);
    // returns the height used and the number of rows.
    std::pair<int, int> diz(const QRect& alan, bool yerlestir) const;

    std::vector<Oge> ogeler_;
    int satir_araligi_;
};

} // namespace nurvela
