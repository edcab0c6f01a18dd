#pragma once
// Fonts and style sheets the shell's windows share. Sizes are pixel sizes.

#include <QAnyStringView>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace nurvela {

QFont yazi_tipi(int piksel, bool kalin = false);

// A filled push button with white text and rounded corners (the toolkit's usual
// button height), darkened a little under the mouse.
QString dolgulu_dugme_stili(const QString& renk, int yaricap = 6);

// A thin progress bar of 8 px in `renk` on a light grey track, without its text.
QString ilerleme_cubugu_stili(const char* renk);

// The style sheet that colours a label's text, "color: <renk>;", for a palette
// entry or a colour name.
QString yazi_rengi(QAnyStringView renk);

// Sets a label's text and its colour (a status line, a chosen path).
void renkli_yaz(QLabel* etiket, const QString& metin, QAnyStringView renk);

// Paints the widget's own background with `renk` without styling its children.
void zemin_boya(QWidget* w, const QString& renk);
inline void beyaz_zemin(QWidget* w) { zemin_boya(w, QStringLiteral("white")); }

} // namespace nurvela
