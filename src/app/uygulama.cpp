#include "app/uygulama.hpp"

#include "app/hata_gunlugu.hpp"

#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

namespace nurvela {

namespace {

void gorunumu_sabitle(QApplication& uygulama)
{
    uygulama.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;   // Fusion's own palette is the light one
    p.setColor(QPalette::Window, QColor(0xEB, 0xEB, 0xEB));
    p.setColor(QPalette::WindowText, QColor(0x1A, 0x1A, 0x1A));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5));
    p.setColor(QPalette::Text, QColor(0x1A, 0x1A, 0x1A));
    p.setColor(QPalette::Button, QColor(0xE5, 0xE5, 0xE5));
    p.setColor(QPalette::ButtonText, QColor(0x1A, 0x1A, 0x1A));
    p.setColor(QPalette::Highlight, QColor(0x1F, 0x6A, 0xA5));   // the blue theme's accent
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, QColor(0x1A, 0x1A, 0x1A));
    uygulama.setPalette(p);
}

// Qt's own texts (file dialogs, standard buttons, context menus of entries) in
// Turkish, whatever the system's language: Qt's translation where Qt keeps it, or
// in "translations" beside the program, where the Windows build puts it.
void qt_cevirisini_yukle(QApplication& uygulama)
{
    auto* ceviri = new QTranslator(&uygulama);
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    for (const QString& klasor : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (ceviri->load(turkce, QStringLiteral("qtbase"), QStringLiteral("_"), klasor)) {
            uygulama.installTranslator(ceviri);
            return;
        }
    delete ceviri;
}

} // namespace

void _geri_cagri_hatasi(const std::exception_ptr& hata) noexcept
{
    hata_gunlugune_yaz(OLAY_ISLEYICI_BASLIGI, hata);
}

NurvelaUygulamasi::NurvelaUygulamasi(int& argc, char** argv) : QApplication(argc, argv)
{
    gorunumu_sabitle(*this);
    qt_cevirisini_yukle(*this);
}

bool NurvelaUygulamasi::notify(QObject* alici, QEvent* olay)
{
    try {
        return QApplication::notify(alici, olay);
    } catch (...) {
        _geri_cagri_hatasi(std::current_exception());
        return false;
    }
}

} // namespace nurvela
