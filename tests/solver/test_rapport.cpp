/*
 * Lays out printed reports through Met_En_Page and checks where each text, brace and drawing
 * lands, in twips and font points. Mesure serves as a predictable text-width function. Poutre
 * builds a beam study with n actions. Demande solves it with Resoudre and copies the results and
 * equations into a Demande_Rapport. Cherche and Page_De then find texts by how they start. Further
 * tests cover page breaks between action blocks, the one-page scaled mode, the action description
 * and gear lines, the print dialog's initial boxes, and the calculation-detail section with its
 * notation and paging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/reglages.h"
#include "solver/rapport.h"
#include "solver/resolution.h"
#include "solver/detail_calcul.h"
#include "tests/outils/etudes_test.h"
#include "tests/solver/etudes_fichiers.h"

namespace solidor {
namespace {

// A beam: A and B hold it, the other actions are known loads.
// Each character is 10 twips wide per point of the font.
double Mesure(const std::string& t, double points, bool) { return static_cast<double>(t.size()) * points * 10; }

// Action k acts at the point named by the k-th capital letter, at x = 100 (k - 1). S1 at A has
// unknowns XA and YA, S2 at B has YB, and every later action is a known load of -100 along Y. With
// n = 3, S3 sits at C ( 200 ; 0 ; 0 ).
Etude Poutre(int n = 3) {
    std::vector<test::Action> a;
    for (int k = 1; k <= n; ++k) {
        const std::string p(1, static_cast<char>('A' + k - 1));
        a.push_back({"S" + std::to_string(k), p + ";" + std::to_string(100 * (k - 1)) + ";0;0;",
                     k == 1 ? "XA;YA;0;" : (k == 2 ? "0;YB;0;" : "0;-100;0;")});
    }
    Etude e = test::Cree_Etude("Plan", 0, a);
    // The first layout test expects this path on the header line.
    e.Fichier_Courant = "/home/eleve/etudes/poutre.sdr";
    return e;
}

// Solves with equations displayed (Aff_Equat 1) and incleq 0, the setting that keeps them out of
// the results. Then fills a request with the results text, the equations, a fixed date and a
// printable height of 16000 twips. Section flags keep their defaults.
Demande_Rapport Demande(const Etude& e, bool une_page = false) {
    Demande_Resolution dr;
    dr.Aff_Equat = 1;
    dr.incleq = 0;
    const Resultat_Resolution r = Resoudre(e, dr);
    Demande_Rapport d;
    d.une_page = une_page;
    d.texte_resultats = r.texte_resultats;
    d.equations_fenetre = r.equations;
    d.incleq = 0;
    d.date = "13/12/2026";
    d.hauteur_imprimable = 16000;
    d.Liaisons_Noms = Liaisons_Defaut;
    return d;
}

// Returns the first text on the page that starts with debut, since rfind at position 0 only
// matches a prefix; otherwise nullptr.
const Texte_Page* Cherche(const Page_Rapport& p, const std::string& debut) {
    for (const Texte_Page& t : p.textes)
        if (t.texte.rfind(debut, 0) == 0) return &t;
    return nullptr;
}

// Index of the first page holding a text that starts with debut, or -1 when no page does.
int Page_De(const Rapport& r, const std::string& debut) {
    for (std::size_t i = 0; i < r.pages.size(); ++i)
        if (Cherche(r.pages[i], debut)) return static_cast<int>(i);
    return -1;
}

// Three actions fit on one 16000-twip page. Each expected text is found by how it starts, and its
// x, y and font size are checked exactly.
TEST(Rapport, PremierePageAuxPlacesPrevues) {
    const Etude e = Poutre();
    Demande_Rapport d = Demande(e);
    d.commentaire = "Jean, 1re STI";
    const Rapport r = Met_En_Page(e, d, Mesure);
    ASSERT_EQ(r.pages.size(), 1u);
    const Page_Rapport& p = r.pages[0];
    struct Attendu {
        std::string debut;
        double x, y, points;
    };
    // Action lines are 1247 twips apart, the first at 1247 + 1077. After three blocks, the
    // equations heading takes the fourth slot: 4 x 1247 + 1077 = 6065.
    const double fin_bilan = 4 * 1247 + 1077;
    const Attendu attendus[] = {
        {"Solidor Version 4.2           /home/eleve/etudes/poutre.sdr", 567, 284, 8},
        {"13/12/2026  Page 1", 9016, 284, 8},
        {"Jean, 1re STI", 567, 851, 12},
        {"Equilibre de S", 850, 1418, 14},
        // 850 + (width of "Equilibre de " + width of "S") x 14 / 8 + 567
        {"(Efforts en N et distances en mm dans R (O,X,Y,Z))", 850 + (13 + 1) * 80 * 14.0 / 8 + 567, 1474, 10},
        {"BILAN des actions mécaniques extérieures exercées sur S isolé(e) :", 967, 1984, 12},
        {"Action de S1 en A ( 0 ; 0 ; 0 )", 1138, 1247 + 1077, 10},
        {"Action de S3 en C ( 200 ; 0 ; 0 )", 1138, 3 * 1247 + 1077, 10},
        {"Equations du P.F.S. appliqué à S isolé(e) :", 967, fin_bilan, 12},
        {"Théorème de la résultante :", 1138, fin_bilan + 340, 10},
        {"/ X :    ", 1705, fin_bilan + 624, 10},
        {"Théorème du moment résultant en O :", 1138, fin_bilan + 1475, 10},
        {"RESULTATS :", 967, fin_bilan + 2940, 12},
        {"Composantes inconnues des actions mécaniques :", 1138, fin_bilan + 2940 + 340, 10},
    };
    for (const Attendu& a : attendus) {
        const Texte_Page* t = Cherche(p, a.debut);
        ASSERT_TRUE(t) << a.debut;
        EXPECT_DOUBLE_EQ(t->x, a.x) << a.debut;
        EXPECT_DOUBLE_EQ(t->y, a.y) << a.debut;
        EXPECT_DOUBLE_EQ(t->points, a.points) << a.debut;
    }
    // The comment line is printed bold.
    EXPECT_TRUE(Cherche(p, "Jean")->gras);
    // The torsor of action 1: XA, YA, 0 then 0, 0, 0 beside them, between two braces.
    const double W1 = 2 * 80, X0 = 2366 + W1 + 567 + 80 * 10.0 / 8;
    // Mesure gives 80 twips per character at 8 points, so W1 = 160 is the width of a two-character
    // component such as XA. The second column starts 567 twips after it, and X0 = 2366 + 160 + 567
    // + 100 = 3193. Texts at either column's x within the block's three rows are the six torsor
    // components.
    int en_colonne = 0;
    for (const Texte_Page& t : p.textes)
        if ((t.x == 2366 || t.x == 2366 + W1 + 567) && t.y >= 1247 + 1363 && t.y <= 1247 + 1931) ++en_colonne;
    EXPECT_EQ(en_colonne, 6);
    // Three torsors, each with an opening and a closing brace. The first opening brace stands 98
    // twips left of the first column, and the closing one 60 twips past X0.
    ASSERT_EQ(p.accolades.size(), 6u);
    EXPECT_DOUBLE_EQ(p.accolades[0].x, 2268);
    EXPECT_DOUBLE_EQ(p.accolades[0].y, 1247 + 1363);
    EXPECT_DOUBLE_EQ(p.accolades[1].x, X0 + 60);
    // Notation 0: the point's name under the brace, "R" after it.
    const Texte_Page* r_ = nullptr;
    for (const Texte_Page& t : p.textes)
        if (t.texte == "R" && t.y == 1247 + 1987) r_ = &t;
    ASSERT_TRUE(r_);
    // "R" is found by its exact text on row 1247 + 1987 and lies 180 twips past X0.
    EXPECT_DOUBLE_EQ(r_->x, X0 + 180);
    // Each line of the results at 227 twips from the previous one, without trailing spaces.
    const Texte_Page* l1 = Cherche(p, "Composantes inconnues");
    const Texte_Page* l2 = Cherche(p, "XA = ");
    ASSERT_TRUE(l2);
    EXPECT_DOUBLE_EQ(l2->y - l1->y, 227);
    for (const Texte_Page& t : p.textes) EXPECT_TRUE(t.texte.empty() || t.texte.back() != ' ') << t.texte;
    // With the request as Demande leaves it, no drawing is placed on the page.
    EXPECT_FALSE(p.dessin);
}

// Each case switches sections on or off and checks which headings appear anywhere in the report. A
// height of 1E+6 twips keeps everything on page 0, where the drawing is looked for. With incleq 1,
// the equations heading is absent even though equations is set.
TEST(Rapport, SectionsNonCocheesEtEquationsDansLesResultats) {
    const Etude e = Poutre();
    struct Cas {
        const char* nom;
        bool bilan, equations, resultats, visualisation;
        long incleq;
        std::vector<std::string> presents, absents;
    };
    const Cas cas[] = {
        {"tout", true, true, true, true, 0, {"BILAN", "Equations du P.F.S.", "RESULTATS :", "VISUALISATION :"}, {}},
        {"sans résultats", true, true, false, false, 0, {"BILAN", "Equations du P.F.S."}, {"RESULTATS :", "VISUALISATION :"}},
        {"équations dans les résultats", true, true, true, false, 1, {"BILAN", "RESULTATS :"}, {"Equations du P.F.S."}},
        {"résultats seuls", false, false, true, false, 0, {"RESULTATS :"}, {"BILAN", "Equations du P.F.S."}},
    };
    for (const Cas& c : cas) {
        Demande_Rapport d = Demande(e);
        d.bilan = c.bilan;
        d.equations = c.equations;
        d.resultats = c.resultats;
        d.visualisation = c.visualisation;
        d.incleq = c.incleq;
        d.hauteur_imprimable = 1e6;
        const Rapport r = Met_En_Page(e, d, Mesure);
        for (const auto& t : c.presents) EXPECT_GE(Page_De(r, t), 0) << c.nom << " " << t;
        for (const auto& t : c.absents) EXPECT_EQ(Page_De(r, t), -1) << c.nom << " " << t;
        EXPECT_EQ(r.pages[0].dessin.has_value(), c.visualisation) << c.nom;
    }
    // The results section alone starts where the inventory would have.
    Demande_Rapport d = Demande(e);
    d.bilan = d.equations = false;
    EXPECT_DOUBLE_EQ(Cherche(Met_En_Page(e, d, Mesure).pages[0], "RESULTATS :")->y, 1984);
}

// Twelve actions overflow a 16000-twip page without scaling, so the report must break between
// action blocks.
TEST(Rapport, DouzeActionsSansReductionCoupeEntreLesBlocs) {
    const Etude e = Poutre(12);
    Demande_Rapport d = Demande(e);
    d.visualisation = true;
    const Rapport r = Met_En_Page(e, d, Mesure);
    ASSERT_GE(r.pages.size(), 3u);
    // Every action's block is printed whole on one page, none off the page.
    for (int k = 1; k <= 12; ++k) {
        const std::string debut = "Action de S" + std::to_string(k) + " en ";
        const int n = Page_De(r, debut);
        ASSERT_GE(n, 0) << k;
        const Texte_Page* t = Cherche(r.pages[n], debut);
        int lignes_du_bloc = 0;
        // Texts within 910 twips below a block's first line belong to it. Exactly eight means no
        // part of the block fell onto the next page.
        for (const Texte_Page& u : r.pages[n].textes)
            if (u.y > t->y && u.y <= t->y + 910) ++lignes_du_bloc;
        EXPECT_EQ(lignes_du_bloc, 6 + 2) << k;  // six components, the point's name and "R"
    }
    for (std::size_t n = 0; n < r.pages.size(); ++n) {
        // Adding 567 to both sides leaves the check as y below the printable height. Each page
        // must also carry its own numbered header.
        for (const Texte_Page& t : r.pages[n].textes) EXPECT_LT(t.y + 567, d.hauteur_imprimable + 567) << t.texte;
        EXPECT_TRUE(Cherche(r.pages[n], "13/12/2026  Page " + std::to_string(n + 1))) << n;
    }
    // The first block of a new page starts at 1418.
    const int n2 = Page_De(r, "Action de S12 ");
    ASSERT_GT(n2, 0);
    // Lowest y on the second page, ignoring the header line at 284.
    double premier = 1e9;
    for (const Texte_Page& t : r.pages[1].textes)
        if (t.y > 284) premier = std::min(premier, t.y);
    EXPECT_DOUBLE_EQ(premier, 1418);
    // The drawing goes on the page that has room for it.
    int dessins = 0;
    for (const Page_Rapport& p : r.pages) {
        if (!p.dessin) continue;
        ++dessins;
        EXPECT_LE(p.dessin->y + p.dessin->cote, d.hauteur_imprimable);
    }
    // Exactly one page gets the drawing, and all of it lies above the printable height.
    EXPECT_EQ(dessins, 1);
}

// With une_page, the 12-action report is laid out on a canvas of hauteur_canevas twips and shrunk
// by facteur = printable height / canvas height.
TEST(Rapport, UneSeulePageReduite) {
    const Etude e = Poutre(12);
    Demande_Rapport d = Demande(e, true);
    const Rapport long_ = Met_En_Page(e, d, Mesure);
    ASSERT_EQ(long_.pages.size(), 1u);
    EXPECT_TRUE(long_.reduit);
    EXPECT_NEAR(long_.facteur, d.hauteur_imprimable / long_.hauteur_canevas, 1e-12);
    EXPECT_LT(long_.facteur, 1);
    const Page_Rapport& p = long_.pages[0];
    EXPECT_DOUBLE_EQ(p.echelle, long_.facteur);
    const Texte_Page* titre = Cherche(p, "Equilibre de S");
    // x keeps a 284-twip margin and scales the unshrunk 850. y and font size are multiplied by the
    // factor.
    EXPECT_DOUBLE_EQ(titre->x, 284 + 850 * long_.facteur);
    EXPECT_DOUBLE_EQ(titre->y, 1418 * long_.facteur);
    EXPECT_DOUBLE_EQ(titre->points, 14 * long_.facteur);
    const Texte_Page* page = Cherche(p, "13/12/2026  Page 1");
    ASSERT_TRUE(page);
    // The page header is not scaled: y stays 200 and the size 8 points.
    EXPECT_DOUBLE_EQ(page->y, 200);
    EXPECT_DOUBLE_EQ(page->points, 8);
    for (const Texte_Page& t : p.textes) EXPECT_LE(t.y, d.hauteur_imprimable) << t.texte;
    // Two trace lines: the first reports the height and factor, the second is a fixed text.
    ASSERT_EQ(long_.traces.size(), 2u);
    EXPECT_EQ(long_.traces[0].rfind("H = ", 0), 0u);
    EXPECT_NE(long_.traces[0].find("   Facteur = "), std::string::npos);
    EXPECT_EQ(long_.traces[1], "2 - PictPrinter");

    // A report about twice the page's height is scaled by about one half.
    Demande_Rapport moitie = d;
    moitie.hauteur_imprimable = long_.hauteur_canevas / 2;
    // Halving the printable height against the same canvas halves the factor, to 0.5 within 1E-12.
    EXPECT_NEAR(Met_En_Page(e, moitie, Mesure).facteur, 0.5, 1e-12);

    // A short report fits: printed as it is, with its header, on one page.
    const Etude courte = Poutre(2);
    const Rapport r = Met_En_Page(courte, Demande(courte, true), Mesure);
    // Two actions fit, so the factor is at least 1 and nothing is scaled: the title stays at 1418.
    EXPECT_FALSE(r.reduit);
    EXPECT_GE(r.facteur, 1);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(Cherche(r.pages[0], "Equilibre de S")->y, 1418);
    EXPECT_TRUE(Cherche(r.pages[0], "13/12/2026  Page 1"));
}

// Ligne_Description builds an action's inventory line from its info string. The number before '|'
// and the one after it pick the wording, and the next field is the description. The point's
// coordinates are rewritten as numbers, so 12,50 prints as 12,5.
TEST(Rapport, LigneDeDescription) {
    struct Cas {
        std::string info, attendu;
    };
    std::vector<std::string> noms = Liaisons_Defaut;
    noms[4] = "Sphérique";
    // In these cases the description may lead the line, or follow "Action de S1 :" with "de
    // centre" or "en". With 2 before '|', the point is left out and the line ends in a comma. With
    // 4, the fifth field 0 or 1 appends moteur or récepteur.
    const Cas cas[] = {
        {"0|0;;", "Action de S1 en B ( 12,5 ; -3 ; 0 )"},
        {"0|3;Pivot d'axe Z;", "Action de S1 : Pivot d'axe Z de centre B ( 12,5 ; -3 ; 0 )"},
        {"0|5;Rotule;", "Action de S1 : Rotule de centre B ( 12,5 ; -3 ; 0 )"},
        {"0|5;Sphérique;", "Action de S1 : Sphérique de centre B ( 12,5 ; -3 ; 0 )"},
        {"0|9;Encastrement;", "Action de S1 : Encastrement de centre B ( 12,5 ; -3 ; 0 )"},
        {"0|1;Appui plan;", "Appui plan de S1 en B ( 12,5 ; -3 ; 0 )"},
        {"1|2;Sphère-plan de normale (1;0;0) ici;",
         "Action de S1 : Sphère-plan de normale (1;0;0) de centre B ( 12,5 ; -3 ; 0 )"},
        {"1|2;Force;", "Action de S1 : Force en B ( 12,5 ; -3 ; 0 )"},
        {"2|1;Pivot d'axe (B,u) u (0;1;0) fin;", "Action de S1 : Pivot d'axe (B,u) u (0;1;0),"},
        {"3|0;Action spéciale;", "Action spéciale de S1 en B ( 12,5 ; -3 ; 0 )"},
        {"4|1;Engrenage droit;0;2;0;", "Action de S1 en B ( 12,5 ; -3 ; 0 ) : Engrenage droit moteur"},
        {"4|1;Engrenage droit;0;2;1;", "Action de S1 en B ( 12,5 ; -3 ; 0 ) : Engrenage droit récepteur"},
    };
    for (const Cas& c : cas) {
        AM_Rec am;
        am.sol.Affecte("S1;");
        am.pt = "B;12,50;-3;0;";
        am.info = c.info;
        EXPECT_EQ(Ligne_Description(am, noms), c.attendu) << c.info;
    }
}

// Lignes_Engrenage returns a gear's parameter lines placed from X0. They are compared by y and
// text, in order. A Greek letter at 1333 and its value at 1363 are separate texts, and the unit
// passed in ends the force line.
TEST(Rapport, LignesDEngrenage) {
    struct Cas {
        const char* nom;
        std::string info;
        std::vector<std::pair<double, std::string>> lignes;  // y and text
    };
    const double X0 = 5000;
    // Fields: 1 type, 2 desc, 3 Choix_Effort, 4 axis, 5 motor, 6 T, 7 alpha,
    // 8 beta, 9 sense, 10 family, 11 rack helix, 12 gamma, 13 branch.
    const Cas cas[] = {
        {"droit", "4|1;Engrenage;0;2;0;100;20;0;0;1;0;0;0;",
         {{1333, "α"}, {1363, " = 20°"}, {1647, "Sens de rotation : Z+"}, {1931, "Module de l'effort tangentiel : 100 N"}}},
        {"hélicoïdal", "4|2;Engrenage;1;3;0;0;20;15,5;1;1;0;0;0;",
         {{1333, "α"}, {1363, " = 20°"}, {1333, "β"}, {1363, " = 15,5°"}, {1647, "L'hélice est à droite"},
          {1647, "Sens de rotation : X-"}}},
        {"crémaillère", "4|3;Crémaillère;1;1;0;0;20;10;2;2;1;0;0;",
         {{1333, "α"}, {1363, " = 20°"}, {1333, "β"}, {1363, " = 10°"}, {1363, "Le pignon en liaison à l'hélice à droite"},
          {1647, "Déplacement : Y+"}, {1647, "La denture pointe vers : X-"}}},
        {"conique", "4|4;Pignon conique;1;0;0;0;20;30;1;3;0;-12;0;",
         {{1333, "α"}, {1363, " = 20°"}, {1333, "δ"}, {1363, " = 30°"}, {1333, "β"}, {1363, " = 12° Hélice à gauche"},
          {1647, "Sens de rotation : X+"}, {1647, "Le sommet du cône pointe vers les -"}}},
    };
    // In the conical case, the negative twelfth field -12 prints as 12° followed by a left-hand
    // helix.
    for (const Cas& c : cas) {
        AM_Rec am;
        am.info = c.info;
        const std::vector<Texte_Page> l = Lignes_Engrenage(am, "N", X0);
        std::vector<std::pair<double, std::string>> vus;
        for (const Texte_Page& t : l) vus.emplace_back(t.y, t.texte);
        EXPECT_EQ(vus, c.lignes) << c.nom;
    }
}

// Cases_Initiales gives, for each of four boxes, whether it starts checked (coche) and whether it
// can be changed (active). Its inputs are the display settings and whether results exist. Without
// results, only the first box stays enabled in the case below.
TEST(Rapport, CasesDuDialogue) {
    struct Cas {
        const char* nom;
        int Aff_Eq;
        long incleq;
        int Aff_Equat;
        bool resultats;
        int Aff_Visual;
        Cases_Impression attendu;
    };
    const Cas cas[] = {
        {"fenêtre des équations ouverte", 1, 0, 1, true, 1, {{true, true, true, false}, {true, true, true, true}}},
        {"équations dans les résultats", 0, 1, 1, true, 0, {{true, true, true, false}, {true, false, true, false}}},
        {"sans équations", 0, 1, 0, true, 0, {{true, false, true, false}, {true, false, true, false}}},
        {"sans résultats", 0, 1, 1, false, 0, {{true, false, false, false}, {true, false, false, false}}},
    };
    for (const Cas& c : cas) {
        // Both flags of every box are compared, with the case name and box index in the message.
        const Cases_Impression r = Cases_Initiales(c.Aff_Eq, c.incleq, c.Aff_Equat, c.resultats, c.Aff_Visual);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.coche[i], c.attendu.coche[i]) << c.nom << " " << i;
            EXPECT_EQ(r.active[i], c.attendu.active[i]) << c.nom << " " << i;
        }
    }
    // (1, 1) makes the equations follow the results; (1, 0) does not.
    EXPECT_TRUE(Equations_Suivent_Resultats(1, 1));
    EXPECT_FALSE(Equations_Suivent_Resultats(1, 0));
    const bool rien[4] = {false, false, false, false}, un[4] = {false, false, false, true};
    // With no box checked there is nothing to print; the last box alone is enough to print.
    EXPECT_TRUE(Rien_A_Imprimer(rien));
    EXPECT_FALSE(Rien_A_Imprimer(un));
}

// The section "Détail du calcul" prints the lines of the command line's
// detail, in the same order, each torsor between two braces; nothing of it
// when it is not asked for.
TEST(Rapport, DetailDuCalculMemesLignes) {
    struct Cas {
        const char* fichier;
        int point;
    };
    for (const Cas& c : {Cas{"exemples/poutre_plane.sdr", 1}, Cas{"exemples/echelle_frottement.sdr", 2},
                         Cas{"exemples/arbre_spatial.sdr", 0}}) {
        SCOPED_TRACE(c.fichier);
        const Etude e = test::Ouvre_Etude_Source(c.fichier);
        Demande_Rapport d = Demande(e);
        // Without a detail request, the section heading does not appear.
        EXPECT_FALSE(Page_De(Met_En_Page(e, d, Mesure), "Détail du calcul") >= 0);
        d.detail = Detaille_Calcul(e, c.point);
        const Rapport r = Met_En_Page(e, d, Mesure);
        std::vector<std::string> textes;
        std::size_t accolades = 0;
        for (const Page_Rapport& p : r.pages) {
            for (const Texte_Page& t : p.textes) textes.push_back(t.texte);
            accolades += p.accolades.size();
        }
        auto suivant = textes.begin();
        for (const std::string& ligne : Lignes_Detail(*d.detail)) {
            // Empty lines and lines holding brace characters have no text counterpart, since
            // braces are drawn as Accolade_Page shapes.
            if (ligne.empty() || ligne.find("⎧") != std::string::npos || ligne.find("⎨") != std::string::npos ||
                ligne.find("⎩") != std::string::npos)
                continue;
            // The detail's title line gains " :" in the report; every other line is compared
            // without its leading spaces.
            const std::string attendu = ligne == Titre_Detail(d.detail->point.Nom_Ptcalcul)
                                            ? ligne + " :"
                                            : ligne.substr(ligne.find_first_not_of(' '));
            // Searching from the last match makes the lines appear in the same order as the
            // detail.
            suivant = std::find(suivant, textes.end(), attendu);
            ASSERT_NE(suivant, textes.end()) << attendu;
        }
        // Two torsors per action, two braces each (and those of the inventory).
        EXPECT_EQ(accolades, static_cast<std::size_t>(e.Nbre_AM) * (4 + 2));
    }
}

// The detail's torsors in the inventory's notation: the point's name
// before the braces and "R" after, "A, R" after, or the vectors R and M.
TEST(Rapport, DetailDuCalculDansLaNotationDuBilan) {
    const Etude e = test::Ouvre_Etude_Source("exemples/poutre_plane.sdr");
    struct Cas {
        long tsrtype;
        const char* apres;  // after the closing brace, at A
        long lettres_M;     // forms "M" of the detail (the inventory's are apart)
    };
    for (const Cas& c : {Cas{0, "R", 0}, Cas{1, "A, R", 0}, Cas{2, nullptr, 6}}) {
        SCOPED_TRACE(c.tsrtype);
        Demande_Rapport d = Demande(e);
        // With the inventory off, every brace and label counted belongs to the detail.
        d.bilan = false;
        // The setting is turned into the report's notation. 0 puts "R" after the closing brace, 1
        // puts "A, R", and 2 writes the vectors with braces of the Lettre_M form, six in all here.
        d.tsrtype = Notation_Du_Reglage(c.tsrtype);
        d.detail = Detaille_Calcul(e, 1);
        const Rapport r = Met_En_Page(e, d, Mesure);
        long m = 0, apres = 0;
        for (const Page_Rapport& p : r.pages) {
            for (const Accolade_Page& a : p.accolades) m += a.forme == Accolade_Page::Forme::Lettre_M;
            for (const Texte_Page& t : p.textes) apres += c.apres && t.texte == c.apres;
        }
        EXPECT_EQ(m, c.lettres_M);
        // Three torsors at A (those at the calculation point), one more for the action at A.
        if (c.apres) EXPECT_EQ(apres, c.tsrtype == 0 ? 6 : 4);
    }
}

// A long detail is paged: nothing below the printable height, and each
// torsor's three lines on the page of its braces.
TEST(Rapport, DetailDuCalculPagine) {
    // Twelve actions with the detail at point index 2 need at least four pages.
    const Etude e = Poutre(12);
    Demande_Rapport d = Demande(e);
    d.detail = Detaille_Calcul(e, 2);
    const Rapport r = Met_En_Page(e, d, Mesure);
    ASSERT_GE(r.pages.size(), 4u);
    for (const Page_Rapport& p : r.pages) {
        for (const Texte_Page& t : p.textes) EXPECT_LT(t.y + 567, d.hauteur_imprimable + 567) << t.texte;
        for (const Accolade_Page& a : p.accolades) {
            // Only opening braces are checked: the components to their right, within their height,
            // must be on the same page.
            if (a.forme != Accolade_Page::Forme::Ouvrante) continue;
            int lignes = 0;
            for (const Texte_Page& t : p.textes)
                if (t.y >= a.y && t.y < a.y + a.hauteur && t.x > a.x) ++lignes;
            EXPECT_GE(lignes, 6);  // three resultant and three moment components
        }
    }
    // The results follow the detail.
    EXPECT_GT(Page_De(r, "RESULTATS :"), Page_De(r, "Détail du calcul au point B :"));
}

}  // namespace
}  // namespace solidor
