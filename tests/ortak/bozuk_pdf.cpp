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

void bozuk_nesne_akisli_pdf(const fs::path& hedef)
{
    // Objects 1-4 and 6 stand in the file; 5 is entry 0 of the object stream 6,
    // whose "deflated" bytes are noise. A cross-reference stream (object 7, /W
    // [1 4 2], not compressed) is the only way to say where 5 lives.
    const std::vector<std::pair<int, std::string>> nesneler = {
        {1, "<< /Type /Catalog /Pages 2 0 R >>"},
        {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
        {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R "
            "/Resources << /XObject << /X1 5 0 R >> >> >>"},
        {4, "<< /Length 8 >>\nstream\n0 0 m S\n\nendstream"},
        {6, std::string("<< /Type /ObjStm /N 1 /First 4 /Filter /FlateDecode /Length 12 >>\nstream\n") +
                std::string("\x78\x9c\xff\xff\x00\x11\x22\x33\x44\x55\x66\x77", 12) + "\nendstream"},
    };
    std::string pdf = "%PDF-1.5\n";
    std::vector<std::size_t> yer(8, 0);
    for (const auto& [num, govde] : nesneler) {
        yer[num] = pdf.size();
        pdf += std::to_string(num) + " 0 obj\n" + govde + "\nendobj\n";
    }
    yer[7] = pdf.size();
    std::string satirlar;
    const auto satir = [&](int tur, std::size_t alan2, int alan3) {
        satirlar += static_cast<char>(tur);
        for (int k = 3; k >= 0; --k)
            satirlar += static_cast<char>((alan2 >> (8 * k)) & 0xFF);
        satirlar += static_cast<char>((alan3 >> 8) & 0xFF);
        satirlar += static_cast<char>(alan3 & 0xFF);
    };
    for (int i = 0; i < 8; ++i) {
        if (i == 0)
            satir(0, 0, 65535);
        else if (i == 5)
            satir(2, 6, 0);
        else
            satir(1, yer[i], 0);
    }
    pdf += "7 0 obj\n<< /Type /XRef /Size 8 /W [1 4 2] /Root 1 0 R /Length " + std::to_string(satirlar.size()) +
           " >>\nstream\n" + satirlar + "\nendstream\nendobj\nstartxref\n" + std::to_string(yer[7]) + "\n%%EOF\n";
    dosya_yaz(hedef, pdf);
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
        // The same with a MediaBox of its own: loading the page still looks up its
        // other inherited attributes through /Parent.
        {"kutulu_ebeveyn_dongusu.pdf",
         [](const fs::path& h) {
             elle_yaz(h, {KATALOG, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                          "<< /Type /Page /Parent 4 0 R /MediaBox [0 0 200 200] >>"});
         },
         "sayfa ağacı kendi içine dönüyor (2. sayfada)."},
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

const std::vector<OnarilabilirPdf>& onarilabilir_pdfler()
{
    static const std::vector<OnarilabilirPdf> tablo = {
        // The version line goes on into "2 0 obj": MuPDF takes that for the page
        // tree's object and finds no page tree; qpdf finds the real one.
        {"bozuk_surum.pdf",
         [](const fs::path& h) {
             std::string pdf = elle_pdf({KATALOG, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
                                         "<< /Length 27 >>\nstream\n1 0 0 rg 20 20 100 100 re f\nendstream"});
             // The table's offsets now fall 8 bytes short, so MuPDF rebuilds it
             // by scanning, and meets the stale "2 0 obj" first.
             pdf.replace(0, 8, "%PDF-1.4 2 0 obj");
             dosya_yaz(h, pdf);
         }},
    };
    return tablo;
}

} // namespace nurvela::test
