// A file's bytes on disk, read and written without losing anything: reading
// refuses what is not a plain file, a file too large to be a study, and any
// read error; writing replaces a file only once the new bytes are safely on
// disk, keeping what the old file was (its links, mode, owner and group).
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

// The steps of a save, for tests that make one of them fail.
enum class Etape_Ecriture { Aucune, Creation, Ecriture, Synchronisation, Droits, Renommage };

// Writes `octets` to `chemin` as a careful editor saves: when `chemin` is a
// symbolic link, its final target is written; a new file is made beside
// that target, written, given the target's mode, owner (where allowed) and
// group, synced to disk, then renamed over the target, and the folder is
// synced. On any failure the temporary file is removed, the target is left
// as it was, and the result is false. `panne` forces a failure at one step.
bool Ecrit_Atomique(const std::string& chemin, std::string_view octets, Etape_Ecriture panne = Etape_Ecriture::Aucune);

}  // namespace solidor
