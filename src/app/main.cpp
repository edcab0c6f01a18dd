// Nurvela's program: start-up values, the application object, the main window,
// and an exit that abandons whatever background work is still running.

#include "app/baslangic.hpp"
#include "donusturucu/kurulum.hpp"
#include "app/nurvela_ui.hpp"
#include "app/platform.hpp"
#include "app/uygulama.hpp"
#include "ortak/dosya.hpp"

#include <QIcon>
#include <QPointer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace nurvela;
    konsolu_gizle();
    // What a killed or crashed copy left in the temporary folder goes first.
    eski_gecici_klasorleri_sil();
    // Without the converter the window still opens, in the PDF-only state.
    baslangic_degerlerini_kur(donusturucu_denetle(), /*dnd_aktif=*/true);

    NurvelaUygulamasi uygulama(argc, argv);
    // An installed copy is known to the desktop by its entry, and takes its icon
    // from the icon theme; p_logo.ico beside the program still wins (NurvelaUI).
    QGuiApplication::setDesktopFileName(QStringLiteral(NURVELA_KIMLIK));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(NURVELA_KIMLIK)));
    int kod = 0;
    {
        QPointer<NurvelaUI> pencere = new NurvelaUI;
        pencere->show();
        pencere->_komut_satiri_dosyalari(uygulama.arguments().mid(1));
        kod = uygulama.exec();
        delete pencere.data();   // removes the temporary folder, if closing did not already
    }
    // Background threads may still be at work: a save they have begun gets a
    // moment to finish, and whatever temporary file it leaves in the user's folder
    // is removed. Then end without running static destructors under them.
    gecici_dosyalari_kapat(std::chrono::seconds(3));
    std::fflush(nullptr);
    std::_Exit(kod);
}
