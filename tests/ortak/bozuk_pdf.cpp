#include "bozuk_pdf.hpp"

#include "fikstur.hpp"

#include <cstdio>

namespace fs = std::filesystem;

namespace nurvela::test {

std::string elle_pdf(const std::vector<std::string>& nesneler)
{
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> yerler;
    for (std::size_t i = 0; i < nesneler.size(); ++i) {
        yerler.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    const std::string boy = std::to_string(nesneler.size() + 1);
    pdf += "xref\n0 " + boy + "\n0000000000 65535 f \n";
    for (const std::size_t yer : yerler) {
        char satir[24];
        std::snprintf(satir, sizeof satir, "%010zu 00000 n \n", yer);
        pdf += satir;
    }
    pdf += "trailer\n<< /Size " + boy + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

namespace {

const std::string KATALOG = "<< /Type /Catalog /Pages 2 0 R >>";

void elle_yaz(const fs::path& hedef, const std::vector<std::string>& nesneler)
{
    dosya_yaz(hedef, elle_pdf(nesneler));
}

} // namespace

const std::vector<BozukPdf>& bozuk_pdfler()
{
    static const std::vector<BozukPdf> tablo = {
        // MuPDF rebuilds the cross-reference table and finds the page tree, but
        // not the page objects that stood in the lost half.
        {"yarim.pdf",
         [](const fs::path& h) {
             const fs::path tam = fs::path(h) += ".tam";
             pdf_yaz(tam, 6);
             const std::string s = dosya_oku(tam);
             fs::remove(tam);
             dosya_yaz(h, s.substr(0, s.size() / 2));
         },
         "sayfa"},
        {"bos.pdf", [](const fs::path& h) { dosya_yaz(h, ""); }, "PDF açılamadı (dosya bozuk olabilir): "},
        {"sayfasiz.pdf", [](const fs::path& h) { elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [] /Count 0 >>"}); },
         "PDF hiç sayfa içermiyor."},
        {"dongu.pdf",
         [](const fs::path& h) {
             elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"});
         },
         "sayfa ağacı kendi içine dönüyor (1. sayfada)."},
        {"kutusuz.pdf",
         [](const fs::path& h) {
             elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 2 0 R >>"});
         },
         "1. sayfanın boyutu (MediaBox) eksik veya geçersiz."},
        // A page's /Parent that points at the page itself: inheriting must not loop.
        {"ebeveyn_dongusu.pdf",
         [](const fs::path& h) {
             elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 3 0 R >>"});
         },
         "1. sayfa"},
        {"eksik_sayfa.pdf",
         [](const fs::path& h) {
             elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [3 0 R 9 0 R] /Count 2 /MediaBox [0 0 200 200] >>",
                          "<< /Type /Page /Parent 2 0 R >>"});
         },
         "2. sayfanın nesnesi eksik veya bozuk."},
        {"fazla_sayili.pdf",
         [](const fs::path& h) {
             elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [3 0 R] /Count 5 /MediaBox [0 0 200 200] >>",
                          "<< /Type /Page /Parent 2 0 R >>"});
         },
         "2. sayfa dosyada yok."},
        {"metin.pdf", [](const fs::path& h) { dosya_yaz(h, "Bu bir PDF degil.\n"); },
         "PDF açılamadı (dosya bozuk olabilir): "},
    };
    return tablo;
}

} // namespace nurvela::test
