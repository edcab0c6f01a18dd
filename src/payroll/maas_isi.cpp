/*
 * Turns a folder of documents into merged, compressed PDFs, then tries to bring the HYS ones under
 * a total limit and a per-file limit. A run converts and groups, merges and compresses each group,
 * stores the job list in MaasDurumu, fits the total if it is too high, splits oversized files and
 * measures the disk. The strong pass starts from that stored list and the merged files it names,
 * so it depends on an earlier run. One failed document or output is logged and the work goes on;
 * an exception that escapes a step ends the job as `kritik`.
 */
#include "payroll/maas_isi.hpp"

#include "compress/sikistirma.hpp"
#include "donusturucu/donusturucu.hpp"
#include "donusturucu/uzantilar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/sayi.hpp"
#include "ortak/sistem_hatasi.hpp"
#include "ortak/utf8.hpp"
#include "payroll/maas_birlestir.hpp"
#include "payroll/maas_donustur.hpp"
#include "payroll/maas_kurallari.hpp"
#include "payroll/maas_topla.hpp"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

// Cuts failure texts in the lines about single files and in the critical toast. The "Kritik Hata"
// lines and MaasSonucu::hata carry the message whole.
constexpr std::size_t LOG_KESIMI = 60;

using Saat = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time during a job cannot bend a phase's
// duration.
double saniye(Saat::time_point bas)
{
    return std::chrono::duration<double>(Saat::now() - bas).count();
}

// Seconds since it was made, reported as one phase when it goes.
class AsamaSuresi {
public:
    // Keeps a reference to the notifier and the bare pointer to the name, so both must outlive the
    // object; the callers pass string literals.
    AsamaSuresi(const MaasBildirimi& b, const char* asama) : b_(b), asama_(asama) {}
    // Reports on early returns and while an exception unwinds as well, so a phase that fails still
    // tells its time. Destructors are noexcept by default: an exception thrown by the asama_suresi
    // callback here would terminate the program.
    ~AsamaSuresi() { b_.sure(asama_, saniye(bas_)); }
    AsamaSuresi(const AsamaSuresi&) = delete;
    AsamaSuresi& operator=(const AsamaSuresi&) = delete;

private:
    const MaasBildirimi& b_;
    const char* asama_;
    Saat::time_point bas_ = Saat::now();
};

// A failure's message as the log shows it; a failure that carries none is worded
// as an unforeseen one.
std::string mesaj(const std::exception_ptr& hata)
{
    std::string m = kullanici_mesaji(hata);
    return m.empty() ? beklenmeyen_hata_metni(hata) : m;
}

std::string ad(const fs::path& yol)
{
    return utf8(yol.filename());
}

// Used for clean-up inside a catch block and after a replacement has succeeded, where a file
// already gone or locked must not become a new failure; the error code is dropped for that reason.
void sessizce_sil(const fs::path& yol)
{
    std::error_code ec;
    fs::remove(yol, ec);
}

// False also when the path cannot be queried, and for a folder of that name.
bool var_mi(const fs::path& yol)
{
    std::error_code ec;
    return fs::is_regular_file(yol, ec);
}

// The suffix goes after the whole name, extension included: "a.pdf" with ".guclu.pdf" gives
// "a.pdf.guclu.pdf". The trial file lies in the output's own folder, so taking the output's place
// is a move within one folder.
fs::path yanina(const fs::path& yol, const char* ek)
{
    return yol.parent_path() / utf8_yol(ad(yol) + ek);
}

// The output folder: "Maas_Hazir" inside the chosen one when source and output
// lie one inside the other, so the outputs are never collected as sources.
fs::path cikti_klasoru(const fs::path& kok, const fs::path& cikti)
{
    // The absolute forms serve the comparison alone; the returned path is built from `cikti` as
    // the caller gave it. Containment is tested both ways, since either folder may be the outer
    // one.
    const fs::path k = mutlak_klasor(kok);
    const fs::path c = mutlak_klasor(cikti);
    if (altinda_mi(c, k) || altinda_mi(k, c))
        return cikti / "Maas_Hazir";
    return cikti;
}

