// The child process on Windows: CreateProcessW without a console window
// (CREATE_NO_WINDOW), the argument list quoted into one command line by the rules
// the C runtime uses to split it again, and the process placed in a job object so
// that a time-out ends everything it started (soffice.exe runs soffice.bin).

#include "ortak/surec.hpp"

#include "ortak/genis_metin.hpp"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string_view>
#include <thread>

namespace nurvela {

namespace {

// One argument quoted so that CommandLineToArgvW and the C runtime read it back
// unchanged: backslashes are doubled only before a quote.
void arguman_ekle(std::wstring& satir, const std::wstring& a)
{
    if (!satir.empty())
        satir += L' ';
    if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        satir += a;
        return;
    }
    satir += L'"';
    for (std::size_t i = 0;; ++i) {
        std::size_t ters = 0;
        while (i < a.size() && a[i] == L'\\') {
            ++i;
            ++ters;
        }
        if (i == a.size()) {
            satir.append(ters * 2, L'\\');
            break;
        }
        if (a[i] == L'"') {
            satir.append(ters * 2 + 1, L'\\');
        } else {
            satir.append(ters, L'\\');
        }
        satir += a[i];
    }
    satir += L'"';
}

class Tutamak {
public:
    explicit Tutamak(HANDLE h = nullptr) : h_(h) {}
    ~Tutamak() { kapat(); }
    Tutamak(const Tutamak&) = delete;
    Tutamak& operator=(const Tutamak&) = delete;
    HANDLE get() const { return h_; }
    HANDLE* adres() { return &h_; }
    void kapat()
    {
        if (h_ && h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
        h_ = nullptr;
    }

private:
    HANDLE h_;
};

[[noreturn]] void baslatilamadi(DWORD kod)
{
    throw SurecBaslatilamadi("başlatılamadı: " + windows_hatasi(kod));
}

// Only the inheritable write end; the read end stays with this process.
void boru_ac(Tutamak& oku, Tutamak& yaz)
{
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    if (!CreatePipe(oku.adres(), yaz.adres(), &sa, 0))
        baslatilamadi(GetLastError());
    SetHandleInformation(oku.get(), HANDLE_FLAG_INHERIT, 0);
}

// The caller's environment with `degiskenler` set over it, as the block
// CreateProcessW takes: "AD=DEĞER" texts, each ended by a zero, and one more zero.
// Names are compared without case, as Windows compares them.
std::vector<wchar_t> ortam_blogu(const std::vector<std::pair<std::string, std::string>>& degiskenler)
{
    std::vector<std::pair<std::wstring, std::wstring>> yeni;
    for (const auto& [ad, deger] : degiskenler)
        yeni.emplace_back(genis(ad), genis(deger));
    auto ayni_ad = [](const std::wstring& a, const std::wstring& b) {
        return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                    TRUE) == CSTR_EQUAL;
    };
    std::vector<wchar_t> blok;
    if (wchar_t* mevcut = GetEnvironmentStringsW()) {
        for (const wchar_t* d = mevcut; *d; d += wcslen(d) + 1) {
            const std::wstring_view satir(d);
            // Names of the drive folders ("=C:=C:\…") start with '='; they are kept.
            const std::wstring ad(satir.substr(0, satir.find(L'=', 1)));
            if (std::none_of(yeni.begin(), yeni.end(), [&](const auto& y) { return ayni_ad(y.first, ad); }))
                blok.insert(blok.end(), satir.begin(), satir.end() + 1);
        }
        FreeEnvironmentStringsW(mevcut);
    }
    for (const auto& [ad, deger] : yeni) {
        const std::wstring satir = ad + L"=" + deger;
        blok.insert(blok.end(), satir.c_str(), satir.c_str() + satir.size() + 1);
    }
    blok.push_back(L'\0');
    return blok;
}

void oku_bitene_dek(HANDLE h, std::string& hedef)
{
    char tampon[8192];
    DWORD okunan = 0;
    while (ReadFile(h, tampon, sizeof tampon, &okunan, nullptr) && okunan > 0)
        ciktiya_ekle(hedef, tampon, okunan);
}

} // namespace

