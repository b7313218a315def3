// frmsupprimer: the small window that lists the actions and deletes the
// one the user picks (entry/suppression.h does the deletion itself).
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/etude.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace solidor {

struct Options_frmsupprimer {
    // The main window's share after a deletion: count box, results hidden,
    // last board column removed, MiseAjour, Montrer, "&Equations suppl..."
    // enabled. Called with the deleted action's number.
    std::function<void(int)> apres_suppression;
};

class frmsupprimer : public QDialog {
    Q_OBJECT
public:
    frmsupprimer(Etude& etude, QWidget* principale, Options_frmsupprimer options = {});

    // "Ok": deletes the chosen action and closes, or asks to choose one.
    void btcoksup_Click();
    // The chosen action, 0 for none.
    int Selection() const { return selection_; }

    QLabel* Label1 = nullptr;
    std::vector<QRadioButton*> Option1;  // index 0 unused
    QPushButton* btcoksup = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

public slots:
    void reject() override;

private:
    Etude& etude_;
    QWidget* principale_;
    Options_frmsupprimer options_;
    int selection_ = 0;
    int Mode_Fermeture = 0;
};

// Opens the window modally; returns 1 when an action was deleted.
int Ouvre_frmsupprimer(Etude& etude, QWidget* principale, const Options_frmsupprimer& options = {});

}  // namespace solidor