// Created with any missing parents; the reason it cannot be is told in Turkish,
// the system's own words travel as the cause for the error log.
void cikti_klasorunu_olustur(const fs::path& klasor)
{
    // This local hides the function mesaj() for the rest of the body.
    const std::string mesaj = "Çıktı klasörü oluşturulamadı: " + utf8(klasor);
    std::error_code ec;
    if (fs::exists(klasor, ec) && !fs::is_directory(klasor, ec))
        throw std::runtime_error(mesaj + " (bu adda bir dosya var)");
    try {
        fs::create_directories(klasor);
    } catch (const fs::filesystem_error& e) {
        // Called inside the handler, because throw_with_nested captures the exception being
        // handled. The chain then reaches the catch block of maas_isi, which passes it on to
        // gunluge_yaz.
        std::throw_with_nested(std::runtime_error(mesaj + " (" + sistem_nedeni(e.code()) + ")"));
    }
}

// Sums carried through the two steps of one run: megabytes after compression, apart for HYS and
// other outputs, and one failure count that takes in failed conversions, documents that could not
// be merged and whole groups that failed.
struct Toplamlar {
    double hys = 0, hys_disi = 0;
    int hata = 0;
};

// Converting and grouping: progress 0 to 0.3.
MaasGruplari donustur_ve_grupla(const std::vector<fs::path>& dosyalar, const IsBaglami& baglam,
                                const MaasBildirimi& bildirim, const MaasAyari& ayar, Toplamlar& t)
{
    MaasGruplari gruplar;
    const double n = static_cast<double>(dosyalar.size());
    const AsamaSuresi sure(bildirim, "donusturme");
    // Word documents and presentations go to Office or LibreOffice: their time is told apart.
    std::atomic<long long> ofis_mikro{0};
    // Called from the conversion threads, up to eszamanli_donusum at once, hence the atomic sum.
    // Two Word documents of 4 seconds each, converted side by side, add 8 seconds to it, although
    // the wall time of the phase grows by only about 4.
    const PdfYapici pdf_yap = [&](const fs::path& dosya) {
        const std::optional<DosyaTuru> tur = tur_bul(dosya);
        if (tur != DosyaTuru::word && tur != DosyaTuru::sunum)
            return baglam.pdf_yap(dosya);
        struct Ekle {   // also when the conversion fails
            std::atomic<long long>& toplam;
            Saat::time_point bas = Saat::now();
            ~Ekle() { toplam += std::chrono::duration_cast<std::chrono::microseconds>(Saat::now() - bas).count(); }
        } ekle{ofis_mikro};
        return baglam.pdf_yap(dosya);
    };
    // The callback runs on this thread, one document after another, so `t`, `gruplar` and the log
    // lines need no lock. After a stop it is no longer called, and the groups may be incomplete;
    // maas_isi checks for a stop before it uses them.
    sirayla_donustur(dosyalar, pdf_yap, ayar.eszamanli_donusum, baglam.dur,
                     [&](std::size_t i, const DonusumSonucu& s) {
                         const std::string dosya_adi = ad(dosyalar[i]);
                         // A failed document returns before the progress call, and the next one
                         // that succeeds makes up for it through its index. With 4 documents and
                         // the second failing, the bar goes 0.075, 0.225, 0.3.
                         if (s.hata) {
                             ++t.hata;
                             bildirim.gunluge("  ❌ " + dosya_adi + ": " + kes(mesaj(s.hata), LOG_KESIMI));
                             return;
                         }
                         if (const std::optional<std::string> notu = donusum_notu(s.pdf))
                             bildirim.gunluge("  ⚠ " + dosya_adi + ": " + *notu);
                         gruplar.ekle(dosya_adi, s.pdf);
                         bildirim.ilerle(0.3 * static_cast<double>(i + 1) / n);
                     });
    // Microseconds to seconds: 2,500,000 is reported as 2.5. A run without Word documents or
    // presentations reports no such phase.
    if (ofis_mikro > 0)
        bildirim.sure("libreoffice", static_cast<double>(ofis_mikro) / 1e6);
    return gruplar;
}

