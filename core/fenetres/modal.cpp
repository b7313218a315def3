/*
 * Shows a dialog modally through QDialog::exec, or through the function set by
 * Installe_Montre_Modal when one is installed.
 */
#include "core/fenetres/modal.h"

#include <QDialog>

namespace solidor {

namespace {
std::function<int(QDialog&)>& Remplacant() {
    static std::function<int(QDialog&)> f;
    return f;
}
}  // namespace

int Montre_Modal(QDialog& d) {
    if (Remplacant()) return Remplacant()(d);
    return d.exec();
}

void Installe_Montre_Modal(std::function<int(QDialog&)> f) { Remplacant() = std::move(f); }

}  // namespace solidor
