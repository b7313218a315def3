/*
 * Builds the step-by-step detail of the equilibrium equations at a chosen point, first as data and
 * then as text lines. Detaille_Calcul checks the study and moves each action to the point through
 * Detaille_Action: its torsor, arm, cross product and moment at the point. Through
 * Detaille_Equation it then splits each shown row of the system into terms tagged with their
 * action. Lignes_Detail writes a whole Detail_Calcul using the title, line and torsor helpers; a
 * refusal replaces everything with one message.
 */
#include "solver/detail_calcul.h"

#include <algorithm>
#include <cmath>

#include "core/fichier_sdr.h"
#include "core/texte.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

const char* const AXES[3] = {"X", "Y", "Z"};
const char* const MARGE = "     ";  // before a projection, as in the equations text

std::string Champ(const std::string& t, int n) { return Extrait_Champ(t, ';', n); }

// A factor of a product, in parentheses when it carries a sign or several terms.
std::string Facteur(const std::string& t) {
    if (t.empty()) return "0";
    // Example: "-0,8" becomes "(-0,8)", a text containing a space is bracketed, "2,5" stays bare,
    // and an empty text stands for 0.
    if (t[0] == '-' || t.find(' ') != std::string::npos) return "(" + t + ")";
    return t;
}

// Some of one action's terms, components `premiere` to `derniere` (1 to
// 6), summed into the six rows as the solver sums them.
Lignes_PFS Somme_Action(const std::vector<Apport_PFS>& apports, const Recensement& rec, int action, int premiere,
                        int derniere) {
    std::vector<Apport_PFS> choisis;
    // Only the chosen action's terms within the component range are summed; 1 to 3 keeps its
    // resultant's terms, 1 to 6 all of them.
    for (const Apport_PFS& p : apports)
        if (p.action == action && p.composante >= premiere && p.composante <= derniere) choisis.push_back(p);
    return Somme_Apports(choisis, rec, rec.Nb_Inconnues);
}

// Row r of such a sum: its unknowns' terms in the census order, and its
// known part as it stands on the left-hand side.
std::vector<Terme_Inconnue> Termes(const Lignes_PFS& l, const Recensement& rec, int r) {
    std::vector<Terme_Inconnue> t;
    // There is one term per census unknown, zeros included, so index j always matches
    // rec.Inconnues[j].
    for (int j = 0; j < rec.Nb_Inconnues; ++j) t.push_back({l.coef[r][j], rec.Inconnues[j]});
    return t;
}
// The second member sits on the other side of "=", so its sign flips; the + 0.0 keeps a 0 from
// being written -0. Example: a second member of 5 gives the known term -5.
double Constante(const Lignes_PFS& l, int r) { return -l.second_membre[r] + 0.0; }
std::string Texte(const Lignes_PFS& l, const Recensement& rec, int r) { return Ecrit_Somme(Termes(l, rec, r), Constante(l, r)); }

// The axis normal to the plane of a plane study; -1 in space.
int Axe_Normal(const Etude& etude) {
    // YZ has X as its normal and ZX has Y; any other plane is taken as (X,Y), with normal Z.
    if (etude.Type_Pb != Type_Probleme::Plan) return -1;
    switch (etude.Type_Plan) {
        case Plan_Probleme::YZ: return 0;
        case Plan_Probleme::ZX: return 1;
        default: return 2;
    }
}

std::string Composante_Vide(std::string t) { return t.empty() ? "0" : t; }

}  // namespace

std::vector<int> Lignes_Montrees(const Etude& etude) {
    // Rows 0 to 2 are the resultant along X, Y, Z and rows 3 to 5 the moment. A plane study keeps
    // its two in-plane resultant rows and the moment row about the normal. Example: plane (X,Y)
    // gives X, Y and the moment about Z.
    switch (Axe_Normal(etude)) {
        case 0: return {1, 2, 3};
        case 1: return {0, 2, 4};
        case 2: return {0, 1, 5};
        default: return {0, 1, 2, 3, 4, 5};
    }
}

