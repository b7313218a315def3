/*
 * Tests Editeur_AM, the editor for a study's mechanical actions. Each test builds an Etude,
 * creates the editor with a mode, a starting action number and display settings, and calls Charge
 * before anything else. It then sets the editor's public fields and calls its methods. Shown texts
 * (txttorseur, txtcoord) hold formatted values, while Torseur_Saisi and Point_Saisi keep the exact
 * typed values. Deplace and Enregistre write these into the working copy Tab_AM_Edit;
 * Verifie_Termine then Termine copy it into the study; Ferme_Sans_Terminer leaves without copying.
 */
#include <gtest/gtest.h>

#include "core/fichier_sdr.h"
#include "core/etude.h"
#include "core/texte.h"
#include "entry/editeur_am.h"
#include "tests/entry/action_saisie.h"

using namespace solidor;
using namespace solidor::test;

namespace {

// A study of `n` actions set up for the editor.
Etude Etude_Vide(int n, const std::string& type_pb = "Plan", int type_plan = 0) {
    // Nbre_AM and Param.nb_AM are both set to n. The file path is an untitled one, which the
    // closing test contrasts with a named file. Plan type 0 is the (X,Y) plane.
    Etude e;
    e.Reset_Actions();
    e.Nbre_AM = static_cast<std::int16_t>(n);
    e.Type_Pb = *Type_Pb_Du_Texte(type_pb);
    e.Type_Plan = static_cast<Plan_Probleme>(type_plan);
    e.Param.nb_AM.Affecte(std::to_string(n) + ";");
    e.Fichier_Courant = "/tmp/Sans titre.sdr";
    return e;
}

// A complete plane study of three actions.
Etude Etude_Plane() {
    Etude e = Etude_Vide(3);
    // Record strings: the point as "name;x;y;z;", three resultant components, three moment
    // components, and info as "type|menu;description;". Action 3 is given no info.
    Action(e, 1, "Sol", "A;0;0;0;", "XA;YA;0;", "0;0;0;", "0|0;Articulation d'axe Z;");
    Action(e, 2, "Ressort", "B;100;0;0;", "0;-250;0;", "0;0;0;", "0|0;Action connue;");
    Action(e, 3, "Appui", "C;200;0;0;", "0;YC;0;", "0;0;0;");
    return e;
}

// NUL marks an empty field in stored records; the tests only compare against it and never read its
// value.
const std::string NUL = NUL_SAISIE;

}  // namespace

TEST(Editeur, PremiereSaisieCommenceVideSurLaPremiereAction) {
    Etude e = Etude_Vide(3);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    EXPECT_EQ(ed.Legende(), "Créer les actions mécaniques");
    EXPECT_EQ(ed.AM_Courante, 1);
    EXPECT_EQ(ed.Action_Allumee, 1);
    EXPECT_FALSE(ed.Termine_Actif);
    // After Charge in first entry, the fresh study's modification counter reads 1.
    EXPECT_EQ(e.Compteur_Modif, 1);
    EXPECT_EQ(ed.txttorseur[1], "");
    EXPECT_EQ(ed.txtcoord[0], "");
    EXPECT_EQ(ed.Label1, "Coordonnées du point :");
    EXPECT_EQ(ed.Label2, "R");
    // Plane (X,Y): Z, L, M and z are zero and locked.
    for (int i : {3, 4, 5}) {
        // In plane (X,Y), Z, L and M are written as "0" both shown and exact, and their boxes are
        // disabled.
        EXPECT_EQ(ed.txttorseur[i], "0");
        EXPECT_EQ(ed.Torseur_Saisi[i], "0");
        EXPECT_FALSE(ed.txttorseur_actif[i]);
    }
    EXPECT_TRUE(ed.txttorseur_actif[1]);
    EXPECT_EQ(ed.txtcoord[3], "0");
    EXPECT_FALSE(ed.txtcoord_actif[3]);
}

// One plane case: the plan type, the three component indices forced to zero, and the coordinate
// index that is locked.
struct CasPlan {
    int type_plan;
    std::array<int, 3> zeros;
    int coordonnee;
};

void PrintTo(const CasPlan& c, std::ostream* os) { *os << "Type_Plan " << c.type_plan; }

class Plan : public ::testing::TestWithParam<CasPlan> {};

