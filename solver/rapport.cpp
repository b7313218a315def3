/*
 * Builds the report's pages as lists of placed texts, braces and one drawing place. A Composition
 * holds the pages and a shift that maps positions within a section to positions on the current
 * page, inserting a page break and, when printing, a running header. Passe lays out the header and
 * then each requested section in a fixed order: inventory, equations, calculation detail, results,
 * drawing. Each section starts where the previous one returned and returns where it ends.
 * Met_En_Page runs one or two passes to choose a paged print, a single page, or a single canvas
 * scaled to fit. The remaining functions format an action's description and gear data and set the
 * print dialog's check boxes.
 */
#include "solver/rapport.h"

#include <algorithm>
#include <cmath>

#include "core/chemins.h"
#include "core/fichier_sdr.h"
#include "core/reglages.h"
#include "core/texte.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

constexpr double PAS_ACTION = 1247;   // height of an action's block
constexpr double HAUT_PAGE = 1418;    // where a section goes on after a break
constexpr double MARGE_BAS = 567;
// The size given to the drawing's place (Dessin_Page cote) in the visualisation section.
constexpr double COTE_DESSIN = 7371;

std::string Sans_Espaces_Fin(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

std::string Sans_Espaces_Debut(std::string s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

std::vector<std::string> Lignes_CRLF(const std::string& texte) {
    std::vector<std::string> l;
    std::size_t debut = 0;
    // An empty text gives no line, and a final newline adds no empty line because the loop stops
    // at the end of the text; two newlines in a row give an empty line.
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        // One carriage return is dropped per line, so CRLF and LF texts split the same way.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        l.push_back(ligne);
        debut = fin + 1;
    }
    return l;
}

std::string Champ(const std::string& t, int n) { return Extrait_Champ(t, ';', n); }

// Fields 2 to 4 of the point record, formatted as " ( x ; y ; z )".
std::string XYZ(const std::string& pt) {
    return " ( " + Format_Compo(Champ(pt, 2)) + " ; " + Format_Compo(Champ(pt, 3)) + " ; " + Format_Compo(Champ(pt, 4)) +
           " )";
}

std::string Nom_Solide(const AM_Rec& am) { return Extrait_Champ(am.sol.Texte(), ';', 1); }

int Ind_Type(const AM_Rec& am) {
    // The action's type is the first '|' field of the first ';' field of info, for example "2|..."
    // gives 2; anything but one digit gives -1.
    const std::string t = Extrait_Champ(Champ(am.info, 1), '|', 1);
    if (t.size() != 1 || t[0] < '0' || t[0] > '9') return -1;
    return t[0] - '0';
}

// Puts the pages together: page breaks (when allowed), running headers.
class Composition {
public:
    Composition(const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure, bool imprimante, bool coupures)
        : etude_(etude), d_(d), mesure_(mesure), imprimante_(imprimante), coupures_(coupures) {
        // The first page exists from construction, so Page() always has a page to return.
        Nouvelle_Page();
    }

    void Texte(double x, double y, const std::string& t, double points, bool gras = false, bool droite = false) {
        pages_.back().textes.push_back({x, y, t, points, gras, droite});
    }

    // A line whose place in its section is `y` (before any break): a new
    // page when it reaches the bottom; returns where it goes.
    double Place(double y, double marge = MARGE_BAS) {
        // decalage_ is the part of the section's positions already spent on earlier pages.
        double ye = y - decalage_;
        // A break happens only when breaks are allowed, the line plus its margin reaches the
        // printable height, and the line is below HAUT_PAGE. Example: height 15000, shift 0 and y
        // = 15000 break the page; the shift becomes 13582, this line goes to 1418 and a line at
        // 15280 then goes to 1698.
        if (coupures_ && ye + marge >= d_.hauteur_imprimable && ye > HAUT_PAGE) {
            Nouvelle_Page();
            decalage_ = y - HAUT_PAGE;
            ye = HAUT_PAGE;
        }
        return ye;
    }
    // Where a line goes without any break.
    double Sans_Coupure(double y) const { return y - decalage_; }
    // A new section starts at the current line position.
    void Section() { decalage_ = 0; }

    std::vector<Page_Rapport>& Pages() { return pages_; }
    Page_Rapport& Page() { return pages_.back(); }

private:
    void Nouvelle_Page() {
        pages_.emplace_back();
        // Only a printed page gets the running header; its page number is the count of pages after
        // this one is added.
        if (!imprimante_) return;
        const int n = static_cast<int>(pages_.size());
        // The study's path is shortened to 6500 as measured at 8 points, each measure rounded up.
        std::string chemin = Raccourcit_Chemin(etude_.Fichier_Courant, 6500, [this](const std::string& t) {
            return static_cast<int>(std::ceil(mesure_(t, 8, false)));
        });
        Texte(567, 284, "Solidor Version " + d_.version + std::string(11, ' ') + chemin, 8);
        Texte(9016, 284, d_.date + "  Page " + std::to_string(n), 8);
    }

    const Etude& etude_;
    const Demande_Rapport& d_;
    const Mesure_Texte& mesure_;
    bool imprimante_, coupures_;
    std::vector<Page_Rapport> pages_;
    double decalage_ = 0;
};

// The inventory's block of action k, its top at y0.
void Bloc_Action(Composition& c, const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure, int k,
                 double y0) {
    const AM_Rec& am = etude.Tab_AM[k];
    // y0 is given as base + 1077, so the block's own positions count from the section's offset for
    // action k.
    const double base = y0 - 1077;  // the block's "k x 1247"
    c.Texte(1138, y0, Ligne_Description(am, d.Liaisons_Noms), 10);
    std::array<std::string, 6> compo;
    for (int i = 0; i < 3; ++i) {
        compo[i] = Format_Compo(Champ(am.resultante, i + 1));
        compo[i + 3] = Format_Compo(Champ(am.moment, i + 1));
    }
    double W1 = 0, W2 = 0;
    for (int i = 0; i < 3; ++i) {
        W1 = std::max(W1, mesure(compo[i], 8, false));
        W2 = std::max(W2, mesure(compo[i + 3], 8, false));
    }
    // X0 is the right edge of the moment column. The moment widths are measured at 8 points and
    // brought to the 10-point text by 10/8.
    const double X0 = 2366 + W1 + 567 + W2 * 10 / 8;
    const std::string point = Champ(am.pt, 1);
    auto& acc = c.Page().accolades;
    double x_res = 2366, x_mom = 2366 + W1 + 567;
    // The vector notation draws "R" and "M" braces, a closing brace and the point right-aligned
    // under "M". The other notations put one pair of braces around both columns and the point
    // either after them with R or on the left.
    if (d.tsrtype == Notation_Torseur::Vecteurs) {
        const double x4 = 1758 + W1 * 10 / 8 + 283;
        acc.push_back({1418, base + 1363, 810, Accolade_Page::Forme::Lettre_R});
        acc.push_back({x4, base + 1363, 810, Accolade_Page::Forme::Lettre_M});
        x_res = 1758;
        x_mom = x4 + LARGEUR_LETTRE_M + 60;
        acc.push_back({x_mom + W2 * 10 / 8 + 60, base + 1363, 810, Accolade_Page::Forme::Fermante});
        c.Texte(x4 + LARGEUR_LETTRE_M - 60, base + 1627, point, 10, false, true);
    } else {
        acc.push_back({2268, base + 1363, 795, Accolade_Page::Forme::Ouvrante});
        acc.push_back({X0 + 60, base + 1363, 795, Accolade_Page::Forme::Fermante});
        if (d.tsrtype == Notation_Torseur::Point_Avec_R) {
            c.Texte(X0 + 180, base + 1987, point + ", R", 10);
        } else {
            c.Texte(2000, base + 1987, point, 10);
            c.Texte(X0 + 180, base + 1987, "R", 10);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        c.Texte(x_res, base + i * 284 + 1079, compo[i - 1], 10);
        c.Texte(x_mom, base + i * 284 + 1079, compo[i + 2], 10);
    }
    const int type = Ind_Type(am);
    if (type == 2)
        c.Texte(X0 + 600, base + 1333,
                " de centre " + point + " ( " + Format_Compo(Champ(am.pt, 2)) + " ; " + Format_Compo(Champ(am.pt, 3)) +
                    " ; " + Format_Compo(Champ(am.pt, 4)) + " )",
                10);
    if (type == 4)
        for (Texte_Page t : Lignes_Engrenage(am, etude.Unit_Force, X0)) {
            // The gear lines are placed relative to the block's base, so base is added to each.
            t.y += base;
            c.Page().textes.push_back(t);
        }
}

// The detail of the calculation from `cy`: its lines paged like the
// equations, each torsor's three lines kept together between its braces,
// in the notation of the inventory.
// Returns where the section ends.
double Section_Detail(Composition& c, const Detail_Calcul& d, Notation_Torseur tsrtype, const Mesure_Texte& mesure, double cy) {
    c.Section();
    const double base = c.Place(cy);
    c.Texte(967, base, "Détail du calcul au point " + d.point.Nom_Ptcalcul + " :", 12);
    c.Section();
    // y counts the section's lines before any break, while fin keeps the page position of the last
    // line plus its step, which is what the section returns.
    double y = base + 340;  // the next line's place in the section, before any break
    double fin = y;
    auto ligne = [&](double x, const std::string& t, double pas = 280) {
        const double ye = c.Place(y);
        c.Texte(x, ye, t, 10);
        fin = ye + pas;
        y += pas;
    };
    // A torsor under its title, the whole kept on one page.
    auto torseur = [&](const std::string& titre, const Torseur_Ecrit& t) {
        double W1 = 0, W2 = 0;
        for (int i = 0; i < 3; ++i) {
            W1 = std::max(W1, mesure(t.resultante[i], 10, false));
            W2 = std::max(W2, mesure(t.moment[i], 10, false));
        }
        const double haut = 3 * 284 + 200;
        // The title's margin covers the title line, the torsor's height and the bottom margin, so
        // any break happens before the title and the torsor stays on the title's page. The
        // torsor's lines use Sans_Coupure for the same reason.
        c.Texte(1418, c.Place(y, 280 + haut + MARGE_BAS), titre, 10);
        const double y0 = c.Sans_Coupure(y + 280);
        auto& acc = c.Page().accolades;
        const double x0 = 1705;
        double x_res, x_mom, x_fin;
        bool mom_droite = true;
        if (tsrtype == Notation_Torseur::Vecteurs) {
            // The vectors: "R" and its brace, then "M" between two braces.
            acc.push_back({x0, y0, 810, Accolade_Page::Forme::Lettre_R});
            x_res = x0 + LARGEUR_LETTRE_R + 60;
            const double x_m = x_res + W1 + 120;
            acc.push_back({x_m, y0, 810, Accolade_Page::Forme::Lettre_M});
            c.Texte(x_m + LARGEUR_LETTRE_M - 60, y0 + 400, t.point, 10, false, true);  // under "M"
            x_mom = x_m + LARGEUR_LETTRE_M + 60;
            mom_droite = false;
            x_fin = x_mom + W2 + 60;
        } else {
            acc.push_back({x0, y0, 795, Accolade_Page::Forme::Ouvrante});
            x_res = x0 + LARGEUR_ACCOLADE + 90;
            // In these notations the moment column is right-aligned, and x_mom is its right edge.
            x_mom = x_res + W1 + 567 + W2;
            x_fin = x_mom + 60;
        }
        acc.push_back({x_fin, y0, 795, Accolade_Page::Forme::Fermante});
        for (int i = 0; i < 3; ++i) {
            c.Texte(x_res, y0 + i * 284, t.resultante[i], 10);
            c.Texte(x_mom, y0 + i * 284, t.moment[i], 10, false, mom_droite);
        }
        const double apres = x_fin + LARGEUR_ACCOLADE + 30;
        if (tsrtype == Notation_Torseur::Point_Avec_R) c.Texte(apres, y0 + 624, t.point + ", R", 10);
        if (tsrtype == Notation_Torseur::Point_A_Gauche) {
            c.Texte(x0 - 30, y0 + 624, t.point, 10, false, true);
            c.Texte(apres, y0 + 624, "R", 10);
        }
        // The torsor's end on the page, while y moves on by the title line and the torsor's
        // height.
        fin = y0 + haut;
        y += 280 + haut;
    };
    ligne(1138, Legende_Detail(), 400);
    for (const Detail_Action& a : d.actions) {
        ligne(1138, Titre_Action(a));
        torseur(Titre_Torseur(a, false), a.au_point);
        ligne(1418, Ligne_Vecteur(a));
        ligne(1418, Titre_Produit(a));
        for (const Transport_Composante& t : a.transport) ligne(1705, Ligne_Produit(t));
        ligne(1418, Titre_Moment(a));
        for (const Transport_Composante& t : a.transport) ligne(1705, Ligne_Moment(t));
        torseur(Titre_Torseur(a, true), a.en_P);
        // The gap between actions moves y only; fin follows the next line placed.
        y += 140;
    }
    ligne(1138, Titre_Equations_Detail(d));
    for (std::size_t i = 0; i < d.equations.size(); ++i) {
        // An equation gets a header line only when Entete_Equation returns text.
        if (const std::string t = Entete_Equation(d, i); !t.empty()) ligne(1138, t);
        ligne(1705, Ligne_Equation_Detail(d.equations[i]));
        if (d.equations[i].regroupe) ligne(2210, Ligne_Regroupee(d.equations[i]));
    }
    return fin + 60;
}

// The comment, the title and the units at the top of the first page.
// Returns where they end.
double En_Tete(Composition& c, const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure,
               const std::string& nom) {
    double fin = 0;
    // The comment is printed only when it holds something besides spaces and tabs; otherwise fin
    // stays 0.
    if (Sans_Espaces_Fin(Sans_Espaces_Debut(d.commentaire)) != "") {
        c.Texte(567, 851, d.commentaire, 12, true);
        fin = 851 + 300;
    }
    c.Texte(850, 1418, "Equilibre de " + nom, 14);
    // The title's width is measured at 8 points and scaled by 14/8 to the 14-point title, then 567
    // is left before the units.
    const double x_unites = 850 + (mesure("Equilibre de ", 8, false) + mesure(nom, 8, false)) * 14 / 8 + 567;
    c.Texte(x_unites, 1474,
            "(Efforts en " + etude.Unit_Force + " et distances en " + etude.Unit_Longueur + " dans R (O,X,Y,Z))", 10);
    // The header ends at 1758 at least, even with a comment.
    return std::max(fin, 1418.0 + 340);
}

// The inventory of the external actions from `cy`. Returns where it ends.
double Section_Bilan(Composition& c, const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure,
                     const std::string& nom, double cy) {
    c.Section();
    const double base = c.Place(cy);
    c.Texte(967, base, "BILAN des actions mécaniques extérieures exercées sur " + nom + " isolé(e) :", 12);
    c.Section();
    // The blocks are placed by action number; a block that would reach
    // the bottom of the page goes whole to the next one.
    for (int k = 1; k <= etude.Nbre_AM; ++k) {
        // Each block's place comes from its number, not from where the previous block ended; a
        // break is carried to later blocks through the shift. Example: action 1 gets y0 = base +
        // 340. The margin keeps the whole block on one page.
        const double y0 = c.Place(base - 1984 + k * PAS_ACTION + 1077, 910 + MARGE_BAS);
        Bloc_Action(c, etude, d, mesure, k, y0);
    }
    // The end is the place of the block that would come after the last one, taken without a break
    // test.
    return c.Sans_Coupure(base - 1984 + (etude.Nbre_AM + 1) * PAS_ACTION + 1077);
}

// The equations of the equations window from `cy`. Returns where they end.
double Section_Equations(Composition& c, const Demande_Rapport& d, const Equations_PFS& e, const std::string& nom,
                         double cy) {
    c.Section();
    const double base = c.Place(cy);
    c.Texte(967, base, "Equations du P.F.S. appliqué à " + nom + " isolé(e) :", 12);
    c.Section();
    auto ligne = [&](double x, double dy, const std::string& t, double points) {
        const double y = c.Place(base + dy);
        c.Texte(x, y, t, points);
        return y;
    };
    static const char* const axes[3] = {"/ X :", "/ Y :", "/ Z :"};
    double dernier = ligne(1138, 340, "Théorème de la résultante :", 10);
    // Each component line is its axis label followed by the equation's text.
    for (int i = 0; i < 3; ++i) dernier = ligne(1705, 624 + i * 280, std::string(axes[i]) + "    " + e.lignes[i], 10);
    dernier = ligne(1138, 1475, "Théorème du moment résultant en " + d.Nom_Ptcalcul + " :", 10);
    // i starts at 3, so the first moment line is at 918 + 840 = 1758, below the moment title at
    // 1475.
    for (int i = 3; i < 6; ++i) dernier = ligne(1705, 918 + i * 280, std::string(axes[i - 3]) + "    " + e.lignes[i], 10);
    dernier = ligne(967, 2660, e.titre_sup, 12);
    for (std::size_t j = 0; j < e.lignes_sup.size(); ++j)
        dernier = ligne(2210, 2943 + static_cast<double>(j) * 280, e.lignes_sup[j], 10);
    // With no supplementary rows, the last line is the supplementary title.
    return dernier + 280;
}

// The results' text from `cy`. Returns where it ends.
double Section_Resultats(Composition& c, const Demande_Rapport& d, double cy) {
    c.Section();
    const double base = c.Place(cy);
    c.Texte(967, base, "RESULTATS :", 12);
    c.Section();
    const std::vector<std::string> lignes = Lignes_CRLF(d.texte_resultats);
    double dernier = base;
    for (std::size_t i = 1; i <= lignes.size(); ++i) {
        std::string t = Sans_Espaces_Fin(lignes[i - 1]);
        // Only the first line loses its leading spaces; every line loses its trailing ones.
        if (i == 1) t = Sans_Espaces_Debut(t);
        dernier = c.Place(base + static_cast<double>(i) * 227 + 113);
        c.Texte(1138, dernier, t, 10);
    }
    // With no results text, the section ends 340 below its title.
    return dernier + 340;
}

// The place of the drawing from `cy`, kept whole on one page. Returns where it ends.
double Section_Visualisation(Composition& c, double cy) {
    c.Section();
    // The margin covers the drawing's height under the title, so the title moves to a new page
    // with its drawing.
    const double base = c.Place(cy, MARGE_BAS + 8505);
    c.Texte(967, base, "VISUALISATION :", 12);
    c.Page().dessin = Dessin_Page{2268, base + 567, COTE_DESSIN};
    return base + 567 + COTE_DESSIN;
}

// One pass of the report: on the canvas (no header, no breaks) or on the printer.
std::vector<Page_Rapport> Passe(const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure,
                                bool imprimante, bool coupures, double& hauteur) {
    Composition c(etude, d, mesure, imprimante, coupures);
    const std::string nom = Nom_Systeme(etude);
    double fin = En_Tete(c, etude, d, mesure, nom);
    auto note = [&](double y) { fin = std::max(fin, y); };

    // The sections start at 1984 whatever the header's end; the height reported is the largest end
    // reached by the header or any section.
    double cy = 1984;
    if (d.bilan) {
        cy = Section_Bilan(c, etude, d, mesure, nom, cy);
        note(cy);
    }
    // The window's equations are printed only when requested, when incleq is not 1 and when they
    // exist.
    if (d.equations && d.incleq != 1 && d.equations_fenetre) {
        cy = Section_Equations(c, d, *d.equations_fenetre, nom, cy);
        note(cy);
    }
    // A detail marked as refused prints nothing.
    if (d.detail && !d.detail->refus) {
        cy = Section_Detail(c, *d.detail, d.tsrtype, mesure, cy);
        note(cy);
    }
    if (d.resultats) {
        cy = Section_Resultats(c, d, cy);
        note(cy);
    }
    if (d.visualisation) {
        cy = Section_Visualisation(c, cy);
        note(cy);
    }
    hauteur = fin;
    return std::move(c.Pages());
}

void Echelonne(Page_Rapport& p, double f, double dx, double dy) {
    for (Texte_Page& t : p.textes) {
        // Every position maps to dx + f x position, and every size is multiplied by f.
        t.x = dx + t.x * f;
        t.y = dy + t.y * f;
        t.points *= f;
    }
    for (Accolade_Page& a : p.accolades) {
        a.x = dx + a.x * f;
        a.y = dy + a.y * f;
        a.hauteur *= f;
    }
    if (p.dessin) {
        p.dessin->x = dx + p.dessin->x * f;
        p.dessin->y = dy + p.dessin->y * f;
        p.dessin->cote *= f;
    }
    p.echelle = f;
}

}  // namespace

std::string Ligne_Description(const AM_Rec& am, const std::vector<std::string>& Liaisons_Noms) {
    const std::string solide = Nom_Solide(am);
    const std::string desc = Champ(am.info, 2);
    const std::string pt = Champ(am.pt, 1);
    const std::string xyz = XYZ(am.pt);
    auto nom_liaison = [&](std::size_t i) {
        // A description is a liaison's name when it equals the study's name for liaison i or its
        // default name.
        return (i < Liaisons_Noms.size() && desc == Liaisons_Noms[i]) || desc == Liaisons_Defaut[i];
    };
    switch (Ind_Type(am)) {
        case 0:
            if (desc.empty()) return "Action de " + solide + " en " + pt + xyz;
            // A description ending in an axis letter, or naming liaison 4 or 9, is written with
            // "de centre".
            if (desc.back() == 'X' || desc.back() == 'Y' || desc.back() == 'Z' || nom_liaison(4) || nom_liaison(9))
                return "Action de " + solide + " : " + desc + " de centre " + pt + xyz;
            return desc + " de " + solide + " en " + pt + xyz;
        case 1: {
            // The text runs from the fifth character of info through the first ')' at or after it;
            // with no such ')', the description field is used.
            const std::size_t p = am.info.size() > 4 ? am.info.find(')', 4) : std::string::npos;
            if (p != std::string::npos)
                return "Action de " + solide + " : " + am.info.substr(4, p - 4 + 1) + " de centre " + pt + xyz;
            return "Action de " + solide + " : " + desc + " en " + pt + xyz;
        }
        case 2: {
            std::string t = am.info.size() > 4 ? am.info.substr(4) : std::string();
            const std::size_t p1 = t.find(')');
            const std::size_t p2 = p1 == std::string::npos ? p1 : t.find(')', p1 + 1);
            // The text from the fifth character is cut after its second ')'; with fewer than two
            // it is kept whole.
            if (p2 != std::string::npos) t = t.substr(0, p2 + 1);
            return "Action de " + solide + " : " + t + ",";
        }
        case 3: return desc + " de " + solide + " en " + pt + xyz;
        case 4:
            return "Action de " + solide + " en " + pt + xyz + " : " + desc +
                   (Champ(am.info, 5) == "0" ? " moteur" : " récepteur");
        default: return "Action de " + solide + " en " + pt + xyz;
    }
}

std::vector<Texte_Page> Lignes_Engrenage(const AM_Rec& am, const std::string& Unit_Force, double X0) {
    std::vector<Texte_Page> l;
    auto t = [&](double x, double y, const std::string& s) { l.push_back({x, y, s, 10}); };
    auto f = [&](int n) { return Format_Compo(Champ(am.info, n)); };
    static const char* const axes[6] = {"X+", "Y+", "Z+", "X-", "Y-", "Z-"};
    const std::string a = Champ(am.info, 4);
    // An axis digit 0 to 5 is written X+, Y+, Z+, X-, Y-, Z-; any other value is printed as it is.
    const std::string axe = a.size() == 1 && a[0] >= '0' && a[0] <= '5' ? axes[a[0] - '0'] : a;
    const std::string famille = Champ(am.info, 10);
    const std::string beta = f(8);
    t(X0 + 600, 1333, "α");
    t(X0 + 600 + 225, 1363, " = " + f(7) + "°");
    if (famille == "0" || famille == "3") {
        t(X0 + 2868, 1333, "δ");
        t(X0 + 2868 + 225, 1363, " = " + beta + "°");
        // An unreadable field 12 counts as 0, and then no β line is written.
        const double gamma = Lire_Nombre(Champ(am.info, 12)).value_or(0);
        if (gamma != 0) {
            t(X0 + 2868 + 2268, 1333, "β");
            t(X0 + 2868 + 2268 + 225, 1363,
              " = " + Format_Compo(Texte_Nombre(std::abs(gamma))) + (gamma > 0 ? "° Hélice à droite" : "° Hélice à gauche"));
        }
        t(X0 + 600, 1647, "Sens de rotation : " + axe);
        t(X0 + 2868, 1647, std::string("Le sommet du cône pointe vers les ") + (Champ(am.info, 9) == "0" ? "+" : "-"));
    } else if (famille == "1") {
        if (Champ(am.info, 8) != "0") {
            t(X0 + 2868, 1333, "β");
            t(X0 + 2868 + 225, 1363, " = " + beta + "°");
            t(X0 + 2868, 1647, std::string("L'hélice est à ") + (Champ(am.info, 9) == "0" ? "gauche" : "droite"));
        }
        t(X0 + 600, 1647, "Sens de rotation : " + axe);
    } else if (famille == "2") {
        if (Champ(am.info, 8) != "0") {
            t(X0 + 1700, 1333, "β");
            t(X0 + 1700 + 225, 1363, " = " + beta + "°");
            t(X0 + 2835, 1363,
              std::string("Le pignon en liaison à l'hélice à ") + (Champ(am.info, 11) == "0" ? "gauche" : "droite"));
        }
        // The direction the teeth point to, by axis and Sens_Dent.
        static const char* const sens[3][4] = {{"Y+", "Z+", "Y-", "Z-"}, {"X+", "Z+", "X-", "Z-"}, {"X+", "Y+", "X-", "Y-"}};
        const std::string s = Champ(am.info, 9);
        std::string direction = s;
        if (a.size() == 1 && a[0] >= '0' && a[0] <= '5' && s.size() == 1 && s[0] >= '0' && s[0] <= '3')
            direction = sens[(a[0] - '0') % 3][s[0] - '0'];
        t(X0 + 600, 1647, "Déplacement : " + axe);
        t(X0 + 2550, 1647, "La denture pointe vers : " + direction);
    }
    // Field 6 "0" writes no tangential force line.
    if (Champ(am.info, 6) != "0")
        t(X0 + 600, 1931, "Module de l'effort tangentiel : " + f(6) + " " + Unit_Force);
    return l;
}

Rapport Met_En_Page(const Etude& etude, const Demande_Rapport& d, const Mesure_Texte& mesure) {
    Rapport r;
    if (d.une_page) {
        double h = 0;
        std::vector<Page_Rapport> canevas = Passe(etude, d, mesure, false, false, h);
        r.hauteur_canevas = h;
        // The canvas pass has neither header nor breaks, so h is the whole report's height; a
        // height of 0 gives a factor of 1 and no reduction.
        r.facteur = h > 0 ? d.hauteur_imprimable / h : 1;
        r.traces.push_back("H = " + Texte_Nombre(h / 567) + "   Facteur = " + Texte_Nombre(r.facteur));
        if (r.facteur < 1) {
            Page_Rapport p = std::move(canevas.front());
            // Only the canvas's first page is kept, which holds everything since that pass never
            // breaks.
            Echelonne(p, r.facteur, 284, 0);
            // The running header, at full size.
            Composition entete(etude, d, mesure, true, false);
            // A printing Composition is built only for the running header of its first page,
            // placed at y 200 at full size over the reduced page.
            for (Texte_Page t : entete.Pages().front().textes) {
                t.y = 200;
                p.textes.push_back(t);
            }
            r.traces.push_back("2 - PictPrinter");
            r.reduit = true;
            r.pages.push_back(std::move(p));
            return r;
        }
        double h2 = 0;
        // The report fits, so it is laid out again with the header but without breaks.
        r.pages = Passe(etude, d, mesure, true, false, h2);
        return r;
    }
    double h = 0;
    r.pages = Passe(etude, d, mesure, true, true, h);
    return r;
}

Cases_Impression Cases_Initiales(int Aff_Eq, long incleq, int Aff_Equat, bool resultats_montres, int Aff_Visual) {
    Cases_Impression c;
    if (Aff_Eq == 0) {
        // When Aff_Eq is 0, box 1 is disabled and checked only when incleq is 1 and Aff_Equat is
        // 1.
        c.coche[1] = incleq == 1 && Aff_Equat == 1;
        c.active[1] = false;
    }
    if (!resultats_montres) {
        // Without shown results, boxes 1 and 2 are both unchecked and box 2 is disabled.
        c.coche[2] = c.coche[1] = false;
        c.active[2] = false;
    }
    if (Aff_Visual == 0) {
        c.coche[3] = false;
        c.active[3] = false;
    }
    return c;
}

bool Equations_Suivent_Resultats(int Aff_Equat, long incleq) { return Aff_Equat == 1 && incleq == 1; }

// True only when none of the four boxes is checked.
bool Rien_A_Imprimer(const bool coche[4]) { return !(coche[0] || coche[1] || coche[2] || coche[3]); }

}  // namespace solidor