namespace {

// Action i moved from its point to P, its moment's transport developed
// along the axes shown.
Detail_Action Detaille_Action(const Etude& etude, const Recensement& rec, const Apports_PFS& apports, int i,
                              const std::string& P) {
    const AM_Rec& am = etude.Tab_AM[i];
    Detail_Action a;
    a.numero = i;
    const std::string pt = Champ(am.pt, 1);
    a.titre = "Action de " + Champ(am.sol.Texte(), 1) + " en " + pt + " ( " + Format_Compo(Champ(am.pt, 2)) +
              " ; " + Format_Compo(Champ(am.pt, 3)) + " ; " + Format_Compo(Champ(am.pt, 4)) + " )";
    for (int k = 0; k < 3; ++k) {
        // An empty component reads as "0", so the torsor never shows a blank.
        a.au_point.resultante[k] = Composante_Vide(Format_Compo(Champ(am.resultante, k + 1)));
        a.au_point.moment[k] = Composante_Vide(Format_Compo(Champ(am.moment, k + 1)));
    }
    a.au_point.point = pt;
    a.vecteur = P + pt;
    // Actions are numbered from 1, the arms from 0.
    a.bras = apports.bras[i - 1];
    const double bras[3] = {a.bras.x, a.bras.y, a.bras.z};
    for (int k = 0; k < 3; ++k) a.composantes_vecteur[k] = Texte_Nombre(bras[k]);

    // The resultant is the same at every point; only the moment changes.
    a.en_P.resultante = a.au_point.resultante;
    a.en_P.point = P;
    // The moment at P: all of the action's terms in the moment rows;
    // the cross product alone: those of its resultant.
    const Lignes_PFS moment = Somme_Action(apports.apports, rec, i, 1, 6);
    const Lignes_PFS produit = Somme_Action(apports.apports, rec, i, 1, 3);
    const int normal = Axe_Normal(etude);
    for (int k = 0; k < 3; ++k) {
        // The moment at P is written on all three axes, but in a plane study only the normal axis
        // gets its transport lines.
        a.en_P.moment[k] = Texte(moment, rec, 3 + k);
        if (normal >= 0 && k != normal) continue;
        Transport_Composante t;
        t.axe = k;
        // (PA ∧ R)_k = PA_(k+1) R_(k+2) - PA_(k+2) R_(k+1), indices mod 3.
        const int u = (k + 1) % 3, v = (k + 2) % 3;
        // Example k = 2 (Z): u = 0, v = 1, written PA_x × R_y − PA_y × R_x.
        t.developpe = Facteur(a.composantes_vecteur[u]) + " × " + Facteur(a.au_point.resultante[v]) + " − " +
                      Facteur(a.composantes_vecteur[v]) + " × " + Facteur(a.au_point.resultante[u]);
        // The same product as numbers: the sum of the resultant's terms in moment row 3 + k.
        t.termes = Termes(produit, rec, 3 + k);
        t.constante = Constante(produit, 3 + k);
        t.produit = Texte(produit, rec, 3 + k);
        t.moment_action = a.au_point.moment[k];
        t.moment_P = a.en_P.moment[k];
        a.transport.push_back(std::move(t));
    }
    return a;
}

// Row r of the solver (`six`), and each action's terms in it (`par_action`).
Equation_Detail Detaille_Equation(const Etude& etude, const Recensement& rec, const Lignes_PFS& six,
                                  const std::vector<Lignes_PFS>& par_action, int r) {
    Equation_Detail e;
    e.ligne = r;
    std::vector<std::vector<Terme_Inconnue>> termes;
    for (const Lignes_PFS& s : par_action) termes.push_back(Termes(s, rec, r));
    auto ajoute = [&](int action, double valeur, const std::string& nom) {
        std::vector<Terme_Inconnue> seul;
        if (!nom.empty()) seul.push_back({valeur, nom});
        // A named term is written as a one-term sum; a known part is written as a sum with no
        // unknown, its value as the constant.
        e.termes.push_back({action, Ecrit_Somme(seul, nom.empty() ? valeur : 0.0), nom, valeur});
    };
    // Terms go unknown by unknown in census order, and action by action within each unknown; the
    // known parts follow, one per action. Unknowns named "0" and zero coefficients give no term.
    for (int j = 0; j < rec.Nb_Inconnues; ++j) {
        if (rec.Inconnues[j] == "0") continue;
        for (int i = 1; i <= etude.Nbre_AM; ++i) {
            const double c = termes[i - 1][j].coefficient;
            if (c != 0) ajoute(i, c, rec.Inconnues[j]);
        }
    }
    for (int i = 1; i <= etude.Nbre_AM; ++i)
        if (const double c = Constante(par_action[i - 1], r); c != 0) ajoute(i, c, "");
    std::vector<Terme_Inconnue> ligne;
    for (int j = 0; j < rec.Nb_Inconnues; ++j) ligne.push_back({six.coef[r][j], rec.Inconnues[j]});
    // The system's full row, with each unknown's coefficient summed over all actions.
    e.equation = Ecrit_Equation(ligne, -six.second_membre[r]);
    std::string bout_a_bout;
    for (std::size_t i = 0; i < e.termes.size(); ++i) bout_a_bout += Terme_Signe(e, i) + " ";
    // The solver writes a lone positive known term with its "+".
    const std::string equation = e.equation[0] == '+' ? e.equation.substr(1) : e.equation;
    // regroupe asks for a "soit" line when the tagged terms, read end to end, differ from that
    // equation. Example: FA with coefficient 1 in action 1 and 2 in action 2 gives two tagged
    // terms, while the equation holds one FA term of coefficient 3.
    e.regroupe = (bout_a_bout.empty() ? "0 " : bout_a_bout) + "= 0" != equation;
    return e;
}

}  // namespace

