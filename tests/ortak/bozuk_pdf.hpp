#pragma once
// Damaged PDFs for the checks that must refuse them: the kinds MuPDF opens
// without complaint (a file cut short, a page tree that lists itself, pages
// without a size) and the ones it refuses (empty, not a PDF at all). Written at
// test time, small enough to read in a hex dump.

#include <filesystem>
#include <string>
#include <vector>

namespace nurvela::test {

// A PDF whose objects are 1 0 obj … n 0 obj with the given bodies, object 1 the
// catalog, with a correct cross-reference table.
std::string elle_pdf(const std::vector<std::string>& nesneler);

// A PDF whose page tree is sound (the front door accepts it) but whose one
// image lives in an object stream that does not decompress: what fails only
// when the whole document is read, as a save does.
void bozuk_nesne_akisli_pdf(const std::filesystem::path& hedef);

// One damaged file of each kind the front door must refuse.
struct BozukPdf {
    const char* ad;      // a file name that tells the kind
    void (*yaz)(const std::filesystem::path& hedef);
    const char* ozet;    // what the front door's message says after its colon, in part
};

// The table: cut at half its length, 0 bytes, no pages, a looping page tree, a
// page without a MediaBox, a page object that is missing, a text file named .pdf.
const std::vector<BozukPdf>& bozuk_pdfler();

// Damaged files that MuPDF 1.21 cannot open as they are and qpdf repairs: each a
// one-page PDF of 200 x 200 points with a red square, damaged as its name says.
// (MuPDF rebuilds most damage on its own: an xref that loops, an indirect /Size,
// an object left out of the table, an object stream that names itself, all
// tried, all open. What defeats it is a stale object where its repair looks
// first.)
struct OnarilabilirPdf {
    const char* ad;
    void (*yaz)(const std::filesystem::path& hedef);
};
const std::vector<OnarilabilirPdf>& onarilabilir_pdfler();

} // namespace nurvela::test
