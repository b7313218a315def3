// The gear dialog's rules: the questions of each kind of teeth, the plane's
// restrictions, the checks of the fields, "Terminé" and the rebuild of the
// answers by "Modifier".
#include <gtest/gtest.h>

#include "core/texte.h"
#include "geometry/dialogue_denture.h"
#include "tests/geometry/reponses_denture.h"

using namespace solidor;

namespace {

// Opens the dialog for a new action. Plane type 3 is the one that offers all six axes (see
// RestrictionsDuPlan). The point array starts at index 1 with slot 0 left empty, so the default
// point is x = 0, y = 50, z = 0, named B.
Dialogue_Denture Ouvre(const std::string& typ, int plan = 3, std::array<std::string, 4> point = {"", "0", "50", "0"},
                       const std::string& nom = "B") {
    Dialogue_Denture::Ouverture o;
    o.Typ_Dent = typ;
    o.Type_Plan = plan;
    o.nom_point = nom;
    o.Point_Saisi = point;
    return Dialogue_Denture(o);
}

// Termine returns either a refusal or a write. A refusal is reported with its message as a
// non-fatal failure, so the test shows why. std::get then throws std::bad_variant_access, which
// ends the test instead of returning a value.
Ecriture_Denture Ecrit(Dialogue_Denture& d) {
    auto r = d.Termine();
    if (auto* refus = std::get_if<Refus_Denture>(&r)) ADD_FAILURE() << "refus : " << refus->message;
    return std::get<Ecriture_Denture>(r);
}

// Expects a refusal. If Termine writes instead, a default Refus_Denture is returned, so the
// caller's comparison fails instead of throwing.
Refus_Denture Refuse(Dialogue_Denture& d) {
    auto r = d.Termine();
    EXPECT_TRUE(std::holds_alternative<Refus_Denture>(r));
    return std::holds_alternative<Refus_Denture>(r) ? std::get<Refus_Denture>(r) : Refus_Denture{};
}

// The spur pinion of reference: axis "Z +", driven, α = 20°, T = 1000.
Dialogue_Denture Pignon_De_Reference() {
    Dialogue_Denture d = Ouvre("pigdrtext");
    // The case must be chosen first: ChoixDuCas shows that an axis chosen before any case is
    // ignored. T is typed after the case, because choosing case 1 clears txtnorme.
    d.Choisit_Cas(0);
    d.txtnorme = "1000";
    d.Choisit_Axe(2);
    d.Choisit_Moteur(1);
    return d;
}

}  // namespace

