// What the geometry dialogs share around their entry fields: a modal
// dialog with a title bar and its close button only; its fields share one
// Etat_Champs, the dialog owning their messages and the calculator; Escape
// belongs to the fields (their former text) and does not close it unless
// the dialog says so; its help
// opens a topic of the help file, or says the file is missing.
#pragma once

#include <QDialog>
#include <string>

#include "geometry/cadre_vecteur.h"
#include "geometry/fenetres/champ_geometrie.h"

namespace solidor {

class Dialogue_Champs : public QDialog {
    Q_OBJECT
public:
    ~Dialogue_Champs() override;

    Etat_Champs etat;

protected:
    // `nom`: the window's name; `fichier_aide`: the help file whose
    // presence is checked.
    Dialogue_Champs(QWidget* parent, const QString& nom, const QString& fichier_aide);

    // Opens the topic `sujet` of the help file.
    void Aide(const std::string& sujet);

    void keyPressEvent(QKeyEvent* e) override;

private:
    QString fichier_aide_;
};

// The message dialog of the geometry windows, over `proprietaire`; the
// fields take no notice of the focus it takes and gives back.
Dialogue_Geometrie Dialogue_Fenetre(QWidget* proprietaire, Etat_Champs& etat);

}  // namespace solidor
