/*
 * Turns an action record into the texts of its board column, lays the columns out left to right in
 * twips, and sizes the window and its navigation buttons around the board. Dimensione starts each
 * column at the previous column's separator, so the last separator is the board's right edge.
 * ReTaille and Decalage_Derniere take that edge to choose the window width and the scroll offset.
 * None of the functions keeps state: each returns new values from its inputs.
 */
#include "app/tableau_actions.h"

#include <algorithm>

#include "core/texte.h"

namespace solidor {

// The type comes from field 1 of info split by '|' and the plain description from field 2 split by
// ';'. Any type other than 0 to 4 returns false and leaves description as it was.
bool Description_Tableau(const std::string& info, std::string& description) {
    const long type = Valeur_Entiere(Extrait_Champ(info, '|', 1));
    const std::string d = Extrait_Champ(info, ';', 2);
    // A direction's description holds its coordinates, separated by ";":
    // the parentheses are looked for in the whole text after the first ";".
    const std::size_t premier = info.find(';');
    const std::string suite = premier == std::string::npos ? std::string() : info.substr(premier + 1);
    // Cuts suite just after its n-th ')': for "A(1;2;3);B(4;5;6)", n=1 gives "A(1;2;3)" and n=2
    // the whole text. With fewer than n closing parentheses it falls back to d.
    auto jusqu_a = [&d, &suite](int n) {
        std::size_t p = std::string::npos;
        for (int k = 0; k < n; ++k) {
            p = suite.find(')', p == std::string::npos ? 0 : p + 1);
            if (p == std::string::npos) return d;
        }
        return suite.substr(0, p + 1);
    };
    switch (type) {
        case 0:
        case 3:
        case 4: description = d; return true;
        case 1: description = jusqu_a(1); return true;
        case 2: description = jusqu_a(2); return true;
        default: return false;
    }
}

Textes_Colonne Textes_Action(const AM_Rec& am) {
    Textes_Colonne t;
    t.nom = "Action de " + Extrait_Champ(am.sol.Texte(), ';', 1);
    const Torseur c = Torseur_De(am);
    t.X = Format_Compo(c[1]);
    t.Y = Format_Compo(c[2]);
    t.Z = Format_Compo(c[3]);
    t.L = Format_Compo(c[4]);
    t.M = Format_Compo(c[5]);
    t.N = Format_Compo(c[6]);
    const std::string point = Extrait_Champ(am.pt, ';', 1);
    t.pt = "en " + point;
    t.pt_bis = point;
    t.PTX = Format_Compo(Extrait_Champ(am.pt, ';', 2));
    t.PTY = Format_Compo(Extrait_Champ(am.pt, ';', 3));
    t.PTZ = Format_Compo(Extrait_Champ(am.pt, ';', 4));
    // When nothing was read, t.description stays empty and must not replace the text already
    // shown.
    t.description_lue = Description_Tableau(am.info, t.description);
    return t;
}

// Each resultant and moment box is at least 300 wide, however narrow its labels.
std::vector<Place_Colonne> Dimensione(const std::vector<Mesures_Colonne>& colonnes, Notation_Torseur notation) {
    using namespace tableau;
    std::vector<Place_Colonne> places;
    int x0 = 0;
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
        const Mesures_Colonne& m = colonnes[i];
        Place_Colonne p;
        p.x0 = x0;
        const int wR = std::max({300, m.X, m.Y, m.Z});
        const int wM = std::max({300, m.L, m.M, m.N});
        p.nom = x0 + 120;
        p.XYZ = x0 + 360;
        p.pt = x0 + 120;
        p.ligne3 = x0 + 635;
        p.rep = x0 + 485;
        p.PT = x0 + 665;
        p.Ls = x0 + 120;
        p.largeur_LMN = wM;
        int e = 0;
        // The pictures are chained left to right: the opening brace ends 30 before the resultant
        // labels, the moment picture starts 180 past them, and the moment labels come 30 after it.
        // e is the right edge of the closing brace.
        if (notation == Notation_Torseur::Vecteurs) {
            p.largeur_PG = LARGEUR_IMG_R;
            p.largeur_PD = LARGEUR_IMG_M;
            p.PG = p.XYZ - p.largeur_PG - 30;
            p.PD = p.PG + p.largeur_PG + wR + 180;
            p.largeur_pt_bis = m.pt_bis;
            p.haut_pt_bis = HAUT_PT_BIS_NOTATION2;
            // The name sits in the picture's room for it, before its opening brace.
            p.pt_bis = p.PD + p.largeur_PD - 60 - LARGEUR_ACCOLADE - m.pt_bis;
            p.LMN = p.PD + p.largeur_PD + 30;
            p.LMN_a_droite = false;
            p.fin = p.LMN + wM + 30;
            e = p.fin + LARGEUR_FIN_NOTATION2;
        } else {
            p.largeur_PG = p.largeur_PD = LARGEUR_ACCOLADE;
            // The moment's right edge is a fixed span past x0. For a first column whose labels are
            // all at most 300 wide: 0+195+300+240+300 = 1035. Without the point after the torsor,
            // R then starts at 1135.
            p.PG = x0 + (i == 0 ? 220 : 240);
            const int droite_moment = x0 + 195 + wR + 240 + wM;
            p.LMN = droite_moment - wM;
            p.LMN_a_droite = true;
            p.PD = droite_moment + 40;
            if (notation == Notation_Torseur::Point_Avec_R) {
                p.pt_bis = droite_moment + 100;
                p.largeur_pt_bis = m.pt_bis;
                p.haut_pt_bis = HAUT_PT_BIS;
                p.R = p.pt_bis + m.pt_bis;
            } else {
                p.pt_bis = x0 + 20;
                p.largeur_pt_bis = 250;
                p.pt_bis_a_droite = true;
                p.haut_pt_bis = HAUT_PT_BIS;
                p.R = droite_moment + 100;
            }
            e = p.R + m.R;
        }
        // s lies 100 past the content. A description box that fits inside the content is widened
        // to end 60 before s; otherwise the separator clears the standard box by 100. Continuing
        // with m.R = 100: e = 1235 and s = 1335, but the box ends at 120+1575 = 1695, so the
        // separator lands at 1795.
        const int s = e + 100;
        if (m.description) {
            if (p.Ls + LARGEUR_LS <= e) {
                p.separateur = s;
                p.largeur_Ls = s - p.Ls - 60;
            } else {
                p.separateur = p.Ls + LARGEUR_LS + 100;
            }
        } else {
            const int droite_nom = p.nom + m.nom;
            p.separateur = droite_nom > e ? droite_nom + 100 : s;
        }
        // The line count is asked only when there is a description and a counter, and it uses the
        // final box width.
        p.etc = m.description && m.lignes_description && m.lignes_description(p.largeur_Ls) >= 3;
        places.push_back(p);
        x0 = p.separateur;
    }
    return places;
}