SurecCiktisi surec_calistir(const std::vector<std::string>& argumanlar, std::chrono::milliseconds sure,
                            const SurecOrtami& ortam)
{
    if (argumanlar.empty())
        throw SurecBaslatilamadi("başlatılamadı: program yok");
    const auto son_an = std::chrono::steady_clock::now() + sure;

    const std::wstring program = genis(argumanlar[0]);
    std::wstring satir;
    for (const std::string& a : argumanlar)
        arguman_ekle(satir, genis(a));

    Tutamak cikti_oku, cikti_yaz, hata_oku, hata_yaz;
    boru_ac(cikti_oku, cikti_yaz);
    boru_ac(hata_oku, hata_yaz);
    SECURITY_ATTRIBUTES miras_alinir{sizeof miras_alinir, nullptr, TRUE};
    Tutamak bos(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &miras_alinir, OPEN_EXISTING,
                            0, nullptr));
    if (bos.get() == INVALID_HANDLE_VALUE)
        baslatilamadi(GetLastError());

    // Only these three handles go to the child: a process started at the same time by
    // another thread must not inherit our pipes, or our reads would wait for it too.
    HANDLE miras[3] = {bos.get(), cikti_yaz.get(), hata_yaz.get()};
    SIZE_T boy = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &boy);
    std::vector<unsigned char> liste_bellegi(boy);
    auto* liste = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(liste_bellegi.data());
    if (!InitializeProcThreadAttributeList(liste, 1, 0, &boy))
        baslatilamadi(GetLastError());
    struct ListeBitir {
        LPPROC_THREAD_ATTRIBUTE_LIST l;
        ~ListeBitir() { DeleteProcThreadAttributeList(l); }
    } liste_bitir{liste};
    if (!UpdateProcThreadAttribute(liste, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, miras, sizeof miras, nullptr,
                                   nullptr))
        baslatilamadi(GetLastError());

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = bos.get();
    si.StartupInfo.hStdOutput = cikti_yaz.get();
    si.StartupInfo.hStdError = hata_yaz.get();
    si.lpAttributeList = liste;

    Tutamak is_nesnesi(CreateJobObjectW(nullptr, nullptr));
    if (!is_nesnesi.get())
        baslatilamadi(GetLastError());
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION sinir{};
    sinir.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(is_nesnesi.get(), JobObjectExtendedLimitInformation, &sinir, sizeof sinir);

    PROCESS_INFORMATION pi{};
    std::vector<wchar_t> yazilabilir(satir.begin(), satir.end());
    yazilabilir.push_back(L'\0');
    std::vector<wchar_t> blok;
    if (!ortam.degiskenler.empty())
        blok = ortam_blogu(ortam.degiskenler);
    const std::wstring klasor = ortam.klasor.wstring();
    // Suspended until it is in the job, so nothing it starts can escape the kill.
    if (!CreateProcessW(program.c_str(), yazilabilir.data(), nullptr, nullptr, TRUE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED | EXTENDED_STARTUPINFO_PRESENT | CREATE_UNICODE_ENVIRONMENT,
                        blok.empty() ? nullptr : blok.data(), klasor.empty() ? nullptr : klasor.c_str(),
                        &si.StartupInfo, &pi))
        baslatilamadi(GetLastError());
    Tutamak surec(pi.hProcess), ana_iplik(pi.hThread);
    AssignProcessToJobObject(is_nesnesi.get(), surec.get());
    ResumeThread(ana_iplik.get());
    cikti_yaz.kapat();
    hata_yaz.kapat();

    SurecCiktisi sonuc;
    std::thread cikti_okuyucu(oku_bitene_dek, cikti_oku.get(), std::ref(sonuc.cikti));
    std::thread hata_okuyucu(oku_bitene_dek, hata_oku.get(), std::ref(sonuc.hata_ciktisi));

    const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son_an - std::chrono::steady_clock::now());
    const DWORD bekle = static_cast<DWORD>(std::max<long long>(0, kalan.count()));
    const bool bitti = WaitForSingleObject(surec.get(), bekle) == WAIT_OBJECT_0;
    DWORD kod = 0;
    if (bitti && GetExitCodeProcess(surec.get(), &kod))
        sonuc.cikis_kodu = static_cast<int>(kod);
    // Ending the job closes every pipe end its processes held, so the readers finish.
    TerminateJobObject(is_nesnesi.get(), 1);
    cikti_okuyucu.join();
    hata_okuyucu.join();
    if (!bitti)
        throw SurecZamanAsimi(sure);
    return sonuc;
}

} // namespace nurvela