TEST_P(Plan, ForceLesZerosDuPlan) {
    Etude e = Etude_Vide(2, "Plan", GetParam().type_plan);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    for (int i = 1; i <= 6; ++i) {
        const bool zero = std::find(GetParam().zeros.begin(), GetParam().zeros.end(), i) != GetParam().zeros.end();
        EXPECT_EQ(ed.txttorseur_actif[i], !zero) << i;
        EXPECT_EQ(ed.txttorseur[i], zero ? "0" : "") << i;
    }
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(ed.txtcoord_actif[i], i != GetParam().coordonnee) << i;
    EXPECT_EQ(ed.Point_Saisi[GetParam().coordonnee], "0");
}

// Plane (Y,Z) locks X, M, N and x; plane (Z,X) locks Y, L, N and y.
INSTANTIATE_TEST_SUITE_P(Cas, Plan,
                         ::testing::Values(CasPlan{0, {3, 4, 5}, 3}, CasPlan{1, {1, 5, 6}, 1},
                                           CasPlan{2, {2, 4, 6}, 2}));

TEST(Editeur, UnProblemeSpatialNeBloqueRien) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(ed.txttorseur_actif[i]);
    // In space no component is prefilled, not even Z.
    EXPECT_EQ(ed.txttorseur[3], "");
}

TEST(Editeur, ModificationCommenceSurLActionDemandee) {
    // The starting number is clamped to the range 1 to Nbre_AM: 0 starts on 1, and 9 starts on 3
    // with three actions.
    for (auto [numero, attendu] : {std::pair{3, 3}, {2, 2}, {1, 1}, {0, 1}, {9, 3}}) {
        Etude e = Etude_Plane();
        Editeur_AM ed(e, Mode_Editeur::Modification, numero, {});
        ed.Charge();
        EXPECT_EQ(ed.AM_Courante, attendu) << numero;
        EXPECT_EQ(ed.Action_Allumee, attendu);
    }
    Etude e = Etude_Plane();
    Editeur_AM ed(e, Mode_Editeur::Modification, 3, {});
    ed.Charge();
    EXPECT_EQ(ed.Legende(), "Modifier les actions mécaniques");
    EXPECT_EQ(ed.Text1[1], "Sol");
    EXPECT_EQ(ed.Text1[2], "Ressort");
    EXPECT_EQ(ed.Text1[3], "Appui");
    EXPECT_EQ(ed.txtcoord[0], "C");
    EXPECT_EQ(ed.txtcoord[1], "200");
    EXPECT_EQ(ed.txttorseur[2], "YC");
    EXPECT_EQ(ed.Torseur_Saisi[2], "YC");
    EXPECT_EQ(ed.Label1, "Coordonnées du point C :");
}

// Ajout starts on the last action and clears it, even though record 4 already holds old data.
// "Terminé" is enabled at once.
TEST(Editeur, AjoutCommenceSurLaNouvelleActionVide) {
    Etude e = Etude_Plane();
    e.Nbre_AM = 4;
    Action(e, 4, "Vieux", "D;1;2;3;", "1;2;3;", "4;5;6;", "4|1;Pignon;20;");
    Editeur_AM ed(e, Mode_Editeur::Ajout, 0, {});
    ed.Charge();
    EXPECT_EQ(ed.Legende(), "Créer les actions mécaniques");
    EXPECT_EQ(ed.AM_Courante, 4);
    EXPECT_EQ(ed.Text1[4], "");
    EXPECT_EQ(ed.Text1[3], "Appui");
    EXPECT_EQ(ed.txttorseur[1], "");
    EXPECT_EQ(ed.Torseur_Saisi[1], "");
    EXPECT_EQ(ed.txttorseur[3], "0");  // the plane's zero
    EXPECT_EQ(ed.txtcoord[0], "");
    EXPECT_EQ(ed.txtcoord[1], "");
    EXPECT_EQ(ed.lblinfo, "");
    EXPECT_EQ(ed.Text_Cde, "");
    EXPECT_EQ(ed.Ind_Type, 0);
    EXPECT_EQ(ed.Ind_Menu, 0);
    EXPECT_TRUE(ed.Termine_Actif);
}

