#include "entry/disposition_editeur.h"

#include <algorithm>

namespace solidor {

namespace {

constexpr int LARGEUR_MIN = 540;  // the window's width, unless the status bar needs more
constexpr int LARGEUR_GAUCHE = 184;
constexpr int MARGE = 8;
constexpr int L_COMPOSANTE = 104;  // a component box
constexpr int L_POINT = 30;        // the point's box
constexpr int HAUT_TORSEUR = 14;   // first row of the torsor's frame

// The left column: "Action de" and the solid's name, row by row, and the
// arrows under the frame. Returns the bottom of the arrows.
int Place_Solides(const Mesures_Editeur& m, int largeur_gauche, int l_action, int y0, Disposition_Editeur& d) {
    const int h = m.hauteur_boite, pas = h + 4, titre = m.hauteur_texte + 6;
    for (int j = 1; j <= m.nombre_actions; ++j) {
        const int y = titre + (j - 1) * pas;
        d.libelle_action[j] = {10, y, l_action, h};
        d.nom_solide[j] = {10 + l_action + 4, y, largeur_gauche - 10 - l_action - 4 - 10, h};
    }
    d.cadre_solides = {MARGE + 2, y0, largeur_gauche, titre + m.nombre_actions * pas - 4 + 8};
    const int yb = d.cadre_solides.Bas() + 6, milieu = d.cadre_solides.Centre_X();
    d.precedent = {milieu - 36, yb, 32, 26};
    d.suivant = {milieu + 4, yb, 32, 26};
    return yb + 26;
}

// The torsor's braces and components in frame coordinates, and the point's
// box and name beside them, as the notation lays them out.
void Place_Torseur(const Mesures_Editeur& m, int l2, Disposition_Editeur& d) {
    const int h = m.hauteur_boite, ht = m.hauteur_texte, lc = L_COMPOSANTE, lp = L_POINT;
    const int ecart = h + 6, hb = 2 * ecart + h + 8, ya = HAUT_TORSEUR - 4, ligne3 = HAUT_TORSEUR + 2 * ecart;
    const int lr = m.largeur_virgule_r + 4;
    auto colonnes = [&](int premiere, int gauche) {
        for (int i = premiere; i < premiere + 3; ++i)
            d.composante[i] = {gauche, HAUT_TORSEUR + (i - premiere) * ecart, lc, h};
    };
    if (m.notation == Notation_Torseur::Vecteurs) {
        const int l1 = 34, lm = 58;
        const int x = (l2 - (l1 + 2 + lc + 2 + lm + 2 + lc + 3 + 12)) / 2;
        d.image1 = {x, ya, l1, hb};
        colonnes(1, x + l1 + 2);
        d.image2 = {x + l1 + 2 + lc + 2, ya, lm, hb};
        colonnes(4, d.image2.Droite() + 3);
        d.image3 = {d.composante[4].Droite() + 3, ya, 12, hb};
        // The point's name under the M, right-aligned before the opening brace.
        const int ll = 18;
        d.libelle_point_a_droite = true;
        d.libelle_point = {d.image2.Droite() - 10 - ll, ya + hb / 2 + 2, ll, ht + 2};
    } else if (m.notation == Notation_Torseur::Point_Avec_R) {
        const int x = (l2 - (12 + 3 + lc + 12 + lc + 3 + 12 + 3 + lp + 2 + lr)) / 2;
        d.image1 = {x, ya, 12, hb};
        colonnes(1, x + 15);
        colonnes(4, x + 15 + lc + 12);
        d.image2 = {x + 15 + 2 * lc + 12 + 3, ya, 12, hb};
        d.coordonnee[0] = {d.image2.Droite() + 4, ligne3, lp, h};
        d.libelle_point = {d.coordonnee[0].Droite() + 2, ligne3, lr, h};
    } else {
        const int x = (l2 - (lp + 4 + 12 + 3 + lc + 12 + lc + 3 + 12 + 4 + lr)) / 2;
        d.coordonnee[0] = {x, ligne3, lp, h};
        d.image1 = {x + lp + 4, ya, 12, hb};
        colonnes(1, x + lp + 4 + 15);
        colonnes(4, x + lp + 4 + 15 + lc + 12);
        d.image2 = {x + lp + 4 + 15 + 2 * lc + 12 + 3, ya, 12, hb};
        d.libelle_point = {d.image2.Droite() + 4, ligne3, lr, h};
    }
}

// Under the torsor: the point's caption (and box, with vectors), the undo
// button, then x, y and z in one centred row. Returns the frame's height.
int Place_Coordonnees(const Mesures_Editeur& m, int l2, Disposition_Editeur& d) {
    const int h = m.hauteur_boite, hb = 2 * (h + 6) + h + 8;
    const int yc = HAUT_TORSEUR - 4 + hb + 8;
    if (m.notation == Notation_Torseur::Vecteurs) {
        const int ll1 = m.largeur_point_application + 6;
        d.legende_point = {12, yc, ll1, h};
        d.coordonnee[0] = {12 + ll1 + 4, yc, L_POINT, h};
    } else {
        d.legende_point = {12, yc, l2 - 60, h};
    }
    d.cadre_memo = {l2 - 12 - 30, yc - 3, 30, 30};
    d.memo = {l2 - 12 - 28, yc - 2, 28, 28};
    const int yr = yc + h + 8;
    const int la = m.largeur_x + 4, lx = 70, ecart_x = 16;
    int xx = (l2 - (3 * (la + lx) + 2 * ecart_x)) / 2;
    for (int i = 1; i <= 3; ++i) {
        d.libelle_coordonnee[i] = {xx, yr, la, h};
        d.coordonnee[i] = {xx + la, yr, lx, h};
        xx += la + lx + ecart_x;
    }
    return yr + h + 12;
}

}  // namespace

Disposition_Editeur Dispose_Editeur(const Mesures_Editeur& m) {
    Disposition_Editeur d;
    // The status bar's first pane ends 350 pixels from the left, or where
    // its text needs; the window is as wide as both texts need. The left
    // column holds "Action de" and a name of 10 characters.
    d.volet1 = std::max(350, m.largeur_volet1 + 16);
    const int l_action = m.largeur_action_de + 8;
    const int l_nom = std::max(LARGEUR_GAUCHE - 78 - 10, m.largeur_dix_chiffres + 12);
    const int largeur_gauche = std::max(LARGEUR_GAUCHE, 10 + l_action + 4 + l_nom + 10);
    d.largeur = std::max(LARGEUR_MIN + largeur_gauche - LARGEUR_GAUCHE, d.volet1 + m.largeur_volet2 + 40);
    d.menus = {0, 0, d.largeur, m.hauteur_menus};

    const int y0 = m.hauteur_menus + MARGE + 2;
    const int bas_gauche = Place_Solides(m, largeur_gauche, l_action, y0, d);

    const int x2 = MARGE + 2 + largeur_gauche + MARGE;
    const int l2 = d.largeur - x2 - MARGE - 2;
    Place_Torseur(m, l2, d);
    d.cadre_torseur = {x2, y0, l2, Place_Coordonnees(m, l2, d)};

    // Under the torsor: the description and the joint's picture; at the
    // bottom "Modifier" and "Terminé".
    const int yi = d.cadre_torseur.Bas() + 8;
    d.image_liaison = {x2 + l2 - 66, yi, 66, 66};
    d.description = {x2, yi, l2 - 74, 48};
    const int ybtn = std::max(yi + 66 + 8, bas_gauche - 28);
    d.terminer = {x2 + l2 - 100, ybtn, 100, 28};
    d.modifier = {x2 + l2 - 100 - 8 - 100, ybtn, 100, 28};
    const int bas = std::max(ybtn + 28, bas_gauche) + MARGE + 2;
    d.fond = {3, m.hauteur_menus + 3, d.largeur - 6, bas - m.hauteur_menus - 3};
    d.barre = {0, bas + 2, d.largeur, m.hauteur_barre};
    d.hauteur = bas + 2 + m.hauteur_barre;
    return d;
}

}  // namespace solidor