Detail_Calcul Detaille_Calcul(const Etude& etude, int Ind_Ptcalcul) {
    Detail_Calcul d;
    // The checks run in order: Val_Calcul's message, then too many names, then an unreadable point
    // or component. The first one met is the only refusal.
    if (const auto m = Val_Calcul(etude)) {
        d.refus = m->texte;
        return d;
    }
    const Recensement rec = NbreInconnus(etude.Tab_AM, etude.Nbre_AM);
    if (rec.depasse) {
        d.refus = Message_Trop_De_Noms().texte;
        return d;
    }
    d.point = Choisit_Point(etude, Ind_Ptcalcul);
    const Apports_PFS apports = Apports_Actions(etude, d.point.point);
    if (!d.point.lisible || apports.erreur) {
        d.refus = "Le détail du calcul ne peut pas être écrit : une composante ou une coordonnée n'est pas un nombre.";
        return d;
    }
    d.systeme = Nom_Systeme(etude);
    d.plan = etude.Type_Pb == Type_Probleme::Plan;
    for (int i = 1; i <= etude.Nbre_AM; ++i)
        d.actions.push_back(Detaille_Action(etude, rec, apports, i, d.point.Nom_Ptcalcul));

    // The equations: the solver's rows, and each action's terms in them.
    const Lignes_PFS six = Somme_Apports(apports.apports, rec, std::max(rec.Nb_Inconnues, 6));
    std::vector<Lignes_PFS> par_action;
    for (int i = 1; i <= etude.Nbre_AM; ++i) par_action.push_back(Somme_Action(apports.apports, rec, i, 1, 6));
    // Only the rows Lignes_Montrees keeps are detailed, in its order.
    for (int r : Lignes_Montrees(etude)) d.equations.push_back(Detaille_Equation(etude, rec, six, par_action, r));
    return d;
}

std::string Titre_Detail(const std::string& Nom_Ptcalcul) { return "Détail du calcul au point " + Nom_Ptcalcul; }

std::string Ligne_Vecteur(const Detail_Action& a) {
    return "Vecteur " + a.vecteur + " = ( " + a.composantes_vecteur[0] + " ; " + a.composantes_vecteur[1] + " ; " +
           a.composantes_vecteur[2] + " )";
}

std::string Titre_Produit(const Detail_Action& a) { return "Produit vectoriel " + a.vecteur + " ∧ R :"; }

std::string Ligne_Produit(const Transport_Composante& t) {
    return Projection(3 + t.axe) + "   " + t.developpe + " = " + t.produit;
}

std::string Titre_Moment(const Detail_Action& a) {
    return "Moment au point " + a.en_P.point + " : M(" + a.en_P.point + ") = M(" + a.au_point.point + ") + " +
           a.vecteur + " ∧ R";
}

std::string Ligne_Moment(const Transport_Composante& t) {
    return Projection(3 + t.axe) + "   " + t.moment_action + " + " + Facteur(t.produit) + " = " + t.moment_P;
}

std::string Titre_Torseur(const Detail_Action& a, bool au_point_P) {
    return "Torseur au point " + (au_point_P ? a.en_P.point : a.au_point.point) + " :";
}

// Rows 3 to 5 wrap to X, Y, Z as well: Projection(4) gives "/ Y :".
std::string Projection(int ligne) { return std::string("/ ") + AXES[ligne % 3] + " :"; }

std::string Etiquette(int action) { return "[" + std::to_string(action) + "]"; }

std::string Terme_Signe(const Equation_Detail& e, std::size_t i) {
    const std::string& t = e.termes[i].texte;
    // The first term and negative terms get no added "+"; a negative text brings its own "-".
    return (i == 0 || t[0] == '-' ? "" : "+") + t;
}

std::string Ligne_Termes(const Equation_Detail& e) {
    std::string l;
    for (std::size_t i = 0; i < e.termes.size(); ++i)
        l += Terme_Signe(e, i) + " " + Etiquette(e.termes[i].action) + " ";
    // With no term at all, the line reads "0 = 0".
    return (l.empty() ? "0 " : l) + "= 0";
}

std::string Ligne_Equation_Detail(const Equation_Detail& e) { return Projection(e.ligne) + "   " + Ligne_Termes(e); }

