// Word and PowerPoint through COM late binding: every member is looked up by name
// on IDispatch, with named arguments where the object model allows them. The
// worker makes one of these on its thread, which initialises COM there as a
// single-threaded apartment; Word and PowerPoint are started on first use and kept
// until the worker quits them.

#include "donusturucu/ofis/ofis_otomasyonu.hpp"

#include "ortak/genis_metin.hpp"

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

// Word's password prompt would block the worker; a wrong password fails at once.
const wchar_t* const SAHTE_PAROLA = L"\u00A7";

// One VARIANT, cleared when it goes.
class Deger {
public:
    Deger() { VariantInit(&v_); }
    ~Deger() { VariantClear(&v_); }
    // Starts from an empty value because VariantCopy clears its target first. The copy gets a
    // string of its own, so both destructors can free theirs.
    Deger(const Deger& o) : Deger() { VariantCopy(&v_, const_cast<VARIANT*>(&o.v_)); }
    Deger& operator=(const Deger&) = delete;

    static Deger mantik(bool b)
    {
        Deger d;
        d.v_.vt = VT_BOOL;
        d.v_.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
        return d;
    }
    static Deger tamsayi(int i)
    {
        Deger d;
        d.v_.vt = VT_I4;
        d.v_.lVal = i;
        return d;
    }
    static Deger metin(const std::wstring& s)
    {
        Deger d;
        d.v_.vt = VT_BSTR;
        // Allocates a copy of s that VariantClear frees later. The explicit length keeps embedded
        // zeros.
        d.v_.bstrVal = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
        return d;
    }

    // A VARIANT copied from this reference shares the string or object pointer without owning it,
    // so this Deger must outlive such a copy.
    const VARIANT& ham() const { return v_; }
    // For a fresh, empty value only: what is written through the pointer replaces the old content
    // without clearing it.
    VARIANT* yaz() { return &v_; }

private:
    VARIANT v_;
};

