// A file's bytes on disk, read and written without losing anything: reading
// refuses what is not a plain file, a file too large to be a study, and any
// read error; writing replaces a file only once the new bytes are safely on
// disk, keeping what the old file was (its links, mode, owner and group),
// and says why when it cannot.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace solidor {

// Studies are a few kilobytes; larger files are refused before being read.
inline constexpr std::size_t TAILLE_MAX_FICHIER = std::size_t{1} << 20;

// Whole bytes of the plain file at `chemin`; false when it is not a plain
// file, is larger than TAILLE_MAX_FICHIER, or cannot be read to its end.
bool Lit_Octets(const std::string& chemin, std::string& octets);

// The system's read (as ::read); tests replace it to play a failing disk.
using Lecture_Systeme = long (*)(int descripteur, void* tampon, std::size_t taille);
Lecture_Systeme& Lecture_Courante();

// The steps of a save, for tests that make one of them fail; `Cible` is a
// target refused before anything is written (not a plain file, a loop of
// links), never forced.
enum class Etape_Ecriture { Aucune, Creation, Ecriture, Synchronisation, Droits, Renommage, Cible };

// Why a save failed: the step, and the system's error number (errno).
struct Echec_Ecriture {
    Etape_Ecriture etape = Etape_Ecriture::Aucune;
    int erreur = 0;
};

// The system's write (as ::write); tests replace it to play a full disk.
using Ecriture_Systeme = long (*)(int descripteur, const void* octets, std::size_t taille);
Ecriture_Systeme& Ecriture_Courante();

// Writes `octets` to `chemin` as a careful editor saves: when `chemin` is a
// symbolic link, its final target is written; a new file is made in the
// target's folder, unnamed where the file system allows it (else under a
// short hidden name, whatever the target's length), readable by its owner
// alone until it has the target's mode, owner (where allowed) and group;
// it is written, synced to disk, then put in the target's place in one
// step, and the folder is synced. On any failure nothing is left of the new
// file, the target is left as it was, and the result is false. A target
// that exists and is not a plain file (a folder, a FIFO, a device) is
// refused. `panne` forces a failure at one step (with the error EIO).
bool Ecrit_Atomique(const std::string& chemin, std::string_view octets, Etape_Ecriture panne = Etape_Ecriture::Aucune);
// The same, telling in `echec` why it failed.
bool Ecrit_Atomique(const std::string& chemin, std::string_view octets, Echec_Ecriture& echec,
                    Etape_Ecriture panne = Etape_Ecriture::Aucune);

// Why a save failed, in French, as the end of a sentence: "le disque est
// plein", "ce n'est pas un fichier ordinaire"...
std::string Cause_Echec_Ecriture(const Echec_Ecriture& echec);

// True when `a` and `b` name the same existing file (through links, or two
// spellings of one path).
bool Meme_Fichier(const std::string& a, const std::string& b);

}  // namespace solidor