TEST(Editeur, LitUneDescriptionAParentheses) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    // The description holds ";" inside parentheses and is still read whole. Info "1|1;" gives
    // Ind_Type 1 and Ind_Menu 1, which selects picture 109.
    Action(e, 1, "S1", "A;0;0;0;", "0,6.FA;0,8.FA;0;", "0;0;0;", "1|1;Sphère-plan de normale ( 0,6 ; 0,8 ; 0 );");
    Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    EXPECT_EQ(ed.lblinfo, "Sphère-plan de normale ( 0,6 ; 0,8 ; 0 )");
    EXPECT_EQ(ed.Ind_Type, 1);
    EXPECT_EQ(ed.Ind_Menu, 1);
    EXPECT_TRUE(ed.Modifier_Visible);
    EXPECT_EQ(ed.Image, 109);
    EXPECT_TRUE(ed.Image_Visible);
}

TEST(Editeur, LitLesValeursExactesEtAfficheLeurForme) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    // The solid's name is trimmed. The exact "1,50" is kept but shown as "1,5", and "12,123456" is
    // shown as "12,1235". A NUL coordinate shows as empty. For type 4, the text after the
    // description goes to Text_Cde.
    Action(e, 1, "  Bati  ", "B ; 1,50 ;" + NUL + ";0;", "0,50.YB;12,123456;-3;", "0;0;0;", "4|1;Pignon;20;3;");
    Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    EXPECT_EQ(ed.Text1[1], "Bati");
    EXPECT_EQ(ed.Point_Saisi[0], "B");
    EXPECT_EQ(ed.Point_Saisi[1], "1,50");
    EXPECT_EQ(ed.txtcoord[1], "1,5");
    EXPECT_EQ(ed.Point_Saisi[2], NUL);
    EXPECT_EQ(ed.txtcoord[2], "");
    EXPECT_EQ(ed.Torseur_Saisi[1], "0,50.YB");
    EXPECT_EQ(ed.txttorseur[1], "0,5.YB");
    EXPECT_EQ(ed.txttorseur[2], "12,1235");
    EXPECT_EQ(ed.Text_Cde, "20;3;");
    EXPECT_EQ(ed.Image, 301);
}

TEST(Editeur, EnregistreChampParChamp) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    ed.Text1[1] = "Bati";
    ed.Point_Saisi = {"A", "1,50", "", "0"};
    ed.Torseur_Saisi = {"", "XA", " ", "0", "LA", "0,50.MA", "-2"};
    ed.Ind_Type = 1;
    ed.Ind_Menu = 9;
    ed.lblinfo = "Articulation de direction ( 1 ; 0 ; 0 )";
    // Enregistre stores the name padded with 10 spaces. An empty coordinate and a blank component
    // become NUL. Info is written as "Ind_Type|Ind_Menu;lblinfo;".
    ed.Enregistre();
    const AM_Rec& am = ed.Tab_AM_Edit[1];
    EXPECT_EQ(am.sol.Brut(), "Bati;" + std::string(10, ' '));
    EXPECT_EQ(am.pt, "A;1,50;" + NUL + ";0;");
    EXPECT_EQ(am.resultante, "XA;" + NUL + ";0;");
    EXPECT_EQ(am.moment, "LA;0,50.MA;-2;");
    EXPECT_EQ(am.info, "1|9;Articulation de direction ( 1 ; 0 ; 0 );");

    ed.Text1[1] = "   ";
    ed.Ind_Type = 4;
    ed.Ind_Menu = 2;
    ed.lblinfo = "Pignon hélicoïdal";
    ed.Text_Cde = "20;3;1;";
    // A blank name is stored as NUL. For type 4, Text_Cde is appended after the description.
    ed.Enregistre();
    EXPECT_EQ(am.sol.Brut().substr(0, 2), NUL + ";");
    EXPECT_EQ(am.info, "4|2;Pignon hélicoïdal;20;3;1;");
    ed.Ind_Type = 6;
    // With Ind_Type 6, the info is left as it was.
    ed.Enregistre();
    EXPECT_EQ(am.info, "4|2;Pignon hélicoïdal;20;3;1;");
}

