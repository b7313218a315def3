/*
 * Keeps a recovery copy of the open study in a per-user folder and finds the copies left by
 * programs that ended without removing them. Each Recuperation names its files
 * solidor-<pid>-<token>.copie and .verrou, and holds an exclusive flock on the lock file while it
 * lives, so a copy whose lock can be taken belongs to no running program. Writes and removals go
 * to one background thread through a mutex, a condition variable and a single pending order.
 * Orphelines returns the copies that no program holds, each still locked, and Adopte or Abandonne
 * then settles each one.
 */
#include "app/recuperation.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/chemins.h"
#include "core/etude.h"
#include "core/octets_fichier.h"

namespace solidor {

namespace fs = std::filesystem;

namespace {

// The first line of every copy file; Lit_Copie refuses a file that starts with anything else.
constexpr std::string_view ENTETE = "Solidor copie 1";
constexpr std::string_view PREFIXE = "solidor-";
constexpr std::string_view SUFFIXE_COPIE = ".copie";
constexpr std::string_view SUFFIXE_VERROU = ".verrou";

// A header value on one line: "\" , line ends and NUL written as escapes.
std::string Protege(std::string_view v) {
    std::string t;
    for (const char c : v) {
        switch (c) {
            case '\\': t += "\\\\"; break;
            case '\n': t += "\\n"; break;
            case '\r': t += "\\r"; break;
            case '\0': t += "\\0"; break;
            default: t += c;
        }
    }
    return t;
}

std::optional<std::string> Deprotege(std::string_view v) {
    std::string t;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\') {
            t += v[i];
            continue;
        }
        // A lone backslash at the end, or an unknown escape, makes the header invalid.
        if (++i == v.size()) return std::nullopt;
        switch (v[i]) {
            case '\\': t += '\\'; break;
            case 'n': t += '\n'; break;
            case 'r': t += '\r'; break;
            case '0': t += '\0'; break;
            default: return std::nullopt;
        }
    }
    return t;
}