// One IDispatch reference, released when it goes.
class Nesne {
public:
    Nesne() = default;
    // Takes over a reference that is already counted, hence no AddRef here.
    explicit Nesne(IDispatch* p) : p_(p) {}
    ~Nesne() { birak(); }
    Nesne(Nesne&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Nesne& operator=(Nesne&& o) noexcept
    {
        // Without this test a self-move would release the very reference it is meant to keep.
        if (this != &o) {
            birak();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    Nesne(const Nesne&) = delete;
    Nesne& operator=(const Nesne&) = delete;

    IDispatch* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void birak()
    {
        if (p_)
            p_->Release();
        p_ = nullptr;
    }

private:
    IDispatch* p_ = nullptr;
};

// The object model would not take the arguments by name; the caller may try again
// with positional ones.
class AdliArgumanHatasi : public OfisHatasi {
public:
    using OfisHatasi::OfisHatasi;
};

// The failure text of a call: the application's own description when it raised
// one, else the system's text for the result code.
std::string hata_metni(const wchar_t* uye, HRESULT hr, EXCEPINFO& ei)
{
    std::string mesaj;
    // Only this result code means that the application filled in ei.
    if (hr == DISP_E_EXCEPTION) {
        // A server may put off writing the texts until asked, so this must run before the
        // description is read.
        if (ei.pfnDeferredFillIn)
            ei.pfnDeferredFillIn(&ei);
        if (ei.bstrDescription)
            mesaj = utf8_metin(ei.bstrDescription, SysStringLen(ei.bstrDescription));
        // Without a description, the application's own code says more than the general
        // DISP_E_EXCEPTION.
        if (mesaj.empty() && FAILED(ei.scode))
            hr = ei.scode;
    }
    // The strings belong to the caller of Invoke. SysFreeString accepts null, so a zeroed ei
    // passes through here as well.
    SysFreeString(ei.bstrSource);
    SysFreeString(ei.bstrDescription);
    SysFreeString(ei.bstrHelpFile);
    if (mesaj.empty())
        mesaj = utf8_metin(uye) + std::string(": ") + windows_hatasi(static_cast<unsigned long>(hr));
    return mesaj;
}

// The name is borrowed and must outlive the call, as string literals do; the value is a copy of
// its own.
struct Adli {
    const wchar_t* ad;
    Deger deger;
};

// Calls member `uye` of `nesne`. COM wants the arguments in reverse: the named ones
// first, in the order of their ids, then the positional ones from last to first.
Deger cagir(IDispatch* nesne, const wchar_t* uye, WORD tur, const std::vector<Deger>& sirali,
            const std::vector<Adli>& adlilar = {})
{
    // The member's name comes first, so kimlikler[0] is the member and kimlikler[i + 1] belongs to
    // adlilar[i].
    std::vector<LPOLESTR> adlar{const_cast<LPOLESTR>(uye)};
    for (const Adli& a : adlilar)
        adlar.push_back(const_cast<LPOLESTR>(a.ad));
    std::vector<DISPID> kimlikler(adlar.size(), DISPID_UNKNOWN);
    const HRESULT bulundu = nesne->GetIDsOfNames(IID_NULL, adlar.data(), static_cast<UINT>(adlar.size()),
                                                 LOCALE_USER_DEFAULT, kimlikler.data());
    if (FAILED(bulundu)) {
        EXCEPINFO bos{};
        const std::string mesaj = hata_metni(uye, bulundu, bos);
        // The member was found, so an argument name must be the unknown one, and a positional call
        // may still work.
        if (kimlikler[0] != DISPID_UNKNOWN && adlar.size() > 1)
            throw AdliArgumanHatasi(mesaj);
        throw OfisHatasi(mesaj);
    }

    // Shallow copies that are never cleared here: sirali and adlilar keep ownership until Invoke
    // has returned. Opening a presentation by name gives ReadOnly, Untitled, WithWindow, path:
    // four arguments, of which the first three are named.
    std::vector<VARIANT> argumanlar;
    std::vector<DISPID> adli_kimlikler;
    for (std::size_t i = 0; i < adlilar.size(); ++i) {
        argumanlar.push_back(adlilar[i].deger.ham());
        adli_kimlikler.push_back(kimlikler[i + 1]);
    }
    for (auto it = sirali.rbegin(); it != sirali.rend(); ++it)
        argumanlar.push_back(it->ham());

    // Declared outside the branch below because parametreler holds its address until Invoke.
    DISPID koy = DISPID_PROPERTYPUT;
    DISPPARAMS parametreler{argumanlar.data(), adli_kimlikler.data(), static_cast<UINT>(argumanlar.size()),
                            static_cast<UINT>(adli_kimlikler.size())};
    if (tur == DISPATCH_PROPERTYPUT) {
        // A property write names its value with DISPID_PROPERTYPUT, always.
        parametreler.rgdispidNamedArgs = &koy;
        parametreler.cNamedArgs = 1;
    }

    Deger sonuc;
    EXCEPINFO ei{};
    UINT hatali_arguman = 0;
    // A property write has no result, so it passes null instead of a place for one.
    const HRESULT hr = nesne->Invoke(kimlikler[0], IID_NULL, LOCALE_USER_DEFAULT, tur, &parametreler,
                                     tur == DISPATCH_PROPERTYPUT ? nullptr : sonuc.yaz(), &ei, &hatali_arguman);
    if (FAILED(hr)) {
        const std::string mesaj = hata_metni(uye, hr, ei);
        // These codes complain about the form of the arguments. After a call with named ones they
        // become AdliArgumanHatasi, which callers may answer with a positional call; a failure
        // raised by the application itself stays a plain OfisHatasi.
        const bool arguman_sorunu = hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND ||
                                    hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_NONAMEDARGS;
        if (!adlilar.empty() && arguman_sorunu)
            throw AdliArgumanHatasi(mesaj);
        throw OfisHatasi(mesaj);
    }
    return sonuc;
}

// Both flags together, since a caller that knows only the name cannot tell a method from a
// property that takes arguments.
constexpr WORD METOT = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// Turns a call's result into an owned object. An empty result, another type or a null object
// pointer is an error, so callers need not test what they get.
Nesne nesne_al(const Deger& d, const wchar_t* uye)
{
    const VARIANT& v = d.ham();
    if (v.vt != VT_DISPATCH || !v.pdispVal)
        throw OfisHatasi(utf8_metin(uye) + std::string(": nesne dönmedi"));
    // d releases its own reference when it is cleared, so the returned Nesne needs a second one.
    v.pdispVal->AddRef();
    return Nesne(v.pdispVal);
}

Nesne ozellik_oku(IDispatch* nesne, const wchar_t* ad)
{
    return nesne_al(cagir(nesne, ad, DISPATCH_PROPERTYGET, {}), ad);
}

void ozellik_yaz(IDispatch* nesne, const wchar_t* ad, const Deger& deger)
{
    cagir(nesne, ad, DISPATCH_PROPERTYPUT, {deger});
}

Nesne uygulama_yarat(const wchar_t* program_kimligi)
{
    CLSID sinif{};
    HRESULT hr = CLSIDFromProgID(program_kimligi, &sinif);
    if (SUCCEEDED(hr)) {
        IDispatch* p = nullptr;
        // A local server runs as a process of its own. The reference obtained here passes to Nesne
        // uncounted.
        hr = CoCreateInstance(sinif, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&p));
        if (SUCCEEDED(hr))
            return Nesne(p);
    }
    // Reached when either step fails, with hr from the step that did.
    throw OfisHatasi(utf8_metin(program_kimligi) + std::string(": ") +
                     windows_hatasi(static_cast<unsigned long>(hr)));
}

// For calls whose failure must not change the outcome, and for destructors, where an escaping
// exception would end the program.
template <class F>
void sessizce(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

// Closes an opened document or presentation on every way out, ignoring a refusal.
class KapanisGuvencesi {
public:
    // nesne is borrowed: declare the guard after the Nesne that owns it, so that Close runs before
    // the release.
    KapanisGuvencesi(IDispatch* nesne, std::vector<Deger> argumanlar)
        : nesne_(nesne), argumanlar_(std::move(argumanlar)) {}
    ~KapanisGuvencesi()
    {
        sessizce([&] { cagir(nesne_, L"Close", DISPATCH_METHOD, argumanlar_); });
    }
    KapanisGuvencesi(const KapanisGuvencesi&) = delete;
    KapanisGuvencesi& operator=(const KapanisGuvencesi&) = delete;

private:
    IDispatch* nesne_;
    std::vector<Deger> argumanlar_;
};

std::wstring tam_yol(const fs::path& yol)
{
    // Office is another process with a current folder of its own, where a relative path would mean
    // something else.
    return fs::absolute(yol).wstring();
}

class ComOtomasyonu final : public OfisOtomasyonu {
public:
    // Each successful CoInitializeEx, including one that finds COM already initialised on the
    // thread, needs one CoUninitialize; a failed one must have none.
    ComOtomasyonu() : com_acik_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

    ~ComOtomasyonu() override
    {
        // The applications must be quit and released before COM ends. The members are destroyed
        // after this body, and by then they are empty.
        uygulamalari_kapat();
        if (com_acik_)
            CoUninitialize();
    }

    void word_disa_aktar(const fs::path& kaynak, const fs::path& hedef) override
    {
        // Borrowed from word_, and valid until uygulamalari_kapat.
        IDispatch* word = word_al();
        Nesne belgeler = ozellik_oku(word, L"Documents");
        const Deger kaynak_yolu = Deger::metin(tam_yol(kaynak));
        Nesne belge;
        try {
            belge = nesne_al(cagir(belgeler.get(), L"Open", METOT, {kaynak_yolu},
                                   {{L"ConfirmConversions", Deger::mantik(false)},
                                    {L"ReadOnly", Deger::mantik(true)},
                                    {L"AddToRecentFiles", Deger::mantik(false)},
                                    {L"PasswordDocument", Deger::metin(SAHTE_PAROLA)},
                                    {L"Visible", Deger::mantik(false)}}),
                             L"Open");
        } catch (const AdliArgumanHatasi&) {
            belge = nesne_al(cagir(belgeler.get(), L"Open", METOT, {kaynak_yolu}), L"Open");
        }
        KapanisGuvencesi kapat(belge.get(), {Deger::tamsayi(0)}); // 0: do not save changes

        const Deger hedef_yolu = Deger::metin(tam_yol(hedef));
        // Any failure of the export, including refused argument names, since AdliArgumanHatasi
        // derives from OfisHatasi, leads to SaveAs on the same open document. A failure there
        // reaches the caller, after kapat has closed the document.
        try {
            cagir(belge.get(), L"ExportAsFixedFormat", METOT, {},
                  {{L"OutputFileName", hedef_yolu}, {L"ExportFormat", Deger::tamsayi(WD_FORMAT_PDF)}});
        } catch (const OfisHatasi&) {
            cagir(belge.get(), L"SaveAs", METOT, {hedef_yolu}, {{L"FileFormat", Deger::tamsayi(WD_FORMAT_PDF)}});
        }
    }

    void sunum_disa_aktar(const fs::path& kaynak, const fs::path& hedef) override
    {
        IDispatch* ppt = sunum_al();
        Nesne sunumlar = ozellik_oku(ppt, L"Presentations");
        const Deger kaynak_yolu = Deger::metin(tam_yol(kaynak));
        // PowerPoint's flags are tri-state integers, not booleans, hence tamsayi and not mantik.
        const Deger salt_okunur = Deger::tamsayi(MSO_TRUE);
        const Deger adsiz = Deger::tamsayi(MSO_FALSE);
        const Deger pencereli = Deger::tamsayi(MSO_FALSE);
        Nesne sunum;
        try {
            sunum = nesne_al(cagir(sunumlar.get(), L"Open", METOT, {kaynak_yolu},
                                   {{L"ReadOnly", salt_okunur}, {L"Untitled", adsiz}, {L"WithWindow", pencereli}}),
                             L"Open");
        } catch (const AdliArgumanHatasi&) {
            // The same values without names, so their order must be that of Presentations.Open:
            // file name, read-only, untitled, with window.
            sunum = nesne_al(cagir(sunumlar.get(), L"Open", METOT, {kaynak_yolu, salt_okunur, adsiz, pencereli}),
                             L"Open");
        }
        // PowerPoint's Close takes no arguments, unlike Word's.
        KapanisGuvencesi kapat(sunum.get(), {});
        cagir(sunum.get(), L"SaveAs", METOT, {Deger::metin(tam_yol(hedef)), Deger::tamsayi(PP_SAVE_AS_PDF)});
    }

    void uygulamalari_kapat() override
    {
        for (Nesne* uygulama : {&word_, &ppt_}) {
            if (*uygulama) {
                // Even if Quit is refused, the reference is dropped below, so the next job starts
                // a new application.
                sessizce([&] { cagir(uygulama->get(), L"Quit", DISPATCH_METHOD, {}); });
                uygulama->birak();
            }
        }
    }

private:
    // Each setting in its own guard: one refusal must not stop the others.
    IDispatch* word_al()
    {
        if (!word_) {
            // If this throws, word_ stays empty and the next job tries again.
            word_ = uygulama_yarat(L"Word.Application");
            IDispatch* w = word_.get();
            sessizce([&] { ozellik_yaz(w, L"Visible", Deger::mantik(false)); });
            sessizce([&] { ozellik_yaz(w, L"DisplayAlerts", Deger::tamsayi(0)); });      // no alerts
            sessizce([&] { ozellik_yaz(w, L"AutomationSecurity", Deger::tamsayi(3)); }); // macros disabled
            sessizce([&] { ozellik_yaz(w, L"ScreenUpdating", Deger::mantik(false)); });
        }
        return word_.get();
    }

    // PowerPoint stays visible; its presentations are opened without a window.
    IDispatch* sunum_al()
    {
        if (!ppt_) {
            ppt_ = uygulama_yarat(L"PowerPoint.Application");
            IDispatch* p = ppt_.get();
            sessizce([&] { ozellik_yaz(p, L"DisplayAlerts", Deger::tamsayi(1)); }); // ppAlertsNone
        }
        return ppt_.get();
    }

    bool com_acik_;
    Nesne word_;
    Nesne ppt_;
};

} // namespace

std::unique_ptr<OfisOtomasyonu> ofis_otomasyonu_yap()
{
    return std::make_unique<ComOtomasyonu>();
}

} // namespace nurvela
