// main() for widget tests: the program's own application object (so failures
// of event handlers are caught and logged as in the program), and APPDATA
// pointed at a scratch folder so no test touches the real settings or log.

#include "kabuk_ortami.hpp"

#include "app/uygulama.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    nurvela::test::AppdataKlasoru appdata;
    nurvela::NurvelaUygulamasi uygulama(argc, argv);
    nurvela::NurvelaUygulamasi::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