std::optional<long long> Entier(std::string_view v) {
    // Digits only, with no sign, so negative or empty values are refused.
    if (v.empty() || v.size() > 19) return std::nullopt;
    long long n = 0;
    for (const char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool Finit_Par(std::string_view t, std::string_view fin) {
    return t.size() >= fin.size() && t.substr(t.size() - fin.size()) == fin;
}

// `chemin` locked for this process, or -1 when another process holds it.
// The lock file is made when missing; a lock taken on a file that another
// program removed meanwhile is dropped and taken again on the new one.
int Prend_Verrou(const std::string& chemin) {
    // The check after flock catches a lock file that was removed and recreated between open and
    // flock: the inode held then differs from the one named, so the attempt is repeated, up to
    // five times.
    for (int essai = 0; essai < 5; ++essai) {
        const int d = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (d < 0) return -1;
        // LOCK_NB makes the call fail at once instead of waiting while another process holds the
        // lock.
        if (::flock(d, LOCK_EX | LOCK_NB) != 0) {
            ::close(d);
            return -1;
        }
        struct stat tenu {}, nomme {};
        if (::fstat(d, &tenu) == 0 && ::stat(chemin.c_str(), &nomme) == 0 && tenu.st_ino == nomme.st_ino &&
            tenu.st_dev == nomme.st_dev)
            return d;
        ::close(d);
    }
    return -1;
}

std::string Jeton() {
    // Two random 16-bit values, each as four hex digits, make an eight-character token that keeps
    // apart two instances with the same pid.
    std::random_device alea;
    std::uniform_int_distribution<unsigned> d(0, 0xFFFF);
    static const char hexa[] = "0123456789abcdef";
    std::string t;
    for (int i = 0; i < 2; ++i) {
        const unsigned n = d(alea);
        for (int k = 12; k >= 0; k -= 4) t += hexa[(n >> k) & 0xF];
    }
    return t;
}

}  // namespace

std::string Dossier_Recuperation(const char* xdg_state_home, const char* maison) {
    std::string etat;
    // Only an absolute XDG_STATE_HOME is used; otherwise HOME followed by .local/state; with
    // neither, the result is empty.
    if (xdg_state_home && xdg_state_home[0] == '/')
        etat = xdg_state_home;
    else if (maison && maison[0] != '\0')
        etat = Avec_Separateur_Final(maison) + ".local/state";
    else
        return {};
    return Avec_Separateur_Final(etat) + "solidor/recuperation/";
}

std::string Octets_Copie(const Copie_Etude& c) {
    std::string t(ENTETE);
    t += "\nchemin=" + Protege(c.chemin);
    t += "\nsysteme=" + Protege(c.systeme);
    // Negative times and pids are written as 0, because Entier reads digits only.
    t += "\nmodifiee=" + std::to_string(std::max<std::int64_t>(c.modifiee, 0));
    t += "\npid=" + std::to_string(std::max(c.pid, 0L));
    // An empty line ends the header; the study text follows unchanged.
    t += "\n\n";
    return t + c.texte;
}

std::optional<Copie_Etude> Lit_Copie(std::string_view octets) {
    Copie_Etude c;
    bool chemin = false, modifiee = false, pid = false, premiere = true;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = octets.find('\n', debut);
        // The header must end with an empty line; bytes that run out before one are refused.
        if (fin == std::string_view::npos) return std::nullopt;  // no end of the header
        const std::string_view ligne = octets.substr(debut, fin - debut);
        debut = fin + 1;
        if (premiere) {
            if (ligne != ENTETE) return std::nullopt;
            premiere = false;
            continue;
        }
        if (ligne.empty()) break;
        const std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos) return std::nullopt;
        const std::string_view cle = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
        // Unknown keys are skipped; systeme is optional, while chemin, modifiee and pid are
        // required.
        if (cle == "chemin" || cle == "systeme") {
            const auto v = Deprotege(valeur);
            if (!v) return std::nullopt;
            (cle == "chemin" ? c.chemin : c.systeme) = *v;
            if (cle == "chemin") chemin = true;
        } else if (cle == "modifiee" || cle == "pid") {
            const auto n = Entier(valeur);
            if (!n) return std::nullopt;
            if (cle == "pid") {
                c.pid = static_cast<long>(*n);
                pid = true;
            } else {
                c.modifiee = *n;
                modifiee = true;
            }
        }
    }
    if (!chemin || !modifiee || !pid) return std::nullopt;
    // Everything after the empty line is the study text, exactly as Octets_Copie wrote it.
    c.texte = std::string(octets.substr(debut));
    return c;
}

std::string Nom_Etude_Copie(const Copie_Etude& c) {
    // A named study shows its file name; otherwise "Sans titre", with the system's name in
    // parentheses when there is one.
    if (Etude_Nommee(c.chemin) && !Nom_De(c.chemin).empty()) return Nom_De(c.chemin);
    return c.systeme.empty() ? std::string("Sans titre") : "Sans titre (" + c.systeme + ")";
}

std::string Date_Copie(std::int64_t secondes) {
    const std::time_t t = static_cast<std::time_t>(secondes);
    std::tm local{};
    if (!::localtime_r(&t, &local)) return {};
    char texte[64];
    // strftime returns 0 when the text does not fit, which gives an empty string.
    const std::size_t n = std::strftime(texte, sizeof texte, "%d/%m/%Y à %H:%M", &local);
    return std::string(texte, n);
}

// ---------------------------------------------------------------------------

Copie_Orpheline::Copie_Orpheline(std::string fichier, std::string verrou, int descripteur, Copie_Etude copie)
    : fichier_(std::move(fichier)), verrou_(std::move(verrou)), descripteur_(descripteur), copie_(std::move(copie)) {}

// The moved-from object gets -1, so its destructor closes nothing.
Copie_Orpheline::Copie_Orpheline(Copie_Orpheline&& o) noexcept
    : fichier_(std::move(o.fichier_)), verrou_(std::move(o.verrou_)), descripteur_(std::exchange(o.descripteur_, -1)),
      copie_(std::move(o.copie_)) {}

