// Every window that the program shows modally goes through Montre_Modal,
// so that the window tests can act on it instead of waiting for a user.
#pragma once

#include <functional>

class QDialog;

namespace solidor {

// Shows `d` modally and returns its result.
int Montre_Modal(QDialog& d);
// Replaces how modal windows are shown (nullptr: QDialog::exec).
void Installe_Montre_Modal(std::function<int(QDialog&)> f);

}  // namespace solidor
