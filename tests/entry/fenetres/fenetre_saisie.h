// What the window tests of the action entry share: a stand-in for the main
// window, the scripted dialogs, and the study.
#pragma once

#include <QDir>

#include <memory>

#include "core/fichier_sdr.h"
#include "core/etude.h"
#include "tests/entry/action_saisie.h"
#include "tests/outils/fenetre_seule.h"

namespace solidor::test {

// A study set up as the main window leaves it before opening the editor.
inline void Prepare_Etude(Etude& e, int n, const std::string& type_pb, int type_plan) {
    e = Etude{};
    e.Reset_Actions();
    e.Param.sys_isol.Affecte("S;");
    e.Param.nb_AM.Affecte(std::to_string(n) + ";");
    e.Param.type.Affecte(type_pb + ";" + std::to_string(type_plan) + ";");
    e.Param.unite.Affecte("N;mm;");
    e.Param.precision.Affecte("2;");
    e.Nbre_AM = static_cast<std::int16_t>(n);
    e.Type_Pb = *Type_Pb_Du_Texte(type_pb);
    e.Type_Plan = static_cast<Plan_Probleme>(type_plan);
    e.Fichier_Courant = QDir::tempPath().toStdString() + "/Sans titre.sdr";
}

class Fenetre_Saisie : public Fenetre_Seule {
protected:
    Etude etude_;
};

}  // namespace solidor::test
