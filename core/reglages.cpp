/*
 * Stores settings in memory under one combined key per hive, key and name, and lists each setting
 * with its default. A first run writes the defaults into the user hive. Lit_Reglages then reads a
 * chosen hive into Reglages_Lus, putting fallbacks in place of missing values. Link names come
 * from the defaults unless the stored names are switched on.
 */
#include "core/reglages.h"

#include "core/texte.h"

namespace solidor {

namespace {

// Joins the hive letter, the key and the name with '|'. Lookup, write, existence and prefix
// erasure all build their keys here, so they agree on one form.
std::string Cle_Complete(Ruche ruche, std::string_view cle, std::string_view nom) {
    return std::string(ruche == Ruche::Utilisateur ? "U|" : "M|") + Majuscules(cle) + "|" + Majuscules(nom);
}

}  // namespace

std::string Magasin_Memoire::Lit_Registre(Ruche ruche, std::string_view cle, std::string_view nom) {
    auto it = valeurs_.find(Cle_Complete(ruche, cle, nom));
    return it == valeurs_.end() ? std::string() : it->second;
}

void Magasin_Memoire::Ecrit_Registre(Ruche ruche, std::string_view cle, std::string_view nom,
                                     std::string_view valeur) {
    valeurs_[Cle_Complete(ruche, cle, nom)] = std::string(valeur);
}

void Magasin_Memoire::Efface_Cle(Ruche ruche, std::string_view cle) {
    const std::string prefixe = Cle_Complete(ruche, cle, "");
    // The map is sorted, so every key starting with the prefix follows lower_bound in one run. The
    // loop stops at the first key that does not start with it.
    for (auto it = valeurs_.lower_bound(prefixe); it != valeurs_.end() && it->first.rfind(prefixe, 0) == 0;)
        it = valeurs_.erase(it);
}

bool Magasin_Memoire::Existe(Ruche ruche, std::string_view cle, std::string_view nom) const {
    return valeurs_.count(Cle_Complete(ruche, cle, nom)) > 0;
}

const std::vector<Reglage>& Table_Reglages() {
    static const std::vector<Reglage> table = {
        {"ver", "4.2", true, false},
        {"splash", "0", true, false},
        {"tsrtype", "0", true, true},
        {"nlimodif", "0", true, true},
        {"unitedef", "N;mm", true, true},
        {"precisiondef", "2", true, true},
        {"editeur", "", true, false},
        {"repdef", "", true, true},
        {"max", "5", true, false},
        {"sep", "0", true, false},
        {"rectamtl", "1", true, true},
        {"incleq", "1", true, true},
        {"son", "0;chord.wav", true, true},
        {"debug", "", false, false},
        {"verif", "", false, true},
    };
    // Cherche_Reglage and Ecrit_Defauts_Si_Besoin both walk this table in order.
    return table;
}

const Reglage* Cherche_Reglage(std::string_view nom) {
    for (const auto& r : Table_Reglages())
        if (r.nom == nom) return &r;
    return nullptr;
}

bool Ecrit_Defauts_Si_Besoin(Magasin_Reglages& m) {
    // A stored version that matches needs nothing. Any other non-empty version is only updated,
    // and the user's values are kept. An empty version counts as a first run.
    if (m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver") == VERSION_REGLAGES) return false;
    if (!m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver").empty()) {
        m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "ver", VERSION_REGLAGES);
        return false;
    }
    // Only rows marked for the first run are written. The result is true only in this case.
    for (const auto& r : Table_Reglages())
        if (r.ecrit_au_premier_lancement) m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, r.nom, r.defaut);
    return true;
}

Ruche Ruche_Reglages(Magasin_Reglages& m, bool administrateur) {
    // An administrator always uses the user hive. Otherwise the machine hive is used only when its
    // "lim" reads 1.
    if (administrateur) return Ruche::Utilisateur;
    return Lit_Entier(m, Ruche::Machine, CLE_SOLIDOR, "lim") == 1 ? Ruche::Machine : Ruche::Utilisateur;
}

long Lit_Entier(Magasin_Reglages& m, Ruche ruche, std::string_view cle, std::string_view nom) {
    return Valeur_Entiere(m.Lit_Registre(ruche, cle, nom));
}

Notation_Torseur Notation_Du_Reglage(long valeur) {
    // Any value other than 1 or 2, including a missing or unreadable one, gives Point_A_Gauche.
    if (valeur == 1) return Notation_Torseur::Point_Avec_R;
    if (valeur == 2) return Notation_Torseur::Vecteurs;
    return Notation_Torseur::Point_A_Gauche;
}

std::string Reglage_De_Notation(Notation_Torseur notation) { return std::to_string(static_cast<int>(notation)); }

Reglages_Lus Lit_Reglages(Magasin_Reglages& m, Ruche ruche) {
    Reglages_Lus r;
    auto lit = [&](std::string_view nom) { return m.Lit_Registre(ruche, CLE_SOLIDOR, nom); };
    r.tsrtype = Notation_Du_Reglage(Valeur_Entiere(lit("tsrtype")));
    r.nlimodif = Valeur_Entiere(lit("nlimodif"));
    // Settings without both units (a key missing or emptied) would give new
    // studies no units at all: they get the first run's.
    r.Unites_Defaut = lit("unitedef");
    // Fields 1 and 2 are the two units, as in "N;mm"; a value such as "N;" falls back.
    if (Extrait_Champ(r.Unites_Defaut, ';', 1).empty() || Extrait_Champ(r.Unites_Defaut, ';', 2).empty())
        r.Unites_Defaut = Cherche_Reglage("unitedef")->defaut;
    r.Precision_Defaut = Valeur_Entiere(lit("precisiondef"));
    const auto verif = Lire_Nombre(lit("verif"));
    // A missing, unreadable or zero tolerance gives 1e-6.
    r.Tolerance_Verif = (verif && *verif != 0) ? *verif : 1e-6;
    const std::string son = lit("son");
    // "1;x.wav" turns the sound off and names x.wav. A value without a file name falls back to
    // chord.wav.
    r.son_coupe = Valeur_Entiere(Extrait_Champ(son, ';', 1)) == 1;
    r.fichier_son = Extrait_Champ(son, ';', 2);
    if (r.fichier_son.empty()) r.fichier_son = "chord.wav";
    r.repdef = lit("repdef");
    r.rectamtl = Valeur_Entiere(lit("rectamtl"));
    r.incleq = Valeur_Entiere(lit("incleq"));
    return r;
}

// Ten names, the one at index i stored under "l0" to "l9".
const std::vector<std::string> Liaisons_Defaut = {
    "Sphère-plan", "Rectiligne", "Sphère-cylindre", "Appui plan", "Rotule",
    "Pivot glissant", "Hélicoïdale", "Glissière", "Pivot", "Encastrement"};

std::vector<std::string> Lit_Liaisons_Noms(Magasin_Reglages& m, Ruche ruche, long nlimodif) {
    std::vector<std::string> noms = Liaisons_Defaut;
    // Stored names replace the defaults only when nlimodif is 1, and an empty stored name keeps
    // its default.
    if (nlimodif != 1) return noms;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        std::string v = m.Lit_Registre(ruche, CLE_LIAISONS, "l" + std::to_string(i));
        if (!v.empty()) noms[i] = std::move(v);
    }
    return noms;
}

}  // namespace solidor