// Merging and compressing: progress 0.3 to 1.0. Returns the job list.
std::vector<MaasIsi> birlestir_ve_sikistir(const std::vector<MaasGrubu>& gruplar, const fs::path& klasor,
                                           const fs::path& gecici_klasor, const IsBaglami& baglam,
                                           const MaasBildirimi& bildirim, const MaasAyari& ayar, Toplamlar& t)
{
    std::vector<MaasIsi> isler;
    double birlestirme = 0, sikistirma = 0;
    const std::vector<MaasCiktisi> plan = cikti_plani(gruplar);
    const double m = static_cast<double>(plan.size());
    // Each plan entry is one output and points to its group by index. Stop is checked between
    // outputs only, so one that has begun is finished, and the returned list can be shorter than
    // the plan.
    for (std::size_t j = 0; j < plan.size() && !baglam.durmali(); ++j) {
        const MaasGrubu& g = gruplar[plan[j].grup];
        const std::string& cikti_adi = plan[j].ad;
        const fs::path hedef = klasor / utf8_yol(cikti_adi);
        const char* etiket = g.hys ? "[HYS]" : "[HYS dışı]";
        // The documents' converted copies are not needed once their merge is written.
        bool birakildi = false;
        // The exchange lets only the first call release the documents. If compression fails after
        // the merge, the handler calls this again and nothing is released twice. It must not run
        // before the merge, which reads these PDFs.
        auto kaynaklari_birak = [&] {
            if (!std::exchange(birakildi, true))
                for (const MaasBelgesi& b : g.kaynaklar)
                    baglam.pdf_birakilsin(b.pdf);
        };
        // The random part keeps merged files of different groups and runs apart in the shared
        // folder. MaasDurumu also compares jobs by this path when it decides which old merged
        // files to delete.
        const fs::path birlesik = gecici_klasor / utf8_yol("birlesik_" + rastgele_hex6() + ".pdf");
        try {
            Saat::time_point bas = Saat::now();
            // The callback counts and logs a single document that could not be merged. An
            // exception thrown by the call itself fails the whole group in the handler below.
            grubu_birlestir(birlestirme_sirasi(g.kaynaklar), birlesik, [&](const std::string& belge_adi) {
                ++t.hata;
                bildirim.gunluge("  ❌ " + belge_adi + ": birleştirilemedi");
            });
            kaynaklari_birak();
            birlestirme += saniye(bas);
            bas = Saat::now();
            const BoyutCifti b = sikistir_dosya(birlesik, hedef, ayar.mod);
            sikistirma += saniye(bas);
            (g.hys ? t.hys : t.hys_disi) += b.sonra;
            // The share saved, in percent: 10 MB down to 4 MB gives (1 - 4 / 10) * 100 = 60. A
            // size of zero before compression would divide by zero and is shown as 0.
            const double kazanc = b.once > 0 ? (1 - b.sonra / b.once) * 100 : 0;
            bildirim.gunluge("  ✓ " + std::string(etiket) + " " + cikti_adi + ": " + std::to_string(g.kaynaklar.size()) +
                             " evrak, " + sayi_yaz(b.once, 2) + " MB → " + sayi_yaz(b.sonra, 2) + " MB (%" +
                             sayi_yaz(kazanc, 0) + ")");
            // Added only after the output is written, so the list's size is the number of outputs
            // written, which maas_isi reports as `yazilan`.
            isler.push_back({birlesik, hedef, g.hys});
        } catch (...) {
            ++t.hata;
            bildirim.gunluge("  ❌ " + cikti_adi + ": " + kes(mesaj(std::current_exception()), LOG_KESIMI));
            kaynaklari_birak();
            sessizce_sil(birlesik);   // a group without a job keeps no merged file
        }
        // Moves for a failed group too, so the bar still reaches its end: with 2 outputs it goes
        // to 0.65 and then 1.0.
        bildirim.ilerle(0.3 + 0.7 * static_cast<double>(j + 1) / m);
    }
    // Both sums hold completed steps only; the time of a merge or compression that threw is not in
    // them.
    bildirim.sure("birlestirme", birlestirme);
    bildirim.sure("sikistirma", sikistirma);
    return isler;
}

