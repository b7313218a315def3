// Rules on the paths of study files: folders, the ".sdr" extension, the
// command line, and the shortening of a long path for a caption or a menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace solidor {

// The folder separator of the paths the program handles.
inline constexpr char SEPARATEUR = '/';

// `dossier` ending with the separator (added only when missing; "" stays "").
std::string Avec_Separateur_Final(std::string dossier);
// The personal folder (where the trace and the untitled study go): the
// user's documents folder when it exists, else the home folder; with the
// final separator.
std::string Dossier_Personnel_De(const std::string& documents, const std::string& maison);

// The text of `chemin` up to and including its last separator ("" if none).
std::string Dossier_De(std::string_view chemin);
// The text after the last separator.
std::string Nom_De(std::string_view chemin);

// True when `chemin` ends exactly with ".sdr" (small letters).
bool Extension_Sdr(std::string_view chemin);
// `chemin` with ".sdr" appended when it does not end exactly with ".sdr".
std::string Complete_Sdr(const std::string& chemin);

// The study named on the command line: the arguments joined by spaces,
// with the first and last characters removed when the text does not end,
// in capitals, with "SDR" and starts with a quote (a quoted path). "" when
// there is none.
std::string Fichier_Ligne_Commande(const std::string& ligne);
// A study's path made absolute against the folder the program was started
// in (`dossier_courant`), so that the caption and the recent files name the
// same file from any folder; "." and ".." are resolved. An absolute path
// or an empty one is returned as it is.
std::string Chemin_Absolu(const std::string& chemin, const std::string& dossier_courant);

// `chemin` shortened with "..." so that `mesure` (a width) of the result
// does not exceed `largeur`: the start of the folder and the whole file
// name are kept as long as they fit. Returned unchanged when it fits.
std::string Raccourcit_Chemin(const std::string& chemin, int largeur,
                              const std::function<int(const std::string&)>& mesure);

}  // namespace solidor
