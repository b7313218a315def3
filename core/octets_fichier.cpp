#include "core/octets_fichier.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solidor {

namespace fs = std::filesystem;

namespace {

long Lecture_Posix(int d, void* tampon, std::size_t taille) { return static_cast<long>(::read(d, tampon, taille)); }

// Closes a descriptor when it goes out of scope.
class Descripteur {
public:
    explicit Descripteur(int d) : d_(d) {}
    ~Descripteur() {
        if (d_ >= 0) ::close(d_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return d_; }
    // Closes now; false when the system reports an error (a delayed write
    // error shows here on some file systems).
    bool Ferme() {
        const int d = d_;
        d_ = -1;
        return d < 0 || ::close(d) == 0;
    }

private:
    int d_;
};

bool Ecrit_Tout(int d, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(d, octets.data(), octets.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The final target of `chemin` through any chain of symbolic links (the
// target may not exist yet); false on a loop or an unreadable link.
bool Cible_Finale(fs::path chemin, fs::path& cible) {
    for (int sauts = 0; sauts < 40; ++sauts) {
        std::error_code ec;
        const fs::file_status s = fs::symlink_status(chemin, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) return false;
        if (!fs::is_symlink(s)) {
            cible = chemin;
            return true;
        }
        const fs::path lien = fs::read_symlink(chemin, ec);
        if (ec) return false;
        chemin = lien.is_absolute() ? lien : chemin.parent_path() / lien;
    }
    return false;
}

void Synchronise_Dossier(const fs::path& dossier) {
    const Descripteur d(::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() >= 0) ::fsync(d.get());
}

}  // namespace

Lecture_Systeme& Lecture_Courante() {
    static Lecture_Systeme lecture = &Lecture_Posix;
    return lecture;
}

bool Lit_Octets(const std::string& chemin, std::string& octets) {
    // Opened without waiting, so that a FIFO or a device is refused at once.
    Descripteur d(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (d.get() < 0) return false;
    struct stat st {};
    if (::fstat(d.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > TAILLE_MAX_FICHIER) return false;
    const int drapeaux = ::fcntl(d.get(), F_GETFL);
    if (drapeaux >= 0) ::fcntl(d.get(), F_SETFL, drapeaux & ~O_NONBLOCK);
    // Room for the size the file has, and one byte more to see it end; a
    // file that grows while it is read gets more room, never beyond the limit.
    std::string lu(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t total = 0;
    for (;;) {
        if (total == lu.size()) lu.resize(std::min(2 * lu.size(), TAILLE_MAX_FICHIER + 1));
        const long n = Lecture_Courante()(d.get(), lu.data() + total, lu.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
        if (total > TAILLE_MAX_FICHIER) return false;
    }
    lu.resize(total);
    octets = std::move(lu);
    return true;
}

bool Ecrit_Atomique(const std::string& chemin, std::string_view octets, Etape_Ecriture panne) {
    fs::path cible;
    if (chemin.empty() || !Cible_Finale(fs::path(chemin), cible) || cible.filename().empty()) return false;
    std::error_code ec;
    struct stat ancien {};
    const bool existe = ::stat(cible.c_str(), &ancien) == 0;
    if (existe && !S_ISREG(ancien.st_mode)) return false;

    std::random_device alea;
    fs::path temp;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        temp = cible.parent_path() / (cible.filename().string() + ".~" + std::to_string(alea() % 1000000) + ".tmp");
        fd = panne == Etape_Ecriture::Creation ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return false;
    Descripteur f(fd);
    auto echec = [&]() {
        f.Ferme();
        fs::remove(temp, ec);
        return false;
    };
    if (panne == Etape_Ecriture::Ecriture || !Ecrit_Tout(f.get(), octets)) return echec();
    if (panne == Etape_Ecriture::Droits) return echec();
    if (existe) {
        // The old file's owner where the system allows it, and its group;
        // when the group cannot be kept, the group gets no right at all.
        mode_t mode = ancien.st_mode & 0777;
        if (::fchown(f.get(), ancien.st_uid, ancien.st_gid) != 0 &&
            ::fchown(f.get(), static_cast<uid_t>(-1), ancien.st_gid) != 0)
            mode &= ~static_cast<mode_t>(0070);
        if (::fchmod(f.get(), mode) != 0) return echec();
    }
    if (panne == Etape_Ecriture::Synchronisation || ::fsync(f.get()) != 0 || !f.Ferme()) return echec();
    if (panne == Etape_Ecriture::Renommage || ::rename(temp.c_str(), cible.c_str()) != 0) return echec();
    Synchronise_Dossier(cible.parent_path());
    return true;
}

}  // namespace solidor