TEST(DialogueDenture, QuestionsDeChaqueDenture) {
    struct Cas {
        const char* typ;
        const char* q1;
        const char* q2;
        const char* q4;  // "" = hidden
        const char* q5;
        const char* q6;
        std::array<const char*, 2> sens;
        // The expected window height for the kind. Three extra lines give 7425 and two give 6725.
        // A rack's single teeth line gives 5980, and no extra line gives 5280.
        int hauteur;
    };
    const char* pignon = "Quel est l'axe de rotation du pignon isolé ?";
    const char* roue = "Quel est l'axe de rotation de la roue isolée ?";
    const char* pignon_m = "Le pignon isolé est-il moteur ou recepteur ?";
    const char* roue_m = "La roue isolée est-elle moteur ou recepteur ?";
    const char* helice = "Quel est l'angle d'hélice (en °) ?";
    const char* sens_helice = "Quel est le sens de l'hélice ?";
    const char* primitif = "Quel est l'angle primitif du pignon (en °) ?";
    const char* cone = "Le cône primitif pointe dans quel sens par rapport à l'axe de rotation X, Y ou Z ?";
    const char* dep = "Dans quel sens se déplace la crémaillère isolée ?";
    const char* dep_m = "La crémaillère isolée est-elle moteur ou recepteur ?";
    const char* dents = "Dans quel sens pointe la denture de la crémaillère isolée ?";
    const Cas cas[] = {
        {"pigdrtext", pignon, pignon_m, "", "", "", {"Sens ?+", "Sens ?-"}, 5280},
        {"roudrtint", roue, roue_m, "", "", "", {"Sens ?+", "Sens ?-"}, 5280},
        {"pighelext", pignon, pignon_m, helice, sens_helice, "", {"Gauche", "Droite"}, 6725},
        {"rouhelint", roue, roue_m, helice, sens_helice, "", {"Gauche", "Droite"}, 6725},
        {"vis_rouvis", "Quel est l'axe de rotation de la vis isolée ?", "La vis isolée est-elle moteur ou recepteur ?",
         helice, sens_helice, "", {"Gauche", "Droite"}, 6725},
        {"roue_rouvis", roue, roue_m, helice, sens_helice, "", {"Gauche", "Droite"}, 6725},
        {"pigconic", pignon, pignon_m, primitif, cone, "", {"Sens +", "Sens -"}, 6725},
        {"pigconichel", pignon, pignon_m, primitif, cone,
         "Quel est l'angle d'hélice (en °) ?\n Si > 0 : hélice à droite, si < 0 : hélice à gauche",
         {"Sens +", "Sens -"}, 7425},
        {"cremaildr", dep, dep_m, "", dents, "", {"Sens ?+", "Sens ?-"}, 5980},
        {"cremailhel", dep, dep_m, helice, dents,
         "Quel est le sens de l'hélice du pignon en liaison avec la crémaillère isolée ?", {"Sens ?+", "Sens ?-"},
         7425},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.typ);
        const Dialogue_Denture d = Ouvre(c.typ);
        EXPECT_EQ(d.legende, Fiche_De(c.typ)->legende);
        EXPECT_EQ(d.Label1[1], c.q1);
        EXPECT_EQ(d.Label1[2], c.q2);
        EXPECT_EQ(d.Label1[3], "Quel est l'angle de pression (en °) ?");
        const char* q[] = {c.q4, c.q5, c.q6};
        for (int i = 4; i <= 6; ++i) {
            // A line is visible exactly when its expected question is non-empty; *q tests only the
            // first character.
            EXPECT_EQ(d.ligne_visible[i], *q[i - 4] != 0) << i;
            if (*q[i - 4]) {
                EXPECT_EQ(d.Label1[i], q[i - 4]) << i;
            }
        }
        EXPECT_EQ(d.optsens[0], c.sens[0]);
        EXPECT_EQ(d.optsens[1], c.sens[1]);
        const bool cremaillere = Est_Cremaillere(c.typ);
        EXPECT_EQ(d.optsens_visible, (std::array<bool, 4>{*c.q5 != 0, *c.q5 != 0, cremaillere, cremaillere}));
        // The pinion's helix hand (Option1) is asked only for the helical rack, and the cone's
        // helix angle only for the helical bevel pinion.
        EXPECT_EQ(d.Option1_visible, std::string(c.typ) == "cremailhel");
        EXPECT_EQ(d.txtconhel_visible, std::string(c.typ) == "pigconichel");
        EXPECT_EQ(d.hauteur, c.hauteur);
        // The racks ask for their teeth second.
        EXPECT_EQ(d.ordre_lignes, cremaillere ? (std::vector<int>{1, 5, 2, 3, 4, 6})
                                              : (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // Nothing can be answered before a case is chosen.
        EXPECT_FALSE(d.questions_actives);
        // A fresh dialog proposes a pressure angle of 20 with both the T field and the letter
        // hidden.
        EXPECT_EQ(d.txtangle, "20");
        EXPECT_FALSE(d.txtnorme_visible);
        EXPECT_FALSE(d.lettre_visible);
    }
}

TEST(DialogueDenture, ChoixDuCas) {
    Dialogue_Denture d = Ouvre("pigdrtext");
    d.Choisit_Axe(2);
    // The axis is refused while no case is chosen, so Axe_Dent keeps its "no answer" value -1.
    EXPECT_EQ(d.Axe_Dent, -1);
    d.Choisit_Cas(0);
    EXPECT_TRUE(d.questions_actives);
    EXPECT_TRUE(d.txtnorme_visible);
    // With case 0 chosen, the first caption ends in ':' before the T field. Once case 1 is chosen
    // it ends in '.', and the colours swap to mark the chosen case in blue.
    EXPECT_EQ(d.optchoix[0], "Module de l'effort tangentiel T exercé connu :");
    EXPECT_EQ(d.optchoix_couleur, (std::array<Couleur_Option, 2>{Couleur_Option::Bleu, Couleur_Option::Gris}));
    d.txtnorme = "12";
    d.Choisit_Cas(1);
    EXPECT_EQ(d.optchoix[0], "Module de l'effort tangentiel T exercé connu.");
    EXPECT_EQ(d.optchoix[1], "Module de l'effort exercé inconnu.");
    EXPECT_EQ(d.optchoix_couleur, (std::array<Couleur_Option, 2>{Couleur_Option::Gris, Couleur_Option::Bleu}));
    EXPECT_FALSE(d.txtnorme_visible);
    // Leaving the known-T case clears the typed 12, so a later Termine cannot pick up a stale
    // value.
    EXPECT_EQ(d.txtnorme, "");
    EXPECT_TRUE(d.lettre_visible);
    // Each Choisit_Lettre value traced through Label3: 0 and 1 both give F, 2 gives R, and 3 and 4
    // both give P. The last pair sets the letter back to F after P.
    const std::pair<int, const char*> lettres[] = {{1, "F"}, {2, "R"}, {3, "P"}, {4, "P"}, {0, "F"}};
    for (auto [v, l] : lettres) {
        d.Choisit_Lettre(v);
        EXPECT_EQ(d.Label3(), l);
    }
}

TEST(DialogueDenture, LegendeDuPoint) {
    EXPECT_EQ(Ouvre("pigdrtext").lblpt, "Coordonnées du point d'application B :");
    // An empty point name drops both the name and the space before the colon. The coordinates are
    // kept as typed, decimal comma included.
    EXPECT_EQ(Ouvre("pigdrtext", 3, {}, "").lblpt, "Coordonnées du point d'application :");
    EXPECT_EQ(Ouvre("pigdrtext", 3, {"", "1", "2,5", "-3"}).txtcoord, (std::array<std::string, 4>{"", "1", "2,5", "-3"}));
}

TEST(DialogueDenture, RestrictionsDuPlan) {
    struct Cas {
        const char* typ;
        int plan;
        std::array<bool, 6> axes;
        int coord_inactive;
        std::array<bool, 4> dents;
    } cas[] = {
        {"pigdrtext", 0, {false, false, true, false, false, true}, 3, {}},
        {"roudrtint", 1, {true, false, false, true, false, false}, 1, {}},
        {"pigdrtext", 2, {false, true, false, false, true, false}, 2, {}},
        {"cremaildr", 0, {true, true, false, true, true, false}, 3, {true, false, true, false}},
        {"cremaildr", 1, {false, true, true, false, true, true}, 1, {false, true, false, true}},
        {"cremaildr", 2, {true, false, true, true, false, true}, 2, {true, true, true, true}},
    };
    // In every row, axis k and axis k + 3 are shown or hidden together. Plan 0 leaves a wheel only
    // axes 2 and 5 and greys coordinate 3. Plan 1 leaves axes 0 and 3 and greys coordinate 1. Plan
    // 2 leaves axes 1 and 4 and greys coordinate 2. A rack gets the four other axes instead.
    // Before an axis is chosen, its teeth options depend only on the plane.
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.typ << " " << c.plan);
        const Dialogue_Denture d = Ouvre(c.typ, c.plan);
        EXPECT_EQ(d.optaxe_visible, c.axes);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.txtcoord_actif[i], i != c.coord_inactive) << i;
        if (Est_Cremaillere(c.typ)) {
            EXPECT_EQ(d.optsens_visible, c.dents);
        }
    }
    // A spatial problem offers everything.
    EXPECT_EQ(Ouvre("pigdrtext").optaxe_visible, (std::array<bool, 6>{true, true, true, true, true, true}));
    // A hidden axis cannot be chosen.
    Dialogue_Denture d = Ouvre("pigdrtext", 0);
    d.Choisit_Cas(0);
    // Axis 0 is hidden in plan 0, so the click is ignored and Axe_Dent stays -1.
    d.Choisit_Axe(0);
    EXPECT_EQ(d.Axe_Dent, -1);
}

