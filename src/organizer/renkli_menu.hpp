#pragma once
// A light popup menu whose entries each carry their own text colour and the
// colour they are highlighted in under the pointer; the style draws only the
// frame's size, the menu paints its entries itself. Header rows are disabled
// entries in a small bold font.

#include <QMenu>

#include <array>
#include <functional>
#include <string_view>

namespace nurvela {

struct MenuYazisi {
    const char* aile;
    int punto;
    bool kalin = false;
};

inline constexpr MenuYazisi MENU_FONT{"Segoe UI", 10};
inline constexpr MenuYazisi MENU_BASLIK_FONT{"Segoe UI", 8, true};

struct MenuRengi {
    const char* yazi;    // text, also under the pointer
    const char* vurgu;   // background under the pointer
};

struct MenuTuru {
    std::string_view tur;
    MenuRengi renk;
};

inline constexpr std::array<MenuTuru, 7> MENU_RENK{{
    {"goster", {"#2980b9", "#EBF5FB"}},
    {"dondur", {"#16a085", "#E8F8F5"}},
    {"tasi", {"#8e44ad", "#F5EEF8"}},
    {"sil", {"#c0392b", "#FDEDEC"}},
    {"secim", {"#5D6D7E", "#EEF2F5"}},
    {"ekle", {"#27ae60", "#EAFAF1"}},     // pages added: blank pages, copies
    {"kaydet", {"#2980b9", "#EBF5FB"}},   // saving a part of the pool
}};

inline constexpr const char* MENU_PASIF_RENK = "#95A5A6";   // disabled entries, and so the headers

// The colours of an entry kind; an unknown kind gets those of "secim".
MenuRengi menu_rengi(std::string_view tur);

QFont menu_yazisi(const MenuYazisi& y);

class RenkliMenu : public QMenu {
public:
    explicit RenkliMenu(QWidget* ust);

    // An entry's kind, as given to _menu_ekle; empty for headers.
    static QString tur(const QAction* a);
    // The label without its padding, and the shortcut column's text.
    static QString etiket(const QAction* a);
    static QString kisayol(const QAction* a);

protected:
    void paintEvent(QPaintEvent* olay) override;
};

// A new, empty popup menu in the light style; it deletes itself once hidden.
RenkliMenu* _menu_yeni(QWidget* ust);

// A command entry: "  label  ", the shortcut (only shown, the keys are bound
// elsewhere) in its own column, in the colours of `tur`.
QAction* _menu_ekle(QMenu* menu, const QString& etiket, std::function<void()> komut, std::string_view tur = "secim",
                    const QString& kisayol = {});

// A header row that cannot be clicked.
QAction* _menu_baslik(QMenu* menu, const QString& metin);

} // namespace nurvela
