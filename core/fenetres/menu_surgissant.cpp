/*
 * Shows a menu at the cursor and returns the chosen entry's 1-based position, counting separators
 * ("-"), or 0 when dismissed. A function installed with Installe_Reponse_Popup answers instead.
 */
#include "core/fenetres/menu_surgissant.h"

#include <QCursor>
#include <QMenu>

namespace solidor {

namespace {
std::function<int(const QStringList&)>& Reponse() {
    static std::function<int(const QStringList&)> f;
    return f;
}
}  // namespace

int Popup(const QStringList& entrees, QWidget* parent) {
    if (Reponse()) return Reponse()(entrees);
    QMenu menu(parent);
    QList<QAction*> actions;
    for (const QString& t : entrees) actions << (t.trimmed() == "-" ? menu.addSeparator() : menu.addAction(t));
    QAction* choisie = menu.exec(QCursor::pos());
    const int i = static_cast<int>(actions.indexOf(choisie));
    // A separator cannot be chosen, so only action positions come back.
    return choisie && i >= 0 ? i + 1 : 0;
}

void Installe_Reponse_Popup(std::function<int(const QStringList&)> f) { Reponse() = std::move(f); }

}  // namespace solidor
