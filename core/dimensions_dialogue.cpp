/*
 * Computes the message dialog's buttons and geometry in twips. Boutons_Du_Code gives the captions,
 * and their count bounds Bouton_Par_Defaut. Dispose_Message turns the measured text, icon and
 * button sizes into the window's size and its controls' places, and Position_Centree places the
 * window on its owner or on the screen.
 */
#include "core/dimensions_dialogue.h"

#include <algorithm>
#include <numeric>

namespace solidor {

std::vector<std::string> Boutons_Du_Code(Boutons_Msg boutons) {
    switch (boutons) {
        case Boutons_Msg::OK_Annuler: return {"OK", "Annuler"};
        case Boutons_Msg::Oui_Non: return {"Oui", "Non"};
        case Boutons_Msg::Oui_Non_Annuler: return {"Oui", "Non", "Annuler"};
        // OK, and any value the switch does not list, falls through to the single OK caption.
        case Boutons_Msg::OK: break;
    }
    return {"OK"};
}

int Bouton_Par_Defaut(Boutons_Msg boutons, int defaut) {
    const int n = static_cast<int>(Boutons_Du_Code(boutons).size());
    return defaut >= 0 && defaut < n ? defaut : 0;
}

int Bouton_Echap(Boutons_Msg boutons) {
    switch (boutons) {
        case Boutons_Msg::OK: return 0;
        case Boutons_Msg::OK_Annuler: return 1;
        case Boutons_Msg::Oui_Non_Annuler: return 2;
        // Oui_Non has no cancelling button, so Escape gets -1.
        case Boutons_Msg::Oui_Non: break;
    }
    return -1;
}

Dispo_Message Dispose_Message(const Mesures_Message& m) {
    Dispo_Message d;
    const int n = static_cast<int>(m.largeurs_boutons.size());
    const int somme = std::accumulate(m.largeurs_boutons.begin(), m.largeurs_boutons.end(), 0);
    const int B = 120 + somme + 120 * n;
    const int T = m.icone ? 120 + m.largeur_icone + 240 + m.largeur_texte + 120 : 240 + m.largeur_texte + 120;
    const int plus_grand = std::max(B, T);
    // A layout narrower than 2000 is widened to 2000, and a wider one gets an extra 120 margin.
    // Example: text 3000, no icon, two 1200 buttons give B = 2760 and T = 3360, so the width is
    // 3480.
    d.largeur = plus_grand > 1999 ? plus_grand + 120 : 2000;
    const int contenu = m.icone ? std::max(m.hauteur_texte, m.hauteur_icone) : m.hauteur_texte;
    d.hauteur = m.bordure + 120 + contenu + 120 + m.hauteur_bouton + 120;
    d.gauche_texte = m.icone ? 840 : 240;
    d.haut_boutons = d.hauteur - m.bordure - 120 - m.hauteur_bouton;
    const int w = n > 0 ? m.largeurs_boutons[0] : 0;
    int gauche = 0;
    // Buttons are centred as though each were as wide as the first. With two 1200 buttons in 3480,
    // the first starts at (3480-2400-180)/2 = 450 and the next at 1770.
    if (n == 1) gauche = (d.largeur - w - 60) / 2;
    if (n == 2) gauche = (d.largeur - 2 * w - 180) / 2;
    if (n >= 3) gauche = (d.largeur - 3 * w - 360) / 2;
    for (int i = 0; i < n; ++i) {
        d.gauches_boutons.push_back(gauche);
        gauche += m.largeurs_boutons[i] + 120;
    }
    return d;
}

int Position_Centree(bool proprietaire, int debut, int taille_proprietaire, int taille_ecran, int taille) {
    if (proprietaire && debut > 0) return debut + (taille_proprietaire - taille) / 2;
    return (taille_ecran - taille) / 2;
}

}  // namespace solidor
