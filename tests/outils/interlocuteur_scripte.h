// Scripted answers for the window tests: every request is recorded with its
// exact texts, and answered from the queue of replies the test prepared.
// A request with no reply left is answered with the default button (or a
// cancellation) and counted in `imprevus`, so a test can assert none came.
#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "core/fenetres/interlocuteur.h"

namespace solidor::test {

class Interlocuteur_Scripte : public Interlocuteur {
public:
    Interlocuteur_Scripte() { Installe_Interlocuteur(this); }
    ~Interlocuteur_Scripte() override { Installe_Interlocuteur(nullptr); }

    // Replies, consumed in order by the requests of their kind.
    std::deque<int> boutons;                 // Message
    std::deque<Reponse_Saisie> saisies;      // Saisie and Choix
    std::deque<QString> fichiers;            // Fichier_Ouvrir / Fichier_Enregistrer ("" = cancel)
    std::deque<bool> imprimantes;
    QStringList imprimantes_installees;      // Imprimantes (none: a PDF file only)

    // What was asked.
    std::vector<Demande_Message> messages;
    std::vector<Demande_Saisie> demandes_saisie;
    std::vector<Demande_Choix> demandes_choix;
    std::vector<Demande_Fichier> demandes_fichier;
    QStringList aides;                       // "file|topic"
    int imprevus = 0;
    // Called on each message before it is answered (the windows are still up).
    std::function<void(const Demande_Message&)> a_chaque_message;

    int Message(const Demande_Message& d) override {
        messages.push_back(d);
        if (a_chaque_message) a_chaque_message(d);
        if (boutons.empty()) {
            ++imprevus;
            return d.defaut;
        }
        const int b = boutons.front();
        boutons.pop_front();
        return b;
    }
    Reponse_Saisie Saisie(const Demande_Saisie& d) override {
        demandes_saisie.push_back(d);
        return Suivante();
    }
    Reponse_Saisie Choix(const Demande_Choix& d) override {
        demandes_choix.push_back(d);
        return Suivante();
    }
    QString Fichier_Ouvrir(const Demande_Fichier& d) override { return Fichier(d); }
    QString Fichier_Enregistrer(const Demande_Fichier& d) override { return Fichier(d); }
    QString Dossier(const Demande_Fichier& d) override { return Fichier(d); }
    bool Imprimante(QPrinter&, QWidget*) override {
        if (imprimantes.empty()) {
            ++imprevus;
            return false;
        }
        const bool b = imprimantes.front();
        imprimantes.pop_front();
        return b;
    }
    QStringList Imprimantes() override { return imprimantes_installees; }
    void Aide(const QString& fichier, const QString& sujet) override { aides << fichier + "|" + sujet; }

    // Texts of the messages shown, in order.
    QStringList Textes() const {
        QStringList t;
        for (const auto& m : messages) t << m.texte;
        return t;
    }

private:
    Reponse_Saisie Suivante() {
        if (saisies.empty()) {
            ++imprevus;
            return {};
        }
        Reponse_Saisie r = saisies.front();
        saisies.pop_front();
        return r;
    }
    QString Fichier(const Demande_Fichier& d) {
        demandes_fichier.push_back(d);
        if (fichiers.empty()) {
            ++imprevus;
            return {};
        }
        QString f = fichiers.front();
        fichiers.pop_front();
        return f;
    }
};

}  // namespace solidor::test
