// An entry field of the geometry dialogs. Entering it selects its text, so
// that typing replaces it and passing through it keeps it (Escape brings
// back what it held on entering); emptied and left, it stays empty; its
// keys follow Filtre_Touche_Champ (geometry/regles_champs.h),
// an operator after a number opening the calculator; leaving it with a text
// such as "1,2,3" or "5-" shows "Erreur de syntaxe" and puts the user back
// into it with the text selected. As every entry line, the right mouse
// button only beeps and nothing can be pasted or dropped in. Its tooltip
// is its text when the text fills it.
//
// The fields of one dialog share one Etat_Champs: the text of the field
// last entered, and the calculator and where it goes.
#pragma once

#include <QPointer>
#include <string>

#include "core/fenetres/ligne_saisie.h"
#include "geometry/fenetres/calculette_geometrie.h"

namespace solidor {

class Champ_Geometrie;

struct Etat_Champs {
    std::string Texte_Avant;                       // what the field last entered held
    QPointer<QLineEdit> rempli_par_calculette;     // the field the calculator has just filled
    QWidget* dialogue = nullptr;                   // owner of the messages and of the calculator
    Ouvre_Calculette_Geometrie calculette;         // none: an operator does nothing
    int decalage_calculette = 0;                   // pixels to the left of the centred place
    int muet = 0;                                  // > 0: focus changes are the program's own
    QPointer<QLineEdit> refuse;                    // the field whose text was just refused

    // True while a refused field still has the focus: the dialog's buttons
    // wait until it is put right.
    bool Refus_En_Cours() const;
};

class Champ_Geometrie : public Ligne_Saisie {
    Q_OBJECT
public:
    Champ_Geometrie(Etat_Champs& etat, QWidget* parent);

    // Where the calculator opens over the dialog: its bottom 60 twips above
    // the dialog's bottom, centred, then moved by `decalage_calculette`.
    static QPoint Coin_Calculette(const QWidget* dialogue, int decalage);

    // Gives the field back to the user after a refusal, when it can take
    // the focus: its text selected (`selection`) or the caret in it.
    void Reprend_Focus(bool selection);

protected:
    bool Touche(QKeyEvent* e) override;
    std::optional<QString> Bulle() const override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    Etat_Champs& etat_;  // shared with the dialog's other fields
};

}  // namespace solidor
