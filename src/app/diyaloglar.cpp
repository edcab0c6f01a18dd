/*
 * Wraps Qt's static file dialogs: paths go in through one converter and come back through the
 * other, and Qt's empty answer on cancel becomes an empty list or nullopt.
 */
#include "app/diyaloglar.hpp"

#include "app/platform.hpp"

#include <QDir>
#include <QFileDialog>

namespace fs = std::filesystem;

namespace nurvela {

QString qyol(const fs::path& yol)
{
    return QString::fromStdU16String(yol.u16string());
}

fs::path fsyol(const QString& yol)
{
    // Qt hands out forward slashes even on Windows; they become backslashes there and stay as they
    // are elsewhere.
    return fs::path(QDir::toNativeSeparators(yol).toStdU16String());
}

std::vector<fs::path> SistemDiyaloglari::dosyalari_sec(QWidget* ust, const QString& baslik,
                                                       const fs::path& baslangic, const QString& filtre)
{
    std::vector<fs::path> secilenler;
    for (const QString& s : QFileDialog::getOpenFileNames(ust, baslik, qyol(baslangic), filtre))
        secilenler.push_back(fsyol(s));
    return secilenler;
}

std::optional<fs::path> SistemDiyaloglari::kayit_yeri_sec(QWidget* ust, const QString& baslik,
                                                          const fs::path& baslangic, const QString& onerilen_ad,
                                                          const QString& filtre)
{
    // Folder and name are joined so the dialog opens in the folder with the name filled in. A
    // proposed name that is itself an absolute path would replace the folder.
    const QString s = QFileDialog::getSaveFileName(ust, baslik, qyol(baslangic / fsyol(onerilen_ad)), filtre);
    if (s.isEmpty())
        return std::nullopt;
    return fsyol(s);
}

std::optional<fs::path> SistemDiyaloglari::klasor_sec(QWidget* ust, const QString& baslik, const fs::path& baslangic)
{
    const QString s = QFileDialog::getExistingDirectory(ust, baslik, qyol(baslangic));
    if (s.isEmpty())
        return std::nullopt;
    return fsyol(s);
}

bool SistemDiyaloglari::varsayilan_programla_ac(const fs::path& yol)
{
    return sistemde_ac(yol);
}

} // namespace nurvela
