// The child process on POSIX systems: posix_spawn with an argument vector, in a
// process group of its own so that a time-out kills the whole tree (LibreOffice's
// launcher starts the real program as its child, and neither heeds SIGTERM when
// it hangs).

#include "ortak/surec.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace nurvela {

namespace {

// Owns one descriptor, with -1 for none. Copying is deleted because two owners would close the
// same number twice.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { kapat(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void kapat()
    {
        if (fd_ >= 0)
            ::close(fd_);
        // Makes a second kapat harmless and marks the channel as finished for the poll loop.
        fd_ = -1;
    }

private:
    int fd_;
};

struct Boru {
    Fd oku, yaz;
};

Boru boru_ac()
{
    int uclar[2];
    // Close-on-exec: a child started at the same time by another thread must not
    // inherit this pipe, or our reader would wait for that child to end too.
    if (::pipe2(uclar, O_CLOEXEC) != 0)
        throw SurecBaslatilamadi("başlatılamadı: " + std::generic_category().message(errno));
    // Fd can be neither copied nor moved; both are built in place inside the returned Boru.
    return Boru{Fd(uclar[0]), Fd(uclar[1])};
}

class SpawnAyarlari {
public:
    SpawnAyarlari()
    {
        posix_spawn_file_actions_init(&eylemler);
        posix_spawnattr_init(&nitelikler);
    }
    ~SpawnAyarlari()
    {
        posix_spawn_file_actions_destroy(&eylemler);
        posix_spawnattr_destroy(&nitelikler);
    }
    SpawnAyarlari(const SpawnAyarlari&) = delete;
    SpawnAyarlari& operator=(const SpawnAyarlari&) = delete;

    posix_spawn_file_actions_t eylemler;
    posix_spawnattr_t nitelikler;
};

// The caller's environment with `degiskenler` set over it, as "AD=DEĞER" texts.
std::vector<std::string> ortam_metinleri(const std::vector<std::pair<std::string, std::string>>& degiskenler)
{
    std::vector<std::string> sonuc;
    for (char** e = environ; *e; ++e) {
        const std::string_view d(*e);
        const std::string_view ad = d.substr(0, d.find('='));
        // An inherited entry whose name is being set is left out, so the child never gets both
        // values.
        if (std::none_of(degiskenler.begin(), degiskenler.end(), [&](const auto& y) { return y.first == ad; }))
            sonuc.emplace_back(d);
    }
    for (const auto& [ad, deger] : degiskenler)
        sonuc.push_back(ad + "=" + deger);
    return sonuc;
}

} // namespace

