#pragma once
// Test fixtures made at test time: small PDFs written with MuPDF, broken and
// encrypted variants, and a scratch folder per test.

#include "ortak/dosya.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace nurvela::test {

struct SayfaTarifi {
    float en = 595, boy = 842;   // points
    std::string metin;           // drawn large near the top left (Latin-1 letters only)
    int dondurme = 0;            // /Rotate
};

// Writes a PDF whose pages follow `sayfalar`.
void pdf_yaz(const std::filesystem::path& hedef, const std::vector<SayfaTarifi>& sayfalar);

// `n` A4 pages with the texts "<onek> 1" .. "<onek> n".
void pdf_yaz(const std::filesystem::path& hedef, int n, const std::string& onek = "Sayfa");

// The same pages ("Sayfa 1" ..), written as compactly as compressing writes a
// file: compressing them with the text kept makes nothing smaller.
void siki_pdf_yaz(const std::filesystem::path& hedef, int n);

// Copies `kaynak` to `hedef` encrypted with AES-256 and the given user password (needs qpdf).
void sifreli_kopya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                   const std::string& kullanici_sifresi);

void dosya_yaz(const std::filesystem::path& hedef, const std::string& icerik);
std::string dosya_oku(const std::filesystem::path& yol);

// Every entry of a folder (not below it), its name (UTF-8) to its bytes; a
// folder's bytes are empty. For "nothing here changed by a byte".
std::map<std::string, std::string> klasordeki_dosyalar(const std::filesystem::path& klasor);

// The text MuPDF extracts from one page (lines joined with '\n').
std::string sayfa_metni(const std::filesystem::path& pdf, int sayfa);

// Every page of `pdf` as "<text>@<its /Rotate>": order and turn at one glance.
std::vector<std::string> sayfa_ozetleri(const std::filesystem::path& pdf);

// A fresh empty folder under the system temp folder, removed by the destructor.
using nurvela::GeciciKlasor;

} // namespace nurvela::test
