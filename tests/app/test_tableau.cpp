/*
 * Checks the table helpers with hand-built inputs and no widgets, so each test sees only the
 * structures they return. Textes_Action turns one action record into a column's texts, and
 * Description_Tableau picks the description to show from an info field. Dimensione places each
 * column's parts for a chosen torsor notation. ReTaille and Decalage_Derniere size the window and
 * its scrolling around a table of width B.
 */
#include <gtest/gtest.h>

#include "app/tableau_actions.h"

using namespace solidor;

namespace {
// Fills an AM_Rec from five raw strings. The solid name goes through Affecte, while the point,
// resultant, moment and info are plain assignments, written as ';'-separated fields.
AM_Rec Action(const char* sol, const char* pt, const char* res, const char* mom, const char* info) {
    AM_Rec a;
    a.sol.Affecte(sol);
    a.pt = pt;
    a.resultante = res;
    a.moment = mom;
    a.info = info;
    return a;
}
}  // namespace

// The resultant 'XB;0,50.YA;-250;' splits into X, Y and Z, with the trailing zero dropped so 0,50
// shows as 0,5. The point's coordinates 200,50 and 12,123456 come out as 200,5 and 12,1235. The
// text after '|' and its number gives the description.
TEST(Tableau, TextesDUneColonne) {
    const Textes_Colonne t =
        Textes_Action(Action("Palier;", "B;200,50;0;12,123456;", "XB;0,50.YA;-250;", "0;0;LB;", "0|0;Pivot d'axe Z;"));
    EXPECT_EQ(t.nom, "Action de Palier");
    EXPECT_EQ(t.X, "XB");
    EXPECT_EQ(t.Y, "0,5.YA");
    EXPECT_EQ(t.Z, "-250");
    EXPECT_EQ(t.N, "LB");
    EXPECT_EQ(t.pt, "en B");
    EXPECT_EQ(t.pt_bis, "B");
    EXPECT_EQ(t.PTX, "200,5");
    EXPECT_EQ(t.PTZ, "12,1235");
    EXPECT_TRUE(t.description_lue);
    EXPECT_EQ(t.description, "Pivot d'axe Z");
}

// The cases show the rule. With a first number of 1, the text ends after its first closed
// parenthesis, so 'Ponctuelle (normale X) avec frottement (f=0,2)' keeps 'Ponctuelle (normale X)'.
// With 2, it ends after the second. Texts with fewer groups, and types 0, 3 and 4, stay whole, and
// ';' inside the coordinate parentheses does not end them, while 'Engrenage;Z1=12;' stops at
// 'Engrenage'. Type 7 is refused, and an empty info is accepted with an empty text.
TEST(Tableau, DescriptionSelonIndType) {
    struct Cas { const char* info; bool lue; const char* description; };
    const Cas cas[] = {
        {"0|0;Pivot d'axe Z;", true, "Pivot d'axe Z"},
        {"1|3;Ponctuelle (normale X) avec frottement (f=0,2);", true, "Ponctuelle (normale X)"},
        {"1|3;Sans parenthèse;", true, "Sans parenthèse"},
        {"1|11;Sphère-plan de normale ( 0,5 ; 0,8660 ; 0 );", true, "Sphère-plan de normale ( 0,5 ; 0,8660 ; 0 )"},
        {"1|9;Articulation d'axe Z, direction connue ( 0,8660 ; 0,5 ; 0 );", true,
         "Articulation d'axe Z, direction connue ( 0,8660 ; 0,5 ; 0 )"},
        {"2|1;Linéique de normale ( 0 ; 1 ; 0 ) et d'axe ( 1 ; 0 ; 0 );", true,
         "Linéique de normale ( 0 ; 1 ; 0 ) et d'axe ( 1 ; 0 ; 0 )"},
        {"2|1;Rectiligne (axe X) (normale Y) de plus;", true, "Rectiligne (axe X) (normale Y)"},
        {"2|1;Une seule (parenthèse) ici;", true, "Une seule (parenthèse) ici"},
        {"3|0;Cas particulier (a) (b);", true, "Cas particulier (a) (b)"},
        {"4|2;Engrenage;Z1=12;", true, "Engrenage"},
        {"7|0;Inconnu;", false, ""},
        {"", true, ""},
    };
    // Each failure prints its info. The text is compared only for accepted cases, since a refused
    // case gives no expected description.
    for (const auto& c : cas) {
        std::string d;
        EXPECT_EQ(Description_Tableau(c.info, d), c.lue) << c.info;
        if (c.lue) {
            EXPECT_EQ(d, c.description) << c.info;
        }
    }
}

TEST(Tableau, SolideSansNom) {
    // A default AM_Rec has an empty solid name, and the title keeps its 'Action de ' prefix with
    // the trailing space.
    EXPECT_EQ(Textes_Action(AM_Rec{}).nom, "Action de ");
}