TEST(DialogueDenture, DentsDeLaCremaillereSuiventLeDeplacement) {
    Dialogue_Denture d = Ouvre("cremailhel");
    d.Choisit_Cas(0);
    const std::array<std::string, 4> attendus[] = {{"Sens Y+", "Sens Z+", "Sens Y-", "Sens Z-"},
                                                   {"Sens X+", "Sens Z+", "Sens X-", "Sens Z-"},
                                                   {"Sens X+", "Sens Y+", "Sens X-", "Sens Y-"}};
    // The teeth captions depend only on axe % 3. The rack moving along one direction offers the
    // two other directions, positive then negative.
    for (int axe = 0; axe < 6; ++axe) {
        d.Choisit_Axe(axe);
        EXPECT_EQ(d.optsens, attendus[axe % 3]) << axe;
    }
    // In the plane (Z,X) only the teeth options in the plane stay; an
    // answer that leaves the plane is dropped, one that stays is kept.
    Dialogue_Denture p = Ouvre("cremaildr", 2);
    p.Choisit_Cas(0);
    p.Choisit_Axe(2);
    EXPECT_EQ(p.optsens_visible, (std::array<bool, 4>{true, false, true, false}));
    // In plan 2 with axis 2, the options are X+ and X-. Answer 2 (X-) stays visible under axis 5,
    // whose captions are the same, so it is kept. Axis 0 offers Z+ and Z-, so the hidden X- answer
    // is reset to -1.
    p.Choisit_Sens(2);
    p.Choisit_Axe(5);
    EXPECT_EQ(p.Sens_Dent, 2);
    p.Choisit_Axe(0);
    EXPECT_EQ(p.optsens_visible, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(p.Sens_Dent, -1);
}

TEST(DialogueDenture, ControlesALaSortieDesChamps) {
    struct Cas {
        Champ_Denture champ;
        const char* texte;
        const char* message;  // "" = accepted
        bool selection;
    } cas[] = {
        {Champ_Denture::Angle, "90", "L'angle doit être inférieur à 90 °", false},
        {Champ_Denture::Angle, "0", "L'angle ne peut être nul !", false},
        {Champ_Denture::Angle, "-5", "Ne peut pas être négatif", true},
        {Champ_Denture::Angle, "89,9", "", false},
        {Champ_Denture::Angle, "", "", false},
        {Champ_Denture::Beta, "120", "L'angle doit être inférieur à 90 °", false},
        {Champ_Denture::Beta, "0,0", "L'angle ne peut être nul !", false},
        {Champ_Denture::Norme, "-1000", "Ne peut pas être négatif", true},
        {Champ_Denture::Norme, "0", "", false},
        {Champ_Denture::Norme, "1,2,3", "Erreur de syntaxe", true},
        {Champ_Denture::Conhel, "-30", "", false},
        {Champ_Denture::Conhel, "-90", "L'angle doit être inférieur à 90 °", false},
        {Champ_Denture::Conhel, "0", "L'angle ne peut être nul !", false},
        {Champ_Denture::X, "-5", "", false},
        {Champ_Denture::Y, "5-", "Erreur de syntaxe", true},
        {Champ_Denture::Z, "-", "", false},
    };
    Dialogue_Denture d = Ouvre("pigconichel");
    // The one dialog is reused for every case. Each case overwrites its field before the check, so
    // earlier texts only stay in other fields.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        d.Texte(c.champ) = c.texte;
        const auto r = d.Sortie_Champ(c.champ);
        // An empty expected message means Sortie_Champ accepts the text. Examples: an empty angle,
        // T = 0, a negative cone helix angle, or a lone "-" in a coordinate. Termine still refuses
        // T = 0 and "-".
        if (*c.message == 0) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        // The refusal carries its message, a focus flag, the field, and a selection flag.
        // Selection is set for negative values and syntax errors but not for range errors on the
        // angles. A Conhel of -90 fails on its size although negatives are allowed.
        EXPECT_EQ(*r, (Refus_Denture{c.message, true, c.champ, c.selection}));
    }
}

