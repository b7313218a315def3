// Bringing a study back after a crash. While a study has unsaved changes,
// the program keeps a copy of it in a folder of the user's state, under a
// name of its own (its process number and a random token), beside a lock
// file that it holds locked for its whole life. The system releases the
// lock when the program ends, however it ends: a copy whose lock is free
// is one its program left behind. No process number is trusted, since the
// system may have given it to another program since; and two programs
// running at once never take each other's copy.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace solidor {

// The folder of the copies: "solidor/recuperation/" in the user's state
// folder ($XDG_STATE_HOME when it is an absolute path, else
// ~/.local/state), with its final separator; "" without either.
std::string Dossier_Recuperation(const char* xdg_state_home, const char* maison);

// A copy of a study, as written to the folder.
struct Copie_Etude {
    std::string chemin;         // the study's path (the untitled path for a study never saved)
    std::string systeme;        // the name of the isolated system
    std::int64_t modifiee = 0;  // when it was written (seconds since 1970)
    long pid = 0;               // the process that wrote it
    std::string texte;          // the study's file text (UTF-8), unchanged
    bool operator==(const Copie_Etude&) const = default;
};

// The bytes of a copy: a few header lines, an empty line, then the text.
std::string Octets_Copie(const Copie_Etude& c);
// A copy read back; none when the bytes are not a copy.
std::optional<Copie_Etude> Lit_Copie(std::string_view octets);

// How the question names the study: its file's name, or "Sans titre"
// (with the isolated system, when named) for a study never saved.
std::string Nom_Etude_Copie(const Copie_Etude& c);
// "13/12/2026 à 22:14", in local time.
std::string Date_Copie(std::int64_t secondes);

// A copy left by a program that no longer runs. Its lock is held while
// this object lives, so that no other program takes the copy meanwhile.
class Copie_Orpheline {
public:
    Copie_Orpheline(Copie_Orpheline&& o) noexcept;
    Copie_Orpheline& operator=(Copie_Orpheline&& o) noexcept;
    ~Copie_Orpheline();
    const Copie_Etude& Copie() const { return copie_; }
    const std::string& Fichier() const { return fichier_; }

private:
    friend class Recuperation;
    Copie_Orpheline(std::string fichier, std::string verrou, int descripteur, Copie_Etude copie);
    void Libere(bool efface_verrou);
    std::string fichier_, verrou_;
    int descripteur_ = -1;
    Copie_Etude copie_;
};

class Recuperation {
public:
    // This program's place in `dossier` (created when missing).
    explicit Recuperation(std::string dossier);
    // The writer finishes what it was asked; the copy stays, as after a
    // crash (Termine removes it).
    ~Recuperation();
    Recuperation(const Recuperation&) = delete;
    Recuperation& operator=(const Recuperation&) = delete;

    // The folder could be made and the lock taken.
    bool Active() const { return descripteur_ >= 0; }
    // This program's copy.
    const std::string& Fichier_Copie() const { return copie_; }

    // Writes `c` (with this process's number) as this program's copy, in
    // the background and atomically; when the writer is behind, only the
    // last copy asked for is written. The writer starts with the first copy.
    void Ecrit(Copie_Etude c);
    // Removes this program's copy, in the background, after what was asked
    // before (nothing when there is none).
    void Efface();
    // Waits until what was asked is done.
    void Attend();
    // The program ends normally: the copy and the lock are removed.
    void Termine();

    // The copies that programs no longer running left in the folder, the
    // newest first. Locks left without a copy are removed on the way.
    std::vector<Copie_Orpheline> Orphelines() const;
    // Takes `o` as this program's copy; false when it cannot be moved.
    bool Adopte(Copie_Orpheline& o);
    // Deletes `o`.
    static void Abandonne(Copie_Orpheline& o);

private:
    enum class Ordre { Aucun, Ecrire, Effacer };
    void Ordonne(Ordre o, Copie_Etude c = {});
    void Travaille();

    std::string dossier_, base_, copie_, verrou_;
    int descripteur_ = -1;
    bool copie_presente_ = false;  // written or taken, not removed since
    std::mutex mutex_;
    std::condition_variable cv_;
    Ordre ordre_ = Ordre::Aucun;
    Copie_Etude a_ecrire_;
    bool occupe_ = false, fin_ = false;
    std::thread ecrivain_;
};

}  // namespace solidor