TEST(Editeur, RelitCeQuIlAEnregistre) {
    Etude e = Etude_Plane();
    Editeur_AM ed(e, Mode_Editeur::Modification, 2, {});
    ed.Charge();
    const AM_Rec avant = ed.Tab_AM_Edit[2];
    ed.Enregistre();
    EXPECT_EQ(ed.Tab_AM_Edit[2].pt, avant.pt);
    EXPECT_EQ(ed.Tab_AM_Edit[2].resultante, avant.resultante);
    EXPECT_EQ(ed.Tab_AM_Edit[2].moment, avant.moment);
    EXPECT_EQ(ed.Tab_AM_Edit[2].info, avant.info);
    // Loading then saving without edits gives back the same record.
    EXPECT_EQ(ed.Tab_AM_Edit[2].sol.Texte(), "Ressort;");
}

TEST(Editeur, LesInconnuesSuiventLeNomDuPoint) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    ed.txttorseur = {"", "XA", "YA", "0", "0", "0", "0,5.NA"};
    ed.Torseur_Saisi = {"", "XA", "YA", "0", "0", "0", "0,50.NA"};
    ed.txtcoord[0] = "B";
    // AntiBlairo renames unknowns to follow the point name in both shown and exact texts: XA
    // becomes XB and "0,50.NA" becomes "0,50.NB". Zeros stay as they are.
    ed.AntiBlairo();
    EXPECT_EQ(ed.txttorseur[1], "XB");
    EXPECT_EQ(ed.txttorseur[2], "YB");
    EXPECT_EQ(ed.txttorseur[3], "0");
    EXPECT_EQ(ed.txttorseur[6], "0,5.NB");
    EXPECT_EQ(ed.Torseur_Saisi[6], "0,50.NB");
    EXPECT_EQ(ed.Torseur_Saisi[1], "XB");
}

TEST(Editeur, UneSeuleActionTermineApresUnSuivant) {
    Etude e = Etude_Vide(1);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    EXPECT_FALSE(ed.Termine_Actif);
    // With one action, "next" stays on action 1 but enables "Terminé".
    ed.Deplace(true);
    EXPECT_EQ(ed.AM_Courante, 1);
    EXPECT_TRUE(ed.Termine_Actif);
}

TEST(Editeur, SuivantEtPrecedentFontLeTour) {
    Etude e = Etude_Vide(3);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    // Moving wraps both ways. "Terminé" is enabled only when a forward move reaches the last
    // action: 1 → 3 (back), → 1 → 2 → 3.
    ed.Deplace(false);  // previous from 1: the last, without enabling "Terminé"
    EXPECT_EQ(ed.AM_Courante, 3);
    EXPECT_EQ(ed.Action_Allumee, 3);
    EXPECT_FALSE(ed.Termine_Actif);
    ed.Deplace(true);
    EXPECT_EQ(ed.AM_Courante, 1);
    ed.Deplace(true);
    EXPECT_FALSE(ed.Termine_Actif);
    ed.Deplace(true);
    EXPECT_EQ(ed.AM_Courante, 3);
    EXPECT_TRUE(ed.Termine_Actif);
}

TEST(Editeur, PasserAUneAutreActionEnregistreLaCourante) {
    Etude e = Etude_Vide(2);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    ed.Text1[1] = "Sol";
    ed.txtcoord[0] = "A";
    ed.Point_Saisi[0] = "A";
    // On saving, the bare "X" is completed with the point name into "XA". The description goes
    // into info with type and menu 0.
    ed.txttorseur[1] = "X";  // a catalogue entry chosen before the point was named
    ed.Torseur_Saisi[1] = "X";
    ed.lblinfo = "gardée";
    ed.Deplace(true);
    EXPECT_EQ(ed.Tab_AM_Edit[1].resultante.substr(0, 3), "XA;");
    EXPECT_EQ(ed.Tab_AM_Edit[1].pt.substr(0, 2), "A;");
    EXPECT_EQ(ed.Tab_AM_Edit[1].info, "0|0;gardée;");
    // Action 2 loads blank apart from the plane's forced zero; moving back reloads action 1 as it
    // was saved.
    EXPECT_EQ(ed.lblinfo, "");  // action 2 has no description
    EXPECT_EQ(ed.txtcoord[0], "");
    EXPECT_EQ(ed.txttorseur[3], "0");
    ed.Deplace(false);
    EXPECT_EQ(ed.Text1[1], "Sol");
    EXPECT_EQ(ed.txttorseur[1], "XA");
    EXPECT_EQ(ed.lblinfo, "gardée");
}

