#pragma once
// The system's own ways of finding a program: the PATH search, environment
// variables holding folders, and (on Windows) the registry.

#include <filesystem>
#include <optional>
#include <string>

namespace nurvela {

// The first folder along PATH holding a runnable file `ad`. On Windows a name with
// no extension is tried with ".exe" and ".com" only: a batch file would run through
// the command interpreter, which reads its arguments as commands.
std::optional<std::filesystem::path> program_ara(const std::string& ad);

// The folder in environment variable `ad`, or none when it is unset or empty.
std::optional<std::filesystem::path> ortam_klasoru(const char* ad);

// The default value of HKEY_LOCAL_MACHINE\SOFTWARE\LibreOffice\UNO\InstallPath;
// none when it cannot be read or there is no registry.
std::optional<std::filesystem::path> libreoffice_kayit_klasoru();

} // namespace nurvela
