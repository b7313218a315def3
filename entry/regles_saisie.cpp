// Entry rules of the action editor's boxes: the keys each box accepts,
// entering a filled box (it starts afresh, with undo), the validation when
// the focus leaves a box (an empty component becomes an unknown named after
// the point), and the tooltips.
#include <algorithm>

#include "core/cp1252.h"
#include "core/texte.h"
#include "entry/calculette.h"
#include "entry/editeur_am.h"
#include "entry/encodage_am.h"
#include "entry/touches.h"

namespace solidor {

namespace {

// Touche_Point refuses these letters as the first letter of a point name.
constexpr std::string_view LETTRES_RESERVEES = "LMNXYZ";
// Indexed by component box number, 1 to 6 for X, Y, Z, L, M, N; the leading space fills index 0.
constexpr std::string_view LETTRES_COMPOSANTES = " XYZLMN";

bool Reservee(char32_t majuscule) {
    return LETTRES_RESERVEES.find(static_cast<char>(majuscule)) != std::string_view::npos;
}

// An empty point name accepts one letter, folded to a capital and not reserved, or a backspace;
// Escape brings back the previous text. Once a letter is there, only digits, apostrophes and
// backspace pass, as in A, A1, A1'.
Decision_Touche Touche_Point(const std::string& texte, char32_t t) {
    if (!texte.empty()) {
        if ((t >= U'0' && t <= U'9') || t == U'\'' || t == TOUCHE_RETOUR_ARRIERE) return {Effet_Touche::Acceptee, t};
        return {};
    }
    if (t == TOUCHE_ECHAP) return {Effet_Touche::Texte_Avant, 0};
    if (t == TOUCHE_RETOUR_ARRIERE) return {Effet_Touche::Acceptee, t};
    char32_t m = t;
    if (t >= U'a' && t <= U'z') m = t - U'a' + U'A';
    if (m >= U'A' && m <= U'Z')
        return Reservee(m) ? Decision_Touche{Effet_Touche::Lettres_Reservees, 0} : Decision_Touche{Effet_Touche::Acceptee, m};
    return {};
}

// Keys of the number boxes (coordinates and components).
Decision_Touche Touche_Nombre(const std::string& texte, char32_t t, bool coordonnee, bool annulation) {
    if ((t >= U'0' && t <= U'9') || t == U',' || t == TOUCHE_RETOUR_ARRIERE) return {Effet_Touche::Acceptee, t};
    // A dot is accepted but entered as a comma.
    if (t == U'.') return {Effet_Touche::Acceptee, U','};
    // These operators open the calculator only when the box already holds a number; otherwise the
    // key is refused.
    if (t == U'*' || t == U'+' || t == U'/')
        return Est_Nombre(texte) ? Decision_Touche{Effet_Touche::Calculette, t} : Decision_Touche{};
    // A minus is typed into a box that holds no number, and opens the calculator after a number.
    if (t == U'-')
        return {Est_Nombre(texte) ? Effet_Touche::Calculette : Effet_Touche::Acceptee, t};
    // Escape gives Annulation while the memo button is shown. Otherwise a coordinate gets its
    // previous text back and a component is emptied.
    if (t == TOUCHE_ECHAP) {
        if (annulation) return {Effet_Touche::Annulation, 0};
        return {coordonnee ? Effet_Touche::Texte_Avant : Effet_Touche::Vide, 0};
    }
    return {};
}

// Refuses a second comma and any minus after the first character. For example, "1,2,3" and "1-2"
// fail, while "-1,5" passes.
bool Syntaxe_Correcte(const std::string& t) {
    return std::count(t.begin(), t.end(), ',') <= 1 && t.find('-', 1) == std::string::npos;
}

}  // namespace

std::string& Editeur_AM::Texte(Boite b) {
    switch (b.genre) {
        // Indices are clamped, so an out-of-range box maps to the nearest valid text instead of
        // reading past the arrays.
        case Genre_Boite::Nom_Solide: return Text1[std::clamp(b.index, 0, NB_AM_MAX)];
        case Genre_Boite::Point: return txtcoord[0];
        case Genre_Boite::Coordonnee: return txtcoord[std::clamp(b.index, 1, 3)];
        default: return txttorseur[std::clamp(b.index, 1, 6)];
    }
}

const std::string& Editeur_AM::Texte(Boite b) const { return const_cast<Editeur_AM*>(this)->Texte(b); }

void Editeur_AM::Saisit(Boite b, const std::string& texte) {
    std::string& t = Texte(b);
    // Any change to the box being entered counts as typing, which stops Sortie_Boite from
    // restoring the old value.
    if (Entree_En_Cours.active && Entree_En_Cours.boite == b && texte != t) Entree_En_Cours.frappe = true;
    t = texte;
}

void Editeur_AM::Efface(Boite b) {
    if (Entree_En_Cours.active && Entree_En_Cours.boite == b) Entree_En_Cours.frappe = true;
}

Decision_Touche Editeur_AM::Touche(Boite b, char32_t t) const {
    switch (b.genre) {
        case Genre_Boite::Nom_Solide:
            // ";" ends a field of the study: a name cannot hold one, nor a
            // character that the study file's code page cannot write.
            if (t == U';') return {};
            if (!Cp1252_Contient(t)) return {Effet_Touche::Hors_Fichier, t};
            return {Effet_Touche::Acceptee, t};
        case Genre_Boite::Point: return Touche_Point(txtcoord[0], t);
        case Genre_Boite::Coordonnee: return Touche_Nombre(Texte(b), t, true, BtcMemo_Visible);
        default: return Touche_Nombre(Texte(b), t, false, BtcMemo_Visible);
    }
}

void Editeur_AM::Apres_Touche(Boite b) {
    if (b.genre == Genre_Boite::Point) AntiBlairo();
}

void Editeur_AM::Entree_Boite(Boite b) {
    if (b.genre == Genre_Boite::Nom_Solide) return;
    // A focus that comes back from the calculator leaves the box and its pending entry as they
    // are.
    if (Retour_Calc) {
        Retour_Calc = false;
        return;
    }
    Entree_En_Cours = {};
    if (b.genre == Genre_Boite::Composante) {
        const int i = b.index;
        if (txttorseur[i].empty()) return;
        // A filled component is recorded and emptied for a fresh entry, after an undo point is
        // taken. The shown action then loses its recognised type, picture and Modifier.
        Entree_En_Cours = {true, b, txttorseur[i], Torseur_Saisi[i], true, false};
        Gest_Annul(true);
        txttorseur[i].clear();
        Torseur_Saisi[i].clear();
        lblinfo.clear();
        Ind_Type = 0;
        Modifier_Visible = false;
        Image_Visible = false;
        return;
    }
    const int i = b.genre == Genre_Boite::Point ? 0 : b.index;
    // An empty coordinate or point has no earlier text to keep.
    if (txtcoord[i].empty()) {
        Texte_Avant.clear();
        return;
    }
    Texte_Avant = txtcoord[i];
    Entree_En_Cours = {true, b, txtcoord[i], Point_Saisi[i], false, false};
    if (i == 0) Legende_Point_Neutre();
    // The components of a gear action other than a rack depend on the point.
    if (i > 0 && Ind_Type == 4 && Ind_Menu != 8 && Ind_Menu != 9) {
        Entree_En_Cours.memo = true;
        Gest_Annul(true);
        Vide_Torseur();
        lblinfo.clear();
        Ind_Type = 0;
        Modifier_Visible = false;
        Image_Visible = false;
    }
    // The box is emptied last, after its text and exact value have been saved in Entree_En_Cours.
    txtcoord[i].clear();
    Point_Saisi[i].clear();
}

bool Editeur_AM::Sortie_Boite(Boite b, bool premier_plan) {
    if (b.genre == Genre_Boite::Nom_Solide) return true;
    // The pending entry is copied and reset first, so every exit consumes it whichever path
    // returns.
    const Boite_Entree entree = Entree_En_Cours;
    Entree_En_Cours = {};
    std::string& t = Texte(b);
    if (premier_plan && entree.active && entree.boite == b && !entree.frappe && t.empty()) {
        // Left without typing anything (tabbing through): the box gets back
        // what it held, with the description and the picture.
        if (entree.memo) {
            // An entry that took an undo point goes back through Rep_Annul instead of copying its
            // text back.
            Rep_Annul();
            return true;
        }
        t = entree.texte;
        Point_Saisi[b.genre == Genre_Boite::Point ? 0 : b.index] = entree.exacte;
        if (b.genre == Genre_Boite::Point) {
            Legende_Point();
            // The unknowns lost their suffix while the name was empty.
            AntiBlairo();
        }
        return true;
    }
    // Bad syntax refuses the exit and leaves the text as typed.
    if (!Syntaxe_Correcte(t)) return false;
    if (b.genre == Genre_Boite::Point) {
        Point_Saisi[0] = t;
        Legende_Point();
        return true;
    }
    std::string& exacte = b.genre == Genre_Boite::Composante ? Torseur_Saisi[b.index] : Point_Saisi[b.index];
    // A non-zero number keeps its typed text as the exact value and shows it through Format_Compo.
    // Any zero, such as "0,0", is stored and shown as "0".
    if (const auto v = Lire_Nombre(t)) {
        if (*v != 0) {
            exacte = t;
            t = Format_Compo(t);
        } else {
            exacte = "0";
            t = "0";
        }
    } else if (t.empty() && b.genre == Genre_Boite::Composante) {
        if (!premier_plan) {
            // Another window took the focus (a dialog that fills the torsor).
            Vide_Torseur();
            return true;
        }
        // An empty component left in the foreground becomes an unknown named by its letter and the
        // point's name. For example, box 2 at point A gives "YA".
        t = std::string(1, LETTRES_COMPOSANTES[b.index]) + txtcoord[0];
        exacte = t;
    }
    // Only component exits run TAMTL, and only when rectamtl is 1.
    if (b.genre == Genre_Boite::Composante && options.rectamtl == 1) TAMTL();
    return true;
}

std::string Editeur_AM::Bulle(Boite b, bool texte_remplit) const {
    if (b.genre == Genre_Boite::Nom_Solide) return "Nom du solide qui agit sur le système isolé";
    const std::string& texte = Texte(b);
    const std::string exacte = Texte_Boite(b.genre == Genre_Boite::Composante ? Torseur_Saisi[b.index]
                                           : b.genre == Genre_Boite::Point    ? Point_Saisi[0]
                                                                              : Point_Saisi[b.index]);
    // When the text fills the box and there is no exact value, the tooltip is the text alone.
    if (texte_remplit && exacte.empty()) return texte;
    // Components 1 to 6 map to X, Y, Z, X, Y, Z, and the point box's index 0 is raised to 1 so the
    // lookup stays in range.
    const std::string axe(1, "XYZXYZ"[(b.genre == Genre_Boite::Composante ? b.index : std::max(b.index, 1)) - 1]);
    switch (b.genre) {
        case Genre_Boite::Point: return "Point où est exprimée l'action mécanique";
        case Genre_Boite::Coordonnee:
            return "Coordonnée, sur " + axe + ", du point où est exprimée l'action mécanique : " + exacte;
        default:
            if (b.index <= 3) return "Projection sur " + axe + " de la résultante de l'action mécanique : " + exacte;
            return "Projection sur " + axe + " du moment de l'action mécanique : " + exacte;
    }
}

}  // namespace solidor
