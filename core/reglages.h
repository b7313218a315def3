// The settings: a key/value store of texts in two scopes (the current
// user's and the machine's, the latter writable only by an administrator),
// the table of every setting with its default, and the values read at start.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace solidor {

enum class Ruche { Utilisateur, Machine };

inline constexpr std::string_view CLE_SOLIDOR = "Software\\Solidor";
inline constexpr std::string_view CLE_RECENT = "Software\\Solidor\\Recent";
inline constexpr std::string_view CLE_LIAISONS = "Software\\Solidor\\Liaisons";
inline constexpr std::string_view CLE_FENETRE = "Software\\Solidor\\Fenetre";

// The store of the settings. Values are texts; a missing key or value, or a
// value of another kind, reads as "".
class Magasin_Reglages {
public:
    virtual ~Magasin_Reglages() = default;
    virtual std::string Lit_Registre(Ruche ruche, std::string_view cle, std::string_view nom) = 0;
    virtual void Ecrit_Registre(Ruche ruche, std::string_view cle, std::string_view nom, std::string_view valeur) = 0;
    // Deletes the key with its values; failures are not reported.
    virtual void Efface_Cle(Ruche ruche, std::string_view cle) = 0;
};

// A store held in memory (tests, the command line).
class Magasin_Memoire : public Magasin_Reglages {
public:
    std::string Lit_Registre(Ruche ruche, std::string_view cle, std::string_view nom) override;
    void Ecrit_Registre(Ruche ruche, std::string_view cle, std::string_view nom, std::string_view valeur) override;
    void Efface_Cle(Ruche ruche, std::string_view cle) override;
    bool Existe(Ruche ruche, std::string_view cle, std::string_view nom) const;

private:
    std::map<std::string, std::string> valeurs_;  // "ruche|clé|nom" -> text
};

// One setting of the key "Software\Solidor".
struct Reglage {
    std::string_view nom;
    std::string_view defaut;      // written at the first run
    bool ecrit_au_premier_lancement;
    bool ruche_reglages;          // read from the settings scope (else the current user)
};

// Every value of "Software\Solidor", in the order of the first-run writing.
const std::vector<Reglage>& Table_Reglages();
const Reglage* Cherche_Reglage(std::string_view nom);

inline constexpr std::string_view VERSION_REGLAGES = "4.2";

// Step of the main window's load: first run on this account writes every
// default; a settings version other than 4.2 only rewrites "ver".
// Returns true on a first run.
bool Ecrit_Defauts_Si_Besoin(Magasin_Reglages& magasin);

// The settings scope: the user's, unless the user is not an administrator
// and the machine's "lim" reads as 1 (preferences locked).
Ruche Ruche_Reglages(Magasin_Reglages& magasin, bool administrateur);

// Integer value of a setting (absent or not a number reads as 0).
long Lit_Entier(Magasin_Reglages& magasin, Ruche ruche, std::string_view cle, std::string_view nom);

// The notation of torsors (setting "tsrtype"): 0 the point's name before
// the braces and "R" after them, 1 "point, R" after them, 2 the vectors R
// and M. Any other number reads as 0.
enum class Notation_Torseur : std::uint8_t { Point_A_Gauche = 0, Point_Avec_R = 1, Vecteurs = 2 };
Notation_Torseur Notation_Du_Reglage(long valeur);
// The setting's value: "0", "1" or "2".
std::string Reglage_De_Notation(Notation_Torseur notation);

// The values read at start from the settings scope.
struct Reglages_Lus {
    Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;
    long nlimodif = 0;
    std::string Unites_Defaut = "N;mm";
    long Precision_Defaut = 2;
    double Tolerance_Verif = 1e-6;
    bool son_coupe = false;
    std::string fichier_son = "chord.wav";
    std::string repdef;
    long rectamtl = 1;
    long incleq = 1;
};
Reglages_Lus Lit_Reglages(Magasin_Reglages& magasin, Ruche ruche);

// The joint names in use: the user's names from "Liaisons" when "nlimodif"
// is 1, else the built-in ones.
extern const std::vector<std::string> Liaisons_Defaut;
std::vector<std::string> Lit_Liaisons_Noms(Magasin_Reglages& magasin, Ruche ruche, long nlimodif);

}  // namespace solidor
