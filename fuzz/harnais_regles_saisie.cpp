// The action editor's entry rules from any bytes: each step picks a box and
// does to it what the user can (a key, entering it, leaving it), or moves
// between actions, undoes, or asks for "Terminé".
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fichier_sdr.h"
#include "core/cp1252.h"
#include "entry/calculette.h"
#include "entry/editeur_am.h"

namespace {

using namespace solidor;

// Maps one byte to a box: the low two bits pick the kind, the rest the index. Example: o = 9 gives
// 9 % 4 = 1, the Point box; o = 12 with 3 actions gives 12 % 4 = 0 and Nom_Solide 1 + 3 % 3 = 1.
// The modulo keeps solid names in 1..nb_actions, coordinates in 1..3 and components in 1..6.
Boite Choisit_Boite(std::uint8_t o, int nb_actions) {
    switch (o % 4) {
        case 0: return {Genre_Boite::Nom_Solide, 1 + (o / 4) % nb_actions};
        case 1: return {Genre_Boite::Point, 0};
        case 2: return {Genre_Boite::Coordonnee, 1 + (o / 4) % 3};
        default: return {Genre_Boite::Composante, 1 + (o / 4) % 6};
    }
}

// The keys a user can type: printable characters, and the control keys
// the boxes know (Backspace, Enter, Esc).
char32_t Choisit_Touche(std::uint8_t o) {
    // Bytes 0 to 2 become Backspace, Enter and Esc, and byte 3 a character that needs more than
    // one byte.
    switch (o) {
        case 0: return 8;
        case 1: return 13;
        case 2: return 27;
        case 3: return U'Ω';
        // A byte whose CP1252 conversion stays a single UTF-8 byte is typed as it is; any other
        // byte is typed as 'é'.
        default: return Cp1252_Vers_Utf8(std::string(1, static_cast<char>(o))).size() == 1 ? o : U'é';
    }
}

// Plays the editor's decision about a key back on the box's text, the way the window would.
void Applique(Editeur_AM& ed, Boite b, const Decision_Touche& d) {
    std::string t = ed.Texte(b);
    switch (d.effet) {
        case Effet_Touche::Acceptee:
            // Backspace drops the last byte of the text; on an empty text it does nothing.
            if (d.caractere == 8) {
                if (!t.empty()) t.pop_back();
            } else if (d.caractere < 0x80) {
                t += static_cast<char>(d.caractere);
            } else {
                // Every accepted character from 0x80 up is written as 'é'.
                t += "é";
            }
            // The text is stored with Saisit before Apres_Touche, so the editor reacts to the key
            // with the new text in place.
            ed.Saisit(b, t);
            ed.Apres_Touche(b);
            break;
        case Effet_Touche::Texte_Avant: ed.Saisit(b, ed.Texte_Avant); break;
        case Effet_Touche::Vide: ed.Saisit(b, ""); break;
        case Effet_Touche::Annulation: ed.Rep_Annul(); break;
        case Effet_Touche::Calculette: {
            // The calculator gets the box's text, the key and a "2" (for "3" and '*', the text
            // "3*2"); only a numeric result is written back, and then Retour_Calc is set.
            const std::string r = Evalue_Entree(t + static_cast<char>(d.caractere) + "2", true);
            if (Est_Nombre(r)) {
                ed.Saisit(b, r);
                ed.Retour_Calc = true;
            }
            break;
        }
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // Bytes 0 and 1 set up the study; the steps start at byte 2.
    if (taille < 2) return 0;
    Etude etude;
    etude.Reset_Actions();
    // Two to four actions; the high bit of byte 0 makes the problem plane.
    const int nb = 2 + donnees[0] % 3;
    const bool plan = (donnees[0] & 0x80) != 0;
    etude.Param.sys_isol.Affecte("S;");
    etude.Param.nb_AM.Affecte(std::to_string(nb) + ";");
    etude.Type_Pb = plan ? Type_Probleme::Plan : Type_Probleme::Spatial;
    // A plane problem takes plane 0 to 2 from byte 1; a spatial one takes 3.
    etude.Type_Plan = static_cast<Plan_Probleme>(plan ? donnees[1] % 3 : 3);
    etude.Param.type.Affecte(Champ_Type(etude.Type_Pb, etude.Type_Plan));
    etude.Nbre_AM = static_cast<std::int16_t>(nb);
    const Mode_Editeur modes[] = {Mode_Editeur::Premiere_Saisie, Mode_Editeur::Ajout, Mode_Editeur::Modification};
    // Byte 1 also picks the mode (byte / 3 % 3), the current action 1..nb, the notation and the
    // option from its low bit.
    Editeur_AM ed(etude, modes[donnees[1] / 3 % 3], 1 + donnees[1] % nb, Editeur_AM::Options{Notation_Du_Reglage(donnees[1] % 3), donnees[1] & 1});
    ed.Charge();
    // Each step reads three bytes (operation, argument, key); a last group of fewer than three
    // bytes is ignored.
    for (std::size_t i = 2; i + 2 < taille; i += 3) {
        const std::uint8_t op = donnees[i];
        const std::uint8_t arg = donnees[i + 1];
        const std::uint8_t touche = donnees[i + 2];
        const Boite b = Choisit_Boite(arg, nb);
        // Operations 0 to 2 all send a key, so keys come three times as often as any other step.
        switch (op % 8) {
            case 0:
            case 1:
            case 2: Applique(ed, b, ed.Touche(b, Choisit_Touche(touche))); break;
            case 3: ed.Entree_Boite(b); break;
            case 4: (void)ed.Sortie_Boite(b, (arg & 1) != 0); break;
            case 5:
                // When the editor asks before moving, Avert_Memo is set as if the user had
                // answered.
                if (ed.Question_Deplacement()) ed.Avert_Memo = true;
                ed.Deplace((arg & 1) != 0);
                break;
            case 6: (void)ed.Bulle(b, (arg & 1) != 0); break;
            default:
                // An accepted "Terminé" ends the run; a refused one lets the steps go on.
                if (ed.Verifie_Termine().refus == Refus_Termine::Aucun) {
                    ed.Termine();
                    return 0;
                }
                break;
        }
    }
    (void)ed.Legende();
    (void)ed.Question_Fermeture();
    // Without "Terminé", the editor is closed and freed.
    ed.Ferme_Sans_Terminer();
    ed.Libere();
    return 0;
}
