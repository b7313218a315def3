/*
 * Drives the dialog for a local frame given by a normal (cadre[0]) and an axis (cadre[1]), each
 * entered as two angles, as coordinates or as two points. Calcule_Normale and Calcule_Axe check
 * completeness, compute the frame's vector, fill its other fields, redraw the schema and report
 * the angle between the two vectors. The axis is computed only after the normal has set
 * Normale_OK. Refusals go through the dialogue callback, move the focus and clear Termine_Actif.
 * Termine turns the two vectors into the six components of a Resultat_Geometrie of type 2, which
 * Charge reads back when such an action is modified.
 */
#include "geometry/repere_local.h"

#include <cmath>

#include "core/texte.h"
#include "core/trace.h"
#include "solver/nombres.h"

namespace solidor {

Repere_Local::Repere_Local(Reglages_Geometrie r, Dialogue_Geometrie d)
    : reglages(std::move(r)), dialogue(std::move(d)) {}

void Repere_Local::Charge(const Action_Editee& action) {
    Trace_Debug("Frmautrerep, Load");
    point = action.point;
    // The view angles start at their defaults; Alpha_Defaut is also what a refusal on the normal
    // restores.
    Alpha_Vue = Alpha_Defaut = -45;
    Beta_Vue = -60;
    Gamma_Vue = 0;
    schema = Trace_Schema(VECTEUR_EXEMPLE, THETA_EXEMPLE, PSI_EXEMPLE, reglages.type_plan, Vue());
    // Only an existing action of type 2, the kind Termine builds, is reloaded into the fields.
    if (action.ind_type == 2 && action.modification) {
        const Torseur& t = action.torseur;
        Choisit(0, COORDONNEES);
        // t[1..3] hold the normal's coefficients; entering them as coordinates lets
        // Calcule_Normale derive theta and psi.
        for (int i = 0; i < 3; ++i) cadre[0].champ[VEC_X + i] = Coefficient_Stocke(t[1 + i]);
        Calcule_Normale();
        // Theta and psi are kept across the switch to two angles, so the frame ends up entered as
        // angles with the same direction.
        std::string theta = cadre[0].champ[THETA], psi = cadre[0].champ[PSI];
        Choisit(0, DEUX_ANGLES);
        cadre[0].champ[THETA] = theta;
        cadre[0].champ[PSI] = psi;
        Calcule_Normale();

        Choisit(1, COORDONNEES);
        // t[4..6] hold n × t from Termine, and crossing that back with the normal gives the axis
        // for perpendicular unit vectors: m (0.8,-0.6,0) with n (0.6,0.8,0) gives (0,0,1).
        const Vecteur m{Valeur_Champ_Texte(Coefficient_Stocke(t[4])).value_or(0),
                        Valeur_Champ_Texte(Coefficient_Stocke(t[5])).value_or(0),
                        Valeur_Champ_Texte(Coefficient_Stocke(t[6])).value_or(0)};
        // The normal as computed, not as its fields show it with four
        // decimals: the axis comes back as it was given.
        const Vecteur axe = Produit_Vectoriel(m, cadre[0].vecteur);
        cadre[1].champ[VEC_X] = Texte_Plein(axe.x);
        cadre[1].champ[VEC_Y] = Texte_Plein(axe.y);
        cadre[1].champ[VEC_Z] = Texte_Plein(axe.z);
        Calcule_Axe();
        theta = cadre[1].champ[THETA];
        psi = cadre[1].champ[PSI];
        Choisit(1, DEUX_ANGLES);
        cadre[1].champ[THETA] = theta;
        cadre[1].champ[PSI] = psi;
        Calcule_Axe();
        // Both frames are filled, so the action can be finished without further input.
        Termine_Actif = true;
    } else {
        schema = Trace_Schema(VECTEUR_EXEMPLE, THETA_EXEMPLE, PSI_EXEMPLE, reglages.type_plan, Vue());
    }
    Trace_Debug("Frmautrerep, Load fin");
}

void Repere_Local::Choisit(int k, int facon) {
    // The focus goes to the first field of the new way, and finishing must wait for a new
    // computation.
    const int premier = cadre[k].Choisit(facon);
    focus = {k, premier, false};
    Termine_Actif = false;
}

bool Repere_Local::Complet(bool normale) {
    // Scans frame 0 and then frame 1, field by field, and stops at the first visible, active,
    // empty field. With `normale`, the normal is also marked unset and the view turn is reset.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < NB_CHAMPS_CADRE; ++i) {
            const Cadre_Vecteur& c = cadre[k];
            if (c.visible[i] && c.actif[i] && c.champ[i].empty()) {
                dialogue({MSG_INCOMPLET_GEO, Boutons_Msg::OK, 0, Icone_Msg::Attention});
                Termine_Actif = false;
                focus = {k, i, false};
                if (normale) {
                    Normale_OK = false;
                    Alpha_Vue = Alpha_Defaut;
                }
                return false;
            }
        }
    return true;
}