SurecCiktisi surec_calistir(const std::vector<std::string>& argumanlar, std::chrono::milliseconds sure,
                            const SurecOrtami& ortam)
{
    if (argumanlar.empty())
        throw SurecBaslatilamadi("başlatılamadı: program yok");
    // One deadline covers both reading the output and waiting for the exit.
    const auto son_an = std::chrono::steady_clock::now() + sure;

    Boru cikti = boru_ac();
    Boru hata = boru_ac();

    SpawnAyarlari ayar;
    // A program that reads its standard input gets end of file at once instead of waiting on the
    // caller's.
    posix_spawn_file_actions_addopen(&ayar.eylemler, 0, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 do not carry close-on-exec, so 1 and 2 stay open in the program
    // while the original pipe ends close.
    posix_spawn_file_actions_adddup2(&ayar.eylemler, cikti.yaz.get(), 1);
    posix_spawn_file_actions_adddup2(&ayar.eylemler, hata.yaz.get(), 2);
    if (!ortam.klasor.empty())
        posix_spawn_file_actions_addchdir_np(&ayar.eylemler, ortam.klasor.c_str());
    // A signal mask survives exec; the empty one keeps signals blocked in the calling thread from
    // staying blocked in the child.
    sigset_t bos;
    sigemptyset(&bos);
    posix_spawnattr_setsigmask(&ayar.nitelikler, &bos);
    // Group 0 makes the child's own pid the group id, which kill(-pid) in oldur relies on.
    posix_spawnattr_setpgroup(&ayar.nitelikler, 0);
    posix_spawnattr_setflags(&ayar.nitelikler, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    for (const std::string& a : argumanlar)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Declared outside the if because envp points into these strings until posix_spawn has
    // returned.
    std::vector<std::string> ortam_metni;
    std::vector<char*> envp;
    if (!ortam.degiskenler.empty()) {
        ortam_metni = ortam_metinleri(ortam.degiskenler);
        for (std::string& d : ortam_metni)
            envp.push_back(d.data());
        envp.push_back(nullptr);
    }

    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &ayar.eylemler, &ayar.nitelikler, argv.data(),
                                 envp.empty() ? environ : envp.data());
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (rc != 0)
        throw SurecBaslatilamadi("başlatılamadı: " + std::generic_category().message(rc));
    // While this process held a write end, its own reads would never see end of file and the loop
    // would run to the deadline.
    cikti.yaz.kapat();
    hata.yaz.kapat();

    // Kills the whole group, then reaps the direct child so that no zombie stays. Must run at most
    // once and only before pid has been reaped.
    auto oldur = [pid] {
        ::kill(-pid, SIGKILL);
        int durum = 0;
        while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
        }
    };

    SurecCiktisi sonuc;
    struct Kanal {
        Fd* fd;
        std::string* hedef;
    };
    Kanal kanallar[2] = {{&cikti.oku, &sonuc.cikti}, {&hata.oku, &sonuc.hata_ciktisi}};
    char tampon[8192];
    for (;;) {
        // Rebuilt each turn from the channels still open; none left ends the loop. A descendant
        // that keeps an output open holds the loop until the deadline, even after the program
        // itself has ended.
        pollfd izle[2];
        int n = 0;
        for (const Kanal& k : kanallar)
            if (k.fd->get() >= 0)
                izle[n++] = pollfd{k.fd->get(), POLLIN, 0};
        if (n == 0)
            break;
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(
            son_an - std::chrono::steady_clock::now());
        if (kalan.count() <= 0) {
            oldur();
            throw SurecZamanAsimi(sure);
        }
        // Sleeps at most a second a turn, which also keeps the value within int; the deadline is
        // checked again before each poll.
        const int hazir = ::poll(izle, n, static_cast<int>(std::min<long long>(kalan.count(), 1000)));
        if (hazir < 0 && errno != EINTR) {
            oldur();
            throw SurecBaslatilamadi("çıktısı okunamadı: " + std::generic_category().message(errno));
        }
        // After a time-out (0) or an interrupted poll (-1) there is nothing to read, so the next
        // turn starts.
        for (int i = 0; i < n && hazir > 0; ++i) {
            // POLLHUP can come without POLLIN when the writer is gone; read then returns 0 and the
            // channel is closed.
            if (!(izle[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            for (Kanal& k : kanallar) {
                // Matched by descriptor, since positions in izle shift once the first channel has
                // closed.
                if (k.fd->get() != izle[i].fd)
                    continue;
                const ssize_t okunan = ::read(k.fd->get(), tampon, sizeof tampon);
                if (okunan > 0) {
                    // Reading goes on after the kept limit is reached, or the child would block on
                    // a full pipe.
                    ciktiya_ekle(*k.hedef, tampon, static_cast<std::size_t>(okunan));
                } else if (okunan == 0 || errno != EINTR) {
                    k.fd->kapat();
                }
            }
        }
    }

    // Both outputs are closed; the program is ending or has ended.
    for (;;) {
        // A program may close its outputs and run on, so its end is polled without blocking and
        // the deadline still holds.
        int durum = 0;
        const pid_t r = ::waitpid(pid, &durum, WNOHANG);
        if (r == pid) {
            sonuc.cikis_kodu = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
            break;
        }
        // No status can be had for the child; cikis_kodu stays -1.
        if (r < 0 && errno != EINTR)
            break;
        // Checked after waitpid, so a program found ended at the deadline still counts as
        // finished.
        if (std::chrono::steady_clock::now() >= son_an) {
            oldur();
            throw SurecZamanAsimi(sure);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return sonuc;
}

} // namespace nurvela