// What the HYS outputs of the last run take on disk now: each whole, or its parts.
double hys_diskteki_toplam(const MaasDurumu& durum)
{
    // Parts and jobs are two snapshots taken under separate locks; the loop then works on copies,
    // and no lock is held during the disk queries.
    const auto parcalar = durum.parcalar();
    double toplam = 0;
    for (const MaasIsi& is : durum.son_isler()) {
        if (!is.hys)
            continue;
        const auto p = parcalar.find(is.hedef);
        // A split output counts by its recorded parts and not by its own path, so nothing is
        // counted twice. The conditional yields a vector by value, which lives until the loop
        // ends. A file whose size cannot be read adds nothing.
        for (const fs::path& yol : p != parcalar.end() ? p->second : std::vector<fs::path>{is.hedef}) {
            std::error_code ec;
            const auto bayt = fs::file_size(yol, ec);
            if (!ec)
                toplam += static_cast<double>(bayt) / 1048576.0;
        }
    }
    return toplam;
}

// The total measured on disk after the last step; a line says so when it reads
// otherwise than the total last logged.
double toplam_satiri(const MaasDurumu& durum, double son_yazilan, const MaasBildirimi& bildirim)
{
    const double diskte = hys_diskteki_toplam(durum);
    // Compared as printed, with one decimal: 75.52 and 75.54 read alike and add no line, 75.52 and
    // 75.61 do.
    if (sayi_yaz(diskte, 1) != sayi_yaz(son_yazilan, 1))
        bildirim.gunluge("HYS'ye yüklenecek (parçalarla birlikte): " + sayi_yaz(diskte, 1) + " MB / " +
                         HYS_LIMIT_METNI + " MB");
    return diskte;
}

} // namespace

std::string maas_asildi_toast_metni(double hys_toplam)
{
    return "⚠ HYS toplamı " + sayi_yaz(hys_toplam, 1) + " MB — " + HYS_LIMIT_METNI + " MB aşıldı!";
}

std::string maas_kritik_toast_metni(const std::string& hata)
{
    return "❌ " + kes(hata, LOG_KESIMI);
}