void Repere_Local::Refus(int k, const std::string& texte, int champ, bool selection) {
    dialogue({texte, Boutons_Msg::OK, 0, Icone_Msg::Attention});
    Termine_Actif = false;
    // A negative field number keeps the current focus.
    if (champ >= 0) focus = {k, champ, selection};
    // A refusal on the normal invalidates it, so Calcule_Axe stays blocked until the normal is
    // computed again.
    if (k == 0) {
        Normale_OK = false;
        Alpha_Vue = Alpha_Defaut;
    }
}

void Repere_Local::Affiche(int k) {
    Cadre_Vecteur& c = cadre[k];
    // Builds the display texts: the norm with two decimals, the angles with a degree sign, and the
    // coordinates one per line.
    c.norme = Format_Deux_Decimales(Norme(c.vecteur));
    c.theta = Format_Compo(c.champ[THETA]) + "°";
    c.psi = Format_Compo(c.champ[PSI]) + "°";
    c.lblagl_visible.fill(true);
    c.coordonnees = c.Texte_Coordonnees("\n");
    c.coordonnees_visible = true;
}

void Repere_Local::Angle_Entre() {
    if (!cadre[0].Vecteur_Rempli() || !cadre[1].Vecteur_Rempli()) return;
    const double p = Produit_Scalaire(cadre[0].Vecteur_Des_Champs(), cadre[1].Vecteur_Des_Champs());
    // acos needs |p| < 1; at 1 or beyond, the message for non-perpendicular vectors is shown
    // instead. With p = 0 the label reads 90,00°.
    if (std::fabs(p) < 1)
        Label9 = "L'angle entre les deux vecteurs unitaires vaut : " + Format_Deux_Decimales(Degres(std::acos(p))) + "°";
    else
        Label9 = MSG_PAS_PERPENDICULAIRES;
    Label9_visible = true;
}

void Repere_Local::Dessine_Normale() {
    const Cadre_Vecteur& c = cadre[0];
    // The schema is rebuilt from the normal alone; Calcule_Axe adds the axis afterwards.
    schema = Trace_Schema(c.vecteur, Radians(c.Valeur_Ou_Zero(THETA)), Radians(c.Valeur_Ou_Zero(PSI)),
                          reglages.type_plan, Vue());
}

namespace {

// The vector of a frame from its way; false after a refusal (shown).
// `refus` shows the message with the field to go back to.
template <class Refuse>
bool Calcule_Vecteur(Cadre_Vecteur& c, Refuse refus) {
    // Only the fields of the chosen way are read; the other fields are rewritten from the result.
    // AUCUNE and any other way change nothing and count as success.
    switch (c.choix) {
        case DEUX_ANGLES: {
            const double theta = c.Valeur_Ou_Zero(THETA), psi = c.Valeur_Ou_Zero(PSI);
            // Theta must lie from 0 to 360 and psi from -90 to 90, both ends included.
            if (!(theta >= 0 && theta <= 360 && std::fabs(psi) <= 90)) {
                refus(MSG_LIMITES_ANGLES, -1, false);
                return false;
            }
            c.vecteur = Vecteur_Angles(theta, psi);
            c.champ[VEC_X] = Format_Compo(Texte_Plein(c.vecteur.x));
            c.champ[VEC_Y] = Format_Compo(Texte_Plein(c.vecteur.y));
            c.champ[VEC_Z] = Format_Compo(Texte_Plein(c.vecteur.z));
            return true;
        }
        case COORDONNEES: {
            for (int i = VEC_X; i <= VEC_Z; ++i)
                if (std::fabs(c.Valeur_Ou_Zero(i)) > 1) {
                    refus(MSG_COORDONNEES, i, true);
                    return false;
                }
            const Vecteur v = c.Vecteur_Des_Champs();
            if (v.x == 0 && v.y == 0 && v.z == 0) {
                refus(MSG_ORIGINE, -1, false);
                return false;
            }
            c.vecteur = v;
            const Angles_Texte a = Angles_Vecteur(v);
            c.champ[THETA] = a.theta;
            c.champ[PSI] = a.psi;
            return true;
        }
        case DEUX_POINTS: {
            const Vecteur p1 = c.Point(PT1_X), p2 = c.Point(PT2_X);
            // Two equal points give no direction.
            if (p1 == p2) {
                refus(MSG_POINTS_EGAUX, -1, false);
                return false;
            }
            c.vecteur = Vecteur_Deux_Points(p1, p2);
            c.champ[VEC_X] = Format_Compo(Texte_Plein(c.vecteur.x));
            c.champ[VEC_Y] = Format_Compo(Texte_Plein(c.vecteur.y));
            c.champ[VEC_Z] = Format_Compo(Texte_Plein(c.vecteur.z));
            const Angles_Texte a = Angles_Vecteur(c.vecteur);
            c.champ[THETA] = a.theta;
            c.champ[PSI] = a.psi;
            return true;
        }
        default: return true;
    }
}

}  // namespace