TEST(Editeur, AvertitUneSeuleFoisDeLaPerteDeLAnnulation) {
    Etude e = Etude_Plane();
    Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    // With nothing to undo there is no warning. Once the warning has been given, it is not given
    // again, even after moving on and having a new undo.
    EXPECT_FALSE(ed.Question_Deplacement());  // nothing to undo
    ed.Gest_Annul(true);
    EXPECT_TRUE(ed.Question_Deplacement());
    EXPECT_FALSE(ed.Question_Deplacement());
    EXPECT_TRUE(ed.BtcMemo_Visible);
    ed.Deplace(true);
    EXPECT_FALSE(ed.BtcMemo_Visible);
    ed.Gest_Annul(true);
    EXPECT_FALSE(ed.Question_Deplacement());
    EXPECT_EQ(Editeur_AM::Texte_Question_Deplacement(true),
              "En passant à l'action suivante, la possibilité d'annuler\nle dernier évènement pour l'action en "
              "cours est perdue.\n\nContinuer ?");
    EXPECT_EQ(Editeur_AM::Texte_Question_Deplacement(false).substr(0, 39),
              "En passant à l'action précédente, la");
}

TEST(Editeur, TermineCopieDansLEtudeEtRecompteLesInconnues) {
    Etude e = Etude_Plane();
    Editeur_AM ed(e, Mode_Editeur::Modification, 3, {});
    ed.Charge();
    ed.txttorseur[1] = "XA";
    ed.Torseur_Saisi[1] = "XA";
    // Verifie_Termine must accept the entries before Termine is called.
    const Verdict_Termine v = ed.Verifie_Termine();
    ASSERT_EQ(v.refus, Refus_Termine::Aucun) << v.message;
    ed.Termine();
    // The unknown typed follows the point's name.
    EXPECT_EQ(e.Tab_AM[3].resultante, "XC;YC;0;");
    EXPECT_EQ(e.Tab_AM[1].resultante, "XA;YA;0;");
    EXPECT_EQ(e.Nb_Inconnues, 4);  // XA, YA, XC, YC
    // Termine clears the working copy.
    EXPECT_EQ(ed.Tab_AM_Edit[1].pt, "");
}

TEST(Editeur, TermineSignaleDAbordLeNomManquant) {
    Etude e = Etude_Plane();
    Action(e, 1, "", "A;0;0;0;", "XA;YA;0;", "0;0;0;");
    e.Tab_AM[1].sol.Affecte(NUL + ";");
    Action(e, 2, "Ressort", "B;100;0;0;", NUL + ";-250;0;", "0;0;0;");
    Editeur_AM ed(e, Mode_Editeur::Modification, 2, {});
    ed.Charge();
    // The missing solid name on action 1 is reported before action 2's missing component. The
    // check moves the editor to action 1 and focuses that action's name box.
    const Verdict_Termine v = ed.Verifie_Termine();
    EXPECT_EQ(v.refus, Refus_Termine::Incomplet);
    EXPECT_EQ(v.message, "Les données sont incomplètes !");
    EXPECT_EQ(ed.AM_Courante, 1);
    EXPECT_TRUE(v.avec_focus);
    EXPECT_EQ(v.focus, (Boite{Genre_Boite::Nom_Solide, 1}));
    EXPECT_EQ(ed.txtcoord[0], "A");
}

TEST(Editeur, TermineParcourtLesResultantesAvantLesMoments) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    Action(e, 1, "S1", "A;0;0;0;", "XA;YA;ZA;", "LA;" + NUL + ";0;");
    Action(e, 2, "S2", "B;1;0;0;", "0;" + NUL + ";0;", "0;0;0;");
    Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    // All resultants are scanned before any moment: action 2's Y (component 2) is found before
    // action 1's M (component 5).
    Verdict_Termine v = ed.Verifie_Termine();
    EXPECT_EQ(v.refus, Refus_Termine::Incomplet);
    EXPECT_EQ(ed.AM_Courante, 2);
    EXPECT_EQ(v.focus, (Boite{Genre_Boite::Composante, 2}));
    ed.Torseur_Saisi[2] = "YB";
    v = ed.Verifie_Termine();
    EXPECT_EQ(ed.AM_Courante, 1);
    EXPECT_EQ(v.focus, (Boite{Genre_Boite::Composante, 5}));
}

