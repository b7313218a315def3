/*
 * Reads and writes the study file. Lit_Cle scans a text for one key, while Index_Cles parses all
 * sections once into sorted views searched by binary search. Charge_Contenu fills the Etude's
 * parameters, counts, supplementary equations and actions from that index, or from Defauts_Etude
 * for an untitled study, and reports through Resultat_Ouverture what the main window should show
 * or why loading stopped. OpenFile and Lit_Cle_Fichier convert Windows-1252 bytes to UTF-8 first;
 * Texte_Fichier builds the CR LF text back and CloseFile converts and writes it atomically.
 */
#include "core/fichier_sdr.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "core/cp1252.h"
#include "core/precision.h"
#include "core/texte.h"

namespace solidor {

namespace fs = std::filesystem;

namespace {

// Calls `f` with each line of the text (without its CR LF or LF), the last
// line included even without a line end; stops when `f` returns false.
template <class F>
void Pour_Chaque_Ligne(std::string_view contenu, F f) {
    std::size_t debut = 0;
    // The <= yields a final empty line for an empty text or one ending in a line feed: "a\n" gives
    // "a" then "", and derniere ends the loop there.
    while (debut <= contenu.size()) {
        std::size_t fin = contenu.find('\n', debut);
        const bool derniere = fin == std::string_view::npos;
        if (derniere) fin = contenu.size();
        std::string_view ligne = contenu.substr(debut, fin - debut);
        // Only one trailing CR is dropped, so CR LF and LF texts read alike.
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (!f(ligne) || derniere) return;
        debut = fin + 1;
    }
}

// The order of the index: shorter names first, then the bytes' order.
// Any order finds the names; this one decides most pairs by their sizes.
bool Avant(std::string_view a, std::string_view b) {
    // Example: "AM2" sorts before "AM10" by size alone; equal sizes compare as unsigned bytes, so
    // non-ASCII UTF-8 bytes sort after ASCII ones.
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return false;
}

}  // namespace

std::string Lit_Cle(std::string_view contenu, std::string_view section, std::string_view cle) {
    const std::string entete = "[" + std::string(section) + "]";
    bool dans_section = false;
    std::string valeur;
    Pour_Chaque_Ligne(contenu, [&](std::string_view ligne) {
        if (!dans_section) {
            // Lines are skipped until one equals the header exactly; a header with extra spaces
            // does not match.
            dans_section = ligne == entete;
            return true;
        }
        // Any line starting with "[" ends the search, so later sections with the same name are
        // never read.
        if (!ligne.empty() && ligne[0] == '[') return false;
        const std::size_t egal = ligne.find('=');
        // The key must equal everything before the first "=", spaces included; the value keeps any
        // later "=".
        if (egal != std::string_view::npos && ligne.substr(0, egal) == cle) {
            valeur = std::string(ligne.substr(egal + 1));
            return false;
        }
        return true;
    });
    return valeur;
}

Index_Cles::Index_Cles(std::string_view contenu) {
    // Each header opens a section, whose lines run to the next line that
    // begins with "[" (a header or not).
    bool dans_section = false;
    Pour_Chaque_Ligne(contenu, [&](std::string_view ligne) {
        if (!ligne.empty() && ligne[0] == '[') {
            // A line starting with "[" closes the open section even when it is not a well-formed
            // header.
            if (dans_section) sections_.back().fin = entrees_.size();
            // Only a line ending in "]" opens a section; lines after a malformed bracket line are
            // dropped until the next header. Its fin is set when the section closes.
            dans_section = ligne.size() >= 2 && ligne.back() == ']';
            if (dans_section) sections_.push_back({ligne.substr(1, ligne.size() - 2), entrees_.size(), 0});
        } else if (dans_section) {
            const std::size_t egal = ligne.find('=');
            if (egal != std::string_view::npos) entrees_.push_back({ligne.substr(0, egal), ligne.substr(egal + 1)});
        }
        return true;
    });
    if (dans_section) sections_.back().fin = entrees_.size();
    // A section is the one its first header opens; the first line of a key
    // in its section is the one that counts: equal names stay in the order
    // of the text, where their views point.
    std::sort(sections_.begin(), sections_.end(), [](const Section& a, const Section& b) {
        // Equal names are ordered by where their views point in `contenu`, that is text order, so
        // std::unique below keeps the first header of each name, as Lit_Cle does. Entries are not
        // moved, so each kept section's range stays valid.
        return a.nom != b.nom ? Avant(a.nom, b.nom) : a.nom.data() < b.nom.data();
    });
    sections_.erase(std::unique(sections_.begin(), sections_.end(),
                                [](const Section& a, const Section& b) { return a.nom == b.nom; }),
                    sections_.end());
    // Each section is sorted within its own range only; ties by address leave a key's first line
    // foremost, which lower_bound in Trouve returns.
    for (const Section& s : sections_)
        std::sort(entrees_.begin() + s.debut, entrees_.begin() + s.fin, [](const Entree& a, const Entree& b) {
            return a.cle != b.cle ? Avant(a.cle, b.cle) : a.cle.data() < b.cle.data();
        });
}

const Index_Cles::Entree* Index_Cles::Trouve(std::string_view section, std::string_view cle) const {
    // Both searches use Avant, the order the constructor sorted with; lower_bound gives the first
    // of equal elements.
    const auto s = std::lower_bound(sections_.begin(), sections_.end(), section,
                                    [](const Section& a, std::string_view nom) { return Avant(a.nom, nom); });
    if (s == sections_.end() || s->nom != section) return nullptr;
    const auto fin = entrees_.begin() + s->fin;
    const auto it = std::lower_bound(entrees_.begin() + s->debut, fin, cle,
                                     [](const Entree& a, std::string_view c) { return Avant(a.cle, c); });
    // A missing section or key gives nullptr, which Lit turns into "" and Contient into false.
    return it != fin && it->cle == cle ? &*it : nullptr;
}

std::string Index_Cles::Lit(std::string_view section, std::string_view cle) const {
    const Entree* e = Trouve(section, cle);
    return e ? std::string(e->valeur) : std::string();
}

bool Index_Cles::Contient(std::string_view section, std::string_view cle) const { return Trouve(section, cle) != nullptr; }

std::string Lit_Cle_Fichier(const std::string& chemin, std::string_view section, std::string_view cle) {
    std::string octets;
    // An unreadable file answers "", the same as a missing key.
    if (!Lit_Octets(chemin, octets)) return {};
    return Lit_Cle(Cp1252_Vers_Utf8(octets), section, cle);
}

void NewFile(Etude& etude, const Defauts_Etude& defauts) {
    etude.Fichier_Courant = defauts.Repertoire_Initial + std::string(NOM_SANS_TITRE);
    // Fields are stored with their trailing ";": the default units give "N;mm;" and the default
    // precision "2;"; type gets two empty fields.
    etude.Param.unite.Affecte(defauts.Unites_Defaut + ";");
    etude.Param.precision.Affecte(std::to_string(defauts.Precision_Defaut) + ";");
    etude.Param.sys_isol.Affecte(";");
    etude.Param.nb_AM.Affecte(";");
    etude.Param.type.Affecte(";;");
    etude.Reset_Actions();
}

namespace {

// The kind of problem and the plane from the field "type", and the option
// the main window shows for them; false for a kind the program does not know.
bool Lit_Type(Etude& etude, const std::string& type, Resultat_Ouverture& r) {
    // Field 1 is the kind and field 2 the plane number, clamped to the int16 range before the cast
    // so it cannot overflow. An unknown kind still leaves Non_Choisi and the plane stored before
    // returning false.
    const std::optional<Type_Probleme> type_pb = Type_Pb_Du_Texte(Extrait_Champ(type, ';', 1));
    etude.Type_Pb = type_pb.value_or(Type_Probleme::Non_Choisi);
    etude.Type_Plan = static_cast<Plan_Probleme>(std::clamp<long>(Valeur_Entiere(Extrait_Champ(type, ';', 2)),
                                                                  INT16_MIN, INT16_MAX));
    if (!type_pb) return false;
    switch (etude.Type_Pb) {
        case Type_Probleme::Plan:
            // An unknown plane number leaves the option Inchangee and no caption; the check also
            // keeps the LEGENDES_PLAN index in range.
            if (Plan_Connu(etude.Type_Plan)) {
                r.option = Option_Probleme::Plan;
                r.legende_plan = LEGENDES_PLAN[Numero_Plan(etude.Type_Plan)];
            }
            break;
        case Type_Probleme::Spatial:
            r.option = Option_Probleme::Spatial;
            // A spatial problem forces the plane to Spatial whatever the file held.
            etude.Type_Plan = Plan_Probleme::Spatial;
            break;
        case Type_Probleme::Non_Choisi:
            r.option = Option_Probleme::Aucune;
            r.legende_plan = "Plan...";
            break;
    }
    return true;
}

// The sections "AM1" to "AM" Nbre_AM into a blank table of actions.
void Lit_Actions(Etude& etude, const Index_Cles& index) {
    etude.Reset_Actions();
    // Nbre_AM was bounded to 0..NB_AM_MAX by Charge_Contenu before this call; a missing section or
    // key gives empty texts.
    for (int i = 1; i <= etude.Nbre_AM; ++i) {
        const std::string section = "AM" + std::to_string(i);
        AM_Rec& am = etude.Tab_AM[i];
        am.sol.Affecte(index.Lit(section, "sol"));
        am.resultante = index.Lit(section, "resultante");
        am.moment = index.Lit(section, "moment");
        am.pt = index.Lit(section, "pt");
        am.info = index.Lit(section, "info");
    }
}

}  // namespace

Resultat_Ouverture OpenFile(Etude& etude, const std::string& chemin, const Defauts_Etude& defauts) {
    // An untitled path is not read: Ouvre_Contenu gets an empty text and loads the defaults.
    if (!Etude_Nommee(chemin)) return Ouvre_Contenu(etude, {}, chemin, defauts);
    std::string octets;
    // A read failure returns Erreur_Lecture before the study is touched.
    if (!Lit_Octets(chemin, octets)) {
        Resultat_Ouverture r;
        r.issue = Issue_Ouverture::Erreur_Lecture;
        return r;
    }
    return Ouvre_Contenu(etude, Cp1252_Vers_Utf8(octets), chemin, defauts);
}

namespace {

// The study from `contenu` when `nommee`, else from the untitled defaults.
Resultat_Ouverture Charge_Contenu(Etude& etude, std::string_view contenu, bool nommee, const Defauts_Etude& defauts) {
    Resultat_Ouverture r;
    // The index's views point into `contenu`, which outlives it within this call.
    const Index_Cles index(contenu);
    auto non_conforme = [&r]() {
        r.issue = Issue_Ouverture::Non_Conforme;
        r.message = MSG_NON_CONFORME;
        return r;
    };
    auto erreur = [&r]() {
        r.issue = Issue_Ouverture::Erreur_Lecture;
        return r;
    };
    etude.Limite_AM = 0;
    auto& p = etude.Param;
    long nb_eqsup = 0;
    long toutes = 0;
    // The untitled defaults match NewFile's, except that type gets a single empty field here.
    if (!nommee) {
        p.unite.Affecte(defauts.Unites_Defaut + ";");
        p.precision.Affecte(std::to_string(defauts.Precision_Defaut) + ";");
        p.sys_isol.Affecte(";");
        p.nb_AM.Affecte(";");
        p.type.Affecte(";");
    } else {
        p.unite.Affecte(index.Lit("parametre", "unite"));
        p.precision.Affecte(index.Lit("parametre", "precision"));
        p.sys_isol.Affecte(index.Lit("parametre", "sys_isol"));
        p.nb_AM.Affecte(index.Lit("parametre", "nb_AM"));
        p.type.Affecte(index.Lit("parametre", "type"));
        const std::string eqs = index.Lit("parametre", "nb_EqSup");
        // Example: "nb_EqSup=3;-1;" gives nb_eqsup 3 and toutes -1.
        nb_eqsup = std::max(0L, Valeur_Entiere(Extrait_Champ(eqs, ';', 1)));  // a negative count: none
        toutes = Valeur_Entiere(Extrait_Champ(eqs, ';', 2));
        // Counts the study cannot hold are a damaged file.
        if (nb_eqsup > INT16_MAX || toutes < INT16_MIN || toutes > INT16_MAX) return erreur();
    }
    etude.Nb_EqSup = static_cast<std::int16_t>(nb_eqsup);
    etude.Toutes_EqSup = static_cast<std::int16_t>(toutes);

    // A parameter missing from the file (a value that merely begins with
    // "no", such as a system named "noeud", is a value like any other). A
    // missing number of actions is a study not set up yet.
    for (const char* cle : {"unite", "precision", "sys_isol", "type"}) {
        // Only a named study can stop here; nb_AM is not among the required keys, so a file
        // without it still loads with an empty count box.
        if (nommee && !index.Contient("parametre", cle)) {
            r.legende_chemin_court = true;
            return non_conforme();
        }
    }
    const std::string unite = p.unite.Texte();
    r.volet_unites = Texte_Volet_Unites(Extrait_Champ(unite, ';', 1), Extrait_Champ(unite, ';', 2));
    const std::string code = Extrait_Champ(p.precision.Texte(), ';', 1);
    const auto volet = Texte_Volet_Precision(code);
    // A precision code that Texte_Volet_Precision rejects stops loading, with the units pane
    // already set in r.
    if (!volet) return non_conforme();
    r.volet_precision = *volet;

    etude.Unit_Force = Extrait_Champ(unite, ';', 1);
    etude.Unit_Longueur = Extrait_Champ(unite, ';', 2);
    etude.Precis_Affichage = code;
    r.boite_nom = Extrait_Champ(p.sys_isol.Texte(), ';', 1);
    r.boite_nb = Extrait_Champ(p.nb_AM.Texte(), ';', 1);
    const long nb_am = Valeur_Entiere(r.boite_nb);
    // Counts outside 0..NB_AM_MAX stop the load as a damaged file before any action is read.
    if (nb_am < 0 || nb_am > NB_AM_MAX) return erreur();
    etude.Nbre_AM = static_cast<std::int16_t>(nb_am);
    // The type is checked only after the count, so a file with both faults reports Erreur_Lecture.
    if (!Lit_Type(etude, p.type.Texte(), r)) return non_conforme();

    etude.Tab_EqSup.assign(etude.Nb_EqSup, std::string());
    for (int j = 0; j < etude.Nb_EqSup; ++j) {
        const std::string v = index.Lit("Eq_sup", "eqs" + std::to_string(j));
        // Only the first two fields of each equation are kept, each re-terminated by ";"; a
        // missing eqsN line becomes ";;".
        etude.Tab_EqSup[j] = Extrait_Champ(v, ';', 1) + ";" + Extrait_Champ(v, ';', 2) + ";";
    }

    Lit_Actions(etude, index);
    // recenser looks at action 2's resultant alone, whatever Nbre_AM is.
    r.recenser = !etude.Tab_AM[2].resultante.empty();
    r.valider = !r.boite_nom.empty() && !r.boite_nb.empty() && etude.Type_Pb != Type_Probleme::Non_Choisi;
    r.nommee = nommee;
    // Loading resets the modification counter, so a study just loaded counts as unchanged.
    etude.Compteur_Modif = 0;
    return r;
}

}  // namespace

Resultat_Ouverture Ouvre_Contenu(Etude& etude, std::string_view contenu, const std::string& chemin,
                                 const Defauts_Etude& defauts) {
    return Charge_Contenu(etude, contenu, Etude_Nommee(chemin), defauts);
}

Resultat_Ouverture Relit_Contenu(Etude& etude, std::string_view contenu, const Defauts_Etude& defauts) {
    // Read as named so the text's own values are used; nommee is cleared afterwards.
    Resultat_Ouverture r = Charge_Contenu(etude, contenu, true, defauts);
    r.nommee = false;
    return r;
}

std::string_view Texte_Type_Pb(Type_Probleme type) {
    switch (type) {
        case Type_Probleme::Plan: return "Plan";
        case Type_Probleme::Spatial: return "Spatial";
        case Type_Probleme::Non_Choisi: break;
    }
    return "";
}

std::optional<Type_Probleme> Type_Pb_Du_Texte(std::string_view texte) {
    // Non_Choisi maps to "", so "" reads back as Non_Choisi; any other unknown text gives nullopt.
    for (Type_Probleme t : {Type_Probleme::Non_Choisi, Type_Probleme::Plan, Type_Probleme::Spatial})
        if (texte == Texte_Type_Pb(t)) return t;
    return std::nullopt;
}

std::string Champ_Type(Type_Probleme type, Plan_Probleme plan) {
    return std::string(Texte_Type_Pb(type)) + ";" + std::to_string(Numero_Plan(plan)) + ";";
}

std::string Nom_Systeme(const Etude& etude) { return Extrait_Champ(etude.Param.sys_isol.Texte(), ';', 1); }

std::string Texte_Fichier(const Etude& etude, std::string_view nom_systeme) {
    const std::string fin = "\r\n";
    const auto& p = etude.Param;
    std::string t;
    t += "[parametre]" + fin;
    t += "unite=" + p.unite.Texte() + fin;
    t += "precision=" + p.precision.Texte() + fin;
    // The name comes from the caller's box through Sans_Espaces, not from Param.sys_isol.
    t += "sys_isol=" + Sans_Espaces(nom_systeme) + ";" + fin;
    t += "nb_AM=" + p.nb_AM.Texte() + fin;
    t += "type=" + Champ_Type(etude.Type_Pb, etude.Type_Plan) + fin;
    // The counts are written from the study's fields, not from Param.
    t += "nb_EqSup=" + std::to_string(etude.Nb_EqSup) + ";" + std::to_string(etude.Toutes_EqSup) + ";" + fin;
    // The number of action sections comes from the nb_AM text clamped to 0..NB_AM_MAX, not from
    // Nbre_AM.
    const long nb = std::clamp<long>(Valeur_Entiere(Extrait_Champ(p.nb_AM.Texte(), ';', 1)), 0, NB_AM_MAX);
    for (long i = 1; i <= nb; ++i) {
        const AM_Rec& am = etude.Tab_AM[i];
        t += fin + "[AM" + std::to_string(i) + "]" + fin;
        t += "sol=" + am.sol.Texte() + fin;
        t += "pt=" + am.pt + fin;
        t += "resultante=" + am.resultante + fin;
        t += "moment=" + am.moment + fin;
        t += "info=" + am.info + fin;
    }
    if (etude.Nb_EqSup > 0) {
        t += fin + "[Eq_sup]" + fin;
        for (int j = 0; j < etude.Nb_EqSup; ++j) {
            // When Tab_EqSup is shorter than Nb_EqSup, the missing equations are written empty.
            const std::string eq = j < static_cast<int>(etude.Tab_EqSup.size()) ? etude.Tab_EqSup[j] : "";
            t += "eqs" + std::to_string(j) + "=" + eq + fin;
        }
    }
    // The text ends with one more blank line.
    return t + fin;
}

bool CloseFile(const Etude& etude, const std::string& chemin, std::string_view nom_systeme, Echec_Ecriture& echec) {
    // The UTF-8 text is converted back to Windows-1252, mirroring OpenFile.
    return Ecrit_Atomique(chemin, Utf8_Vers_Cp1252(Texte_Fichier(etude, nom_systeme)), echec);
}

bool CloseFile(const Etude& etude, const std::string& chemin, std::string_view nom_systeme) {
    Echec_Ecriture echec;
    return CloseFile(etude, chemin, nom_systeme, echec);
}

bool CloseFile(const Etude& etude, const std::string& chemin) {
    // The name box is taken from field 1 of sys_isol.
    return CloseFile(etude, chemin, Nom_Systeme(etude));
}

}  // namespace solidor
