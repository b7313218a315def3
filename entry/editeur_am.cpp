/*
 * Keeps a working copy of the study's actions and shows one at a time, as box texts (txttorseur,
 * txtcoord) beside their exact values (Torseur_Saisi, Point_Saisi). Lit fills the boxes from the
 * copy and Enregistre writes them back; Deplace and Verifie_Termine first call AntiBlairo and then
 * Enregistre before they read another action. Catalogue entries, dialog returns and recognition
 * each set lblinfo, Ind_Type and Ind_Menu and then call Gest_Image. In a plane problem PbPlan runs
 * after each read to force the plane's zeros. The study's Tab_AM is changed only by Termine.
 */
#include "entry/editeur_am.h"

#include <algorithm>

#include "core/texte.h"
#include "core/trace.h"
#include "entry/catalogue.h"
#include "entry/encodage_am.h"
#include "entry/image_liaison.h"
#include "entry/reconnaissance.h"
#include "solver/inconnues.h"

namespace solidor {

namespace {

// Components and coordinate that each plane forces to zero.
struct Zeros_Plan {
    // Component indices 1 to 6 (X, Y, Z, L, M, N) and a coordinate index 1 to 3 (x, y, z).
    std::array<int, 3> composantes;
    int coordonnee;
};

// Plane 1 zeroes X, M, N and x; plane 2 zeroes Y, L, N and y; any other value zeroes Z, L, M and
// z.
Zeros_Plan Zeros_Du_Plan(int type_plan) {
    switch (type_plan) {
        case 1: return {{1, 5, 6}, 1};
        case 2: return {{2, 4, 6}, 2};
        default: return {{3, 4, 5}, 3};
    }
}

}  // namespace

Editeur_AM::Editeur_AM(Etude& e, Mode_Editeur mode, int numero, Options o)
    : etude(e), Action_AM(mode), Numero_AM(numero), options(o) {}

std::string Editeur_AM::Legende() const {
    return (Action_AM == Mode_Editeur::Premiere_Saisie || Action_AM == Mode_Editeur::Ajout) ? "Créer les actions mécaniques"
                                                    : "Modifier les actions mécaniques";
}

// Premiere_Saisie never reads an action here, and "Terminé" stays disabled until Deplace reaches
// the last action. Ajout shows action n and then empties it. Modification starts on the action
// Numero_AM names.
void Editeur_AM::Charge() {
    Trace_Debug("FrmAM, Load");
    AM_Courante = 1;
    Legende_Point_Neutre();
    // The caption beside the torsor: ", R" with Point_Avec_R, nothing with Vecteurs, and "R" in
    // the remaining notation.
    Label2 = options.tsrtype == Notation_Torseur::Point_Avec_R ? ", R" : options.tsrtype == Notation_Torseur::Vecteurs ? "" : "R";
    const int n = Nombre();
    for (int k = 1; k <= n; ++k) Tab_AM_Edit[k] = etude.Tab_AM[k];

    if (Action_AM == Mode_Editeur::Premiere_Saisie) {
        Termine_Actif = false;
        LightAM(1);
        if (Plan()) PbPlan();
    } else {
        for (int j = 1; j <= n; ++j) Text1[j] = Texte_Boite(Extrait_Champ(Tab_AM_Edit[j].sol.Brut(), ';', 1));
        if (Action_AM == Mode_Editeur::Ajout) {
            AM_Courante = n;
        } else {
            // The start is clamped: Numero_AM 5 with n 3 gives 3, and Numero_AM 0 or 1 gives 1.
            AM_Courante = Numero_AM >= 2 ? std::min(Numero_AM, n) : 1;
        }
        LightAM(AM_Courante);
        Lit();
        Gest_Image();
        // Lit has just filled every box from action n, so each box, the description and the
        // indices are cleared and Gest_Image runs again to match the empty action.
        if (Action_AM == Mode_Editeur::Ajout) {
            Text1[n].clear();
            for (int i = 1; i <= 6; ++i) {
                txttorseur[i].clear();
                Torseur_Saisi[i].clear();
            }
            for (int i = 0; i <= 3; ++i) {
                txtcoord[i].clear();
                Point_Saisi[i].clear();
            }
            Legende_Point();
            lblinfo.clear();
            Text_Cde.clear();
            Ind_Type = 0;
            Ind_Menu = 0;
            Gest_Image();
        }
        if (Plan()) PbPlan();
    }
    // Opening counts as a modification; Ferme_Sans_Terminer sets the counter back to 0 when it is
    // still 1.
    etude.Compteur_Modif = static_cast<std::int16_t>(etude.Compteur_Modif + 1);
    Trace_Debug("FrmAM, Load fin");
}

void Editeur_AM::Lit() {
    const AM_Rec& am = Tab_AM_Edit[AM_Courante];
    Text1[AM_Courante] = Texte_Boite(Sans_Espaces(Extrait_Champ(am.sol.Brut(), ';', 1)));
    for (int i = 0; i <= 3; ++i) {
        // am.pt holds four ';'-separated fields: name, x, y, z. Legende_Point runs right after
        // field 0 so that the caption uses the new name.
        Point_Saisi[i] = Sans_Espaces(Extrait_Champ(am.pt, ';', i + 1));
        txtcoord[i] = Texte_Boite(Format_Compo(Point_Saisi[i]));
        if (i == 0) Legende_Point();
    }
    for (int i = 1; i <= 6; ++i) {
        const std::string& champ = i <= 3 ? am.resultante : am.moment;
        // Resultant fields 1 to 3 give components 1 to 3 and moment fields give 4 to 6; i = 5, for
        // example, reads moment field 2.
        Torseur_Saisi[i] = Sans_Espaces(Extrait_Champ(champ, ';', i <= 3 ? i : i - 3));
        txttorseur[i] = Texte_Boite(Format_Compo(Torseur_Saisi[i]));
    }
    const Indices_Info ind = Lit_Indices(am.info);
    Ind_Type = ind.ind_type;
    Ind_Menu = ind.ind_menu;
    lblinfo = Description_Lue(am.info, Ind_Type, lblinfo);
    // Text_Cde is read only for a gear action (Ind_Type 4); Gest_Image clears it otherwise.
    if (Ind_Type == 4) Text_Cde = Text_Cde_Lu(am.info);
}

void Editeur_AM::Enregistre() {
    AM_Rec& am = Tab_AM_Edit[AM_Courante];
    const std::string& nom = Text1[AM_Courante];
    // An all-blank name is stored as NUL_SAISIE. Each field ends with ';' so that Extrait_Champ
    // reads it back by position.
    am.sol.Affecte(Sans_Espaces(nom).empty() ? NUL_SAISIE + ";" : nom + ";");
    am.pt.clear();
    for (int i = 0; i <= 3; ++i) am.pt += Valeur_Champ(Point_Saisi[i]) + ";";
    am.resultante.clear();
    am.moment.clear();
    for (int i = 1; i <= 6; ++i) (i <= 3 ? am.resultante : am.moment) += Valeur_Champ(Torseur_Saisi[i]) + ";";
    // The previous info is passed as well as the new values.
    am.info = Encode_Info(Ind_Type, Ind_Menu, lblinfo, Text_Cde, am.info);
}

void Editeur_AM::LightAM(int n) { Action_Allumee = n; }

// Writes "0" into both the text and the exact value and disables the box; nothing here enables the
// box again.
void Editeur_AM::PbPlan() {
    if (!Plan()) return;
    const Zeros_Plan z = Zeros_Du_Plan(Numero_Plan(etude.Type_Plan));
    for (int i : z.composantes) {
        txttorseur[i] = "0";
        Torseur_Saisi[i] = "0";
        txttorseur_actif[i] = false;
    }
    txtcoord[z.coordonnee] = "0";
    Point_Saisi[z.coordonnee] = "0";
    txtcoord_actif[z.coordonnee] = false;
}

// Each component's text and exact value go to Suffixe_Inconnue together with the point's name in
// txtcoord[0].
void Editeur_AM::AntiBlairo() {
    for (int i = 1; i <= 6; ++i) Suffixe_Inconnue(txttorseur[i], Torseur_Saisi[i], txtcoord[0]);
}

// The box texts become the exact values, so this must run only after the boxes hold exact texts,
// as in Applique_Entree.
void Editeur_AM::Auto_TorseurExact() {
    for (int i = 1; i <= 6; ++i) Torseur_Saisi[i] = txttorseur[i];
}

// A single level: each call overwrites the previous snapshot.
void Editeur_AM::Gest_Annul(bool montre) {
    Memo = {Torseur_Saisi, Point_Saisi, lblinfo, Ind_Type, Ind_Menu, Text_Cde};
    if (montre) BtcMemo_Visible = true;
}

// The boxes are rebuilt from the restored exact values. The undo button is then hidden, so the
// snapshot cannot be applied twice.
void Editeur_AM::Rep_Annul() {
    Torseur_Saisi = Memo.torseur;
    Point_Saisi = Memo.point;
    lblinfo = Memo.description;
    Ind_Type = Memo.ind_type;
    Ind_Menu = Memo.ind_menu;
    Text_Cde = Memo.text_cde;
    for (int i = 1; i <= 6; ++i) txttorseur[i] = Texte_Boite(Format_Compo(Torseur_Saisi[i]));
    for (int i = 0; i <= 3; ++i) txtcoord[i] = Texte_Boite(Format_Compo(Point_Saisi[i]));
    Legende_Point();
    BtcMemo_Visible = false;
    Gest_Image();
}

// With Ind_Type 0 the picture comes from the description text; otherwise it comes from the dialog
// kind and Ind_Menu. When c.garde is set, the current picture and letters stay, but visibility and
// "Modifier" are still updated.
void Editeur_AM::Gest_Image() {
    const Image_Liaison c = Ind_Type == 0 ? Image_Description(lblinfo, Numero_Plan(etude.Type_Plan), options.liaisons_noms)
                                          : Choix_Image(Ind_Type, Ind_Menu, Numero_Plan(etude.Type_Plan));
    if (!c.garde) {
        Image = c.numero;
        Image_Lettres = c.lettres;
    }
    Image_Visible = c.visible;
    Modifier_Visible = c.modifier;
    if (Ind_Type != 4) Text_Cde.clear();
}

// Rien leaves the action as it is. For Choix without an installed Choix_Dialog, -1 is used. Only a
// returned 0 or 1 applies an entry.
void Editeur_AM::TAMTL() {
    const Reconnaissance r = Reconnait(txttorseur, Plan(), options.liaisons_noms);
    switch (r.genre) {
        case Reconnaissance::Genre::Rien: return;
        case Reconnaissance::Genre::Connue:
        case Reconnaissance::Genre::Particuliere:
            lblinfo = r.genre == Reconnaissance::Genre::Connue ? TEXTE_ACTION_CONNUE : TEXTE_ACTION_PARTICULIERE;
            Ind_Type = r.genre == Reconnaissance::Genre::Connue ? 0 : 3;
            Ind_Menu = 0;
            Gest_Image();
            return;
        case Reconnaissance::Genre::Entree: Applique_Entree(r.entree); return;
        case Reconnaissance::Genre::Choix: {
            const int i = Choix_Dialog ? Choix_Dialog(TEXTE_CHOIX_MODELE, r.liste, TITRE_CHOIX_MODELE) : -1;
            if (i == 0 || i == 1) Applique_Entree(r.entrees[i]);
            return;
        }
    }
}

// An entry with no torsor in this plane gives empty texts, and then nothing changes.
void Editeur_AM::Applique_Entree(const Article_Catalogue& entree) {
    const std::array<std::string, 7> c = Composantes_Entree(entree, Numero_Plan(etude.Type_Plan), txtcoord[0]);
    if (c[1].empty()) return;
    for (int i = 1; i <= 6; ++i) txttorseur[i] = c[i];
    Auto_TorseurExact();
    lblinfo = Description_Entree(entree, Numero_Plan(etude.Type_Plan), options.liaisons_noms);
    Ind_Type = 0;
    Ind_Menu = 0;
    Gest_Image();
}

// A name unknown to both trees does nothing.
void Editeur_AM::Applique_Entree(const std::string& nom) {
    if (const Article_Catalogue* a = Article_Par_Nom(nom)) Applique_Entree(*a);
}

// A component or coordinate left as nullopt keeps its value. The point's name (index 0) is never
// written. Recognition, when it runs, may replace the description just written.
void Editeur_AM::Ecrit_Retour(const Retour_Dialogue& r) {
    for (int i = 1; i <= 6; ++i)
        if (r.composantes[i]) {
            Torseur_Saisi[i] = *r.composantes[i];
            txttorseur[i] = Texte_Boite(Format_Compo(Torseur_Saisi[i]));
        }
    for (int i = 1; i <= 3; ++i)
        if (r.coordonnees[i]) {
            Point_Saisi[i] = *r.coordonnees[i];
            txtcoord[i] = Texte_Boite(Format_Compo(Point_Saisi[i]));
        }
    lblinfo = r.description;
    Ind_Menu = r.Ind_Menu;
    Ind_Type = r.Ind_Type;
    if (Ind_Type == 4) Text_Cde = r.Text_Cde;
    Gest_Image();
    if (r.reconnaissance && options.rectamtl == 1) TAMTL();
}

// The shown action is not stored here; Verifie_Termine stores it before calling this.
void Editeur_AM::Va_A(int k) {
    // A snapshot taken on another action cannot be restored here.
    if (k != AM_Courante) BtcMemo_Visible = false;
    AM_Courante = k;
    LightAM(k);
    // Cleared so that Description_Lue receives an empty previous description.
    lblinfo.clear();
    Lit();
    Gest_Image();
    if (Plan()) PbPlan();
}

void Editeur_AM::Legende_Point() {
    const std::string& nom = txtcoord[0];
    if (options.tsrtype == Notation_Torseur::Vecteurs) {
        Label2 = nom;
    } else {
        Label1 = nom.empty() ? "Coordonnées du point :" : "Coordonnées du point " + nom + " :";
    }
}

void Editeur_AM::Legende_Point_Neutre() {
    if (options.tsrtype == Notation_Torseur::Vecteurs) {
        Label1 = "Point d'application :";
        Label2.clear();
    } else {
        Label1 = "Coordonnées du point :";
    }
}

// True at most once per opening, and only while the undo button is shown.
bool Editeur_AM::Question_Deplacement() {
    if (!BtcMemo_Visible || Avert_Memo) return false;
    Avert_Memo = true;
    return true;
}

std::string Editeur_AM::Texte_Question_Deplacement(bool suivant) {
    return std::string("En passant à l'action ") + (suivant ? "suivante" : "précédente") +
           ", la possibilité d'annuler\nle dernier évènement pour l'action en cours est perdue.\n\nContinuer ?";
}

// Moving wraps around: with n = 3, next from 3 goes to 1 and previous from 1 goes to 3.
void Editeur_AM::Deplace(bool suivant) {
    BtcMemo_Visible = false;
    AntiBlairo();
    Enregistre();
    const int n = Nombre();
    if (suivant)
        AM_Courante = AM_Courante >= n ? 1 : AM_Courante + 1;
    else
        AM_Courante = AM_Courante <= 1 ? n : AM_Courante - 1;
    LightAM(AM_Courante);
    if (suivant && Action_AM == Mode_Editeur::Premiere_Saisie && AM_Courante == n) Termine_Actif = true;
    lblinfo.clear();
    Lit();
    Gest_Image();
    if (Plan()) PbPlan();
}

// Checks in order: every solid name; every action's resultant, then every action's moment; each
// point's name and x, y, z; and finally duplicate point names. The first failure shows its action
// through Va_A and names the box for the focus. The duplicate refusal carries no focus.
Verdict_Termine Editeur_AM::Verifie_Termine() {
    AntiBlairo();
    Enregistre();
    const int n = Nombre();
    auto refus = [&](int k, Refus_Termine r, const std::string& message, Boite focus) {
        Va_A(k);
        return Verdict_Termine{r, message, true, focus};
    };
    for (int k = 1; k <= n; ++k)
        if (Champ_Manquant(Extrait_Champ(Tab_AM_Edit[k].sol.Brut(), ';', 1)))
            return refus(k, Refus_Termine::Incomplet, MSG_INCOMPLET, {Genre_Boite::Nom_Solide, k});
    for (int decalage : {0, 3})
        for (int k = 1; k <= n; ++k) {
            const std::string& champ = decalage == 0 ? Tab_AM_Edit[k].resultante : Tab_AM_Edit[k].moment;
            for (int i = 1; i <= 3; ++i)
                if (Champ_Manquant(Extrait_Champ(champ, ';', i)))
                    return refus(k, Refus_Termine::Incomplet, MSG_INCOMPLET,
                                 {Genre_Boite::Composante, i + decalage});
        }
    for (int k = 1; k <= n; ++k) {
        for (int f = 1; f <= 4; ++f) {
            const std::string v = Extrait_Champ(Tab_AM_Edit[k].pt, ';', f);
            const Boite b = f == 1 ? Boite{Genre_Boite::Point, 0} : Boite{Genre_Boite::Coordonnee, f - 1};
            if (Champ_Manquant(v)) return refus(k, Refus_Termine::Incomplet, MSG_INCOMPLET, b);
            // The name must start with an uppercase ASCII letter, so "a1" is a syntax error.
            if (f == 1 && !(v[0] >= 'A' && v[0] <= 'Z'))
                return refus(k, Refus_Termine::Syntaxe, MSG_SYNTAXE, b);
        }
    }
    for (int l = 1; l <= n; ++l) {
        const std::string p = Extrait_Champ(Tab_AM_Edit[l].pt, ';', 1);
        int compte = 0;
        for (int f = 1; f <= n; ++f) {
            if (Extrait_Champ(Tab_AM_Edit[f].pt, ';', 1) != p) continue;
            // The count includes action l itself, so reaching 2 means another action has the same
            // name. With names A, B, A, the check for l = 1 fails at f = 3.
            if (++compte == 2) {
                // The name's first letter is used to suggest indexed names such as A1 and A2.
                const std::string i = p.substr(0, 1);
                return {Refus_Termine::Point_Double,
                        "Au moins 2 actions sont exprimées au point " + p + ".\n\nRegroupez les en 1 seule exprimée en " +
                            p + "\nou exprimez les en 2 pts différents \nou indicez les points " + i + "1, " + i +
                            "2, etc...",
                        false,
                        {}};
            }
        }
    }
    return {};
}

void Editeur_AM::Termine() {
    const int n = Nombre();
    // The unknowns are counted from the working copy before it is copied into the study and then
    // erased in every slot.
    etude.Nb_Inconnues = static_cast<std::int16_t>(NbreInconnus(Tab_AM_Edit, n).Nb_Inconnues);
    for (int k = 1; k <= n; ++k) etude.Tab_AM[k] = Tab_AM_Edit[k];
    for (auto& am : Tab_AM_Edit) am.Efface();
}

std::string Editeur_AM::Question_Fermeture() const {
    if (Action_AM == Mode_Editeur::Premiere_Saisie)
        return "Seul le bouton ( Terminé ) enregistre vos entrées.\nLe bouton ( Terminé ) n'est actif que lorsque "
               "toutes les actions ont été passées en revue.\n\nEtes-vous sur de vouloir sortir quand même ?";
    if (Action_AM == Mode_Editeur::Ajout) return "Seul le bouton ( Terminé ) enregistre vos entrées.\n\nSortir quand même ?";
    return "Seul le bouton ( Terminé ) enregistre vos modifications.\n\nSortir quand même ?";
}

// In Ajout the added action is withdrawn, and nb_AM is rewritten as the new count followed by ';'.
// In Modification the counter is reset only when the study has a file name.
void Editeur_AM::Ferme_Sans_Terminer() {
    if (Action_AM == Mode_Editeur::Premiere_Saisie) {
        if (etude.Compteur_Modif == 1) etude.Compteur_Modif = 0;
    } else if (Action_AM == Mode_Editeur::Ajout) {
        etude.Nbre_AM = static_cast<std::int16_t>(etude.Nbre_AM - 1);
        etude.Param.nb_AM.Affecte(std::to_string(etude.Nbre_AM) + ";");
    } else if (Etude_Nommee(etude.Fichier_Courant) && etude.Compteur_Modif == 1) {
        etude.Compteur_Modif = 0;
    }
}

void Editeur_AM::Libere() {
    for (auto& t : Torseur_Saisi) t.clear();
    for (auto& p : Point_Saisi) p.clear();
}

// In a plane problem the forced zeros are written back after the clear. The boxes' enabled state
// is left untouched.
void Editeur_AM::Vide_Torseur() {
    for (int i = 1; i <= 6; ++i) {
        txttorseur[i].clear();
        Torseur_Saisi[i].clear();
    }
    // The plane's zeros stay: they are not entered.
    if (Plan())
        for (int i : Zeros_Du_Plan(Numero_Plan(etude.Type_Plan)).composantes) {
            txttorseur[i] = "0";
            Torseur_Saisi[i] = "0";
        }
}

}  // namespace solidor
