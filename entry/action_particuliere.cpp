/*
 * Implements the logic of the special-action window on plain arrays. Each torsor component keeps a
 * Choix_Composante, and the current component is edited through the option labels and value boxes.
 * Moving to another component, or finishing, records the current one. The constructor saves the
 * editor's values and, when the editor already holds a special action, reads each component back
 * into options. MajTorseur is the one place that turns a recorded choice into both the editor's
 * exact value and the torsor preview. Deplace and Termine reach it through Enregistre_Courante,
 * which does nothing while no option is checked.
 */
#include "entry/action_particuliere.h"

#include <cmath>

#include "core/texte.h"
#include "core/trace.h"
#include "entry/editeur_am.h"

namespace solidor {

namespace {

// The components the plane forces to zero.
std::array<int, 3> Zeros(Plan_Probleme plan) {
    // Each plane keeps three components and the other three are listed here (1 to 6 are X, Y, Z,
    // L, M, N): (Y,Z) zeroes X, M and N, (Z,X) zeroes Y, L and N, and any other plane, i.e. (X,Y),
    // zeroes Z, L and M.
    switch (plan) {
        case Plan_Probleme::YZ: return {1, 5, 6};
        case Plan_Probleme::ZX: return {2, 4, 6};
        default: return {3, 4, 5};
    }
}

// Constants and coefficients are numbers; a text that is no number (such
// as "-" alone) counts as not given.
bool Donne(const std::string& t) { return t != TEXTE_CONSTANTE && Lire_Nombre(t).has_value(); }

}  // namespace

Decision_Touche Touche_Valeur(const std::string& texte, char32_t t) {
    // Digits, the comma and backspace (code 8) are typed as they are, and '.' arrives as ','.
    if ((t >= U'0' && t <= U'9') || t == U',' || t == 8) return {Effet_Touche::Acceptee, t};
    if (t == U'.') return {Effet_Touche::Acceptee, U','};
    const bool nombre = !texte.empty() && Lire_Nombre(texte).has_value();
    // The operators go to the calculator only once the box already reads as a number; otherwise
    // they get the default decision.
    if (t == U'*' || t == U'+' || t == U'/') return nombre ? Decision_Touche{Effet_Touche::Calculette, t} : Decision_Touche{};
    // After a number '-' goes to the calculator; in an empty or non-numeric box it is typed as a
    // sign. Any other key gets the default decision.
    if (t == U'-') return {nombre ? Effet_Touche::Calculette : Effet_Touche::Acceptee, t};
    return {};
}

// Index 0 gives a blank and 1 to 6 give X, Y, Z, L, M, N; values outside 0 to 6 are clamped, so 9
// gives N.
std::string Action_Particuliere::Lettre(int c) { return std::string(1, " XYZLMN"[std::clamp(c, 0, 6)]); }

Action_Particuliere::Action_Particuliere(Editeur_AM& e, double tol, bool entree_plane) : ed(e), tolerance(tol) {
    Trace_Debug("Frmparticuliere, Load");
    P = ed.txtcoord[0];
    Label3[0] = "Indépendante";
    // Label k carries the unknown of component k-1 at the point. With point A, Label3[3] is ".
    // YA"; MajTorseur drops the first two characters to get "YA".
    for (int k = 2; k <= 7; ++k) Label3[k] = ". " + Lettre(k - 1) + P;
    Text1[0] = "indep";
    for (int k = 1; k <= 7; ++k) Text1[k] = TEXTE_CONSTANTE;
    // The first component is the start of the problem's cycle in Suivante: Y in the (Y,Z) plane, X
    // otherwise.
    Compo_Courante = (ed.Plan() && ed.etude.Type_Plan == Plan_Probleme::YZ) ? 2 : 1;
    lblcompo = Lettre(Compo_Courante);
    if (entree_plane && ed.Plan())
        for (int i : Zeros(ed.etude.Type_Plan)) lbltorseur[i] = "0";
    // Kept for Ferme_Sans_Terminer, since MajTorseur writes into the editor while the window is
    // still open.
    for (int i = 1; i <= 6; ++i) Torseur_Avant[i] = ed.Torseur_Saisi[i];
    // Components are read back only when the editor holds a special action (Ind_Type 3) and
    // BtcModifClick is -1; otherwise every choice stays undefined.
    if (ed.Ind_Type == 3 && ed.BtcModifClick == -1) {
        for (int i = 1; i <= 6; ++i) {
            const std::string& B = ed.txttorseur[i];
            const std::string& V = ed.Torseur_Saisi[i];
            Choix_Composante& c = Choix_Compo[i];
            if (B.empty()) {
                c = {};
            } else if (B.find('.') != std::string::npos) {
                // A coefficient times one of the point's six components, or
                // times another unknown, kept as it is.
                const std::string u = Extrait_Champ(B, '.', 2);
                // Starts as kept-as-written and becomes 2 to 7 when the unknown is one of this
                // point's six. With point A, box "2.YA" matches "YA" at k=3, and the coefficient
                // is taken from the exact value's first '.' field.
                c.option = OPTION_CONSERVEE;
                for (int k = 2; k <= 7; ++k)
                    if (u == Lettre(k - 1) + P) c.option = k;
                c.texte = c.option == OPTION_CONSERVEE ? V : Extrait_Champ(V, '.', 1);
            } else {
                c.texte = V;
                // A plain number is a constant; anything else without '.', such as "XA", is taken
                // as the independent unknown.
                c.option = Lire_Nombre(B) ? 1 : 0;
            }
            lbltorseur[i] = B;
        }
        // The current component's choice is shown checked unless it is undefined or kept as
        // written.
        const Choix_Composante c = Choix_Compo[Compo_Courante];
        if (c.option >= 0 && c.option != OPTION_CONSERVEE) {
            Selectionne(c.option);
            if (c.option > 0) Texte_Change(c.option, c.texte);
        }
    }
    Trace_Debug("Frmparticuliere, Load fin");
}

void Action_Particuliere::Selectionne(int k) {
    Option_Courante = k;
    Option_Cochee = k;
    Label3_actif.fill(false);
    Text1_actif.fill(false);
    Label3_actif[k] = true;
    // A value option empties the preview until Texte_Change fills it; the independent option shows
    // the unknown's name, e.g. "XA", at once.
    if (k > 0) {
        Text1_actif[k] = true;
        Focus = k;
        lbltorseur[Compo_Courante] = "";
    } else {
        Focus = -1;
        lbltorseur[Compo_Courante] = Lettre(Compo_Courante) + P;
    }
}

void Action_Particuliere::Texte_Change(int k, const std::string& texte) {
    // Box 0, the hidden independent box, never previews.
    if (k < 1 || k > 7) return;
    Text1[k] = texte;
    // The preview joins the coefficient and the label with its blank, "2. YA", whereas MajTorseur
    // records "2.YA".
    if (texte == TEXTE_CONSTANTE)
        lbltorseur[Compo_Courante] = "";
    else
        lbltorseur[Compo_Courante] = k == 1 ? texte : texte + Label3[k];
}

void Action_Particuliere::MajTorseur() {
    const int c = Compo_Courante;
    Choix_Composante& ch = Choix_Compo[c];
    const int k = ch.option;
    if (k == 0) {
        lbltorseur[c] = Lettre(c) + P;
        ed.Torseur_Saisi[c] = lbltorseur[c];
        return;
    }
    // An undefined choice, or a box that reads as no number, resets the choice and empties only
    // the preview; the editor's value for that component is left as it was.
    if (k < 0 || !Donne(ch.texte)) {
        ch = {};
        lbltorseur[c] = "";
        return;
    }
    const double v = *Lire_Nombre(ch.texte);
    // A value below tolerance in magnitude is recorded as the constant 0, so a coefficient of 0 on
    // YA becomes option 1 with text "0".
    if (std::fabs(v) < tolerance) {
        if (k >= 2) ch = {1, "0"};
        ed.Torseur_Saisi[c] = "0";
        lbltorseur[c] = "0";
        return;
    }
    if (k == 1) {
        ed.Torseur_Saisi[c] = ch.texte;
        // The editor keeps the exact text; the preview shows it through Format_Compo.
        lbltorseur[c] = Format_Compo(ch.texte);
        return;
    }
    // For k=3 and point A, U is "YA", so coefficient "2" is stored as "2.YA" in both places.
    const std::string U = Label3[k].substr(2);
    ed.Torseur_Saisi[c] = ch.texte + "." + U;
    lbltorseur[c] = Format_Compo(ch.texte) + "." + U;
}

void Action_Particuliere::Enregistre_Courante() {
    // Nothing is recorded while no option is checked, so an untouched component keeps the choice
    // it had.
    if (Option_Cochee < 0) return;
    Choix_Compo[Compo_Courante] = {Option_Cochee, Text1[Option_Cochee]};
    MajTorseur();
}

void Action_Particuliere::Efface_Options() {
    Option_Cochee = -1;
    Label3_actif.fill(false);
    Text1_actif.fill(false);
    for (int k = 1; k <= 7; ++k) Text1[k] = TEXTE_CONSTANTE;
    Focus = -1;
}

// Spatial problems cycle through all six components and a plane through its three; a component
// absent from the cycle counts as the first. In (X,Y), forward from 6 gives (2+1)%3 = 0, hence 1,
// and backward from 1 gives (0+2)%3 = 2, hence 6.
int Action_Particuliere::Suivante(int c, bool avant) const {
    std::array<int, 6> cycle{1, 2, 3, 4, 5, 6};
    int n = 6;
    if (ed.Plan()) {
        n = 3;
        switch (ed.etude.Type_Plan) {
            case Plan_Probleme::YZ: cycle = {2, 3, 4}; break;
            case Plan_Probleme::ZX: cycle = {1, 3, 5}; break;
            default: cycle = {1, 2, 6}; break;
        }
    }
    int p = 0;
    for (int i = 0; i < n; ++i)
        if (cycle[i] == c) p = i;
    return cycle[(p + (avant ? n - 1 : 1)) % n];
}

void Action_Particuliere::Deplace(bool suivante) {
    Enregistre_Courante();
    // Suivante's second argument means backward, hence the negation.
    Compo_Courante = Suivante(Compo_Courante, !suivante);
    lblcompo = Lettre(Compo_Courante);
    Efface_Options();
    const Choix_Composante c = Choix_Compo[Compo_Courante];
    // A component kept as written shows it, no option chosen.
    if (c.texte != TEXTE_CONSTANTE && c.option >= 0 && c.option != OPTION_CONSERVEE) {
        Selectionne(c.option);
        if (c.option > 0)
            Texte_Change(c.option, c.texte);
        else
            Text1[0] = c.texte;
        // Writes the restored choice back into the editor so that its exact value matches the
        // preview.
        MajTorseur();
    }
}

void Action_Particuliere::Termine() {
    Enregistre_Courante();
    bool tous_nuls = true;
    for (int i = 1; i <= 6; ++i) {
        // An empty preview, from an undefined component or one that never got a number, counts as
        // zero in the editor's value too.
        if (lbltorseur[i].empty() || lbltorseur[i] == "0") {
            lbltorseur[i] = "0";
            ed.Torseur_Saisi[i] = "0";
        } else {
            tous_nuls = false;
        }
    }
    if (!tous_nuls) {
        // The preview becomes the editor's boxes only here, followed by Gest_Image and, when the
        // rectamtl option is 1, TAMTL.
        for (int i = 1; i <= 6; ++i) ed.txttorseur[i] = lbltorseur[i];
        ed.lblinfo = DESCRIPTION_PARTICULIERE;
        ed.Ind_Type = 3;
        ed.Gest_Image();
        if (ed.options.rectamtl == 1) ed.TAMTL();
        return;
    }
    // A torsor of six zeros is no action: the editor's components are
    // emptied, boxes and values alike, so that "Terminé" asks for them; the
    // plane's zeros stay.
    for (int i = 1; i <= 6; ++i) {
        ed.Torseur_Saisi[i].clear();
        ed.txttorseur[i].clear();
    }
    ed.PbPlan();
}

void Action_Particuliere::Ferme_Sans_Terminer() {
    // Only the exact values need restoring, since the editor's boxes are written by Termine alone.
    for (int i = 1; i <= 6; ++i) ed.Torseur_Saisi[i] = Torseur_Avant[i];
}

std::string Action_Particuliere::Legende_Repere(Notation_Torseur tsrtype) const {
    // With point A the caption is "A, R"; with no point name it is just "R".
    if (tsrtype == Notation_Torseur::Point_Avec_R) return P.empty() ? "R" : P + ", R";
    if (tsrtype == Notation_Torseur::Vecteurs) return "";
    return "R";
}

}  // namespace solidor
