// The one seam through which the windows talk to the user outside their
// own controls: message boxes, input forms, the choice form, file dialogs,
// the printer dialog and help requests. The program installs the real
// dialogs; tests install scripted answers and read the exact texts asked.
#pragma once

#include <QString>
#include <QStringList>

#include "core/message.h"

class QWidget;
class QPrinter;

namespace solidor {

// Short names of the buttons and icons for the windows' messages.
inline constexpr Boutons_Msg MSG_OK = Boutons_Msg::OK, MSG_OK_ANNULER = Boutons_Msg::OK_Annuler,
                             MSG_OUI_NON = Boutons_Msg::Oui_Non, MSG_OUI_NON_ANNULER = Boutons_Msg::Oui_Non_Annuler;
inline constexpr Icone_Msg ICONE_ATTENTION = Icone_Msg::Attention, ICONE_QUESTION = Icone_Msg::Question,
                           ICONE_ERREUR = Icone_Msg::Erreur, ICONE_INFORMATION = Icone_Msg::Information;

// A message as the dialog shows it (a Message with Qt's texts and its owner).
struct Demande_Message {
    QString texte;
    QString titre;       // "" = the program's name
    Boutons_Msg boutons = Boutons_Msg::OK;
    int defaut = 0;      // index of the default button
    Icone_Msg icone = Icone_Msg::Aucune;
    QWidget* proprietaire = nullptr;
};

struct Demande_Saisie {
    QString invite;
    QString defaut;
    QString titre;
    int image = 0;       // 105, 106 or 108, any other: none
    QWidget* proprietaire = nullptr;
};

struct Demande_Choix {   // the drop-down list form
    QString invite;
    QStringList choix;
    QString titre;
    int image = 0;       // as Demande_Saisie; 107 the program's icon
    QWidget* proprietaire = nullptr;
    // The program's chooser: only "OK", no close box; it ends with a choice.
    bool sans_annuler = false;
};

struct Reponse_Saisie {
    int bouton = 1;      // 0 "OK", 1 "Annuler"
    QString texte;       // entered or chosen text ("" on "Annuler")
    int index = -1;      // chosen index in the list (choice form)
};

struct Demande_Fichier {
    QString titre;
    QString filtre;      // "Fichier solidor (*.sdr)|*.sdr"
    QString dossier;     // initial folder
    QString nom;         // proposed name (save)
    QWidget* proprietaire = nullptr;
};

class Interlocuteur {
public:
    virtual ~Interlocuteur() = default;
    // Returns the index of the pressed button (0 for the first).
    virtual int Message(const Demande_Message& d) = 0;
    virtual Reponse_Saisie Saisie(const Demande_Saisie& d) = 0;
    virtual Reponse_Saisie Choix(const Demande_Choix& d) = 0;
    // The chosen full path, or "" when cancelled.
    virtual QString Fichier_Ouvrir(const Demande_Fichier& d) = 0;
    virtual QString Fichier_Enregistrer(const Demande_Fichier& d) = 0;
    // A folder chosen in the folder browser (title and initial folder of
    // `d`), or "" when cancelled.
    virtual QString Dossier(const Demande_Fichier&) { return {}; }
    // The printer set-up; false when cancelled.
    virtual bool Imprimante(QPrinter& imprimante, QWidget* proprietaire) = 0;
    // The installed printers' names (a PDF file is always offered besides).
    virtual QStringList Imprimantes() { return {}; }
    // Shows a help topic (a page of the help, "" = the default topic).
    virtual void Aide(const QString& fichier_aide, const QString& sujet) = 0;
    // Closes every help window.
    virtual void Ferme_Aide() {}
};

// The installed seam (the real dialogs unless a test installed another).
Interlocuteur& Interlocuteur_Courant();
// Installs `i` (not owned); nullptr puts the real dialogs back.
void Installe_Interlocuteur(Interlocuteur* i);
// The real dialogs; defined with the program's own dialog window.
Interlocuteur& Interlocuteur_Reel();

// The program's message dialog: returns the pressed button.
Reponse_Msg Msg_Dialog(const QString& texte, const QString& titre, Boutons_Msg boutons, int defaut, Icone_Msg icone,
                       QWidget* proprietaire = nullptr);
// The same for a message of the logic.
Reponse_Msg Msg_Dialog(const Message& m, QWidget* proprietaire);
// The input form: the button (0 "OK", 1 "Annuler") and the text entered
// ("" on "Annuler").
Reponse_Saisie Saisie_Dialog(const QString& invite, const QString& defaut, const QString& titre, int image,
                             QWidget* proprietaire = nullptr);

}  // namespace solidor
