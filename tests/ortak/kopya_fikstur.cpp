#include "kopya_fikstur.hpp"

#include "fikstur.hpp"
#include "program_calistir.hpp"

#include "pdf/ciz.hpp"
#include "pdf/tutamak.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace fs = std::filesystem;
using namespace nurvela::pdf;

namespace nurvela::test {

std::string numarali_pdf(const std::vector<ElleNesne>& nesneler, int boyut, int kaydirilan, int kayma)
{
    std::string pdf = "%PDF-1.7\n";
    std::map<int, std::size_t> yer;
    for (const ElleNesne& n : nesneler) {
        yer[n.num] = pdf.size();
        pdf += std::to_string(n.num) + " 0 obj\n" + n.govde + "\nendobj\n";
    }
    if (boyut == 0)
        boyut = yer.rbegin()->first + 1;
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(boyut) + "\n0000000000 65535 f \n";
    for (int i = 1; i < boyut; ++i) {
        char satir[24];
        const auto it = yer.find(i);
        if (it == yer.end())
            std::snprintf(satir, sizeof satir, "0000000000 65535 f \n");
        else
            std::snprintf(satir, sizeof satir, "%010zu 00000 n \n", it->second + (i == kaydirilan ? kayma : 0));
        pdf += satir;
    }
    pdf += "trailer\n<< /Size " + std::to_string(boyut) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
    return pdf;
}

std::string akis(const std::string& icerik, const std::string& sozluk)
{
    return "<< " + sozluk + " /Length " + std::to_string(icerik.size()) + " >>\nstream\n" + icerik + "\nendstream";
}

namespace {

const std::string HELV = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

std::string yazi(const std::string& metin, int x, int y, int boy = 18)
{
    return "BT /F1 " + std::to_string(boy) + " Tf " + std::to_string(x) + " " + std::to_string(y) + " Td (" + metin +
           ") Tj ET ";
}

// The plain second page every fixture has: object `num`, its contents `num + 1`.
std::vector<ElleNesne> ikinci_sayfa(int num)
{
    return {{num, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents " + std::to_string(num + 1) +
                      " 0 R /Resources << /Font << /F1 " + HELV + " >> >> >>"},
            {num + 1, akis("0.5 g 20 20 160 40 re f " + yazi("Ikinci", 40, 120))}};
}

std::string resim(int r, int g, int b)
{
    std::string veri;
    for (int i = 0; i < 4; ++i)
        veri += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
    return akis(veri, "/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8");
}

void yaz(const fs::path& yol, const std::vector<ElleNesne>& nesneler, int boyut = 0, int kaydirilan = 0, int kayma = 0)
{
    dosya_yaz(yol, numarali_pdf(nesneler, boyut, kaydirilan, kayma));
}

std::vector<ElleNesne> arti(std::vector<ElleNesne> a, const std::vector<ElleNesne>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two images, the red one where the table says nothing is (MuPDF repairs the file
// when it loads it), the blue one numbered past the table's end (only the repair
// finds it).
void onarim(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "onarim.pdf"};
    yaz(kaynaklar[0],
        arti({{1, "<< /Type /Catalog /Pages 2 0 R >>"},
              {2, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>"},
              {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R "
                  "/Resources << /XObject << /A 5 0 R /B 8 0 R >> >> >>"},
              {4, akis("q 100 0 0 100 0 0 cm /A Do Q q 100 0 0 100 100 0 cm /B Do Q")},
              {5, resim(255, 0, 0)},
              {8, resim(0, 0, 255)}},
             ikinci_sayfa(6)),
        8, 5, 3);
}

// Two layers, one off by default: a reader hides its square and its form.
void katman(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "katman.pdf"};
    yaz(kaynaklar[0],
        arti({{1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] "
                  "/D << /ON [5 0 R] /OFF [6 0 R] /Order [5 0 R 6 0 R] >> >> >>"},
              {2, "<< /Type /Pages /Kids [3 0 R 8 0 R] /Count 2 >>"},
              {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R "
                  "/Resources << /Properties << /a 5 0 R /g 6 0 R >> /XObject << /X 7 0 R >> >> >>"},
              {4, akis("/OC /a BDC 1 0 0 rg 10 10 50 50 re f EMC /OC /g BDC 0 0 1 rg 100 10 50 50 re f EMC /X Do")},
              {5, "<< /Type /OCG /Name (Acik) >>"},
              {6, "<< /Type /OCG /Name (Gizli) >>"},
              {7, akis("0 1 0 rg 160 60 30 30 re f", "/Type /XObject /Subtype /Form /BBox [0 0 200 100] /OC 6 0 R")}},
             ikinci_sayfa(8)));
}

// A form whose fields take their look from the form: red and large in the first
// file, blue, small and right-aligned in the second.
void form_yaz(const fs::path& yol, const std::string& ad, const std::string& da, int q)
{
    yaz(yol, arti({{1, "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DA (" + da + ") /Q " +
                           std::to_string(q) + " /DR << /Font << /Helv " + HELV + " >> >> /NeedAppearances true >> >>"},
                   {2, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>"},
                   {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Annots [5 0 R] >>"},
                   {4, akis("0 0 1 RG 10 10 180 50 re S")},
                   {5, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (" + ad + ") /V (Merhaba) /Rect [10 10 190 60] "
                       "/P 3 0 R /F 4 >>"}},
                  ikinci_sayfa(6)));
}

void form(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "form_a.pdf", k / "form_b.pdf"};
    form_yaz(kaynaklar[0], "a", "/Helv 20 Tf 1 0 0 rg", 0);
    form_yaz(kaynaklar[1], "b", "/Helv 10 Tf 0 0 1 rg", 2);
}

// Two push buttons that go to page 2, by a destination array and by a named
// destination; a bookmark does the same by name.
void dugme(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "dugme.pdf"};
    const std::string ap = "/AP << /N 7 0 R >> /MK << /BG [0 0 1] >>";
    yaz(kaynaklar[0],
        arti({{1, "<< /Type /Catalog /Pages 2 0 R /Names << /Dests << /Names [(ikinci) [8 0 R /Fit]] >> >> "
                  "/AcroForm << /Fields [4 0 R 5 0 R] >> /Outlines 10 0 R >>"},
              {2, "<< /Type /Pages /Kids [3 0 R 8 0 R] /Count 2 >>"},
              {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Annots [4 0 R 5 0 R] >>"},
              {4, "<< /Type /Annot /Subtype /Widget /FT /Btn /Ff 65536 /T (git) /Rect [10 10 90 40] /P 3 0 R /F 4 "
                  "/A << /S /GoTo /D [8 0 R /Fit] >> " + ap + " >>"},
              {5, "<< /Type /Annot /Subtype /Widget /FT /Btn /Ff 65536 /T (adli) /Rect [110 10 190 40] /P 3 0 R /F 4 "
                  "/A << /S /GoTo /D (ikinci) >> " + ap + " >>"},
              {7, akis("0 0 1 rg 0 0 80 30 re f", "/Type /XObject /Subtype /Form /BBox [0 0 80 30]")},
              {10, "<< /Type /Outlines /First 11 0 R /Last 11 0 R /Count 1 >>"},
              {11, "<< /Title (Ikinci) /Parent 10 0 R /A << /S /GoTo /D (ikinci) >> >>"}},
             ikinci_sayfa(8)));
}

// /Count 2 over three leaves: MuPDF shows the 100 pt page and the 300 pt page.
void sayim(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "sayim.pdf"};
    const auto sayfa = [](int ust, int boy, int icerik) {
        return "<< /Type /Page /Parent " + std::to_string(ust) + " 0 R /MediaBox [0 0 " + std::to_string(boy) + " " +
               std::to_string(boy) + "] /Contents " + std::to_string(icerik) + " 0 R /Resources << /Font << /F1 " +
               HELV + " >> >> >>";
    };
    yaz(kaynaklar[0], {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                       {2, "<< /Type /Pages /Kids [3 0 R 6 0 R] /Count 2 >>"},
                       {3, "<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] /Count 1 >>"},
                       {4, sayfa(3, 100, 7)},
                       {5, sayfa(3, 200, 8)},
                       {6, sayfa(2, 300, 9)},
                       {7, akis(yazi("A", 10, 10))},
                       {8, akis(yazi("B", 10, 10))},
                       {9, akis(yazi("C", 10, 10))}});
}

// /Rotate 60, 135 and 315: MuPDF draws them turned 90, 180 and 0.
void dondurme(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "dondurme.pdf"};
    std::vector<ElleNesne> n = {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                                {2, "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>"},
                                {6, akis("1 0 0 rg 10 60 40 30 re f 0 0 1 rg 150 10 40 20 re f")}};
    int num = 3;
    for (const char* derece : {"60", "135", "315"})
        n.push_back({num++, std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 6 0 R /Rotate ") +
                                derece + " >>"});
    yaz(kaynaklar[0], n);
}

// What belongs to the document: an attachment, roman page labels, a calculation
// order, the page's tab order and actions, structure keys, language and the rest.
void ekler_yaz(const fs::path& yol)
{
    const std::string alan = "<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [10 10 90 40] /P 3 0 R /F 4 /V (1) ";
    yaz(yol, arti({{1, "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles << /Names [(ek.txt) 8 0 R] >> >> "
                       "/PageLabels << /Nums [0 << /S /r >>] >> /Lang (tr-TR) /MarkInfo << /Marked true >> "
                       "/Metadata 9 0 R /ViewerPreferences << /DisplayDocTitle true >> "
                       "/OutputIntents [<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB) >>] "
                       "/StructTreeRoot 11 0 R /AcroForm << /Fields [5 0 R 6 0 R] /CO [6 0 R 5 0 R] "
                       "/DA (/Helv 12 Tf 0 g) /DR << /Font << /Helv " + HELV + " >> >> >> >>"},
                   {2, "<< /Type /Pages /Kids [3 0 R 12 0 R] /Count 2 >>"},
                   {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Annots [5 0 R 6 0 R 7 0 R] "
                       "/Tabs /S /AA << /C << /S /JavaScript /JS (1;) >> >> /StructParents 0 >>"},
                   {4, akis("0 g 100 50 80 40 re f")},
                   {5, alan + "/T (x) >>"},
                   {6, "<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [100 10 190 40] /P 3 0 R /F 4 /V (2) /T (y) >>"},
                   {7, "<< /Type /Annot /Subtype /Square /Rect [20 50 80 90] /C [1 0 0] /P 3 0 R /StructParent 1 >>"},
                   {8, "<< /Type /Filespec /F (ek.txt) /UF (ek.txt) /EF << /F 10 0 R >> >>"},
                   {9, akis("<x:xmpmeta xmlns:x='adobe:ns:meta/'/>", "/Type /Metadata /Subtype /XML")},
                   {10, akis("merhaba", "/Type /EmbeddedFile")},
                   {11, "<< /Type /StructTreeRoot >>"}},
                  ikinci_sayfa(12)));
}

void ekler(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "ekler.pdf"};
    ekler_yaz(kaynaklar[0]);
}