Repere_Local::Calcul_Cadre Repere_Local::Calcule_Cadre(int k) {
    Cadre_Vecteur& c = cadre[k];
    // Refuse means a message was shown, Incomplet means there is no vector yet, and Rempli covers
    // everything else, even after a norm error.
    if (!Calcule_Vecteur(c, [this, k](const std::string& t, int champ, bool sel) { Refus(k, t, champ, sel); }))
        return Calcul_Cadre::Refuse;
    if (c.choix != AUCUNE) Affiche(k);
    if (!c.Vecteur_Rempli()) {
        dialogue({MSG_CHOISISSEZ, Boutons_Msg::OK, 0, Icone_Msg::Information});
        return Calcul_Cadre::Incomplet;
    }
    // Termine_Actif needs both frames to show a norm and this frame's norm to pass Norme_Fausse.
    if (!c.norme.empty()) {
        if (Norme_Fausse(c.norme)) {
            dialogue({Msg_Erreur_Norme(c.norme), Boutons_Msg::OK, 0, Icone_Msg::Attention});
            Termine_Actif = false;
        } else {
            Termine_Actif = !cadre[0].norme.empty() && !cadre[1].norme.empty();
        }
    }
    return Calcul_Cadre::Rempli;
}

void Repere_Local::Calcule_Normale() {
    if (!Complet(true)) return;
    const Calcul_Cadre calcul = Calcule_Cadre(0);
    if (calcul == Calcul_Cadre::Refuse) return;
    // Incomplet skips the drawing but still updates the angle label.
    if (calcul == Calcul_Cadre::Rempli) {
        static const char* const axes[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            const auto v = cadre[0].Valeur(VEC_X + i);
            // A normal exactly along X, Y or Z is sent to the straight linear menu instead; here
            // the schema is not redrawn and Normale_OK is not set.
            if (v && (*v == 1 || *v == -1)) {
                dialogue({std::string("Utilisez le menu Linéaire rectiligne de normale ") + axes[i] + " et d'axe ...",
                          Boutons_Msg::OK, 0, Icone_Msg::Attention});
                return;
            }
        }
        Dessine_Normale();
        Normale_OK = true;
    }
    Angle_Entre();
}

void Repere_Local::Calcule_Axe() {
    if (!Normale_OK) return;
    if (!Complet(false)) return;
    const Calcul_Cadre calcul = Calcule_Cadre(1);
    if (calcul == Calcul_Cadre::Refuse) return;
    // The normal is redrawn first, because Ajoute_Axe adds to the current schema.
    if (calcul == Calcul_Cadre::Rempli && !cadre[0].champ[THETA].empty() && !cadre[0].champ[PSI].empty()) {
        Dessine_Normale();
        Ajoute_Axe(schema, cadre[1].vecteur, Vue());
    }
    Angle_Entre();
}

void Repere_Local::Tourne(Bouton_Schema bouton) {
    // The view cannot turn before the normal has angles, since the schema is built from them.
    if (cadre[0].champ[THETA].empty() || cadre[0].champ[PSI].empty()) return;
    Alpha_Vue = Tourne_Vue(Alpha_Vue, bouton, Alpha_Defaut);
    // The normal is recomputed so that the schema is redrawn with the new alpha.
    Calcule_Normale();
    // The axis only once a way is chosen for it: turning the view does not
    // ask for it.
    if (cadre[1].choix != AUCUNE) Calcule_Axe();
    Trace_Debug("Alpha : " + Texte_Nombre(Alpha_Vue) + " ; Beta :" + Texte_Nombre(Beta_Vue));
}