MaasSonucu maas_isi(const fs::path& kok, const fs::path& cikti, const fs::path& gecici_klasor, MaasDurumu& durum,
                    const IsBaglami& baglam, const MaasBildirimi& bildirim, const MaasAyari& ayar)
{
    MaasSonucu sonuc;
    try {
        // Old part records must go before new outputs are written: an output with the same path as
        // an earlier one would otherwise be counted by its old parts in hys_diskteki_toplam.
        durum.parcalari_sifirla();
        std::error_code ec;
        // With the error code, a path that cannot be queried counts as no folder and ends the job
        // as `bos`, the default result, instead of throwing into the critical branch.
        if (!fs::is_directory(kok, ec)) {
            // Nothing is made for a folder that is not there.
            bildirim.gunluge("Kaynak klasör bulunamadı: " + utf8(kok));
            return sonuc;
        }
        const fs::path klasor = cikti_klasoru(kok, cikti);
        const std::vector<fs::path> dosyalar = _maas_dosya_topla(kok, klasor);
        if (dosyalar.empty()) {
            bildirim.gunluge("İşlenecek dosya bulunamadı.");
            return sonuc;
        }
        // Made only once there is a document to work on, so an empty source leaves no new folder
        // behind.
        cikti_klasorunu_olustur(klasor);
        Toplamlar t;
        const MaasGruplari gruplar = donustur_ve_grupla(dosyalar, baglam, bildirim, ayar, t);
        if (baglam.durmali()) {
            sonuc.bitis = MaasBitisi::durdu;
            return sonuc;
        }
        // Only converted documents are handed to the grouping, so it is empty when every
        // conversion failed. Those failures are already in the log.
        if (gruplar.bos()) {
            bildirim.gunluge("İşlenecek dosya bulunamadı.");
            return sonuc;
        }
        bildirim.gunluge("─── " + std::to_string(dosyalar.size()) + " evrak → " +
                         std::to_string(gruplar.gruplar().size()) + " dosya ───");
        bildirim.gunluge("Çıktı klasörü: " + utf8(klasor) + "\n");

        std::vector<MaasIsi> isler =
            birlestir_ve_sikistir(gruplar.gruplar(), klasor, gecici_klasor, baglam, bildirim, ayar, t);
        sonuc.yazilan = static_cast<int>(isler.size());
        // Stored before the stop check, so outputs finished before a stop stay on record for the
        // strong pass. It must also precede the split, which reads the jobs from `durum`. The list
        // is passed as a copy because it is still needed below.
        durum.son_isleri_koy(isler);
        bildirim.ilerlemeyi_bitir();
        if (baglam.durmali()) {
            sonuc.bitis = MaasBitisi::durdu;
            return sonuc;
        }

        const std::string hatalar = t.hata > 0 ? "  (" + std::to_string(t.hata) + " hata)" : std::string();
        if (isler.empty()) {
            // Nothing was written: no success, no folder to look into.
            bildirim.gunluge("\n─── Hiçbir çıktı yazılamadı ❌ ───" + hatalar);
            sonuc.bitis = MaasBitisi::yazilamadi;
            sonuc.hata = YAZILAMADI_METNI;
            return sonuc;
        }
        bildirim.gunluge("\n─── Tamamlandı ✅ ───" + hatalar);
        bildirim.gunluge("HYS'ye yüklenecek: " + sayi_yaz(t.hys, 1) + " MB / " + HYS_LIMIT_METNI + " MB");
        bildirim.gunluge("HYS dışı (MaasCizelgesi + Diger): " + sayi_yaz(t.hys_disi, 1) + " MB");
        double toplam = t.hys;
        // Fitting comes before splitting because it works on whole outputs; parts cut first would
        // come from the larger files. Its result replaces the compression sum as the last logged
        // total, against which toplam_satiri compares the disk.
        if (toplam > HYS_LIMIT_MB)
            toplam = _maas_hys_sigdir(isler, bildirim);
        _maas_dosya_limiti_uygula(durum, bildirim);
        // The verdict is the files' as they now lie on disk: parts carry their
        // own share of fonts and images, so the total may have grown.
        toplam = toplam_satiri(durum, toplam, bildirim);

        sonuc.hys_toplam = toplam;
        // Strictly above: a total equal to HYS_LIMIT_MB is within the limit. Only the branch below
        // sets a folder to open.
        if (toplam > HYS_LIMIT_MB) {
            bildirim.gunluge("\n⚠ HYS dosyaları hâlâ " + sayi_yaz(toplam, 1) + " MB — " + HYS_LIMIT_METNI +
                             " MB'ın ÜZERİNDE!");
            bildirim.gunluge("'⚡ Güçlü Mod' butonuyla daha fazla küçültmeyi deneyebilirsiniz.");
            sonuc.bitis = MaasBitisi::asildi;
        } else {
            bildirim.gunluge(std::string("HYS toplamı ") + HYS_LIMIT_METNI + " MB limitinin altında. 👍");
            sonuc.bitis = MaasBitisi::altinda;
            sonuc.acilacak = klasor;
        }
    } catch (...) {
        // The context's log gets the exception itself, with any nested cause, while the user's log
        // and the result get the message alone.
        baglam.gunluge_yaz("Maaş evrak", std::current_exception());
        sonuc.bitis = MaasBitisi::kritik;
        sonuc.hata = mesaj(std::current_exception());
        bildirim.gunluge("\n❌ Kritik Hata: " + sonuc.hata);
    }
    return sonuc;
}