TEST(Editeur, TermineVerifieLesPoints) {
    struct Cas {
        std::string pt;  // of action 2
        Refus_Termine refus;
        std::string message;
        Boite focus;
    };
    // A missing coordinate and a missing point name are both reported as incomplete. A name
    // starting with a digit is reported as a syntax error. Each case focuses the box at fault on
    // action 2.
    for (const Cas& c : {Cas{"B;100;" + NUL + ";0;", Refus_Termine::Incomplet, "Les données sont incomplètes !",
                             {Genre_Boite::Coordonnee, 2}},
                         // possible only in a study file
                         Cas{"2A;100;0;0;", Refus_Termine::Syntaxe, "Erreur de syntaxe", {Genre_Boite::Point, 0}},
                         Cas{NUL + ";100;0;0;", Refus_Termine::Incomplet, "Les données sont incomplètes !",
                             {Genre_Boite::Point, 0}}}) {
        Etude e = Etude_Plane();
        e.Tab_AM[2].pt = c.pt;
        Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
        ed.Charge();
        const Verdict_Termine v = ed.Verifie_Termine();
        EXPECT_EQ(v.refus, c.refus) << c.pt;
        EXPECT_EQ(v.message, c.message) << c.pt;
        EXPECT_EQ(ed.AM_Courante, 2) << c.pt;
        EXPECT_EQ(v.focus, c.focus) << c.pt;
    }
}

TEST(Editeur, TermineRefuseDeuxActionsAuMemePoint) {
    Etude e = Etude_Plane();
    e.Tab_AM[3].pt = "A;200;0;0;";
    Editeur_AM ed(e, Mode_Editeur::Modification, 2, {});
    ed.Charge();
    // Two actions at the same point A are refused with no box to focus. The current action is
    // unchanged and the study is not yet written.
    const Verdict_Termine v = ed.Verifie_Termine();
    EXPECT_EQ(v.refus, Refus_Termine::Point_Double);
    EXPECT_EQ(v.message,
              "Au moins 2 actions sont exprimées au point A.\n\nRegroupez les en 1 seule exprimée en A\nou exprimez "
              "les en 2 pts différents \nou indicez les points A1, A2, etc...");
    EXPECT_FALSE(v.avec_focus);
    EXPECT_EQ(ed.AM_Courante, 2);
    EXPECT_EQ(e.Tab_AM[3].pt, "A;200;0;0;");  // nothing stored yet
    EXPECT_EQ(e.Tab_AM[3].resultante, "0;YC;0;");
}

TEST(Editeur, FermerSansTerminerSelonLeMode) {
    {
        Etude e = Etude_Vide(3);
        Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
        ed.Charge();
        // In first entry the question mentions that "Terminé" needs every action reviewed, and it
        // defaults to yes.
        EXPECT_EQ(ed.Question_Fermeture(),
                  "Seul le bouton ( Terminé ) enregistre vos entrées.\nLe bouton ( Terminé ) n'est actif que "
                  "lorsque toutes les actions ont été passées en revue.\n\nEtes-vous sur de vouloir sortir quand "
                  "même ?");
        EXPECT_TRUE(ed.De_Valide_A_La_Fermeture());
        ed.Ferme_Sans_Terminer();
        // Closing a fresh first entry brings the counter back to 0. Below, a counter that started
        // at 1 ends at 2.
        EXPECT_EQ(e.Compteur_Modif, 0);
    }
    {
        Etude e = Etude_Plane();
        e.Compteur_Modif = 1;
        Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
        ed.Charge();
        ed.Ferme_Sans_Terminer();
        EXPECT_EQ(e.Compteur_Modif, 2);
    }
    {
        Etude e = Etude_Plane();
        Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
        ed.Charge();
        EXPECT_EQ(ed.Question_Fermeture(),
                  "Seul le bouton ( Terminé ) enregistre vos modifications.\n\nSortir quand même ?");
        EXPECT_FALSE(ed.De_Valide_A_La_Fermeture());
        ed.Ferme_Sans_Terminer();
        // In modification, an untitled study keeps its counter at 1, while a named file resets it
        // to 0.
        EXPECT_EQ(e.Compteur_Modif, 1);  // untitled: the counter stays
    }
    {
        Etude e = Etude_Plane();
        e.Fichier_Courant = "/home/eleve/poutre.sdr";
        Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
        ed.Charge();
        ed.Ferme_Sans_Terminer();
        EXPECT_EQ(e.Compteur_Modif, 0);
    }
    {
        Etude e = Etude_Plane();
        e.Nbre_AM = 4;
        e.Param.nb_AM.Affecte("4;");
        Editeur_AM ed(e, Mode_Editeur::Ajout, 0, {});
        ed.Charge();
        EXPECT_EQ(ed.Question_Fermeture(), "Seul le bouton ( Terminé ) enregistre vos entrées.\n\nSortir quand même ?");
        ed.Ferme_Sans_Terminer();
        // Closing Ajout without finishing removes the added action: Nbre_AM and Param.nb_AM go
        // back to 3.
        EXPECT_EQ(e.Nbre_AM, 3);
        EXPECT_EQ(e.Param.nb_AM.Texte(), "3;");
        EXPECT_EQ(e.Compteur_Modif, 1);
    }
}