std::optional<Resultat_Geometrie> Repere_Local::Termine() {
    // The six coordinates as the fields show them; a field emptied since
    // (entering a field empties it) or holding no number is incomplete.
    for (int k = 0; k < 2; ++k)
        for (int i = VEC_X; i <= VEC_Z; ++i)
            if (!cadre[k].Valeur(i)) {
                dialogue({MSG_INCOMPLET_GEO, Boutons_Msg::OK, 0, Icone_Msg::Attention});
                focus = {k, cadre[k].visible[i] ? i : -1, false};
                return std::nullopt;
            }
    // Checked from the fields, which can differ from the vectors computed last.
    const double p = Produit_Scalaire(cadre[0].Vecteur_Des_Champs(), cadre[1].Vecteur_Des_Champs());
    if (std::fabs(p) >= 1) {
        dialogue({"Le produit scalaire de ces deux vecteurs unitaires vaut : " + Format_Deux_Decimales(p) +
                      "\n\nIl faut corriger.",
                  Boutons_Msg::OK, 0, Icone_Msg::Attention});
        return std::nullopt;
    }
    const std::string angle = Format_Deux_Decimales(Degres(std::acos(p)));
    // Compared as text, so any angle that rounds to 90,00° at two decimals passes silently;
    // otherwise Oui goes back to correct, and any other answer keeps the frame.
    if (angle != "90,00") {
        const Reponse_Msg r = dialogue({"Les deux vecteurs unitaires doivent être perpendiculaires.\n"
                                "L'angle entre les deux vecteurs unitaires vaut : " +
                                    angle + "°\n\nSouhaitez-vous corriger ?",
                                Boutons_Msg::Oui_Non, 1, Icone_Msg::Question});
        if (r == Reponse_Msg::Oui) return std::nullopt;
    }
    const Vecteur n0 = cadre[0].vecteur, t = cadre[1].vecteur;
    Vecteur m = Produit_Vectoriel(n0, t);
    const double s = Norme(m);
    if (s == 0) {
        // The vectors computed last are parallel, whatever the fields show now.
        dialogue({"Le produit scalaire de ces deux vecteurs unitaires vaut : " +
                      Format_Deux_Decimales(Produit_Scalaire(n0, t)) + "\n\nIl faut corriger.",
                  Boutons_Msg::OK, 0, Icone_Msg::Attention});
        return std::nullopt;
    }
    const double tol = reglages.tolerance;
    const Vecteur n = Nettoye(n0, tol);
    // Dividing by s gives m unit length even when n0 and t are not exactly perpendicular; both
    // vectors pass through Nettoye with the settings' tolerance before the zero tests below.
    m = Nettoye((1 / s) * m, tol);

    Resultat_Geometrie r;
    const std::string F = lettre_resultante + point, C = lettre_moment + point;
    // Decides which resultant components are coefficients of F. With x and y both non-zero, z may
    // be zero; with only x non-zero, y is zero and x and z are written; otherwise x is zero. For
    // example, n (0.6,0.8,0) gives 0.6 F, 0.8 F and zero.
    if (n.x != 0 && n.y != 0) {
        r.Ecrit(1, Composante_Coefficient(n.x, F));
        r.Ecrit(2, Composante_Coefficient(n.y, F));
        r.Ecrit(3, n.z != 0 ? Composante_Coefficient(n.z, F) : Composante_Zero());
    } else if (n.x != 0) {
        r.Ecrit(1, Composante_Coefficient(n.x, F));
        r.Ecrit(2, Composante_Zero());
        r.Ecrit(3, Composante_Coefficient(n.z, F));
    } else {
        r.Ecrit(1, Composante_Zero());
        r.Ecrit(2, Composante_Coefficient(n.y, F));
        r.Ecrit(3, Composante_Coefficient(n.z, F));
    }
    // Moment components are each zero or a coefficient of C; with n (0.6,0.8,0) and t (0,0,1) they
    // come out as 0.8 C, -0.6 C and zero.
    r.Ecrit(4, Composante_Ou_Zero(m.x, C));
    r.Ecrit(5, Composante_Ou_Zero(m.y, C));
    r.Ecrit(6, Composante_Ou_Zero(m.z, C));
    auto champs = [](const Cadre_Vecteur& c) {
        return Format_Compo(c.champ[VEC_X]) + " ; " + Format_Compo(c.champ[VEC_Y]) + " ; " +
               Format_Compo(c.champ[VEC_Z]);
    };
    // The description shows the coordinates as the fields read them, not the cleaned vectors.
    r.description = reglages.Liaison(1) + " de normale ( " + champs(cadre[0]) + " ), d'axe ( " + champs(cadre[1]) + " )";
    // Type 2 is what Charge looks for when it reloads this frame.
    r.ind_type = 2;
    return r;
}

}  // namespace solidor