double _maas_hys_sigdir(const std::vector<MaasIsi>& isler, const MaasBildirimi& bildirim)
{
    // Pointers into the caller's list, which must therefore stay unchanged until this returns.
    std::vector<const MaasIsi*> hys;
    for (const MaasIsi& is : isler)
        if (is.hys && var_mi(is.hedef))
            hys.push_back(&is);
    if (hys.empty())
        return 0.0;
    const AsamaSuresi sure(bildirim, "sigdirma");
    bildirim.gunluge("\n⚙ HYS toplamı limiti aşıyor — otomatik sığdırma başlıyor...");

    std::vector<double> boyutlar;
    for (const MaasIsi* is : hys) {
        double boyut = 0;
        try {
            boyut = _mb(is->hedef);
        } catch (const std::exception&) {
            // gone since: it counts nothing and its fitting fails below
        }
        boyutlar.push_back(boyut);
    }
    // Budgets are matched to outputs by index, which is why a size is pushed even for a file that
    // has vanished. Outputs of 60 and 40 MB get budgets in the ratio 3 to 2.
    const std::vector<double> butceler = hys_butceleri(boyutlar);
    double yeni_toplam = 0;
    const std::size_t k = hys.size();
    for (std::size_t i = 0; i < k; ++i) {
        const MaasIsi& is = *hys[i];
        double sonra = boyutlar[i];
        try {
            // The trial goes, however this ends, unless it took the output's place.
            GeciciDosya deneme(yanina(is.hedef, ".sigdir.pdf"));
            // Starts from the merged file rather than the compressed output, so the loss of the
            // first compression is not added to that of the second.
            const double sonuc_mb = hedefe_sigdir(is.birlesik, deneme.yol(), butceler[i]).sonra;
            // For an output of 30 MB, a trial of 24 MB takes its place and counts as 24; a trial
            // of 31 MB is dropped and 30 goes on counting.
            if (sonuc_mb < sonra) {
                deneme.yerine_tasi(is.hedef);
                sonra = sonuc_mb;
            }   // else never replace an output by something larger
            bildirim.gunluge("  ⚙ " + ad(is.hedef) + ": " + sayi_yaz(boyutlar[i], 2) + " → " + sayi_yaz(sonra, 2) +
                             " MB");
        } catch (...) {
            sonra = boyutlar[i];
            bildirim.gunluge("  ❌ " + ad(is.hedef) + ": " + kes(mesaj(std::current_exception()), LOG_KESIMI));
        }
        yeni_toplam += sonra;
        bildirim.ilerle(static_cast<double>(i + 1) / static_cast<double>(k));
    }
    bildirim.ilerlemeyi_bitir();
    bildirim.gunluge("─── Sığdırma bitti — HYS toplamı: " + sayi_yaz(yeni_toplam, 1) + " MB ───");
    return yeni_toplam;
}