std::string Titre_Action(const Detail_Action& a) { return "Action " + std::to_string(a.numero) + " : " + a.titre; }

std::string Ligne_Regroupee(const Equation_Detail& e) { return "soit   " + e.equation; }

std::array<std::string, 3> Lignes_Torseur(const Torseur_Ecrit& t) {
    // The widest resultant and the widest moment, as Longueur_Car counts them, set the two column
    // widths.
    std::size_t wr = 0, wm = 0;
    for (int k = 0; k < 3; ++k) {
        wr = std::max(wr, Longueur_Car(t.resultante[k]));
        wm = std::max(wm, Longueur_Car(t.moment[k]));
    }
    static const char* const gauche[3] = {"⎧ ", "⎨ ", "⎩ "};
    static const char* const droite[3] = {" ⎫", " ⎬", " ⎭"};
    // As the board writes it by default: the point's name before the
    // braces, "R" (the frame of reference) after them.
    const std::string blanc(Longueur_Car(t.point), ' ');
    std::array<std::string, 3> l;
    // Each resultant is padded to wr plus a gap of 3, and each moment is right-aligned to wm. Only
    // the bottom row carries the point's name; the others get a blank of the same width. Example:
    // resultants "XA", "0", "0" and all moments "0": the top row is the blank, "⎧ XA", three
    // spaces, then "0 ⎫".
    for (int k = 0; k < 3; ++k) {
        // The resultant to the left of its column, the moment to the right of its own.
        l[k] = (k == 2 ? t.point : blanc) + gauche[k] + t.resultante[k] +
               std::string(wr - Longueur_Car(t.resultante[k]) + 3, ' ') +
               std::string(wm - Longueur_Car(t.moment[k]), ' ') + t.moment[k] + droite[k];
    }
    l[2] += "R";
    return l;
}

std::vector<std::string> Lignes_Detail(const Detail_Calcul& d) {
    std::vector<std::string> l;
    // A refusal makes up the whole text: one line and nothing else.
    if (d.refus) {
        l.push_back(*d.refus);
        return l;
    }
    const std::string retrait = "   ";
    const std::string marge = retrait + MARGE;
    l.push_back(Titre_Detail(d.point.Nom_Ptcalcul));
    l.push_back(Legende_Detail());
    // For each action, in order: the torsor at its own point, the arm vector, the cross product,
    // the transport of the moment, then the torsor at P.
    for (const Detail_Action& a : d.actions) {
        l.push_back("");
        l.push_back(Titre_Action(a));
        auto torseur = [&](bool au_P) {
            l.push_back(retrait + Titre_Torseur(a, au_P));
            for (const std::string& t : Lignes_Torseur(au_P ? a.en_P : a.au_point)) l.push_back(marge + t);
        };
        torseur(false);
        l.push_back(retrait + Ligne_Vecteur(a));
        l.push_back(retrait + Titre_Produit(a));
        for (const Transport_Composante& t : a.transport) l.push_back(marge + Ligne_Produit(t));
        l.push_back(retrait + Titre_Moment(a));
        for (const Transport_Composante& t : a.transport) l.push_back(marge + Ligne_Moment(t));
        torseur(true);
    }
    l.push_back("");
    l.push_back(Titre_Equations_Detail(d));
    for (const Equation_Detail& e : d.equations) {
        // The index is the element's place in the vector, which lets Entete_Equation see the row
        // before it.
        if (const std::string t = Entete_Equation(d, static_cast<std::size_t>(&e - d.equations.data())); !t.empty())
            l.push_back(t);
        l.push_back(MARGE + Ligne_Equation_Detail(e));
        // 13 spaces is MARGE (5) plus "/ X :" (5) plus 3, so "soit" starts under the terms of the
        // line above.
        if (e.regroupe) l.push_back(std::string(13, ' ') + Ligne_Regroupee(e));
    }
    return l;
}

std::string Entete_Equation(const Detail_Calcul& d, std::size_t i) {
    if (i >= d.equations.size()) return "";
    const bool moment = d.equations[i].ligne >= 3;
    // A header opens the first row and every switch between resultant rows (below 3) and moment
    // rows. With the order Lignes_Montrees gives, this makes at most two headers.
    const bool premiere = i == 0 || (d.equations[i - 1].ligne >= 3) != moment;
    if (!premiere) return "";
    return moment ? "Théorème du moment résultant en " + d.point.Nom_Ptcalcul + " :" : "Théorème de la résultante :";
}

std::string Legende_Detail() { return "Chaque terme des équations est suivi du numéro de son action : [k] pour l'action k."; }

std::string Titre_Equations_Detail(const Detail_Calcul& d) {
    return "Equations du P.F.S. sur " + d.systeme + " isolé(e) :";
}

}  // namespace solidor
