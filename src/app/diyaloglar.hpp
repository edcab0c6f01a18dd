#pragma once
// File and folder dialogs and "open with the default program", behind one small
// interface so tests answer them without a person. Every dialog of the program
// starts in the shell's _son_klasor and hands the user's choice to _son_klasor_yaz;
// that bookkeeping is the caller's, these only ask.

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace nurvela {

class Diyaloglar {
public:
    virtual ~Diyaloglar() = default;

    // Open files; empty when cancelled. `filtre` is a Qt name filter such as
    // "PDF (*.pdf)"; several are separated by ";;".
    virtual std::vector<std::filesystem::path> dosyalari_sec(QWidget* ust, const QString& baslik,
                                                             const std::filesystem::path& baslangic,
                                                             const QString& filtre) = 0;

    // Save file; empty when cancelled. `onerilen_ad` is the proposed file name.
    virtual std::optional<std::filesystem::path> kayit_yeri_sec(QWidget* ust, const QString& baslik,
                                                                const std::filesystem::path& baslangic,
                                                                const QString& onerilen_ad,
                                                                const QString& filtre) = 0;

    // A folder; empty when cancelled.
    virtual std::optional<std::filesystem::path> klasor_sec(QWidget* ust, const QString& baslik,
                                                            const std::filesystem::path& baslangic) = 0;

    // Opens a file or folder with the system's default program and returns at
    // once; false when the system refused. Callable from any thread.
    virtual bool varsayilan_programla_ac(const std::filesystem::path& yol) = 0;
};

// The real thing: the platform's native dialogs and shell.
class SistemDiyaloglari : public Diyaloglar {
public:
    std::vector<std::filesystem::path> dosyalari_sec(QWidget* ust, const QString& baslik,
                                                     const std::filesystem::path& baslangic,
                                                     const QString& filtre) override;
    std::optional<std::filesystem::path> kayit_yeri_sec(QWidget* ust, const QString& baslik,
                                                        const std::filesystem::path& baslangic,
                                                        const QString& onerilen_ad, const QString& filtre) override;
    std::optional<std::filesystem::path> klasor_sec(QWidget* ust, const QString& baslik,
                                                    const std::filesystem::path& baslangic) override;
    bool varsayilan_programla_ac(const std::filesystem::path& yol) override;
};

// Qt paths <-> std::filesystem paths without a trip through the local 8-bit codec.
QString qyol(const std::filesystem::path& yol);
std::filesystem::path fsyol(const QString& yol);

} // namespace nurvela
