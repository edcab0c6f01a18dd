// The payroll job end to end on generated school folders: the log line for line,
// what is written where, and that the sources stay as they were.

#include "maas_fikstur.hpp"
#include "resimli_pdf.hpp"

#include "compress/sikistirma.hpp"
#include "donusturucu/kopru.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/sayi.hpp"
#include "ortak/utf8.hpp"
#include "pdf/belge.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace nurvela::test {
namespace {

// Runs the same conversion once more and returns its error text cut to 60, so the expected log
// takes the reason from the converter itself rather than from a copy that could drift. If the file
// does convert, the fixed text "(dönüştü)" comes back and the log comparison fails visibly.
std::string donusum_mesaji(MaasOrtami& o, const fs::path& dosya)
{
    try {
        o.pdf_yap(dosya);
    } catch (const std::exception& e) {
        return kes(e.what(), 60);
    }
    return "(dönüştü)";
}

int sayfa_sayisi(const fs::path& pdf)
{
    return pdf::Belge::ac(pdf).sayfa_sayisi();
}

// Puts name, order and HYS flag into one string, so a single comparison checks all three. Each
// entry is followed by a space, the last one too, which is why the expected strings end in a
// space.
std::string adlar(const std::vector<MaasIsi>& isler)
{
    std::string s;
    for (const MaasIsi& is : isler)
        s += utf8(is.hedef.filename()) + (is.hys ? "" : "(dışı)") + " ";
    return s;
}

// Thirteen files go in. TOPLU_Terfi.pdf is skipped as an earlier output and bozuk.pdf fails to
// convert, which leaves 11 documents in 7 outputs. The three spellings of Diger share one type,
// while Diğer with its ğ is a type of its own.
TEST(MaasIsi, TurlereGoreBirlestirirGunlukSatirSatir)
{
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    const fs::path cikti = k / "cikti";
    fs::create_directories(kok / "alt");
    pdf_yaz(kok / "a1_1_Terfi_x.pdf", 2, "Terfi A");
    foto_yaz(kok / "a2_5_terfi_y.jpg");
    pdf_yaz(kok / "alt" / "f_1_Terfi_z.pdf", 1, "Terfi F");
    pdf_yaz(kok / "b_1_Diger.pdf", 1, "Diger B");
    pdf_yaz(kok / "b_2_DIGER.pdf", 1, "Diger C");
    pdf_yaz(kok / "b_3_diger.pdf", 1, "Diger D");
    pdf_yaz(kok / "c_1_Diğer.pdf", 1, "Diger E");
    pdf_yaz(kok / "d_1_MaasCizelgesi.pdf", 1, "Cizelge");
    pdf_yaz(kok / "e_1_MaaşÇizelgesi.pdf", 1, "Cizelge HYS");
    pdf_yaz(kok / "rapor.pdf", 1, "Rapor PDF");
    dosya_yaz(kok / "rapor.txt", "Rapor metni\n");
    pdf_yaz(kok / "TOPLU_Terfi.pdf", 1, "Eski cikti");
    dosya_yaz(kok / "bozuk.pdf", "PDF degil");
    // Taken before the run and compared by content afterwards, so a source that was rewritten,
    // added or deleted shows up.
    const auto kaynaklar = klasor_icerigi(kok);

    const MaasSonucu s = o.calistir(kok, cikti);

    EXPECT_EQ(klasor_icerigi(kok), kaynaklar);
    EXPECT_EQ(s.bitis, MaasBitisi::altinda);
    EXPECT_EQ(s.acilacak, cikti);
    EXPECT_EQ(s.yazilan, 7);
    const std::vector<MaasIsi> isler = o.durum.son_isler();
    ASSERT_EQ(isler.size(), 7u) << o.gunluk();
    // Lower-cased name order; the first "rapor" collected (rapor.pdf) keeps its name.
    EXPECT_EQ(adlar(isler), "rapor.pdf rapor_2.pdf TOPLU_Diger.pdf(dışı) TOPLU_Diğer.pdf(dışı) "
                            "TOPLU_MaasCizelgesi.pdf(dışı) TOPLU_MaaşÇizelgesi.pdf TOPLU_Terfi.pdf ");
    EXPECT_TRUE(o.durum.parcalar().empty());

    // Documents per output, in the order of the job list. They add up to 11, while the header line
    // says 12 because it also counts bozuk.pdf, which was collected but could not be converted.
    const int evrak[] = {1, 1, 3, 1, 1, 1, 3};
    // The failed conversion is logged ahead of the header line, since the documents are converted
    // before the groups are merged. This first part is fixed; the lines per output are added below
    // from the sizes found on disk.
    std::string beklenen = "  ❌ bozuk.pdf: " + donusum_mesaji(o, kok / "bozuk.pdf") + "\n" +
                           "─── 12 evrak → 7 dosya ───\n" + "Çıktı klasörü: " + utf8(cikti) + "\n\n";
    double hys = 0, disi = 0;
    for (std::size_t i = 0; i < isler.size(); ++i) {
        beklenen += tamam_satiri(isler[i], evrak[i]) + "\n";
        (isler[i].hys ? hys : disi) += _mb(isler[i].hedef);
        // The merged file lies in the job's temporary folder, apart from the output. It has to
        // outlive the run, because the strong pass writes the output anew from it.
        EXPECT_EQ(isler[i].birlesik.parent_path(), o.gecici.yol());
        EXPECT_EQ(isler[i].birlesik.filename().string().rfind("birlesik_", 0), 0u);
    }
    beklenen += "\n─── Tamamlandı ✅ ───  (1 hata)\n"
                "HYS'ye yüklenecek: " + sayi_yaz(hys, 1) + " MB / 80 MB\n"
                "HYS dışı (MaasCizelgesi + Diger): " + sayi_yaz(disi, 1) + " MB\n"
                "HYS toplamı 80 MB limitinin altında. 👍\n";
    EXPECT_EQ(o.gunluk(), beklenen);

    // The Terfi group in the order of its source names: a1 (2 pages), the photo, f.
    const fs::path terfi = cikti / "TOPLU_Terfi.pdf";
    ASSERT_EQ(sayfa_sayisi(terfi), 4);
    EXPECT_EQ(sayfa_metni(terfi, 0), "Terfi A 1");
    // Pages count from 0, so index 2 is the photo's page, which has no text to extract. The total
    // of 4 is 2 + 1 + 1, so the old TOPLU_Terfi.pdf in the source added no page.
    EXPECT_EQ(sayfa_metni(terfi, 2), "");
    EXPECT_EQ(sayfa_metni(terfi, 3), "Terfi F 1");
    EXPECT_EQ(sayfa_metni(cikti / "rapor_2.pdf", 0).rfind("Rapor metni", 0), 0u);

    // Progress: 0.3 of it for the conversions that worked, then per group to 1.
    ASSERT_FALSE(o.ilerlemeler.empty());
    EXPECT_DOUBLE_EQ(o.ilerlemeler.back(), 1.0);
    // One step for each converted document: 13 files less the skipped output and the one that
    // failed. A failure reports no step here, and the steps of the merging lie above 0.3.
    EXPECT_EQ(std::count_if(o.ilerlemeler.begin(), o.ilerlemeler.end(), [](double x) { return x <= 0.3; }), 11);
    EXPECT_EQ(o.bitirilen_asama, 1);
}

// When the output folder is the source, its parent or a folder inside it, the results go to a
// Maas_Hazir subfolder. That keeps outputs apart from sources and lets a later scan leave them
// out.
TEST(MaasIsi, KaynagaYazilanCiktiMaasHazireGiderSonrakiTaramaAtlar)
{
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    fs::create_directories(kok);
    pdf_yaz(kok / "a_1_Terfi.pdf", 1, "Terfi");
    pdf_yaz(kok / "b_1_Sendika.pdf", 1, "Sendika");

    // The three cases share one source tree, so from the second round on kok already holds the
    // Maas_Hazir of the first. The count staying at 2 documents shows that those outputs are not
    // collected as sources.
    for (const fs::path& cikti : {kok, k.yol(), kok / "alt"}) {
        MaasOrtami o;
        const MaasSonucu s = o.calistir(kok, cikti);
        EXPECT_EQ(s.acilacak, cikti / "Maas_Hazir") << cikti;
        EXPECT_TRUE(fs::exists(cikti / "Maas_Hazir" / "TOPLU_Terfi.pdf")) << cikti;
        EXPECT_EQ(o.satirlar().at(0), "─── 2 evrak → 2 dosya ───") << cikti;
    }
    // A second run into the same folder overwrites its outputs and collects none of them.
    MaasOrtami o;
    const auto once = fs::last_write_time(kok / "Maas_Hazir" / "TOPLU_Terfi.pdf");
    // Sets the file's time back an hour, so a rewrite is visible even if both runs fall within one
    // tick of the file system's clock.
    fs::last_write_time(kok / "Maas_Hazir" / "TOPLU_Terfi.pdf", once - std::chrono::hours(1));
    o.calistir(kok, kok);
    EXPECT_EQ(o.satirlar().at(0), "─── 2 evrak → 2 dosya ───");
    EXPECT_GT(fs::last_write_time(kok / "Maas_Hazir" / "TOPLU_Terfi.pdf"), once - std::chrono::hours(1));
}

// Two ways to end with nothing to do: each document fails to convert, or the folder is empty. In
// the first the reasons are logged before the closing line, and in neither does the header with
// the counts appear.
TEST(MaasIsi, HicbiriDonusmezseVeyaDosyaYoksaIslenecekDosyaYok)
{
    MaasOrtami o;
    GeciciKlasor k;
    fs::create_directories(k / "okul");
    dosya_yaz(k / "okul" / "a.pdf", "PDF degil");
    dosya_yaz(k / "okul" / "b.jpg", "JPEG degil");
    const MaasSonucu s = o.calistir(k / "okul", k / "cikti");
    EXPECT_EQ(s.bitis, MaasBitisi::bos);
    EXPECT_EQ(o.gunluk(), "  ❌ a.pdf: " + donusum_mesaji(o, k / "okul" / "a.pdf") + "\n" + "  ❌ b.jpg: " +
                              donusum_mesaji(o, k / "okul" / "b.jpg") + "\nİşlenecek dosya bulunamadı.\n");
    EXPECT_TRUE(o.durum.is_yok());

    o.temizle();
    fs::create_directories(k / "bos");
    EXPECT_EQ(o.calistir(k / "bos", k / "cikti").bitis, MaasBitisi::bos);
    EXPECT_EQ(o.gunluk(), "İşlenecek dosya bulunamadı.\n");
}

// Both types stay outside HYS, so the total is exactly zero. The run still counts as a success
// below the limit, and the summary prints "0.0" rather than leaving the line out.
TEST(MaasIsi, HysyeGidenYoksaToplamSifir)
{
    MaasOrtami o;
    GeciciKlasor k;
    fs::create_directories(k / "okul");
    pdf_yaz(k / "okul" / "a_1_Diger.pdf", 1);
    pdf_yaz(k / "okul" / "b_1_MaasCizelgesi.pdf", 1);
    const MaasSonucu s = o.calistir(k / "okul", k / "cikti");
    const auto satirlar = o.satirlar();
    ASSERT_GE(satirlar.size(), 3u);
    EXPECT_EQ(satirlar[satirlar.size() - 3], "HYS'ye yüklenecek: 0.0 MB / 80 MB");
    EXPECT_EQ(satirlar.back(), "HYS toplamı 80 MB limitinin altında. 👍");
    EXPECT_EQ(s.bitis, MaasBitisi::altinda);
    EXPECT_EQ(s.hys_toplam, 0.0);
}

TEST(MaasIsi, KlasorSorunlariTurkceVeAdiyla)
{
    GeciciKlasor k;
    fs::create_directories(k / "okul");
    pdf_yaz(k / "okul" / "a.pdf", 1);
    // One plain file serves both failing cases below: as a parent on the way to the output folder,
    // and as the output folder's own name.
    dosya_yaz(k / "dosya", "bir dosya, klasör değil");

    // A source folder that is not there is named, and nothing is made for it.
    {
        MaasOrtami o;
        const MaasSonucu s = o.calistir(k / "yok", k / "cikti");
        EXPECT_EQ(s.bitis, MaasBitisi::bos);
        EXPECT_EQ(o.gunluk(), "Kaynak klasör bulunamadı: " + utf8(k / "yok") + "\n");
        EXPECT_FALSE(fs::exists(k / "cikti"));
    }
    // An output folder that cannot be made: the reason in Turkish, the system's words in the error log.
    const struct {
        fs::path cikti;
        const char* neden;
    } durumlar[] = {
        {k / "dosya" / "cikti", "yolda klasör yerine bir dosya var"},
        {k / "dosya", "bu adda bir dosya var"},
    };
    for (const auto& d : durumlar) {
        MaasOrtami o;
        std::vector<std::string> kayitlar;
        // Replaces the error log callback of the context, so that the title and the description of
        // the exception can be checked apart from the log the user sees.
        o.baglam.gunluk = [&](const std::string& baslik, std::exception_ptr hata) {
            kayitlar.push_back(baslik + "\n" + hata_aciklamasi(hata));
        };
        const MaasSonucu s = o.calistir(k / "okul", d.cikti);
        EXPECT_EQ(s.bitis, MaasBitisi::kritik);
        EXPECT_EQ(s.hata, "Çıktı klasörü oluşturulamadı: " + utf8(d.cikti) + " (" + d.neden + ")");
        EXPECT_EQ(o.gunluk(), "\n❌ Kritik Hata: " + s.hata + "\n");
        // The toast shows the message cut to 60, while the log line above carries it in full.
        EXPECT_EQ(maas_kritik_toast_metni(s.hata), "❌ " + kes(s.hata, 60));
        ASSERT_EQ(kayitlar.size(), 1u);
        EXPECT_NE(kayitlar[0].find(s.hata), std::string::npos);
    }
}

// Dotted and dotless i fold together, so İzin, izin and IZIN are one type, as are DİĞER, Diğer and
// diğer. Six files therefore give two outputs of three pages each, and the output takes the
// spelling of the first file collected.
TEST(MaasIsi, TurkceBuyukHarflerTekTurde)
{
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    fs::create_directories(kok);
    pdf_yaz(kok / "a_1_DİĞER.pdf", 1, "Diger A");
    pdf_yaz(kok / "b_1_Diğer.pdf", 1, "Diger B");
    pdf_yaz(kok / "c_1_diğer.pdf", 1, "Diger C");
    pdf_yaz(kok / "d_1_İzin.pdf", 1, "Izin D");
    pdf_yaz(kok / "e_1_izin.pdf", 1, "Izin E");
    pdf_yaz(kok / "f_1_IZIN.pdf", 1, "Izin F");
    EXPECT_EQ(o.calistir(kok, k / "cikti").bitis, MaasBitisi::altinda) << o.gunluk();
    // One output a type, named as the first file collected spells it; diğer stays outside HYS.
    EXPECT_EQ(adlar(o.durum.son_isler()), "TOPLU_DİĞER.pdf(dışı) TOPLU_İzin.pdf ");
    EXPECT_EQ(sayfa_sayisi(k / "cikti" / "TOPLU_DİĞER.pdf"), 3);
    EXPECT_EQ(sayfa_sayisi(k / "cikti" / "TOPLU_İzin.pdf"), 3);
}

// With not one output written the run must not end as a success: the result has its own ending, no
// folder to open and a closing line that says so, although merging itself had worked.
TEST(MaasIsi, HicbirCiktiYazilamazsaBasariYok)
{
    MaasOrtami o;
    GeciciKlasor k;
    fs::create_directories(k / "okul");
    pdf_yaz(k / "okul" / "a_1_Terfi.pdf", 1);
    fs::create_directories(k / "cikti" / "TOPLU_Terfi.pdf");   // the output's name is a folder's
    const MaasSonucu s = o.calistir(k / "okul", k / "cikti");
    EXPECT_EQ(s.bitis, MaasBitisi::yazilamadi);
    EXPECT_EQ(s.yazilan, 0);
    EXPECT_TRUE(s.acilacak.empty());
    EXPECT_EQ(maas_kritik_toast_metni(s.hata), "❌ Hiçbir çıktı dosyası yazılamadı.");
    EXPECT_EQ(o.gunluk(), "─── 1 evrak → 1 dosya ───\nÇıktı klasörü: " + utf8(k / "cikti") + "\n\n" +
                              "  ❌ TOPLU_Terfi.pdf: Dosya yazılamadı: TOPLU_Terfi.pdf (bu adda bir klasör var).\n" +
                              "\n─── Hiçbir çıktı yazılamadı ❌ ───  (1 hata)\n");
    // Nothing of the attempt stays beside the outputs.
    EXPECT_EQ(klasordeki_dosyalar(k / "cikti").size(), 1u);
}

TEST(MaasIsi, GeciciDosyalarIsiBitinceGider)
{
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    fs::create_directories(kok);
    // The text file and the photo need a converted copy in the temporary folder, while the PDF can
    // be merged as it is. Two types mean two merged files at the end.
    dosya_yaz(kok / "a_1_Terfi.txt", "Terfi yazısı\n");
    foto_yaz(kok / "b_1_Terfi.jpg");
    pdf_yaz(kok / "c_1_Sendika.pdf", 1);
    // Lists the temporary folder by prefix, since the rest of each name varies: a name like
    // "birlesik_x.pdf" becomes "birlesik_". A name without an underscore gives an empty entry,
    // because npos + 1 wraps to 0, and that still breaks the comparison. Names starting with a dot
    // are passed over.
    auto gecici_dosyalar = [&] {
        std::vector<std::string> adlar;
        for (const auto& [ad, icerik] : klasordeki_dosyalar(o.gecici.yol()))
            if (!ad.starts_with("."))
                adlar.push_back(ad.substr(0, ad.find('_') + 1));
        return adlar;
    };
    ASSERT_EQ(o.calistir(kok, k / "cikti").bitis, MaasBitisi::altinda) << o.gunluk();
    // The converted copies went once their merge was written; each output keeps its merged file.
    EXPECT_EQ(gecici_dosyalar(), (std::vector<std::string>{"birlesik_", "birlesik_"}));
    // Copied before the second run, which replaces the job list; the old merged paths are needed
    // afterwards to check that those files are gone.
    const std::vector<MaasIsi> ilk = o.durum.son_isler();

    // The next run's merged files take the place of the last run's.
    o.temizle();
    ASSERT_EQ(o.calistir(kok, k / "cikti").bitis, MaasBitisi::altinda) << o.gunluk();
    EXPECT_EQ(gecici_dosyalar(), (std::vector<std::string>{"birlesik_", "birlesik_"}));
    for (const MaasIsi& is : ilk)
        EXPECT_FALSE(fs::exists(is.birlesik)) << is.birlesik;
}

TEST(MaasIsi, ToplamVeKararBolmedenSonrakiDosyalardan)
{
    // 81 MB to HYS after merging, fitting blocked: a 30-page document whose pages
    // share 10 MB carries that weight into every part, so the split files together
    // take far more than the whole did. The verdict is theirs, as they lie on disk.
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    const fs::path cikti = k / "cikti";
    fs::create_directories(kok);
    {
        ResimliPdf p;
        // Shared by the 30 pages, so it is stored once in the whole file but again in each part.
        // The pages add 30 x 300 KB, about 8.8 MB, and the other document 5 x 12.4 = 62 MB, which
        // makes about 81 MB in all.
        p.ortak_yuk(10 * 1048576);
        for (int i = 1; i <= 30; ++i)
            p.sayfa({}, "Ortak " + std::to_string(i), false, 595, 842, 300 * 1024);
        p.kaydet(kok / "a_1_Ortak.pdf");
    }
    agir_pdf(kok / "b_1_Agir.pdf", 5, 12.4, "Agir");
    // Folders that occupy the names of the fitting trials: the trial files cannot be written, so
    // both outputs keep their full size and go on to the splitting.
    for (const char* ad : {"TOPLU_Ortak.pdf.sigdir.pdf", "TOPLU_Agir.pdf.sigdir.pdf"})
        fs::create_directories(cikti / ad);

    const MaasSonucu s = o.calistir(kok, cikti);
    ASSERT_EQ(s.bitis, MaasBitisi::asildi) << o.gunluk();
    const auto parcalar = o.durum.parcalar();
    ASSERT_EQ(parcalar.size(), 2u) << o.gunluk();
    double diskte = 0;
    const std::string gunluk = o.gunluk();
    for (const auto& [cikti_yolu, p] : parcalar) {
        EXPECT_FALSE(fs::exists(cikti_yolu));
        std::string liste;
        for (const fs::path& yol : p) {
            // Each part is measured on disk, against the 14 MB limit for a single file. The same
            // sizes build the list expected in the log, in the order in which the parts were
            // recorded.
            EXPECT_LE(_mb(yol), 14.0) << yol;
            diskte += _mb(yol);
            liste += (liste.empty() ? "" : ", ") + utf8(yol.filename()) + " (" + sayi_yaz(_mb(yol), 1) + " MB)";
        }
        EXPECT_NE(gunluk.find(" → " + liste + "\n"), std::string::npos) << liste << "\n" << gunluk;
    }
    // Of 14 MB the shared load takes 10, leaving 4 MB for pages of 300 KB, which is 13 pages a
    // part. Thirty pages thus need three parts: 13, 13 and 4.
    EXPECT_EQ(parcalar.at(cikti / "TOPLU_Ortak.pdf").size(), 3u);
    EXPECT_NEAR(s.hys_toplam, diskte, 1e-9);
    // About 3 x 10 + 8.8 MB for the shared document and 62 MB for the other, near 101 MB, against
    // 81 MB before the split. A verdict based on the merged sizes would fall short of this bound.
    EXPECT_GT(diskte, 95.0);
    const std::vector<std::string> satirlar = o.satirlar();
    ASSERT_GE(satirlar.size(), 3u);
    // The label says that parts are included, unlike the plain one used when no output was split.
    EXPECT_EQ(satirlar[satirlar.size() - 3], "HYS'ye yüklenecek (parçalarla birlikte): " + sayi_yaz(diskte, 1) + " MB / 80 MB");
    EXPECT_EQ(satirlar[satirlar.size() - 2], "\n⚠ HYS dosyaları hâlâ " + sayi_yaz(diskte, 1) + " MB — 80 MB'ın ÜZERİNDE!");
}

TEST(MaasIsi, GucluModBasarisizsaParcalarYerindeKalir)
{
    // The strong pass writes its result in full before anything of the old goes:
    // when it cannot, the parts stay as they were.
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path hedef = k / "TOPLU_Terfi.pdf";
    pdf_yaz(k / "TOPLU_Terfi_1.pdf", 1, "Bir");
    pdf_yaz(k / "TOPLU_Terfi_2.pdf", 1, "Iki");
    // The merged file named here is never created, so the strong pass has no source to write from
    // and must fail before it touches the parts.
    o.durum.son_isleri_koy({{k / "silinmis_birlesik.pdf", hedef, true}});
    o.durum.parcalari_kaydet(hedef, {k / "TOPLU_Terfi_1.pdf", k / "TOPLU_Terfi_2.pdf"});
    const auto once = klasordeki_dosyalar(k.yol());

    const MaasSonucu s = o.guclu();
    EXPECT_EQ(s.bitis, MaasBitisi::yazilamadi);
    EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
    // The record of the parts has to survive together with the files, since the output now exists
    // only as those parts.
    EXPECT_EQ(o.durum.parcalar().size(), 1u);
    const std::vector<std::string> satirlar = o.satirlar();
    ASSERT_EQ(satirlar.size(), 2u) << o.gunluk();
    EXPECT_TRUE(satirlar[0].starts_with("  ❌ TOPLU_Terfi.pdf: ")) << satirlar[0];
    EXPECT_EQ(satirlar[1], "\n─── Güçlü mod: hiçbir dosya yazılamadı ❌ ───");
}

// HYS gets about 50 MB in total, below 80, so no fitting starts and only the limit for a single
// file matters. Three large files take three paths: rapor.pdf is split, the single page cannot be,
// and the one outside HYS is left whole.
TEST(MaasIsi, TekDosyaLimitiParcalarBolunemeyeniVeHysDisiniBirakir)
{
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    const fs::path cikti = k / "cikti";
    fs::create_directories(kok);
    agir_pdf(kok / "rapor.pdf", 6, 5, "Rapor");     // 30 MB, many pages, to HYS
    dosya_yaz(kok / "rapor.txt", "Ikinci rapor\n"); // its output is rapor_2.pdf: no part may take that name
    agir_pdf(kok / "b_1_Tek.pdf", 1, 20);           // 20 MB on one page
    agir_pdf(kok / "c_1_Diger.pdf", 6, 5);          // 30 MB outside HYS
    const auto kaynaklar = klasor_icerigi(kok);

    const MaasSonucu s = o.calistir(kok, cikti);
    EXPECT_EQ(klasor_icerigi(kok), kaynaklar);
    EXPECT_EQ(s.bitis, MaasBitisi::altinda);

    const auto parcalar = o.durum.parcalar();
    ASSERT_EQ(parcalar.size(), 1u) << o.gunluk();
    const std::vector<fs::path>& p = parcalar.at(cikti / "rapor.pdf");
    // Two pages of 5 MB fit into a part, a third would make 15 MB and pass the limit of 14, so six
    // pages need at least three parts.
    ASSERT_GE(p.size(), 3u);
    std::vector<std::string> parca_adlari;
    std::string liste;
    for (const fs::path& yol : p) {
        parca_adlari.push_back(utf8(yol.filename()));
        liste += (liste.empty() ? "" : ", ") + utf8(yol.filename()) + " (" + sayi_yaz(_mb(yol), 1) + " MB)";
        EXPECT_LE(_mb(yol), 14.0);
    }
    EXPECT_EQ(parca_adlari.front(), "rapor_1.pdf");
    EXPECT_EQ(parca_adlari[1], "rapor_3.pdf");   // rapor_2.pdf is the other output
    EXPECT_EQ(sayfa_metni(cikti / "rapor_2.pdf", 0).rfind("Ikinci rapor", 0), 0u);
    EXPECT_FALSE(fs::exists(cikti / "rapor.pdf"));
    EXPECT_EQ(sayfa_metni(p.front(), 0), "Rapor 1");
    EXPECT_TRUE(fs::exists(cikti / "TOPLU_Tek.pdf"));
    EXPECT_GT(_mb(cikti / "TOPLU_Diger.pdf"), 29.0);

    const std::string gunluk = o.gunluk();
    // The whole rapor.pdf is gone after the split, so the size in the log line is taken from its
    // merged file. It is job 0 because the jobs are sorted by lower-cased name.
    const double rapor_mb = _mb(o.durum.son_isler().at(0).birlesik);
    // Searched as one piece, so the order of the lines counts as well: the heading, the split file
    // with its parts, then the file that could not be split.
    const std::string bolme = "\n✂ HYS tek dosya limiti 14 MB — aşan dosyalar parçalanıyor...\n"
                              "  ✂ rapor.pdf (" + sayi_yaz(rapor_mb, 1) + " MB) → " + liste + "\n"
                              "  ⚠ TOPLU_Tek.pdf (" + sayi_yaz(_mb(cikti / "TOPLU_Tek.pdf"), 1) +
                              " MB) bölünemedi (tek sayfa)!\n";
    EXPECT_NE(gunluk.find(bolme), std::string::npos) << gunluk;
    EXPECT_EQ(gunluk.find("Sığdırma"), std::string::npos);
    // The split lines put a bracketed size after the name, so this text would appear if the file
    // outside HYS had been considered for splitting.
    EXPECT_EQ(gunluk.find("TOPLU_Diger.pdf ("), std::string::npos);

    // Run again after the big documents went: the new rapor.pdf needs no split, so the
    // old parts stay in place beside it.
    agir_pdf(kok / "rapor.pdf", 2, 0.1, "Yeni rapor");
    fs::remove(kok / "b_1_Tek.pdf");
    fs::remove(kok / "c_1_Diger.pdf");
    o.temizle();
    EXPECT_EQ(o.calistir(kok, cikti).bitis, MaasBitisi::altinda);
    // The record belongs to the last run only. The old part files still exist on disk, but they no
    // longer count as parts of rapor.pdf.
    EXPECT_TRUE(o.durum.parcalar().empty());
    EXPECT_EQ(sayfa_metni(cikti / "rapor.pdf", 0), "Yeni rapor 1");
    for (const fs::path& yol : p)
        EXPECT_TRUE(fs::exists(yol)) << yol;
}

TEST(MaasIsi, SigdirmaBasarisizKalincaGucluModParcalariSilipYenidenYazar)
{
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    const fs::path cikti = k / "cikti";
    fs::create_directories(kok);
    agir_pdf(kok / "a_1_Buyuk.pdf", 6, 13.7, "Buyuk");   // 82 MB: alone above the total limit
    agir_pdf(kok / "b_1_Kucuk.pdf", 1, 1.5, "Kucuk");
    agir_pdf(kok / "c_1_Orta.pdf", 2, 1, "Orta");
    // The big file's fitting cannot write its trial: it keeps its size, so the total stays above.
    fs::create_directories(cikti / "TOPLU_Buyuk.pdf.sigdir.pdf");

    const MaasSonucu s = o.calistir(kok, cikti);
    ASSERT_EQ(s.bitis, MaasBitisi::asildi) << o.gunluk();
    const std::vector<MaasIsi> isler = o.durum.son_isler();
    ASSERT_EQ(isler.size(), 3u);
    // Measured on the merged file: the fitting left this output at its size, and the split then
    // removed the whole file.
    const double buyuk = _mb(isler[0].birlesik);
    std::vector<std::string> satirlar = o.satirlar();
    // Finds the first log line that starts with the given text. It reads satirlar by reference, so
    // it searches whatever that vector holds at the time of the call.
    auto ara = [&](const std::string& bas) {
        return std::find_if(satirlar.begin(), satirlar.end(), [&](const std::string& x) { return x.rfind(bas, 0) == 0; });
    };
    const auto sigdirma = std::find(satirlar.begin(), satirlar.end(),
                                    "\n⚙ HYS toplamı limiti aşıyor — otomatik sığdırma başlıyor...");
    ASSERT_NE(sigdirma, satirlar.end()) << o.gunluk();
    EXPECT_EQ((sigdirma + 1)->rfind("  ❌ TOPLU_Buyuk.pdf: ", 0), 0u) << *(sigdirma + 1);
    // The small ones are fitted toward their shares and replaced only by something smaller.
    for (int i : {1, 2}) {
        const std::string& satir = *(sigdirma + 1 + i);
        const std::string ad = utf8(isler[i].hedef.filename());
        EXPECT_EQ(satir.rfind("  ⚙ " + ad + ": ", 0), 0u) << satir;
        // The size before fitting is no longer on disk, so it is cut out of the line itself,
        // between ": " and " → ", and put back. The comparison then fixes the rest of the line,
        // above all the new size as measured now.
        EXPECT_EQ(satir, "  ⚙ " + ad + ": " + satir.substr(satir.find(": ") + 2, satir.find(" → ") - satir.find(": ") - 2) +
                             " → " + sayi_yaz(_mb(isler[i].hedef), 2) + " MB");
        EXPECT_LT(_mb(isler[i].hedef), 1.0);
    }
    // The fitting reports its total before the split, so the large file enters with its whole size
    // here. The verdict below counts its parts instead.
    const double toplam = buyuk + _mb(isler[1].hedef) + _mb(isler[2].hedef);
    EXPECT_EQ(*(sigdirma + 4), "─── Sığdırma bitti — HYS toplamı: " + sayi_yaz(toplam, 1) + " MB ───");

    // Split at the file limit: one page a part. The verdict is the files' on disk.
    const auto parcalar = o.durum.parcalar().at(cikti / "TOPLU_Buyuk.pdf");
    // A page weighs 13.7 MB and two would make 27.4, so each of the six pages becomes a part of
    // its own.
    EXPECT_EQ(parcalar.size(), 6u);
    double diskte = _mb(isler[1].hedef) + _mb(isler[2].hedef);
    for (const fs::path& p : parcalar)
        diskte += _mb(p);
    EXPECT_NEAR(s.hys_toplam, diskte, 1e-9);
    EXPECT_EQ(satirlar[satirlar.size() - 2], "\n⚠ HYS dosyaları hâlâ " + sayi_yaz(diskte, 1) + " MB — 80 MB'ın ÜZERİNDE!");
    EXPECT_EQ(satirlar.back(), "'⚡ Güçlü Mod' butonuyla daha fazla küçültmeyi deneyebilirsiniz.");
    EXPECT_EQ(maas_asildi_toast_metni(diskte), "⚠ HYS toplamı " + sayi_yaz(diskte, 1) + " MB — 80 MB aşıldı!");
    // Above the limit there is no folder to open, unlike the success of the strong pass further
    // down.
    EXPECT_TRUE(s.acilacak.empty());
    EXPECT_NE(ara("  ✂ TOPLU_Buyuk.pdf (" + sayi_yaz(buyuk, 1) + " MB) → TOPLU_Buyuk_1.pdf ("), satirlar.end());

    // The strong pass: the parts go, the file is written whole from its merged file.
    o.temizle();
    const MaasSonucu g = o.guclu();
    EXPECT_EQ(g.bitis, MaasBitisi::altinda) << o.gunluk();
    EXPECT_EQ(g.acilacak, cikti);
    for (const fs::path& p : parcalar)
        EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_TRUE(o.durum.parcalar().empty());
    satirlar = o.satirlar();
    ASSERT_EQ(satirlar.size(), 5u) << o.gunluk();
    double guclu_toplam = 0;
    for (int i = 0; i < 3; ++i) {
        const double mb = _mb(isler[i].hedef);
        guclu_toplam += mb;
        EXPECT_EQ(satirlar[i], "  ⚡ " + utf8(isler[i].hedef.filename()) + ": → " + sayi_yaz(mb, 2) + " MB");
    }
    // The 82 MB were random bytes that rasterizing drops, so the rewritten file keeps hardly any
    // of the weight.
    EXPECT_LT(_mb(cikti / "TOPLU_Buyuk.pdf"), 2.0);
    EXPECT_EQ(satirlar[3], "\n─── Güçlü mod bitti ✅ — HYS toplamı: " + sayi_yaz(guclu_toplam, 1) + " MB ───");
    EXPECT_EQ(satirlar[4], "80 MB limitinin altına inildi. 👍");
    // The working files of the strong pass must not stay beside the outputs. The folder made above
    // to block the fitting is still there, and its name matches neither pattern.
    for (const auto& g : fs::directory_iterator(cikti)) {
        const std::string ad = utf8(g.path().filename());
        EXPECT_TRUE(ad.find(".guclu.") == std::string::npos && ad.find(".deneme.") == std::string::npos) << ad;
    }
}

// Without a job, or with jobs outside HYS only, the strong pass ends as empty with a single line.
// A listed HYS job is enough to get past that check, even if its output no longer exists.
TEST(MaasIsi, GucluModIsYoksaVeyaHysYoksa)
{
    MaasOrtami o;
    EXPECT_EQ(o.guclu().bitis, MaasBitisi::bos);
    EXPECT_EQ(o.gunluk(), "Güçlü modda işlenecek HYS dosyası yok.\n");
    o.temizle();
    GeciciKlasor k;
    o.durum.son_isleri_koy({{k / "yok.pdf", k / "TOPLU_Diger.pdf", false}});
    EXPECT_EQ(o.guclu().bitis, MaasBitisi::bos);
    EXPECT_EQ(o.gunluk(), "Güçlü modda işlenecek HYS dosyası yok.\n");

    // An HYS job whose output is gone (neither whole nor in parts) is passed over without a line.
    o.temizle();
    // The merged file is missing too, yet no error line appears: a job without an output is passed
    // over before its source is needed. The total stays 0, which counts as below the limit.
    o.durum.son_isleri_koy({{k / "yok.pdf", k / "TOPLU_Terfi.pdf", true}});
    EXPECT_EQ(o.guclu().bitis, MaasBitisi::altinda);
    EXPECT_EQ(o.gunluk(), "\n─── Güçlü mod bitti ✅ — HYS toplamı: 0.0 MB ───\n80 MB limitinin altına inildi. 👍\n");
}

TEST(MaasIsi, SigdirmaDenemesiBuyukseCiktiKalir)
{
    MaasOrtami o;
    GeciciKlasor k;
    agir_pdf(k / "birlesik.pdf", 2, 1, "Kaynak");
    pdf_yaz(k / "TOPLU_A.pdf", 1, "Kucuk cikti");   // already smaller than any fitting result
    const std::string once = dosya_oku(k / "TOPLU_A.pdf");
    const double mb = _mb(k / "TOPLU_A.pdf");
    // Calls the fitting directly with three jobs. The second has no output on disk and the third
    // is outside HYS, so neither gets a log line or adds to the total; only TOPLU_A.pdf is tried.
    const double toplam = _maas_hys_sigdir({{k / "birlesik.pdf", k / "TOPLU_A.pdf", true},
                                            {k / "birlesik.pdf", k / "TOPLU_Yok.pdf", true},
                                            {k / "birlesik.pdf", k / "TOPLU_Disi.pdf", false}},
                                           o.bildirim);
    // Compared byte by byte: a trial that comes out larger is thrown away, the output stays
    // untouched, and the log shows the same size on both sides of the arrow.
    EXPECT_EQ(dosya_oku(k / "TOPLU_A.pdf"), once);
    EXPECT_FALSE(fs::exists(k / "TOPLU_A.pdf.sigdir.pdf"));
    EXPECT_DOUBLE_EQ(toplam, mb);
    EXPECT_EQ(o.gunluk(), "\n⚙ HYS toplamı limiti aşıyor — otomatik sığdırma başlıyor...\n"
                          "  ⚙ TOPLU_A.pdf: " + sayi_yaz(mb, 2) + " → " + sayi_yaz(mb, 2) + " MB\n"
                          "─── Sığdırma bitti — HYS toplamı: " + sayi_yaz(mb, 1) + " MB ───\n");
    EXPECT_EQ(o.bitirilen_asama, 1);

    // Nothing to fit: no line at all.
    o.temizle();
    EXPECT_EQ(_maas_hys_sigdir({{k / "birlesik.pdf", k / "TOPLU_Yok.pdf", true}}, o.bildirim), 0.0);
    EXPECT_EQ(o.gunluk(), "");
}

} // namespace
} // namespace nurvela::test
