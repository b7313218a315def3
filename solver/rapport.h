// The printed report as plain computation: the pages of the report, with
// every text at its place in twips (from the top left corner of the
// printable area), the torsor brackets and the place of the drawing,
// computed from the study, the results and the choices of the print
// dialog. A window or a PDF writer paints the pages.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/etude.h"
#include "core/reglages.h"
#include "solver/detail_calcul.h"
#include "solver/matrice.h"

namespace solidor {

// A text whose top left corner is at (x, y), in "Arial" unless `symbole`.
struct Texte_Page {
    double x = 0, y = 0;
    std::string texte;
    double points = 10;
    bool gras = false;
    bool aligne_droite = false;  // x is then the right end of the text
};

// A torsor bracket: an opening or closing brace of `hauteur` twips whose
// top left corner is at (x, y); for the vector notation the opening
// brace of the resultant carries "R" before it and the moment's "M" sits
// between the closing and the opening brace.
struct Accolade_Page {
    enum class Forme { Ouvrante, Fermante, Lettre_R, Lettre_M };
    double x = 0, y = 0, hauteur = 795;
    Forme forme = Forme::Ouvrante;
};

// The place of the drawing of the results (a square).
struct Dessin_Page {
    double x = 0, y = 0, cote = 0;
};

struct Page_Rapport {
    std::vector<Texte_Page> textes;
    std::vector<Accolade_Page> accolades;
    std::optional<Dessin_Page> dessin;
    double echelle = 1;  // the one-page shrink factor (texts, brackets and drawing already scaled)
};

// Width in twips of a text in Arial at `points` (bold or not).
using Mesure_Texte = std::function<double(const std::string& texte, double points, bool gras)>;

// Widths of the bracket pictures, in twips.
inline constexpr double LARGEUR_ACCOLADE = 90;    // thin braces (795 high)
inline constexpr double LARGEUR_LETTRE_R = 330;   // "R" and its brace (810 high)
inline constexpr double LARGEUR_LETTRE_M = 560;   // brace, "M", brace (810 high)

struct Demande_Rapport {
    bool bilan = true, equations = true, resultats = true, visualisation = false;
    bool une_page = true;                    // "1 seule page  (Réduction auto.)"
    std::string commentaire;                 // PrintComent
    std::string texte_resultats;             // the results box (CR LF line ends)
    // The equations window's contents (printed when "incleq" is not 1).
    std::optional<Equations_PFS> equations_fenetre;
    std::string Nom_Ptcalcul = "O";
    // The section "Détail du calcul", after the equations, when set.
    std::optional<Detail_Calcul> detail;
    long incleq = 1;
    Notation_Torseur tsrtype = Notation_Torseur::Point_A_Gauche;
    std::vector<std::string> Liaisons_Noms;  // names in use (ball joint 4, fixed joint 9)
    std::string date;                        // the short date of the day
    double hauteur_imprimable = 16000;       // twips
    std::string version = "4.2";
};

struct Rapport {
    std::vector<Page_Rapport> pages;
    bool reduit = false;             // the report was shrunk onto one page
    double hauteur_canevas = 0;      // height used on the canvas of the one-page pass
    double facteur = 1;              // printable height / height used
    std::vector<std::string> traces; // debug trace lines of the printing
};

// Lays the report out: the one-page pass on a canvas when asked, then the
// pages (with breaks between the inventory's blocks too, so that no
// action falls off a page).
Rapport Met_En_Page(const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure);

// The inventory's description line of an action.
std::string Ligne_Description(const AM_Rec& am, const std::vector<std::string>& Liaisons_Noms);
// The gear lines of an action, relative to its block: x from X0, y from
// the block's k x 1247.
std::vector<Texte_Page> Lignes_Engrenage(const AM_Rec& am, const std::string& Unit_Force, double X0);

// The rules of the print dialog: the four boxes' states at opening.
struct Cases_Impression {
    bool coche[4] = {true, true, true, false};  // bilan, équations, résultats, visualisation
    bool active[4] = {true, true, true, true};
};
Cases_Impression Cases_Initiales(int Aff_Eq, long incleq, int Aff_Equat, bool resultats_montres, int Aff_Visual);
// Ticking or unticking the results box: the equations box follows when
// the equations are inside the results.
bool Equations_Suivent_Resultats(int Aff_Equat, long incleq);
// "Rien à imprimer !" when no box is ticked.
bool Rien_A_Imprimer(const bool coche[4]);
inline constexpr const char* MSG_RIEN_A_IMPRIMER = "Rien à imprimer !";
inline constexpr const char* MSG_PAS_D_IMPRIMANTE = "Aucune imprimante n'est installé sur cet ordinateur !";

}  // namespace solidor