void _maas_dosya_limiti_uygula(MaasDurumu& durum, const MaasBildirimi& bildirim)
{
    const AsamaSuresi sure(bildirim, "parcalama");
    bool baslik = false;
    // Walks a copy of the job list, so parcalari_kaydet and korunan_adlar can take the lock inside
    // the loop.
    for (const MaasIsi& is : durum.son_isler()) {
        if (!is.hys || !var_mi(is.hedef))
            continue;
        const std::string cikti_adi = ad(is.hedef);
        double boyut = 0;
        try {
            boyut = _mb(is.hedef);
        } catch (const std::exception&) {
            continue;
        }
        if (!(boyut > HYS_DOSYA_LIMIT_MB))
            continue;   // exactly 14.0 MB stays whole
        // The heading waits for the first file above the limit, so a run without one logs nothing
        // here.
        if (!baslik) {
            bildirim.gunluge(std::string("\n✂ HYS tek dosya limiti ") + HYS_DOSYA_LIMIT_METNI +
                             " MB — aşan dosyalar parçalanıyor...");
            baslik = true;
        }
        std::optional<std::vector<fs::path>> parcalar;
        try {
            // The protected names are asked for anew for each output: parts recorded a round
            // earlier are among them by then, and the next split spares them.
            parcalar = pdf_parcala(is.hedef, HYS_DOSYA_LIMIT_MB, durum.korunan_adlar());
        } catch (...) {
            bildirim.gunluge("  ❌ " + cikti_adi + ": " + kes(mesaj(std::current_exception()), LOG_KESIMI));
            continue;
        }
        // No value means the file could not be cut. Nothing is recorded, so the output goes on
        // counting as one whole file.
        if (!parcalar) {
            bildirim.gunluge("  ⚠ " + cikti_adi + " (" + sayi_yaz(boyut, 1) + " MB) bölünemedi (tek sayfa)!");
            continue;
        }
        // From here on hys_diskteki_toplam counts these parts in place of the output, and
        // korunan_adlar protects their names.
        durum.parcalari_kaydet(is.hedef, *parcalar);
        std::string liste;
        // Warnings are held back so that they follow the line that lists the parts.
        std::vector<std::string> buyukler;
        for (const fs::path& p : *parcalar) {
            double mb = 0;
            try {
                mb = _mb(p);
            } catch (const std::exception&) {
            }
            liste += (liste.empty() ? "" : ", ") + ad(p) + " (" + sayi_yaz(mb, 1) + " MB)";
            if (mb > HYS_DOSYA_LIMIT_MB)
                buyukler.push_back("    ⚠ " + ad(p) + " hâlâ " + sayi_yaz(mb, 1) + " MB (tek sayfa sığmıyor)");
        }
        bildirim.gunluge("  ✂ " + cikti_adi + " (" + sayi_yaz(boyut, 1) + " MB) → " + liste);
        for (const std::string& satir : buyukler)
            bildirim.gunluge(satir);
    }
}

