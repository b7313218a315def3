// A pop-up menu at the mouse: one entry per text ("-" gives a separator).
#pragma once

#include <QStringList>
#include <functional>

class QWidget;

namespace solidor {

// Returns the 1-based place of the chosen text in `entrees`, 0 when the
// menu was dismissed.
int Popup(const QStringList& entrees, QWidget* parent);
// Tests answer the menus with a function (nullptr: the real menu).
void Installe_Reponse_Popup(std::function<int(const QStringList&)> f);

}  // namespace solidor