Sortie_ReTaille ReTaille(const Entree_ReTaille& e) {
    Sortie_ReTaille s;
    s.largeur = e.largeur;
    s.hauteur = e.hauteur;
    s.btcprec = e.btcprec;
    s.btcsuiv = e.btcsuiv;
    s.hauteur_resultats = std::max(0, e.hauteur - e.haut_resultats - 120);
    const int min = tableau::LARGEUR_FENETRE_MIN;
    auto centre = [](int largeur, int controle) { return static_cast<int>(largeur / 2.0 - controle / 2.0); };

    if (e.etat == Etat_Fenetre::Normal) {
        if (!e.tableau) {
            // Without a board, the window narrows to at most the minimum width, but never far
            // enough to cut the set-up zone's buttons plus 120.
            s.largeur = std::max(std::min(s.largeur, min), e.droite_zone + 120);
            s.hauteur = std::max(s.hauteur, 2200);
            s.btcprec = s.btcsuiv = false;
        } else {
            // A board narrower than the window shrinks the window to the board, not below the
            // minimum. A wider board grows it up to the screen width, and at that width the next
            // button shows unless the previous one is already shown.
            if (e.B < e.largeur) {
                s.largeur = e.B <= min ? min : e.B;
                if (e.premiere_colonne_chez_elle) s.btcprec = s.btcsuiv = false;
            } else {
                s.largeur = std::min(e.B, e.largeur_ecran);
                if (s.largeur >= e.largeur_ecran) {
                    if (!s.btcprec) s.btcsuiv = true;
                } else {
                    s.btcprec = s.btcsuiv = false;
                }
                if (e.B <= min) s.largeur = min;
            }
            s.gauche_btcresoudre = centre(s.largeur, e.largeur_btcresoudre);
            s.gauche_frame2 = centre(s.largeur, e.largeur_frame2);
            s.largeur_resultats = s.largeur - e.gauche_resultats - 567 - 120;
            s.hauteur = std::max(s.hauteur, 5800);
            s.centrer_ecran = e.gauche + s.largeur > e.largeur_ecran;
        }
        s.hauteur_resultats = std::max(0, s.hauteur - e.haut_resultats - 120);
    } else {
        if (e.B < e.droite_frame2) {
            s.gauche_btcresoudre = 2760;
            s.gauche_frame2 = e.gauche_resultats;
            s.largeur_resultats = 6015;
            s.btcprec = s.btcsuiv = false;
        } else if (e.B < e.largeur_ecran) {
            s.gauche_btcresoudre = centre(e.B, e.largeur_btcresoudre);
            s.gauche_frame2 = std::max(120, centre(e.B, e.largeur_frame2));
            s.largeur_resultats = e.B - 567 - 240;
            s.btcprec = s.btcsuiv = false;
        } else {
            s.gauche_btcresoudre = centre(e.largeur_ecran, e.largeur_btcresoudre);
            s.gauche_frame2 = std::max(120, centre(e.largeur_ecran, e.largeur_frame2));
            s.largeur_resultats = e.largeur - e.gauche_resultats - 567 - 120;
            if (!s.btcprec) s.btcsuiv = true;
        }
    }
    s.gauche_btcsuiv = s.largeur - e.largeur_btcsuiv - 240;
    s.gauche_btcprec = 120;
    return s;
}

// Puts the last separator 120 inside the window's right edge: a separator at 9000 in a 7320-wide
// window gives 1800.
int Decalage_Derniere(int dernier_separateur, int largeur_fenetre) {
    return dernier_separateur - largeur_fenetre + 120;
}

}  // namespace solidor
