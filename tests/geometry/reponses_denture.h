// The answers a student gives the gear dialog, given in the order the
// window asks them.
#pragma once
#include "geometry/dialogue_denture.h"

namespace solidor {

struct Reponses_Denture {
    int choix, axe, moteur;
    int sens, helice;  // -1: not answered
    const char* norme;
    const char* beta;
    const char* conhel;
};

inline void Repond(Dialogue_Denture& d, const Reponses_Denture& r) {
    d.Choisit_Cas(r.choix);
    if (r.choix == 0) d.txtnorme = r.norme;
    d.Choisit_Axe(r.axe);
    d.Choisit_Moteur(r.moteur);
    if (r.sens >= 0) d.Choisit_Sens(r.sens);
    if (r.helice >= 0) d.Choisit_Helice(r.helice);
    d.txtbeta = r.beta;
    d.txtconhel = r.conhel;
}

}  // namespace solidor
