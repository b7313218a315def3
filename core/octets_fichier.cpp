#include "core/octets_fichier.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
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

// The final target of `chemin` through any chain of symbolic links (the
// target may not exist yet); false with errno's value in `erreur` on a loop
// or an unreadable link.
bool Cible_Finale(fs::path chemin, fs::path& cible, int& erreur) {
    for (int sauts = 0; sauts < 40; ++sauts) {
        std::error_code ec;
        const fs::file_status s = fs::symlink_status(chemin, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {
            erreur = ec.value();
            return false;
        }
        if (!fs::is_symlink(s)) {
            cible = chemin;
            return true;
        }
        const fs::path lien = fs::read_symlink(chemin, ec);
        if (ec) {
            erreur = ec.value();
            return false;
        }
        chemin = lien.is_absolute() ? lien : chemin.parent_path() / lien;
    }
    erreur = ELOOP;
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

namespace {

long Ecriture_Posix(int d, const void* octets, std::size_t taille) {
    return static_cast<long>(::write(d, octets, taille));
}

// A name of 12 characters that no one else uses, such as ".~a3k9q2.tmp"
// (short, so that any folder that holds the target can hold it).
std::string Nom_Temporaire() {
    static constexpr char chiffres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device alea;
    std::string nom = ".~";
    for (int i = 0; i < 6; ++i) nom += chiffres[alea() % (sizeof chiffres - 1)];
    return nom + ".tmp";
}

// The new file, unnamed (O_TMPFILE) where the system allows it and can name
// it later, else under a short temporary name. Readable by its owner alone
// while it replaces an existing file; a new file gets the creation mask's
// mode at once (it is nobody else's business until it exists).
class Fichier_Neuf {
public:
    Fichier_Neuf(const fs::path& dossier, bool remplace, bool panne) : dossier_(dossier) {
        const mode_t mode = remplace ? 0600 : 0666;
        if (panne) {
            errno = EIO;
            return;
        }
        const std::string d = dossier.empty() ? std::string(".") : dossier.string();
#ifdef O_TMPFILE
        if (::access("/proc/self/fd", X_OK) == 0) {
            fd_ = ::open(d.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
            if (fd_ >= 0) return;
            // Only a file system without unnamed files falls back.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return;
        }
#endif
        for (int essai = 0; essai < 100; ++essai) {
            nom_ = dossier / Nom_Temporaire();
            fd_ = ::open(nom_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        if (fd_ < 0) nom_.clear();
    }
    ~Fichier_Neuf() {
        if (fd_ >= 0) ::close(fd_);
        if (!nom_.empty()) ::unlink(nom_.c_str());
    }
    Fichier_Neuf(const Fichier_Neuf&) = delete;
    Fichier_Neuf& operator=(const Fichier_Neuf&) = delete;

    int get() const { return fd_; }
    bool Ferme() {
        const int d = fd_;
        fd_ = -1;
        return ::close(d) == 0;
    }
    // Puts the file in the place of `cible` in one step; false with errno.
    bool Remplace(const fs::path& cible) {
        if (nom_.empty()) {
            // Unnamed: linked straight to the target when it does not exist,
            // else under a temporary name renamed over it at once.
            const std::string lien = "/proc/self/fd/" + std::to_string(fd_);
            if (::linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, cible.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                Ferme();  // written and synced: a late error of close changes nothing
                return true;
            }
            if (errno != EEXIST) return false;
            for (int essai = 0; essai < 100 && nom_.empty(); ++essai) {
                const fs::path n = dossier_ / Nom_Temporaire();
                if (::linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, n.c_str(), AT_SYMLINK_FOLLOW) == 0) nom_ = n;
                else if (errno != EEXIST) return false;
            }
            if (nom_.empty()) return false;
        }
        if (!Ferme() || ::rename(nom_.c_str(), cible.c_str()) != 0) return false;
        nom_.clear();
        return true;
    }

private:
    fs::path dossier_;
    fs::path nom_;  // empty for an unnamed file, or once renamed
    int fd_ = -1;
};

bool Ecrit_Tout_Par(int d, std::string_view octets) {
    while (!octets.empty()) {
        const long n = Ecriture_Courante()(d, octets.data(), octets.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The save; the step that failed and errno (EIO for a forced failure).
std::optional<Echec_Ecriture> Ecrit(const std::string& chemin, std::string_view octets, Etape_Ecriture panne) {
    auto echec = [](Etape_Ecriture etape, int erreur) { return std::optional<Echec_Ecriture>({etape, erreur}); };
    auto forcee = [panne](Etape_Ecriture etape) { return panne == etape; };
    fs::path cible;
    if (chemin.empty()) return echec(Etape_Ecriture::Cible, ENOENT);
    int erreur = 0;
    if (!Cible_Finale(fs::path(chemin), cible, erreur))
        return echec(erreur == ELOOP ? Etape_Ecriture::Cible : Etape_Ecriture::Creation, erreur);
    if (cible.filename().empty()) return echec(Etape_Ecriture::Cible, EISDIR);
    struct stat ancien {};
    const bool existe = ::stat(cible.c_str(), &ancien) == 0;
    if (existe && !S_ISREG(ancien.st_mode))
        return echec(Etape_Ecriture::Cible, S_ISDIR(ancien.st_mode) ? EISDIR : EINVAL);

    Fichier_Neuf f(cible.parent_path(), existe, forcee(Etape_Ecriture::Creation));
    if (f.get() < 0) return echec(Etape_Ecriture::Creation, errno);
    if (forcee(Etape_Ecriture::Ecriture)) return echec(Etape_Ecriture::Ecriture, EIO);
    if (!Ecrit_Tout_Par(f.get(), octets)) return echec(Etape_Ecriture::Ecriture, errno);
    if (forcee(Etape_Ecriture::Droits)) return echec(Etape_Ecriture::Droits, EIO);
    if (existe) {
        // The old file's owner where the system allows it, and its group;
        // when the group cannot be kept, the group gets no right at all.
        mode_t mode = ancien.st_mode & 0777;
        if (::fchown(f.get(), ancien.st_uid, ancien.st_gid) != 0 &&
            ::fchown(f.get(), static_cast<uid_t>(-1), ancien.st_gid) != 0)
            mode &= ~static_cast<mode_t>(0070);
        if (::fchmod(f.get(), mode) != 0) return echec(Etape_Ecriture::Droits, errno);
    }
    if (forcee(Etape_Ecriture::Synchronisation)) return echec(Etape_Ecriture::Synchronisation, EIO);
    if (::fsync(f.get()) != 0) return echec(Etape_Ecriture::Synchronisation, errno);
    if (forcee(Etape_Ecriture::Renommage)) return echec(Etape_Ecriture::Renommage, EIO);
    if (!f.Remplace(cible)) return echec(Etape_Ecriture::Renommage, errno);
    Synchronise_Dossier(cible.parent_path());
    return std::nullopt;
}

}  // namespace

Ecriture_Systeme& Ecriture_Courante() {
    static Ecriture_Systeme ecriture = &Ecriture_Posix;
    return ecriture;
}

bool Ecrit_Atomique(const std::string& chemin, std::string_view octets, Echec_Ecriture& echec, Etape_Ecriture panne) {
    const std::optional<Echec_Ecriture> e = Ecrit(chemin, octets, panne);
    if (!e) return true;
    echec = *e;
    return false;
}

bool Ecrit_Atomique(const std::string& chemin, std::string_view octets, Etape_Ecriture panne) {
    Echec_Ecriture echec;
    return Ecrit_Atomique(chemin, octets, echec, panne);
}

std::string Cause_Echec_Ecriture(const Echec_Ecriture& e) {
    if (e.etape == Etape_Ecriture::Cible) {
        switch (e.erreur) {
            case ELOOP: return "les liens symboliques de ce nom forment une boucle";
            case EISDIR: return "c'est un dossier";
            case ENOENT: return "aucun nom de fichier n'est donné";
            default: return "ce n'est pas un fichier ordinaire";
        }
    }
    switch (e.erreur) {
        case ENOSPC: return "le disque est plein";
        case EDQUOT: return "le quota d'espace disque est atteint";
        case EFBIG: return "le fichier serait trop grand pour ce disque";
        case EACCES:
        case EPERM: return "le dossier n'est pas accessible en écriture";
        case EROFS: return "le disque est en lecture seule";
        case ENAMETOOLONG: return "le nom du fichier est trop long";
        case ENOENT:
        case ENOTDIR: return "le dossier n'existe pas";
        case EMLINK:
        case EXDEV: return "le dossier refuse le nouveau fichier";
        case EMFILE:
        case ENFILE: return "trop de fichiers sont ouverts";
        case EIO: return "le disque a signalé une erreur d'écriture";
        default: return "erreur du système n° " + std::to_string(e.erreur);
    }
}

bool Meme_Fichier(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace solidor