TEST(Editeur, LibereVideLesValeursExactes) {
    Etude e = Etude_Plane();
    Editeur_AM ed(e, Mode_Editeur::Modification, 1, {});
    ed.Charge();
    // Libere empties every exact component and point field.
    ed.Libere();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(ed.Torseur_Saisi[i], "");
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(ed.Point_Saisi[i], "");
}

TEST(Editeur, LegendesSelonLaNotation) {
    // The display setting goes through Notation_Du_Reglage. Setting 2 puts the point name in
    // Label2 under "Point d'application", setting 1 gives ", R", and 0 and 7 give "R".
    // Legende_Point_Neutre removes the point name.
    for (long tsrtype : {0L, 1L, 2L, 7L}) {
        Etude e = Etude_Plane();
        Editeur_AM ed(e, Mode_Editeur::Modification, 2, {Notation_Du_Reglage(tsrtype), 1});
        ed.Charge();
        if (tsrtype == 2) {
            EXPECT_EQ(ed.Label1, "Point d'application :");
            EXPECT_EQ(ed.Label2, "B");
            ed.Legende_Point_Neutre();
            EXPECT_EQ(ed.Label2, "");
        } else {
            EXPECT_EQ(ed.Label1, "Coordonnées du point B :");
            EXPECT_EQ(ed.Label2, tsrtype == 1 ? ", R" : "R");
            ed.Legende_Point_Neutre();
            EXPECT_EQ(ed.Label1, "Coordonnées du point :");
        }
    }
}

TEST(Editeur, ImageEtModifierSelonLeType) {
    Etude e = Etude_Vide(2, "Spatial", 3);
    Editeur_AM ed(e, Mode_Editeur::Premiere_Saisie, 0, {});
    ed.Charge();
    struct Cas {
        int type, menu, image;
        bool visible, modifier;
    };
    // Gest_Image picks the picture and its visibility from Ind_Type and Ind_Menu. Text_Cde is
    // cleared for any type but 4. Types 9 and 0 hide "Modifier", and some menus have no picture.
    for (const Cas& c : {Cas{1, 5, 212, true, true}, Cas{1, 8, 0, false, true}, Cas{2, 0, 232, true, true},
                         Cas{3, 0, 0, false, true}, Cas{4, 7, 307, true, true}, Cas{9, 0, 0, false, false},
                         Cas{0, 0, 0, false, false}}) {
        ed.Ind_Type = c.type;
        ed.Ind_Menu = c.menu;
        ed.Text_Cde = "x";
        ed.Gest_Image();
        EXPECT_EQ(ed.Image, c.image) << c.type << "|" << c.menu;
        EXPECT_EQ(ed.Image_Visible, c.visible) << c.type << "|" << c.menu;
        EXPECT_EQ(ed.Modifier_Visible, c.modifier) << c.type << "|" << c.menu;
        EXPECT_EQ(ed.Text_Cde, c.type == 4 ? "x" : "") << c.type;
    }
    // An Ind_Type 0 picture follows the description.
    ed.Ind_Type = 0;
    ed.lblinfo = "Rotule";
    ed.Gest_Image();
    EXPECT_EQ(ed.Image, 205);
    EXPECT_TRUE(ed.Image_Visible);
    EXPECT_TRUE(ed.Modifier_Visible);
}
