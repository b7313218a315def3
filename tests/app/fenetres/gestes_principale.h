// Changes a user makes to the study from the main window, for the tests
// that follow what a change does: the two ways of deleting an action, and
// the units.
#pragma once

#include <QPushButton>
#include <QRadioButton>

#include "app/fenetres/frm_units.h"
#include "entry/fenetres/frm_supprimer.h"
#include "tests/outils/banc.h"

namespace solidor::test {

// "Supprimer" of the menu, option `option` of its list, then "OK".
inline void Supprime_Par_Le_Menu(Banc& b, frmSolidor& f, int option) {
    b.Sur<frmsupprimer>([option](frmsupprimer& s) {
        s.Option1[option]->click();
        s.btcoksup->click();
        return s.result();
    });
    f.mnuSupam()->trigger();
}

// "Supprimer" of the pop-up menu of the name of action `ligne`, confirmed.
inline void Supprime_Par_Le_Tableau(Banc& b, frmSolidor& f, int ligne) {
    b.popups = {2};
    b.dialogues.boutons = {0};
    f.lblnom_Clic_Droit(ligne);
}

// "Unités...": forces in daN, then "Ok".
inline void Passe_Les_Forces_En_DaN(Banc& b, frmSolidor& f) {
    b.Sur<frmUnits>([](frmUnits& u) {
        u.Option1[1]->click();
        u.btcOkUnits->click();
        return u.result();
    });
    f.mnuUnits()->trigger();
}

}  // namespace solidor::test