namespace {
// Measures for one column: every component is 200, R is 150, pt_bis is 120 and the name is nom
// wide. The description wraps to 2 lines at any width. The expected positions below are derived
// from these numbers.
Mesures_Colonne Colonne(bool description, int nom = 900) {
    Mesures_Colonne m;
    m.nom = nom;
    m.X = m.Y = m.Z = 200;
    m.L = m.M = m.N = 200;
    m.R = 150;
    m.pt_bis = 120;
    m.description = description;
    m.lignes_description = [](int) { return 2; };
    return m;
}
}  // namespace

TEST(Tableau, DimensioneNotation0) {
    const auto p = Dimensione({Colonne(true), Colonne(false)}, Notation_Torseur::Point_A_Gauche);
    ASSERT_EQ(p.size(), 2u);
    // Column 1: wR = wM = 300.
    EXPECT_EQ(p[0].PG, 220);
    EXPECT_EQ(p[0].XYZ, 360);
    EXPECT_EQ(p[0].LMN + p[0].largeur_LMN, 195 + 300 + 240 + 300);
    EXPECT_EQ(p[0].PD, 1035 + 40);
    EXPECT_EQ(p[0].R, 1035 + 100);
    EXPECT_EQ(p[0].pt_bis, 20);
    EXPECT_EQ(p[0].largeur_pt_bis, 250);
    // The description box passes the torsor: separator after it.
    EXPECT_EQ(p[0].separateur, 120 + 1575 + 100);
    EXPECT_EQ(p[0].largeur_Ls, 1575);
    // Column 2 starts at the first separator; without description the
    // separator follows the torsor or the name, whichever ends last.
    const int x0 = p[0].separateur;
    EXPECT_EQ(p[1].x0, x0);
    EXPECT_EQ(p[1].PG, x0 + 240);
    EXPECT_EQ(p[1].separateur, x0 + 1035 + 100 + 150 + 100);
    // A 2000-wide name, starting at 120, ends past the torsor, so the separator falls 100 after
    // it: 120 + 2000 + 100 = 2220.
    const auto q = Dimensione({Colonne(false, 2000)}, Notation_Torseur::Point_A_Gauche);
    EXPECT_EQ(q[0].separateur, 120 + 2000 + 100);
}

// Raising X to 900 pushes the torsor's end e, R plus its width, past the 120 + 1575 the
// description needs. The separator then follows the torsor at e + 100, and the description box
// grows to fill the gap, less 120 on the left and 60 on the right.
TEST(Tableau, DimensioneLargeTorseurReduitLaDescription) {
    Mesures_Colonne m = Colonne(true);
    m.X = 900;  // a long component
    const auto p = Dimensione({m}, Notation_Torseur::Point_A_Gauche);
    const int e = p[0].R + m.R;
    EXPECT_GT(e, 120 + 1575);
    EXPECT_EQ(p[0].separateur, e + 100);
    EXPECT_EQ(p[0].largeur_Ls, e + 100 - 120 - 60);
}

// Point_Avec_R puts pt_bis 100 past the torsor end at 1035, with R 120 further on. Vecteurs starts
// at 60 with fixed-width images and does not place LMN to the right. It puts the point label at
// height 1600, ending before the moment image's right edge.
TEST(Tableau, DimensioneNotations1Et2) {
    const auto n1 = Dimensione({Colonne(false)}, Notation_Torseur::Point_Avec_R);
    EXPECT_EQ(n1[0].pt_bis, 1035 + 100);
    EXPECT_EQ(n1[0].R, 1035 + 100 + 120);
    const auto n2 = Dimensione({Colonne(false)}, Notation_Torseur::Vecteurs);
    EXPECT_EQ(n2[0].PG, 60);
    EXPECT_EQ(n2[0].PD, 60 + tableau::LARGEUR_IMG_R + 300 + 180);
    EXPECT_EQ(n2[0].LMN, n2[0].PD + tableau::LARGEUR_IMG_M + 30);
    EXPECT_FALSE(n2[0].LMN_a_droite);
    EXPECT_EQ(n2[0].haut_pt_bis, 1600);
    EXPECT_LT(n2[0].pt_bis + 120, n2[0].PD + tableau::LARGEUR_IMG_M);
}

// The lambda needs 3 lines below width 2000 and 1 above. The box here is 1575 wide, so etc is set.
// With 2 lines at every width, it stays unset.
TEST(Tableau, TroisPointsSousUneLongueDescription) {
    Mesures_Colonne m = Colonne(true);
    m.lignes_description = [](int largeur) { return largeur < 2000 ? 3 : 1; };
    EXPECT_TRUE(Dimensione({m}, Notation_Torseur::Point_A_Gauche)[0].etc);
    EXPECT_FALSE(Dimensione({Colonne(true)}, Notation_Torseur::Point_A_Gauche)[0].etc);
}