TEST(DialogueDenture, TermineDuPignonDeReference) {
    Dialogue_Denture d = Pignon_De_Reference();
    const Ecriture_Denture e = Ecrit(d);
    // Driven pinion about axis 2 at B (0, 50, 0) with T = 1000: X = -1000 and Y = -1000 tan 20° =
    // -363,970234266202. The shown text keeps four decimals, -363,9702. The exact text is what the
    // command reuses.
    EXPECT_EQ(e.torseur[1], (Composante_Texte{"-1000", "-1000"}));
    EXPECT_EQ(e.torseur[2], (Composante_Texte{"-363,970234266202", "-363,9702"}));
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(e.torseur[i], (Composante_Texte{"0", "0"})) << i;
    EXPECT_EQ(e.point[2], (Composante_Texte{"50", "50"}));
    // From the fields that the tests vary: case, axis, driving answer, T (0 when unknown),
    // pressure angle, then the helix angle, then the helix hand.
    EXPECT_EQ(e.Text_Cde, "0;2;1;1000;20;0;0;1;0;0;0;");
    EXPECT_EQ(e.description, "Pignon à denture droite");
    EXPECT_EQ(e.Ind_Menu, 1);

    // Driving: X = +1000; an internal wheel: Y = +1000 tan 20°.
    Dialogue_Denture m = Pignon_De_Reference();
    m.Choisit_Moteur(0);
    EXPECT_EQ(Ecrit(m).torseur[1].exacte, "1000");
    Dialogue_Denture r = Ouvre("roudrtint");
    r.Choisit_Cas(0);
    r.txtnorme = "1000";
    r.Choisit_Axe(2);
    r.Choisit_Moteur(1);
    const Ecriture_Denture er = Ecrit(r);
    EXPECT_EQ(er.torseur[2].exacte, "363,970234266202");
    EXPECT_EQ(er.description, "Roue à denture droite intérieure");
    EXPECT_EQ(er.Ind_Menu, 4);

    // Unknown force with the letter "F" at point B.
    Dialogue_Denture i = Pignon_De_Reference();
    i.Choisit_Cas(1);
    const Ecriture_Denture ei = Ecrit(i);
    // With T unknown, each component becomes the unit direction times the letter and point. cos
    // 20° = 0,9397 and sin 20° = 0,3420, both negative for a driven pinion.
    EXPECT_EQ(ei.torseur[1].affichee, "-0,9397.FB");
    EXPECT_EQ(ei.torseur[2].affichee, "-0,3420.FB");
    EXPECT_EQ(ei.torseur[3].exacte, "0");
    // The T field of the command holds 0 once the case is unknown.
    EXPECT_EQ(ei.Text_Cde, "1;2;1;0;20;0;0;1;0;0;0;");
}