Copie_Orpheline& Copie_Orpheline::operator=(Copie_Orpheline&& o) noexcept {
    if (this != &o) {
        // The lock held before is released (its file stays on disk) before the other object's lock
        // is taken over.
        Libere(false);
        fichier_ = std::move(o.fichier_);
        verrou_ = std::move(o.verrou_);
        descripteur_ = std::exchange(o.descripteur_, -1);
        copie_ = std::move(o.copie_);
    }
    return *this;
}

Copie_Orpheline::~Copie_Orpheline() { Libere(false); }

void Copie_Orpheline::Libere(bool efface_verrou) {
    if (descripteur_ < 0) return;
    // The lock file is removed while the lock is still held, so no other program can take it in
    // between.
    if (efface_verrou) ::unlink(verrou_.c_str());
    ::close(std::exchange(descripteur_, -1));
}

// ---------------------------------------------------------------------------

Recuperation::Recuperation(std::string dossier) : dossier_(Avec_Separateur_Final(std::move(dossier))) {
    if (dossier_.empty()) return;
    std::error_code e;
    // Permissions are set only when the folder is created here.
    if (!fs::is_directory(dossier_, e)) {
        fs::create_directories(dossier_, e);
        // The copies are the user's own work: nobody else reads them.
        fs::permissions(dossier_, fs::perms::owner_all, e);
    }
    // The names are fixed for the life of the object; the lock is taken at once so that other
    // instances see this program as running.
    base_ = std::string(PREFIXE) + std::to_string(::getpid()) + "-" + Jeton();
    copie_ = dossier_ + base_ + std::string(SUFFIXE_COPIE);
    verrou_ = dossier_ + base_ + std::string(SUFFIXE_VERROU);
    // -1 when the lock cannot be taken.
    descripteur_ = Prend_Verrou(verrou_);
}

Recuperation::~Recuperation() {
    {
        std::lock_guard l(mutex_);
        // fin_ is set under the mutex so the thread's wait sees it; the thread returns only once
        // no order is waiting, so a pending write is still carried out.
        fin_ = true;
    }
    cv_.notify_all();
    if (ecrivain_.joinable()) ecrivain_.join();
    // Closing releases the lock but leaves both files on disk; only Termine removes them, so
    // otherwise the copy is later found as an orphan.
    if (descripteur_ >= 0) ::close(descripteur_);
}

void Recuperation::Travaille() {
    std::unique_lock l(mutex_);
    for (;;) {
        cv_.wait(l, [this] { return fin_ || ordre_ != Ordre::Aucun; });
        // Reached with no order only when fin_ is set.
        if (ordre_ == Ordre::Aucun) return;
        const Ordre o = std::exchange(ordre_, Ordre::Aucun);
        const Copie_Etude c = std::move(a_ecrire_);
        // occupe_ lets Attend also wait for the order in progress, since ordre_ is already back to
        // Aucun.
        occupe_ = true;
        // The file work runs without the mutex, so Ordonne can queue a newer order in the
        // meantime.
        l.unlock();
        if (o == Ordre::Ecrire)
            Ecrit_Atomique(copie_, Octets_Copie(c));
        else
            ::unlink(copie_.c_str());
        l.lock();
        occupe_ = false;
        cv_.notify_all();
    }
}

void Recuperation::Ordonne(Ordre o, Copie_Etude c) {
    // The writer thread starts with the first order.
    if (!ecrivain_.joinable()) ecrivain_ = std::thread([this] { Travaille(); });
    {
        std::lock_guard l(mutex_);
        // There is one slot: an order not yet taken is replaced, so only the latest study is
        // written.
        a_ecrire_ = std::move(c);
        ordre_ = o;
    }
    cv_.notify_all();
}

void Recuperation::Ecrit(Copie_Etude c) {
    if (!Active()) return;
    c.pid = static_cast<long>(::getpid());
    // copie_presente_ lets Efface skip the removal when nothing was ever written.
    copie_presente_ = true;
    Ordonne(Ordre::Ecrire, std::move(c));
}

