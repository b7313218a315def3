// The action editor filled as a user fills it, box by box, for the tests
// that enter a study through the main window.
#pragma once

#include <QLineEdit>
#include <QString>

#include <array>

#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/frm_am.h"
#include "tests/outils/gestes.h"

namespace solidor::test {

// Types the solid, the point and the coordinates the editor lets in of
// the action shown, each box clicked into, then clicks back into the
// solid's box so that the last box is taken.
inline void Nomme_Action(frmAM& e, const QString& solide, const QString& point, const std::array<QString, 3>& xyz) {
    const int k = e.Editeur().AM_Courante;
    Tape(e.Text1[k], solide);
    Tape(e.txtcoord[0], point);
    for (int i = 1; i <= 3; ++i)
        if (e.txtcoord[i]->isEnabled()) Tape(e.txtcoord[i], xyz[i - 1]);
    e.Text1[k]->setFocus(Qt::MouseFocusReason);
}

}  // namespace solidor::test