TEST(DialogueDenture, RefusDeTermine) {
    {  // An empty coordinate: the focus goes to it.
        Dialogue_Denture d = Ouvre("pigdrtext", 3, {"", "0", "", "0"});
        // An empty coordinate moves the focus to it: coordinate 2 is field Y.
        EXPECT_EQ(Refuse(d), (Refus_Denture{"Les données sont incomplètes !", true, Champ_Denture::Y, false}));
    }
    {  // A missing answer: no focus change.
        Dialogue_Denture d = Pignon_De_Reference();
        d.txtangle = " ";
        // A blank pressure angle gives the same message with the focus flag false. The field
        // member then stays at Norme.
        EXPECT_EQ(Refuse(d), (Refus_Denture{"Les données sont incomplètes !", false, Champ_Denture::Norme, false}));
    }
    {
        Dialogue_Denture d = Ouvre("pighelext");
        d.Choisit_Cas(1);
        d.Choisit_Axe(0);
        d.Choisit_Moteur(0);
        d.txtbeta = "20";
        // With case 1 no T is needed, but the helix hand of a helical pinion still is. The write
        // follows as soon as it is answered.
        EXPECT_EQ(Refuse(d).message, "Les données sont incomplètes !");  // the hand of the helix
        d.Choisit_Sens(1);
        EXPECT_EQ(Ecrit(d).Text_Cde, "1;0;0;0;20;20;1;1;0;0;0;");
    }
    {  // The hand of the pinion meshing with a helical rack is asked.
        Dialogue_Denture d = Ouvre("cremailhel", 3, {});
        d.Choisit_Cas(0);
        d.txtnorme = "500";
        d.Choisit_Axe(0);
        d.Choisit_Moteur(0);
        d.Choisit_Sens(0);
        d.txtbeta = "20";
        // The rack's own answers are complete, yet Termine waits for the meshing pinion's hand
        // from Choisit_Helice.
        EXPECT_EQ(Refuse(d).message, "Les données sont incomplètes !");
        d.Choisit_Helice(1);
        EXPECT_EQ(Ecrit(d).Text_Cde, "0;0;0;500;20;20;0;2;1;0;0;");
    }
    {  // T known but empty, or 0.
        Dialogue_Denture d = Pignon_De_Reference();
        d.txtnorme = "";
        EXPECT_EQ(Refuse(d), (Refus_Denture{"Les données sont incomplètes !", true, Champ_Denture::Norme, false}));
        d.txtnorme = "0";
        // Zero passes when leaving the field but is refused here with its own message. The
        // selection flag is left at its default.
        EXPECT_EQ(Refuse(d), (Refus_Denture{"L'effort tangentiel ne peut être nul !", true, Champ_Denture::Norme}));
    }
    {  // The point on the rotation axis; every answer is kept.
        Dialogue_Denture d = Ouvre("pigdrtext", 3, {"", "0", "0", "25"});
        d.Choisit_Cas(0);
        d.txtnorme = "1000";
        d.Choisit_Axe(5);
        d.Choisit_Moteur(1);
        // x = y = 0 puts B (0, 0, 25) on the line of axis 5, so the action is refused. T and the
        // axis stay as answered for the next attempt.
        EXPECT_EQ(Refuse(d).message,
                  "Le point où est appliquée l'action mécanique ne peut pas être sur l'axe de rotation !");
        EXPECT_EQ(d.txtnorme, "1000");
        EXPECT_EQ(d.Axe_Dent, 5);
    }
    {  // A value refused on leaving its field, or no number, is refused here too.
        Dialogue_Denture d = Pignon_De_Reference();
        d.txtangle = "95";
        EXPECT_EQ(Refuse(d), (Refus_Denture{"L'angle doit être inférieur à 90 °", true, Champ_Denture::Angle}));
        d.txtangle = "20";
        d.txtcoord[1] = "-";
        // Termine repeats the checks of Sortie_Champ, with the same message and flags as on
        // leaving the field.
        EXPECT_EQ(Refuse(d), (Refus_Denture{"Erreur de syntaxe", true, Champ_Denture::X, true}));
    }
}