// Two such files after one another: attachment names, labels and fields of both.
void ekler_iki(const fs::path& k, std::vector<fs::path>& kaynaklar)
{
    kaynaklar = {k / "ekler_1.pdf", k / "duz.pdf", k / "ekler_2.pdf"};
    ekler_yaz(kaynaklar[0]);
    pdf_yaz(kaynaklar[1], 2);
    ekler_yaz(kaynaklar[2]);
}

} // namespace

const std::vector<KopyaVakasi>& kopya_vakalari()
{
    static const std::vector<KopyaVakasi> vakalar = {
        {"onarim", onarim}, {"katman", katman},   {"form", form},   {"dugme", dugme},
        {"sayim", sayim},   {"dondurme", dondurme}, {"ekler", ekler}, {"ekler_iki", ekler_iki},
    };
    return vakalar;
}

namespace {

pdf_obj* katalog(fz_context* c, pdf_document* d)
{
    return pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
}

pdf_obj* notlar(const Belge& b, int sayfa)
{
    return mu([&](fz_context* c) { return pdf_dict_get(c, pdf_lookup_page_obj(c, b.pdf(), sayfa), PDF_NAME(Annots)); });
}

std::string romen(int n, bool buyuk)
{
    static const std::pair<int, const char*> tablo[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                        {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                        {5, "v"},    {4, "iv"},   {1, "i"}};
    std::string s;
    for (const auto& [deger, harf] : tablo)
        for (; n >= deger; n -= deger)
            s += harf;
    if (buyuk)
        std::transform(s.begin(), s.end(), s.begin(), [](char ch) { return static_cast<char>(ch - 'a' + 'A'); });
    return s;
}

} // namespace

int not_sayisi(const fs::path& pdf, int sayfa)
{
    const Belge b = Belge::ac(pdf);
    pdf_obj* n = notlar(b, sayfa);
    return mu([&](fz_context* c) { return pdf_array_len(c, n); });
}

int katman_sayisi(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    return mu([&](fz_context* c) {
        return pdf_array_len(c, pdf_dict_getp(c, katalog(c, b.pdf()), "OCProperties/OCGs"));
    });
}

int gomulu_dosya_sayisi(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    NesneTutamak agac(mu([&](fz_context* c) { return pdf_load_name_tree(c, b.pdf(), PDF_NAME(EmbeddedFiles)); }));
    return mu([&](fz_context* c) { return pdf_dict_len(c, agac.get()); });
}

int hesap_sirasi_sayisi(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    return mu([&](fz_context* c) { return pdf_array_len(c, pdf_dict_getp(c, katalog(c, b.pdf()), "AcroForm/CO")); });
}

std::vector<std::string> sayfa_etiketleri(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    const int n = b.sayfa_sayisi();
    pdf_obj* ciftler = mu([&](fz_context* c) { return pdf_dict_getp(c, katalog(c, b.pdf()), "PageLabels/Nums"); });
    if (!ciftler)
        return std::vector<std::string>(n);
    std::vector<std::string> sonuc(n);
    const int m = mu([&](fz_context* c) { return pdf_array_len(c, ciftler); });
    for (int i = 0; i + 1 < m; i += 2) {
        const int bas = mu([&](fz_context* c) { return pdf_to_int(c, pdf_array_get(c, ciftler, i)); });
        const int son = i + 3 < m ? mu([&](fz_context* c) { return pdf_to_int(c, pdf_array_get(c, ciftler, i + 2)); }) : n;
        pdf_obj* d = mu([&](fz_context* c) { return pdf_array_get(c, ciftler, i + 1); });
        const std::string stil = mu([&](fz_context* c) { return pdf_to_name(c, pdf_dict_get(c, d, PDF_NAME(S))); });
        const std::string onek = mu([&](fz_context* c) { return pdf_to_text_string(c, pdf_dict_get(c, d, PDF_NAME(P))); });
        const int ilk = mu([&](fz_context* c) {
            pdf_obj* st = pdf_dict_gets(c, d, "St");
            return st ? pdf_to_int(c, st) : 1;
        });
        for (int s = std::max(bas, 0); s < std::min(son, n); ++s) {
            const int no = ilk + s - bas;
            std::string sayi = stil == "D" ? std::to_string(no) : stil == "r" ? romen(no, false)
                             : stil == "R" ? romen(no, true) : stil.empty() ? "" : std::string(1, static_cast<char>(
                                  (stil == "A" ? 'A' : 'a') + (no - 1) % 26));
            sonuc[s] = onek + sayi;
        }
    }
    return sonuc;
}

std::vector<std::string> alan_gorunumleri(const fs::path& pdf, int sayfa)
{
    const Belge b = Belge::ac(pdf);
    pdf_obj* n = notlar(b, sayfa);
    std::vector<std::string> sonuc;
    const int m = mu([&](fz_context* c) { return pdf_array_len(c, n); });
    for (int i = 0; i < m; ++i) {
        pdf_obj* w = mu([&](fz_context* c) { return pdf_array_get(c, n, i); });
        if (!mu([&](fz_context* c) { return pdf_name_eq(c, pdf_dict_get(c, w, PDF_NAME(Subtype)), PDF_NAME(Widget)); }))
            continue;
        pdf_obj* form = mu([&](fz_context* c) { return pdf_dict_get(c, katalog(c, b.pdf()), PDF_NAME(AcroForm)); });
        const auto kalitsal = [&](pdf_obj* anahtar) {
            return mu([&](fz_context* c) {
                pdf_obj* o = w;
                for (int derinlik = 0; o && derinlik < 32; ++derinlik, o = pdf_dict_get(c, o, PDF_NAME(Parent)))
                    if (pdf_obj* d = pdf_dict_get(c, o, anahtar))
                        return d;
                return pdf_dict_get(c, form, anahtar);
            });
        };
        pdf_obj* da = kalitsal(PDF_NAME(DA));
        pdf_obj* q = kalitsal(PDF_NAME(Q));
        sonuc.push_back(std::string(mu([&](fz_context* c) { return pdf_to_text_string(c, da); })) + "|" +
                        std::to_string(mu([&](fz_context* c) { return pdf_to_int(c, q); })));
    }
    return sonuc;
}

std::vector<int> eylem_hedefleri(const fs::path& pdf, int sayfa)
{
    const Belge b = Belge::ac(pdf);
    pdf_obj* n = notlar(b, sayfa);
    std::vector<int> sonuc;
    const int m = mu([&](fz_context* c) { return pdf_array_len(c, n); });
    for (int i = 0; i < m; ++i) {
        const int hedef = mu([&](fz_context* c) {
            pdf_obj* a = pdf_array_get(c, n, i);
            pdf_obj* d = pdf_dict_get(c, a, PDF_NAME(Dest));
            pdf_obj* eylem = pdf_dict_get(c, a, PDF_NAME(A));
            if (!d && pdf_name_eq(c, pdf_dict_get(c, eylem, PDF_NAME(S)), PDF_NAME(GoTo)))
                d = pdf_dict_get(c, eylem, PDF_NAME(D));
            if (!d)
                return -2;
            if (pdf_is_name(c, d) || pdf_is_string(c, d))
                d = pdf_lookup_dest(c, b.pdf(), d);
            if (pdf_is_dict(c, d))
                d = pdf_dict_get(c, d, PDF_NAME(D));
            pdf_obj* s = pdf_array_get(c, d, 0);
            return pdf_is_dict(c, s) ? pdf_lookup_page_number(c, b.pdf(), s) : -1;
        });
        if (hedef != -2)
            sonuc.push_back(hedef);
    }
    return sonuc;
}

bool sahipsiz_yapi_anahtari(const fs::path& pdf)
{
    const Belge b = Belge::ac(pdf);
    if (mu([&](fz_context* c) { return pdf_dict_gets(c, katalog(c, b.pdf()), "StructTreeRoot"); }))
        return false;
    const int n = mu([&](fz_context* c) { return pdf_xref_len(c, b.pdf()); });
    for (int i = 1; i < n; ++i) {
        const bool var = mu([&](fz_context* c) {
            pdf_obj* ref = pdf_new_indirect(c, b.pdf(), i, 0);
            pdf_obj* o = pdf_resolve_indirect(c, ref);
            pdf_drop_obj(c, ref);
            return pdf_dict_get(c, o, PDF_NAME(StructParent)) || pdf_dict_get(c, o, PDF_NAME(StructParents));
        });
        if (var)
            return true;
    }
    return false;
}

namespace {

std::optional<std::string> yazdir(pdf_obj* o)
{
    if (!o)
        return std::nullopt;
    std::string s;
    mu([&](fz_context* c) {
        fz_buffer* t = fz_new_buffer(c, 64);
        fz_output* out = fz_new_output_with_buffer(c, t);
        pdf_print_obj(c, out, pdf_resolve_indirect(c, o), 1, 0);
        fz_close_output(c, out);
        fz_drop_output(c, out);
        unsigned char* veri = nullptr;
        const std::size_t n = fz_buffer_storage(c, t, &veri);
        s.assign(reinterpret_cast<const char*>(veri), n);
        fz_drop_buffer(c, t);
    });
    return s;
}

} // namespace

std::optional<std::string> katalog_degeri(const fs::path& pdf, const char* anahtar)
{
    const Belge b = Belge::ac(pdf);
    return yazdir(mu([&](fz_context* c) { return pdf_dict_gets(c, katalog(c, b.pdf()), anahtar); }));
}

std::optional<std::string> sayfa_degeri(const fs::path& pdf, int sayfa, const char* anahtar)
{
    const Belge b = Belge::ac(pdf);
    return yazdir(mu([&](fz_context* c) { return pdf_dict_gets(c, pdf_lookup_page_obj(c, b.pdf(), sayfa), anahtar); }));
}

Goruntu poppler_ciz(const fs::path& pdf, int sayfa)
{
    const fs::path onek = fs::path(pdf).replace_extension("").string() + "_pp" + std::to_string(sayfa);
    const std::string no = std::to_string(sayfa + 1);
    program_calistir({"pdftoppm", "-r", "36", "-f", no, "-l", no, "-singlefile", utf8(pdf), utf8(onek)});
    const std::string ppm = dosya_oku(fs::path(onek) += ".ppm");
    fs::remove(fs::path(onek) += ".ppm");
    // "P6\n<w> <h>\n255\n" then the rows.
    Goruntu g;
    std::size_t konum = 2;
    int alanlar[3] = {};
    for (int& a : alanlar) {
        while (konum < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[konum])))
            ++konum;
        while (konum < ppm.size() && std::isdigit(static_cast<unsigned char>(ppm[konum])))
            a = a * 10 + (ppm[konum++] - '0');
    }
    ++konum;
    g.en = alanlar[0];
    g.boy = alanlar[1];
    g.veri.assign(ppm.begin() + static_cast<std::ptrdiff_t>(std::min(konum, ppm.size())), ppm.end());
    return g;
}

Goruntu mupdf_ciz(const fs::path& pdf, int sayfa)
{
    const RgbGoruntu r = sayfa_ciz(Belge::ac(pdf), sayfa, 0.5f);
    return {r.en, r.boy, r.veri};
}

double goruntu_farki(const Goruntu& a, const Goruntu& b)
{
    if (std::abs(a.en - b.en) > 1 || std::abs(a.boy - b.boy) > 1 || a.veri.empty() || b.veri.empty())
        return 255;
    const int en = std::min(a.en, b.en), boy = std::min(a.boy, b.boy);
    double toplam = 0;
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en * 3; ++x)
            toplam += std::abs(static_cast<int>(a.veri[static_cast<std::size_t>(y) * a.en * 3 + x]) -
                               static_cast<int>(b.veri[static_cast<std::size_t>(y) * b.en * 3 + x]));
    return toplam / (static_cast<double>(en) * boy * 3);
}

} // namespace nurvela::test
