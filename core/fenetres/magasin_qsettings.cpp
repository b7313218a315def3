#include "core/fenetres/magasin_qsettings.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QSettings>

namespace solidor {

namespace {

QString Groupe(std::string_view cle) {
    QString g = QString::fromUtf8(cle.data(), static_cast<qsizetype>(cle.size()));
    g.replace('\\', '/');
    return g;
}

QString Chemin_Valeur(std::string_view cle, std::string_view nom) {
    return Groupe(cle) + '/' + QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
}

// The store's file may be used: it is a plain file, or not there yet. A
// FIFO, a device or a folder in its place is left alone (it would block the
// start, or be replaced).
bool Utilisable(const QString& fichier) {
    const QFileInfo f(fichier);
    return !f.exists() || f.isFile();
}

}  // namespace

// The paths QSettings gives the INI files. The user's is found without
// making a QSettings of the user's scope, which would read that file at
// once (and wait forever on a FIFO); the machine's scope reads the
// system's files only.
Magasin_QSettings::Magasin_QSettings()
    : utilisateur_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/Solidor/Solidor.ini")),
      machine_(QSettings(QSettings::IniFormat, QSettings::SystemScope, "Solidor", "Solidor").fileName()) {}

Magasin_QSettings::Magasin_QSettings(QString fichier_utilisateur, QString fichier_machine)
    : utilisateur_(std::move(fichier_utilisateur)), machine_(std::move(fichier_machine)) {}

std::string Magasin_QSettings::Lit_Registre(Ruche ruche, std::string_view cle, std::string_view nom) {
    if (!Utilisable(Fichier(ruche))) return repli_.Lit_Registre(ruche, cle, nom);
    QSettings s(Fichier(ruche), QSettings::IniFormat);
    const QVariant v = s.value(Chemin_Valeur(cle, nom));
    if (v.typeId() != QMetaType::QString) return {};  // missing, or a value of another kind
    return v.toString().toStdString();
}

void Magasin_QSettings::Ecrit_Registre(Ruche ruche, std::string_view cle, std::string_view nom,
                                       std::string_view valeur) {
    if (!Utilisable(Fichier(ruche))) return repli_.Ecrit_Registre(ruche, cle, nom, valeur);
    QSettings s(Fichier(ruche), QSettings::IniFormat);
    if (!s.isWritable()) return;
    s.setValue(Chemin_Valeur(cle, nom), QString::fromUtf8(valeur.data(), static_cast<qsizetype>(valeur.size())));
    s.sync();
}

void Magasin_QSettings::Efface_Cle(Ruche ruche, std::string_view cle) {
    if (!Utilisable(Fichier(ruche))) return repli_.Efface_Cle(ruche, cle);
    QSettings s(Fichier(ruche), QSettings::IniFormat);
    if (!s.isWritable()) return;
    s.beginGroup(Groupe(cle));
    const bool sous_cles = !s.childGroups().isEmpty();
    s.endGroup();
    if (sous_cles) return;
    s.remove(Groupe(cle));
    s.sync();
}

}  // namespace solidor
