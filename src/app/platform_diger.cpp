// Systems other than Windows: "open" on macOS, "xdg-open" elsewhere, started
// detached so nothing waits for it and no child is left to reap.

#include "app/platform.hpp"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace nurvela {

void konsolu_gizle() noexcept {}

bool sistemde_ac(const std::filesystem::path& yol) noexcept
{
    try {
#ifdef __APPLE__
        const QString program = QStringLiteral("open");
#else
        const QString program = QStringLiteral("xdg-open");
#endif
        return QProcess::startDetached(program, {QString::fromStdU16String(yol.u16string())});
    } catch (...) {
        return false;
    }
}

bool pencereyi_buyut(std::uintptr_t) noexcept
{
    return false;
}

} // namespace nurvela