namespace {
// Window inputs for a table of width B: a 7320 by 8520 window at left 1000 on a 19200-wide screen.
// It also gives the widths and edges of the solve button, frame2, the results and the next button.
Entree_ReTaille Fenetre(int B) {
    Entree_ReTaille e;
    e.tableau = true;
    e.B = B;
    e.largeur = 7320;
    e.hauteur = 8520;
    e.gauche = 1000;
    e.largeur_ecran = 19200;
    e.largeur_btcresoudre = 3000;
    e.largeur_frame2 = 5895;
    e.droite_frame2 = 6015;
    e.haut_resultats = 4080;
    e.gauche_resultats = 120;
    e.largeur_btcsuiv = 375;
    return e;
}
}  // namespace

// A 4000 table is narrower than the window, so the width stays 7320. The solve button (3000) and
// frame2 (5895) are centred on 3660: 3660 - 1500 = 2160, and 3660 - 2947.5 = 712.5, truncated to
// 712.
TEST(Tableau, ReTailleEtroitGarde7320) {
    const Sortie_ReTaille s = ReTaille(Fenetre(4000));
    EXPECT_EQ(s.largeur, 7320);
    EXPECT_EQ(s.gauche_btcresoudre, 3660 - 1500);
    EXPECT_EQ(s.gauche_frame2, static_cast<int>(3660 - 2947.5));
    EXPECT_EQ(s.largeur_resultats, 7320 - 120 - 567 - 120);
    EXPECT_EQ(s.hauteur_resultats, 8520 - 4080 - 120);
    EXPECT_FALSE(s.btcsuiv);
}

// An 11000 table widens the window to fit it, with no next button. From left 10000 the window
// would end at 21000, past the 19200 screen, so ReTaille asks for centring.
TEST(Tableau, ReTailleLargeSuitLeTableau) {
    const Sortie_ReTaille s = ReTaille(Fenetre(11000));
    EXPECT_EQ(s.largeur, 11000);
    EXPECT_FALSE(s.btcsuiv);
    EXPECT_FALSE(s.centrer_ecran);
    Entree_ReTaille e = Fenetre(11000);
    e.gauche = 10000;
    EXPECT_TRUE(ReTaille(e).centrer_ecran);
}

// A 25000 table passes the 19200 screen, so the window is clamped to it and the next button sits
// at 19200 - 375 - 240. Once scrolled, with btcprec set and the first column moved, the previous
// button stays and the next one is hidden.
TEST(Tableau, ReTaillePlusLargeQueLEcranMontreSuivant) {
    Entree_ReTaille e = Fenetre(25000);
    const Sortie_ReTaille s = ReTaille(e);
    EXPECT_EQ(s.largeur, 19200);
    EXPECT_TRUE(s.btcsuiv);
    EXPECT_FALSE(s.btcprec);
    EXPECT_EQ(s.gauche_btcsuiv, 19200 - 375 - 240);
    e.btcprec = true;  // already scrolled: "last" stays hidden
    e.largeur = 19200;
    e.premiere_colonne_chez_elle = false;
    const Sortie_ReTaille t = ReTaille(e);
    EXPECT_TRUE(t.btcprec);
    EXPECT_FALSE(t.btcsuiv);
}

// Without a table, a 9000 by 1000 window returns to 7320 wide and 2200 high. When maximised with B
// at 3000, the solve button and results take 2760 and 6015. At B 12000 they follow B: half of it
// less 1500, and B less 567 and 240.
TEST(Tableau, ReTailleSansTableauEtMaximise) {
    Entree_ReTaille e = Fenetre(0);
    e.tableau = false;
    e.largeur = 9000;
    e.hauteur = 1000;
    Sortie_ReTaille s = ReTaille(e);
    EXPECT_EQ(s.largeur, 7320);
    EXPECT_EQ(s.hauteur, 2200);
    e = Fenetre(3000);
    e.etat = Etat_Fenetre::Maximise;
    s = ReTaille(e);
    EXPECT_EQ(s.gauche_btcresoudre, 2760);
    EXPECT_EQ(s.largeur_resultats, 6015);
    e.B = 12000;
    s = ReTaille(e);
    EXPECT_EQ(s.gauche_btcresoudre, 6000 - 1500);
    EXPECT_EQ(s.largeur_resultats, 12000 - 567 - 240);
}

TEST(Tableau, DefilementRevientExactement) {
    // Scrolling to the last columns shifts by the overflow past the screen plus 120: 25000 - 19200
    // + 120 = 5920.
    EXPECT_EQ(Decalage_Derniere(25000, 19200), 25000 - 19200 + 120);
}

TEST(Tableau, ReTailleSansTableauGardeOKEtAideDansLaFenetre) {
    struct Cas { int largeur, droite_zone, attendue; };
    // A wide window after a board comes back to 7320, or to what the set-up
    // zone's buttons need when a large font makes them pass 7320.
    const Cas cas[] = {{19200, 6700, 7320}, {19200, 7500, 7620}, {5000, 6700, 6820}, {7000, 0, 7000}};
    for (const Cas& c : cas) {
        Entree_ReTaille e = Fenetre(0);
        e.tableau = false;
        e.largeur = c.largeur;
        e.droite_zone = c.droite_zone;
        EXPECT_EQ(ReTaille(e).largeur, c.attendue) << c.largeur << " " << c.droite_zone;
    }
}
