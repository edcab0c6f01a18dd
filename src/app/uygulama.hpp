#pragma once
// The application object. It fixes the look (light, blue accents, whatever the
// system theme) and is where failures that escape a UI event handler or timer
// callback end: notify() catches them and hands them to _geri_cagri_hatasi, so
// an exception never unwinds through Qt's event loop and the window goes on.

#include <QApplication>

#include <exception>

namespace nurvela {

// The title under which failures of UI event handlers are logged.
inline constexpr const char* OLAY_ISLEYICI_BASLIGI = "UI olay işleyicisi";

// Logs the failure; a failure inside the logging is swallowed.
void _geri_cagri_hatasi(const std::exception_ptr& hata) noexcept;

class NurvelaUygulamasi : public QApplication {
public:
    NurvelaUygulamasi(int& argc, char** argv);
    bool notify(QObject* alici, QEvent* olay) override;
};

} // namespace nurvela
