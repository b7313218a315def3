// What a student expects of every window, as elsewhere on the desktop:
// - Return (or Enter) presses the push or tool button that has the focus;
//   Space already does;
// - a modal window is never minimised on its own: some window managers
//   minimise the whole program with it, and nothing is left to click.
#pragma once

namespace solidor {

// Installs these rules for the whole program (once; later calls do
// nothing). Needs the application object.
void Installe_Comportements_Bureau();

// The standard dialogs in French: Qt's own translation, completed by the
// texts it lacks (the file dialogs' "Dossier"). Once; needs the
// application object.
void Installe_Traduction_Qt();

}  // namespace solidor