MaasSonucu maas_guclu_isi(MaasDurumu& durum, const IsBaglami& baglam, const MaasBildirimi& bildirim)
{
    MaasSonucu sonuc;
    try {
        std::vector<MaasIsi> hys;
        for (const MaasIsi& is : durum.son_isler())
            if (is.hys)
                hys.push_back(is);
        if (hys.empty()) {
            bildirim.gunluge("Güçlü modda işlenecek HYS dosyası yok.");
            return sonuc;
        }
        const std::size_t k = hys.size();
        // `denenen` counts outputs there was something to work on, `yazilan` those that came
        // through without an exception, including one kept because its trial was not smaller. With
        // 3 tried and 0 written the pass ends as `yazilamadi`; with 0 tried it goes on to measure
        // the disk.
        int yazilan = 0, denenen = 0;
        const Saat::time_point guclu_basi = Saat::now();
        for (std::size_t i = 0; i < k && !baglam.durmali(); ++i) {
            const MaasIsi& is = hys[i];
            // Read anew each round, after earlier rounds may have taken records out. The copy
            // needs a name because the iterator below points into it.
            const auto kayitli = durum.parcalar();
            const auto parca_kaydi = kayitli.find(is.hedef);
            const bool parcali = parca_kaydi != kayitli.end();
            if (!parcali && !var_mi(is.hedef))
                continue;   // neither whole nor in parts: nothing to work on
            ++denenen;
            try {
                // Written in full under a trial name first: the output, or its
                // parts, go only once their replacement exists.
                GeciciDosya deneme(yanina(is.hedef, ".guclu.pdf"));
                // The merged file is the source here too: it has not been through compression, and
                // it serves an output that now exists only as parts.
                sikistir_dosya(is.birlesik, deneme.yol(), SikistirmaModu::guclu);
                double sonra = _mb(deneme.yol());
                // No size comparison here: with the output in parts, there is no whole file to
                // measure against. The move comes first, so if it throws, both the parts and their
                // record stay.
                if (parcali) {
                    // The output is whole again, and is split anew below if it must be.
                    deneme.yerine_tasi(is.hedef);
                    // Taking the record out matters as much as deleting the files: a record left
                    // behind would make hys_diskteki_toplam look for deleted parts and count
                    // nothing for this output.
                    if (const auto parcalar = durum.parcalari_al(is.hedef))
                        for (const fs::path& p : *parcalar)
                            sessizce_sil(p);
                } else if (const double once = _mb(is.hedef); sonra < once) {
                    deneme.yerine_tasi(is.hedef);
                } else {
                    // The trial is no smaller, so the output stays and its present size is the one
                    // logged.
                    sonra = once;
                }
                ++yazilan;
                bildirim.gunluge("  ⚡ " + ad(is.hedef) + ": → " + sayi_yaz(sonra, 2) + " MB");
            } catch (...) {
                bildirim.gunluge("  ❌ " + ad(is.hedef) + ": " + kes(mesaj(std::current_exception()), LOG_KESIMI));
            }
            bildirim.ilerle(static_cast<double>(i + 1) / static_cast<double>(k));
        }
        if (baglam.durmali()) {
            sonuc.bitis = MaasBitisi::durdu;
            return sonuc;
        }
        bildirim.ilerlemeyi_bitir();
        bildirim.sure("sikistirma", saniye(guclu_basi));
        if (denenen > 0 && yazilan == 0) {
            bildirim.gunluge("\n─── Güçlü mod: hiçbir dosya yazılamadı ❌ ───");
            sonuc.bitis = MaasBitisi::yazilamadi;
            sonuc.hata = YAZILAMADI_METNI;
            return sonuc;
        }
        // Must come before the measurement: an output that is whole again may exceed the file
        // limit, and once cut here it counts by its parts.
        _maas_dosya_limiti_uygula(durum, bildirim);

        // Every HYS file as it lies on disk now, in parts or whole.
        const double toplam = hys_diskteki_toplam(durum);
        sonuc.hys_toplam = toplam;
        bildirim.gunluge("\n─── Güçlü mod bitti ✅ — HYS toplamı: " + sayi_yaz(toplam, 1) + " MB ───");
        if (toplam > HYS_LIMIT_MB) {
            bildirim.gunluge(std::string("⚠ Hâlâ ") + HYS_LIMIT_METNI +
                             " MB üzerinde. Evrakları HYS'ye iki ayrı yükleme halinde bölmeniz gerekebilir.");
            sonuc.bitis = MaasBitisi::asildi;
        } else {
            bildirim.gunluge(std::string(HYS_LIMIT_METNI) + " MB limitinin altına inildi. 👍");
            sonuc.bitis = MaasBitisi::altinda;
            // The list is not empty at this point, and a run writes its outputs into one folder,
            // so the first job's folder stands for them all.
            sonuc.acilacak = hys.front().hedef.parent_path();
        }
    } catch (...) {
        baglam.gunluge_yaz("Maaş evrak güçlü mod", std::current_exception());
        sonuc.bitis = MaasBitisi::kritik;
        sonuc.hata = mesaj(std::current_exception());
        bildirim.gunluge("\n❌ Kritik Hata: " + sonuc.hata);
    }
    return sonuc;
}

} // namespace nurvela
