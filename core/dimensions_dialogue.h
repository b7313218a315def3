// Layout rules of the program's message dialog (frmDialog), in twips: the
// captions of each set of buttons, the default button, the one Escape
// presses, and the window's size and the places of its controls.
#pragma once

#include <string>
#include <vector>

#include "core/message.h"

namespace solidor {

// The captions of the buttons, in order.
std::vector<std::string> Boutons_Du_Code(Boutons_Msg boutons);
// The default button's index: the one asked when it exists, else 0.
int Bouton_Par_Defaut(Boutons_Msg boutons, int defaut);
// The button that Escape presses (the one that cancels, or the only
// "OK"), -1 when "Oui" or "Non" must be answered.
int Bouton_Echap(Boutons_Msg boutons);

struct Mesures_Message {
    int largeur_texte = 0, hauteur_texte = 0;
    bool icone = false;
    int largeur_icone = 0, hauteur_icone = 0;
    std::vector<int> largeurs_boutons;
    int hauteur_bouton = 0;
    int bordure = 0;              // height the window takes beyond its client area
};

struct Dispo_Message {
    int largeur = 0, hauteur = 0; // the window
    int gauche_texte = 0, haut_texte = 120;
    int gauche_icone = 120, haut_icone = 120;
    std::vector<int> gauches_boutons;
    int haut_boutons = 0;         // in the client area
};

Dispo_Message Dispose_Message(const Mesures_Message& m);

// Where a dialog goes along one axis: centred on its owner when the owner's
// start is positive, else centred on the screen.
int Position_Centree(bool proprietaire, int debut_proprietaire, int taille_proprietaire, int taille_ecran,
                     int taille);

}  // namespace solidor
