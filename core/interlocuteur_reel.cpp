// The real dialogs behind the seam.
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>

#include "core/interlocuteur.h"

namespace solidor {

namespace {

QString Filtre_Qt(const QString& filtre) {
    // "Fichier solidor (*.sdr)|*.sdr" -> "Fichier solidor (*.sdr)"
    const QStringList p = filtre.split('|');
    QStringList r;
    // Pieces go in description|pattern pairs; only the descriptions, which carry their patterns,
    // are kept, and an odd trailing piece is dropped.
    for (int i = 0; i + 1 < p.size(); i += 2) r << p[i];
    return r.join(";;");
}

class Dialogues_Reels : public Interlocuteur {
public:
    int Message(const Demande_Message& d) override {
        QMessageBox b(d.proprietaire);
        b.setWindowTitle(d.titre.isEmpty() ? QStringLiteral("Solidor") : d.titre);
        b.setText(d.texte);
        static const QStringList noms[] = {{"OK"}, {"OK", "Annuler"}, {"Oui", "Non"}, {"Oui", "Non", "Annuler"}};
        // boutons picks one of four button sets; values outside 0..3 give OK alone.
        const QStringList& n = noms[(d.boutons >= 0 && d.boutons <= 3) ? d.boutons : 0];
        QList<QAbstractButton*> bt;
        // The buttons keep their French labels and are told apart by position, not by a standard
        // role.
        for (const auto& t : n) bt << b.addButton(t, QMessageBox::ActionRole);
        if (d.defaut >= 0 && d.defaut < bt.size()) b.setDefaultButton(static_cast<QPushButton*>(bt[d.defaut]));
        b.exec();
        // The answer is the clicked button's index; when indexOf finds no clicked button it
        // returns -1, which is raised to 0, the first button.
        return std::max(0, static_cast<int>(bt.indexOf(b.clickedButton())));
    }
    Reponse_Saisie Saisie(const Demande_Saisie& d) override {
        bool ok = false;
        QString t = QInputDialog::getText(d.proprietaire, d.titre, d.invite, QLineEdit::Normal, d.defaut, &ok);
        // Accepted input returns 0, the text and -1 as index; a cancel returns a value-initialised
        // Reponse_Saisie.
        return ok ? Reponse_Saisie{0, t, -1} : Reponse_Saisie{};
    }
    Reponse_Saisie Choix(const Demande_Choix& d) override {
        bool ok = false;
        QString t = QInputDialog::getItem(d.proprietaire, d.titre, d.invite, d.choix, 0, false, &ok);
        // The index is recovered from the chosen text; the list is not editable and its first
        // entry is preselected.
        return ok ? Reponse_Saisie{0, t, static_cast<int>(d.choix.indexOf(t))} : Reponse_Saisie{};
    }
    QString Fichier_Ouvrir(const Demande_Fichier& d) override {
        return QFileDialog::getOpenFileName(d.proprietaire, d.titre, d.dossier, Filtre_Qt(d.filtre));
    }
    QString Fichier_Enregistrer(const Demande_Fichier& d) override {
        // Overwrite confirmation is left to the caller.
        return QFileDialog::getSaveFileName(d.proprietaire, d.titre, d.dossier + d.nom, Filtre_Qt(d.filtre),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    }
    bool Imprimante(QPrinter& imprimante, QWidget* proprietaire) override {
        QPrintDialog d(&imprimante, proprietaire);
        return d.exec() == QDialog::Accepted;
    }
    // Help does nothing with the real dialogs.
    void Aide(const QString&, const QString&) override {}
};

}  // namespace

Interlocuteur& Interlocuteur_Reel() {
    // One instance, built on the first call, serves every caller.
    static Dialogues_Reels reels;
    return reels;
}

}  // namespace solidor