void Recuperation::Efface() {
    if (!Active() || !copie_presente_) return;
    copie_presente_ = false;
    Ordonne(Ordre::Effacer);
}

void Recuperation::Attend() {
    std::unique_lock l(mutex_);
    // Also returns when the thread never started, since nothing can be pending then.
    cv_.wait(l, [this] { return !ecrivain_.joinable() || (ordre_ == Ordre::Aucun && !occupe_); });
}

void Recuperation::Termine() {
    if (!Active()) return;
    // Waits so the writer cannot recreate the copy after it has been removed.
    Attend();
    ::unlink(copie_.c_str());
    ::unlink(verrou_.c_str());
    ::close(std::exchange(descripteur_, -1));
}

std::vector<Copie_Orpheline> Recuperation::Orphelines() const {
    std::vector<Copie_Orpheline> orphelines;
    if (dossier_.empty()) return orphelines;
    std::error_code e;
    std::vector<std::string> bases_copies, bases_verrous;
    for (fs::directory_iterator it(dossier_, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        // Only names that begin with "solidor-" are considered.
        if (nom.rfind(PREFIXE, 0) != 0) continue;
        if (Finit_Par(nom, SUFFIXE_COPIE)) bases_copies.push_back(nom.substr(0, nom.size() - SUFFIXE_COPIE.size()));
        if (Finit_Par(nom, SUFFIXE_VERROU)) bases_verrous.push_back(nom.substr(0, nom.size() - SUFFIXE_VERROU.size()));
    }
    for (const std::string& base : bases_copies) {
        // This program's own files are skipped.
        if (base == base_) continue;
        const std::string fichier = dossier_ + base + std::string(SUFFIXE_COPIE);
        const std::string verrou = dossier_ + base + std::string(SUFFIXE_VERROU);
        const int d = Prend_Verrou(verrou);
        if (d < 0) continue;  // its program runs
        std::string octets;
        if (!Lit_Octets(fichier, octets)) {
            // Taken by another program meanwhile.
            ::unlink(verrou.c_str());
            ::close(d);
            continue;
        }
        auto copie = Lit_Copie(octets);
        // On an unreadable header the lock is released, but both files stay.
        if (!copie) {
            ::close(d);
            continue;
        }
        orphelines.push_back(Copie_Orpheline(fichier, verrou, d, std::move(*copie)));
    }
    // Locks whose program ended before writing any copy.
    for (const std::string& base : bases_verrous) {
        // A base that also has a copy was already handled by the first loop.
        if (base == base_ || std::find(bases_copies.begin(), bases_copies.end(), base) != bases_copies.end()) continue;
        const std::string verrou = dossier_ + base + std::string(SUFFIXE_VERROU);
        const int d = Prend_Verrou(verrou);
        if (d < 0) continue;
        // Checked again under the lock, since a copy may have appeared after the listing.
        if (!fs::exists(dossier_ + base + std::string(SUFFIXE_COPIE), e)) ::unlink(verrou.c_str());
        ::close(d);
    }
    // Most recently modified first; the sort is stable, so equal times keep directory order.
    std::stable_sort(orphelines.begin(), orphelines.end(), [](const Copie_Orpheline& a, const Copie_Orpheline& b) {
        return a.Copie().modifiee > b.Copie().modifiee;
    });
    return orphelines;
}

bool Recuperation::Adopte(Copie_Orpheline& o) {
    if (!Active() || o.descripteur_ < 0) return false;
    // Waits for pending writes, which would otherwise replace the adopted copy after the rename.
    Attend();
    // rename puts the orphan's file in place of this program's copy; on failure the orphan keeps
    // its lock.
    if (::rename(o.fichier_.c_str(), copie_.c_str()) != 0) return false;
    copie_presente_ = true;
    // The orphan's lock file is removed and then released.
    o.Libere(true);
    return true;
}

void Recuperation::Abandonne(Copie_Orpheline& o) {
    if (o.descripteur_ < 0) return;
    ::unlink(o.fichier_.c_str());
    o.Libere(true);
}

}  // namespace solidor
