// The settings store on QSettings: one INI file for the current user and
// one for the machine (shared by every user, writable only by root). A key
// path such as "Software\Solidor\Recent" is a group of the file. A file
// that is not a plain file (a FIFO, a device) is left alone: the values of
// that scope live in memory for this run (the first run's defaults then).
#pragma once

#include <QString>

#include "core/reglages.h"

namespace solidor {

class Magasin_QSettings : public Magasin_Reglages {
public:
    // The files of the user and of the machine ("Solidor/Solidor.ini" in the
    // user's and the system's configuration folders).
    Magasin_QSettings();
    Magasin_QSettings(QString fichier_utilisateur, QString fichier_machine);

    std::string Lit_Registre(Ruche ruche, std::string_view cle, std::string_view nom) override;
    void Ecrit_Registre(Ruche ruche, std::string_view cle, std::string_view nom, std::string_view valeur) override;
    // Like the registry, a key that still has sub-keys is not deleted.
    void Efface_Cle(Ruche ruche, std::string_view cle) override;

    const QString& Fichier(Ruche ruche) const { return ruche == Ruche::Machine ? machine_ : utilisateur_; }

private:
    QString utilisateur_, machine_;
    Magasin_Memoire repli_;  // the scopes whose file cannot be used
};

}  // namespace solidor
