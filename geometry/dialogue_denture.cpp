/*
 * Gathers the answers of the gear dialog and checks them. The constructor copies the opening data
 * and calls Dispose, which sets the questions, rows and options for the kind of teeth and the
 * problem's plane. In "Modifier" mode it then replays the stored command text through the same
 * Choisit_* setters the window uses. Termine runs these steps in order: Manque, Valeur_Refusee,
 * Calcule_Action_Denture, Arrete_Reponses and Ecriture. The first refusal stops it; otherwise it
 * returns the texts to write.
 */
#include "geometry/dialogue_denture.h"

#include <algorithm>
#include <cmath>

#include "core/texte.h"
#include "core/trace.h"
#include "geometry/regles_champs.h"

namespace solidor {

namespace {

const std::string ANGLE_PRESSION = "Quel est l'angle de pression (en °) ?";
const std::string ANGLE_HELICE = "Quel est l'angle d'hélice (en °) ?";

// A field counts as empty when nothing is left after Sans_Espaces, so a field holding only spaces
// is empty.
bool Vide(const std::string& t) { return Sans_Espaces(t).empty(); }

// Empty, unreadable and non-finite texts all give nullopt. Callers pair this with Vide to tell a
// blank field from one that is not a number.
std::optional<double> Valeur(const std::string& t) {
    const std::string s = Sans_Espaces(t);
    if (s.empty()) return std::nullopt;
    const auto v = Lire_Nombre(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// Indexed by coordinate number minus one, so txtcoord[i] maps to COORDONNEES_DENTURE[i - 1].
constexpr Champ_Denture COORDONNEES_DENTURE[] = {Champ_Denture::X, Champ_Denture::Y, Champ_Denture::Z};

// The one-argument form leaves `focus` unset, so no field gets the focus back. The other form
// gives the focus to `c`.
Refus_Denture Refus(const std::string& message) { return {message, false, Champ_Denture::Norme, false}; }
Refus_Denture Refus(const std::string& message, Champ_Denture c, bool selection = false) {
    return {message, true, c, selection};
}

}  // namespace

Dialogue_Denture::Dialogue_Denture(const Ouverture& o)
    : Typ_Dent(o.Typ_Dent), Type_Plan(o.Type_Plan), nom_point(o.nom_point), tolerance(o.tolerance) {
    Trace_Debug("Frmdenture, Load");
    lblpt = nom_point.empty() ? "Coordonnées du point d'application :"
                              : "Coordonnées du point d'application " + nom_point + " :";
    // Only slots 1 to 3 are used; slot 0 stays empty.
    for (int i = 1; i <= 3; ++i) txtcoord[i] = o.Point_Saisi[i];
    // Dispose has to run before Reconstruit, because Reconstruit checks the optaxe_visible,
    // optsens_visible and ligne_visible values that Dispose sets.
    Dispose();
    if (o.modification) {
        Reconstruit(o.Text_Cde);
        // The command text does not keep the letter of the unknown: the
        // stored components name it (letter, then the point's name).
        static const char* const lettres[] = {"F", "R", "P"};
        // Only the first component whose name ends with nom_point decides, because of the break.
        // If its first letter is not F, R or P, VScroll1 stays 1. For example, with nom_point "A",
        // the name "RA" sets VScroll1 to 2.
        for (int i = 1; i <= 3; ++i) {
            const std::string nom = Extrait_Champ(o.resultante[i], '.', 2);
            if (nom.size() < 2 || nom.substr(1) != nom_point) continue;
            for (int v = 1; v <= 3; ++v)
                if (nom.substr(0, 1) == lettres[v - 1]) VScroll1 = v;
            break;
        }
    }
    Trace_Debug("Frmdenture, Load fin");
}

bool Dialogue_Denture::Cremaillere() const { return Est_Cremaillere(Typ_Dent); }

std::string Dialogue_Denture::Label3() const {
    static const char* const lettres[] = {"F", "R", "P"};
    // The clamp keeps the index inside the array even when VScroll1 was set directly to a value
    // outside 1 to 3.
    return lettres[std::clamp(VScroll1, 1, 3) - 1];
}

void Dialogue_Denture::Dispose() {
    const Fiche_Denture* f = Fiche_De(Typ_Dent);
    legende = f ? f->legende : "";
    const bool roue = Typ_Dent == "roudrtint" || Typ_Dent == "rouhelint" || Typ_Dent == "roue_rouvis";
    const bool vis = Typ_Dent == "vis_rouvis";
    const bool helicoidal = Typ_Dent == "pighelext" || Typ_Dent == "rouhelint" || vis || Typ_Dent == "roue_rouvis";

    if (Cremaillere()) {
        Label1[1] = "Dans quel sens se déplace la crémaillère isolée ?";
        Label1[2] = "La crémaillère isolée est-elle moteur ou recepteur ?";
    } else if (roue) {
        Label1[1] = "Quel est l'axe de rotation de la roue isolée ?";
        Label1[2] = "La roue isolée est-elle moteur ou recepteur ?";
    } else if (vis) {
        Label1[1] = "Quel est l'axe de rotation de la vis isolée ?";
        Label1[2] = "La vis isolée est-elle moteur ou recepteur ?";
    } else {
        Label1[1] = "Quel est l'axe de rotation du pignon isolé ?";
        Label1[2] = "Le pignon isolé est-il moteur ou recepteur ?";
    }
    Label1[3] = ANGLE_PRESSION;
    // Slot 0 is unused. Rows 1 to 3 are always shown; the branches below turn rows 4 to 6 on.
    ligne_visible = {false, true, true, true, false, false, false};
    ordre_lignes = {1, 2, 3, 4, 5, 6};
    optsens_visible = {false, false, false, false};

    if (helicoidal) {
        Label1[4] = ANGLE_HELICE;
        Label1[5] = "Quel est le sens de l'hélice ?";
        optsens[0] = "Gauche";
        optsens[1] = "Droite";
        optsens_visible = {true, true, false, false};
        ligne_visible[4] = ligne_visible[5] = true;
        hauteur = 6725;
    } else if (Est_Conique(Typ_Dent)) {
        Label1[4] = "Quel est l'angle primitif du pignon (en °) ?";
        Label1[5] = "Le cône primitif pointe dans quel sens par rapport à l'axe de rotation X, Y ou Z ?";
        optsens[0] = "Sens +";
        optsens[1] = "Sens -";
        optsens_visible = {true, true, false, false};
        ligne_visible[4] = ligne_visible[5] = true;
        hauteur = 6725;
        if (Typ_Dent == "pigconichel") {
            Label1[6] = ANGLE_HELICE + "\n Si > 0 : hélice à droite, si < 0 : hélice à gauche";
            ligne_visible[6] = true;
            txtconhel_visible = true;
            hauteur = 7425;
        }
    } else if (Cremaillere()) {
        Label1[5] = "Dans quel sens pointe la denture de la crémaillère isolée ?";
        optsens_visible = {true, true, true, true};
        ligne_visible[5] = true;
        // For a rack, row 5 (the direction of the teeth) is shown right after row 1.
        ordre_lignes = {1, 5, 2, 3, 4, 6};
        hauteur = 5980;
        if (Typ_Dent == "cremailhel") {
            Label1[4] = ANGLE_HELICE;
            Label1[6] = "Quel est le sens de l'hélice du pignon en liaison avec la crémaillère isolée ?";
            ligne_visible[4] = ligne_visible[6] = true;
            Option1_visible = true;
            hauteur = 7425;
        }
    } else {
        hauteur = 5280;
    }

    // The plane catalogue keeps the choices in the plane of the problem.
    if (Type_Plan < 0 || Type_Plan > 2) return;
    // The axis normal to the plane: Z for (X,Y), X for (Y,Z), Y for (Z,X).
    const int normale = Type_Plan == 0 ? 2 : Type_Plan == 1 ? 0 : 1;
    // Only the options whose index mod 3 is the normal axis stay visible, and that axis's
    // coordinate is disabled. For example, Type_Plan 0 gives normale 2: options 2 and 5 stay, and
    // txtcoord_actif[3] becomes false.
    if (Typ_Dent == "pigdrtext" || Typ_Dent == "roudrtint") {
        for (int i = 0; i < 6; ++i) optaxe_visible[i] = i % 3 == normale;
        txtcoord_actif[normale + 1] = false;
    } else if (Typ_Dent == "cremaildr") {
        // A straight rack moves inside the plane, so the options kept are the ones off the normal.
        // In the plane (Z,X), the direction options are narrowed later, in Choisit_Axe.
        for (int i = 0; i < 6; ++i) optaxe_visible[i] = i % 3 != normale;
        txtcoord_actif[normale + 1] = false;
        if (Type_Plan == 0) optsens_visible = {true, false, true, false};
        if (Type_Plan == 1) optsens_visible = {false, true, false, true};
    }
}

void Dialogue_Denture::Reconstruit(const std::string& text_cde) {
    // The order matters. Choisit_Cas sets questions_actives, and the other setters ignore input
    // until it is set. Choisit_Cas also clears txtnorme, which is why txtnorme is assigned after
    // it.
    const Commande_Denture c = Lit_Text_Cde(text_cde);
    if (c.Choix_Effort == 0 || c.Choix_Effort == 1) Choisit_Cas(c.Choix_Effort);
    // A stored axis is kept only if its option is visible in the current plane.
    if (c.Axe_Dent >= 0 && c.Axe_Dent <= 5 && optaxe_visible[c.Axe_Dent]) Choisit_Axe(c.Axe_Dent);
    if (c.Moteur_Dent == 0 || c.Moteur_Dent == 1) Choisit_Moteur(c.Moteur_Dent);
    txtnorme = c.txtnorme;
    txtangle = c.txtangle;
    txtbeta = c.txtbeta;
    // A stored direction is accepted if its option is visible, or if row 5 is hidden altogether.
    if (c.Sens_Dent >= 0 && c.Sens_Dent <= 3 && (optsens_visible[c.Sens_Dent] || !ligne_visible[5]))
        Choisit_Sens(c.Sens_Dent);
    if (c.Helice_Pignon == 0 || c.Helice_Pignon == 1) Choisit_Helice(c.Helice_Pignon);
    txtconhel = c.txtconhel;
    const auto v = Valeur(txtconhel);
    // Signe_Helice is 0 only for a readable negative value. An empty or unreadable text gives 1.
    Signe_Helice = v && *v < 0 ? 0 : 1;
}

void Dialogue_Denture::Choisit_Cas(int index) {
    // Both cases clear txtnorme. Case 0 shows the field for T; case 1 hides it and shows the
    // letter of the unknown.
    if (index != 0 && index != 1) return;
    Choix_Effort = index;
    questions_actives = true;
    if (index == 0) {
        txtnorme.clear();
        txtnorme_visible = true;
        optchoix[0] = "Module de l'effort tangentiel T exercé connu :";
        optchoix_couleur = {Couleur_Option::Bleu, Couleur_Option::Gris};
        lettre_visible = false;
    } else {
        optchoix[0] = "Module de l'effort tangentiel T exercé connu.";
        optchoix_couleur = {Couleur_Option::Gris, Couleur_Option::Bleu};
        txtnorme_visible = false;
        txtnorme.clear();
        lettre_visible = true;
    }
}

void Dialogue_Denture::Choisit_Axe(int index) {
    // Ignored until a case is chosen, and for axis options hidden by the plane.
    if (!questions_actives || index < 0 || index > 5 || !optaxe_visible[index]) return;
    Axe_Dent = index;
    if (!Cremaillere()) return;
    // The row is the axis of travel (index % 3). Its four legends are the two other axes, first +
    // and then -.
    static const char* const legendes[3][4] = {{"Sens Y+", "Sens Z+", "Sens Y-", "Sens Z-"},
                                               {"Sens X+", "Sens Z+", "Sens X-", "Sens Z-"},
                                               {"Sens X+", "Sens Y+", "Sens X-", "Sens Y-"}};
    for (int i = 0; i < 4; ++i) optsens[i] = legendes[index % 3][i];
    if (Type_Plan == 2) {
        // In the plane (Z,X) the teeth point along the other axis of the plane.
        const bool le_long_de_x = index % 3 == 0;
        // For example, index 0 (X) leaves options 1 and 3 ("Sens Z+", "Sens Z-"), and index 2 (Z)
        // leaves "Sens X+" and "Sens X-".
        optsens_visible = {!le_long_de_x, le_long_de_x, !le_long_de_x, le_long_de_x};
        // A direction chosen earlier that is now hidden goes back to -1, so Manque will report it
        // as missing.
        if (Sens_Dent >= 0 && !optsens_visible[Sens_Dent]) Sens_Dent = -1;
    }
}

void Dialogue_Denture::Choisit_Moteur(int index) {
    if (questions_actives && (index == 0 || index == 1)) Moteur_Dent = index;
}

void Dialogue_Denture::Choisit_Sens(int index) {
    if (questions_actives && index >= 0 && index <= 3) Sens_Dent = index;
}

void Dialogue_Denture::Choisit_Helice(int index) {
    if (questions_actives && (index == 0 || index == 1)) Helice_Pignon = index;
}

void Dialogue_Denture::Choisit_Lettre(int valeur) { VScroll1 = std::clamp(valeur, 1, 3); }

std::string& Dialogue_Denture::Texte(Champ_Denture c) {
    // Both overloads return the same member, so a single switch maps each field to its text.
    return const_cast<std::string&>(static_cast<const Dialogue_Denture*>(this)->Texte(c));
}

const std::string& Dialogue_Denture::Texte(Champ_Denture c) const {
    switch (c) {
        case Champ_Denture::Norme: return txtnorme;
        case Champ_Denture::Angle: return txtangle;
        case Champ_Denture::Beta: return txtbeta;
        case Champ_Denture::Conhel: return txtconhel;
        case Champ_Denture::X: return txtcoord[1];
        case Champ_Denture::Y: return txtcoord[2];
        case Champ_Denture::Z: return txtcoord[3];
    }
    // Reached only for a value outside the enumerators.
    return txtnorme;
}

// The checks run in this order: syntax (text selected), empty (accepted), sign, then the range of
// the angles. For example, Angle "-5" is refused as negative, while Conhel "-30" passes because
// its sign gives the hand. Conhel "-90" and "95" fail the 90 check, and "0" is refused; these two
// refusals give the focus without selecting the text.
std::optional<Refus_Denture> Dialogue_Denture::Sortie_Champ(Champ_Denture c) const {
    const std::string& t = Texte(c);
    if (!Syntaxe_Champ(t)) return Refus(MSG_DENTURE_SYNTAXE, c, true);
    const auto v = Valeur(t);
    if (!v) return std::nullopt;
    const bool positif = c == Champ_Denture::Norme || c == Champ_Denture::Angle || c == Champ_Denture::Beta;
    if (positif && *v < 0) return Refus(MSG_DENTURE_NEGATIF, c, true);
    if (c == Champ_Denture::Angle || c == Champ_Denture::Beta || c == Champ_Denture::Conhel) {
        if (std::abs(*v) >= 90) return Refus(MSG_DENTURE_ANGLE_90, c);
        if (*v == 0) return Refus(MSG_DENTURE_ANGLE_NUL, c);
    }
    return std::nullopt;
}

std::variant<Refus_Denture, Ecriture_Denture> Dialogue_Denture::Termine() {
    const Fiche_Denture* fiche = Fiche_De(Typ_Dent);
    // The missing checks in Manque come before the value checks, so an incomplete form is reported
    // before a bad number.
    if (!fiche) return Refus(MSG_DENTURE_INCOMPLET);
    if (auto r = Manque()) return *r;
    if (auto r = Valeur_Refusee()) return *r;

    // 3. The tangential force.
    Donnees_Denture d;
    d.Typ_Dent = Typ_Dent;
    d.T_connu = Choix_Effort == 0;
    if (d.T_connu) {
        if (Vide(txtnorme)) return Refus(MSG_DENTURE_INCOMPLET, Champ_Denture::Norme);
        // Vide has excluded an empty text, and Valeur_Refusee has refused an unreadable one, so
        // Valeur gives a number here. The same holds for the dereferences below.
        d.T = *Valeur(txtnorme);
        if (d.T == 0) return Refus(MSG_DENTURE_T_NUL, Champ_Denture::Norme);
    }
    d.axe = Axe_Dent;
    d.moteur = Moteur_Dent;
    d.sens = Sens_Dent;
    // A straight rack always sends pinion hand 0.
    d.helice_pignon = Cremaillere() && Typ_Dent == "cremaildr" ? 0 : Helice_Pignon;
    d.alpha = *Valeur(txtangle);
    d.beta = ligne_visible[4] ? *Valeur(txtbeta) : 0;
    d.helice_conique = txtconhel_visible ? *Valeur(txtconhel) : 0;
    // Coordinates left empty, which Manque allows only for racks, count as 0.
    for (int i = 1; i <= 3; ++i) d.point[i - 1] = Valeur(txtcoord[i]).value_or(0);

    const Action_Denture a = Calcule_Action_Denture(d, Label3(), nom_point, tolerance);
    if (a.sur_axe) return Refus(MSG_DENTURE_SUR_AXE);
    // The answers are changed before Ecriture, so the command text records the final values rather
    // than -1 or empty texts.
    Arrete_Reponses(a, d.T_connu);
    return Ecriture(*fiche, a);
}

std::optional<Refus_Denture> Dialogue_Denture::Manque() const {
    // 1. Completeness.
    if (!Cremaillere())
        for (int i = 1; i <= 3; ++i)
            if (Vide(txtcoord[i])) return Refus(MSG_DENTURE_INCOMPLET, COORDONNEES_DENTURE[i - 1]);
    // -1 means not chosen yet, for every answer.
    bool manque = Choix_Effort < 0 || Axe_Dent < 0 || Moteur_Dent < 0 || Vide(txtangle);
    if (ligne_visible[4]) manque = manque || Vide(txtbeta);
    if (ligne_visible[5]) manque = manque || Sens_Dent < 0;
    if (txtconhel_visible) manque = manque || Vide(txtconhel);
    if (Option1_visible) manque = manque || Helice_Pignon < 0;
    if (manque) return Refus(MSG_DENTURE_INCOMPLET);
    return std::nullopt;
}

std::optional<Refus_Denture> Dialogue_Denture::Valeur_Refusee() const {
    // A value refused on leaving its field is refused here too (the button
    // can be pressed while the field still holds it), and a text that is no
    // number is a syntax error.
    std::vector<Champ_Denture> champs;
    if (Choix_Effort == 0) champs.push_back(Champ_Denture::Norme);
    champs.push_back(Champ_Denture::Angle);
    if (ligne_visible[4]) champs.push_back(Champ_Denture::Beta);
    if (txtconhel_visible) champs.push_back(Champ_Denture::Conhel);
    for (int i = 1; i <= 3; ++i)
        if (!Cremaillere() || !Vide(txtcoord[i])) champs.push_back(COORDONNEES_DENTURE[i - 1]);
    for (Champ_Denture c : champs) {
        if (auto r = Sortie_Champ(c)) return *r;
        // Sortie_Champ lets a non-empty text through when Valeur cannot read it; this catches it
        // as a syntax error.
        if (!Vide(Texte(c)) && !Valeur(Texte(c))) return Refus(MSG_DENTURE_SYNTAXE, c, true);
    }
    return std::nullopt;
}

void Dialogue_Denture::Arrete_Reponses(const Action_Denture& a, bool T_connu) {
    // The answers as the dialog leaves them.
    if (!T_connu) txtnorme = "0";
    // The helix angle becomes "0" even when its row is hidden.
    if (Vide(txtbeta) || !ligne_visible[4]) txtbeta = "0";
    if (Vide(txtconhel)) {
        txtconhel = "0";
    } else {
        Signe_Helice = *Valeur(txtconhel) < 0 ? 0 : 1;
    }
    if (Typ_Dent == "cremaildr") Helice_Pignon = 0;
    if (Typ_Dent == "pigconichel") Branche_Conique = a.efforts.Branche_Conique;
    // Any flag still at -1 is written as 0, so the command text never stores -1.
    for (int* v : {&Sens_Dent, &Helice_Pignon, &Signe_Helice, &Branche_Conique})
        if (*v == -1) *v = 0;
}

Ecriture_Denture Dialogue_Denture::Ecriture(const Fiche_Denture& fiche, const Action_Denture& a) const {
    Ecriture_Denture e;
    // Slots 1 to 3 take the computed resultant; the three moment slots 4 to 6 are "0".
    for (int i = 0; i < 3; ++i) e.torseur[i + 1] = a.resultante[i];
    for (int i = 4; i <= 6; ++i) e.torseur[i] = {"0", "0"};
    // Each coordinate keeps its exact text next to its Format_Compo display form.
    for (int i = 1; i <= 3; ++i) e.point[i] = {txtcoord[i], Format_Compo(txtcoord[i])};
    e.description = fiche.description;
    e.Ind_Menu = fiche.Ind_Menu;
    e.efforts = a.efforts;
    Commande_Denture c;
    c.Choix_Effort = Choix_Effort;
    c.Axe_Dent = Axe_Dent;
    c.Moteur_Dent = Moteur_Dent;
    c.txtnorme = txtnorme;
    c.txtangle = txtangle;
    c.txtbeta = txtbeta;
    c.Sens_Dent = Sens_Dent;
    c.famille = fiche.famille;
    c.Helice_Pignon = Helice_Pignon;
    c.txtconhel = txtconhel;
    c.Branche_Conique = Branche_Conique;
    e.Text_Cde = Ecrit_Text_Cde(c);
    return e;
}

}  // namespace solidor