TEST(DialogueDenture, PignonConiqueHelicoidal) {
    Dialogue_Denture d = Ouvre("pigconichel");
    d.Choisit_Cas(0);
    d.txtnorme = "1000";
    d.Choisit_Axe(2);
    d.Choisit_Moteur(0);
    d.txtbeta = "30";
    d.Choisit_Sens(0);
    d.txtconhel = "-30";
    const Ecriture_Denture e = Ecrit(d);
    EXPECT_EQ(d.Signe_Helice, 0);
    EXPECT_EQ(d.Branche_Conique, 1);
    // The command carries the helix angle 30 and hand 0, the cone helix angle -30, and
    // Branche_Conique's value 1 as its last field.
    EXPECT_EQ(e.Text_Cde, "0;2;0;1000;20;30;0;3;0;-30;1;");
    EXPECT_EQ(e.description, "Pignon conique à denture hélicoïdale");
    EXPECT_EQ(e.Ind_Menu, 10);
}

TEST(DialogueDenture, ModifierRetrouveChaqueReponse) {
    // Each kind answered, written, and re-opened from its command text:
    // the same answers, and "Terminé" writes the same action again.
    struct Cas {
        const char* typ;
        int plan;
        // The answers in Reponses_Denture order: case, axis, driving answer, direction, pinion
        // helix hand (-1 skips both), then the T, helix angle and cone helix texts.
        Reponses_Denture r;
    } cas[] = {
        {"pigdrtext", 3, {0, 2, 1, -1, -1, "1000", "", ""}},
        {"pigdrtext", 0, {1, 5, 0, -1, -1, "", "", ""}},
        {"pighelext", 3, {0, 1, 0, 1, -1, "250,5", "15", ""}},
        {"pigconic", 3, {1, 3, 1, 1, -1, "", "40", ""}},
        {"roudrtint", 1, {0, 0, 1, -1, -1, "80", "", ""}},
        {"rouhelint", 3, {0, 4, 0, 0, -1, "80", "12", ""}},
        {"vis_rouvis", 3, {0, 0, 0, 1, -1, "30", "80", ""}},
        {"roue_rouvis", 3, {1, 1, 1, 0, -1, "", "10", ""}},
        {"cremaildr", 3, {0, 3, 1, 3, -1, "700", "", ""}},
        {"cremaildr", 2, {0, 0, 0, 3, -1, "700", "", ""}},
        {"cremailhel", 3, {1, 1, 0, 2, 0, "", "25", ""}},
        {"pigconichel", 3, {0, 5, 1, 1, -1, "900", "35", "-25"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.typ << " " << c.plan);
        const std::array<std::string, 4> point = {"", "10", "20", "30"};
        Dialogue_Denture d = Ouvre(c.typ, c.plan, point);
        Repond(d, c.r);
        // Letter 2 is R. With T unknown the written components carry R, which is how the reopened
        // dialog finds the letter again.
        d.Choisit_Lettre(2);
        const Ecriture_Denture e = Ecrit(d);

        Dialogue_Denture::Ouverture o;
        o.Typ_Dent = c.typ;
        o.Type_Plan = c.plan;
        o.nom_point = "B";
        // The exact texts are passed back, not the rounded ones, so the second write can match the
        // first digit for digit.
        o.Point_Saisi = {"", e.point[1].exacte, e.point[2].exacte, e.point[3].exacte};
        o.modification = true;
        o.Text_Cde = e.Text_Cde;
        o.resultante = {"", e.torseur[1].exacte, e.torseur[2].exacte, e.torseur[3].exacte};
        // With modification set, the constructor rebuilds every answer from Text_Cde and the
        // stored components. Questions are active at once, without a new case choice.
        Dialogue_Denture m(o);
        // The letter of the unknown comes back from the stored components.
        EXPECT_EQ(m.Label3(), c.r.choix == 1 ? "R" : "F");
        EXPECT_TRUE(m.questions_actives);
        EXPECT_EQ(m.Choix_Effort, c.r.choix);
        EXPECT_EQ(m.Axe_Dent, c.r.axe);
        EXPECT_EQ(m.Moteur_Dent, c.r.moteur);
        EXPECT_EQ(m.txtnorme_visible, c.r.choix == 0);
        // For an unknown T, the T field comes back as the command's 0, not as the empty text that
        // was typed.
        EXPECT_EQ(m.txtnorme, c.r.choix == 0 ? c.r.norme : "0");
        // Hidden questions come back as 0 or "0", not as the value given when answering.
        EXPECT_EQ(m.Sens_Dent, m.ligne_visible[5] ? c.r.sens : 0);
        EXPECT_EQ(m.Helice_Pignon, m.Option1_visible ? c.r.helice : 0);
        EXPECT_EQ(m.txtbeta, m.ligne_visible[4] ? c.r.beta : "0");
        EXPECT_EQ(m.txtconhel, m.txtconhel_visible ? c.r.conhel : "0");
        EXPECT_EQ(m.optsens[0] == "Sens ?+", !m.ligne_visible[5]);
        // A reopened known-T dialog shows F, so the first write's R is set again before comparing
        // the second write.
        if (c.r.choix == 0) m.Choisit_Lettre(2);
        const Ecriture_Denture e2 = Ecrit(m);
        EXPECT_EQ(e2.Text_Cde, e.Text_Cde);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(e2.torseur[i], e.torseur[i]) << i;
    }
}
