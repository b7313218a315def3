#include "core/fenetres/magasin_qsettings.h"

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

}  // namespace

Magasin_QSettings::Magasin_QSettings()
    : utilisateur_(QSettings(QSettings::IniFormat, QSettings::UserScope, "Solidor", "Solidor").fileName()),
      machine_(QSettings(QSettings::IniFormat, QSettings::SystemScope, "Solidor", "Solidor").fileName()) {}

Magasin_QSettings::Magasin_QSettings(QString fichier_utilisateur, QString fichier_machine)
    : utilisateur_(std::move(fichier_utilisateur)), machine_(std::move(fichier_machine)) {}

std::string Magasin_QSettings::Lit_Registre(Ruche ruche, std::string_view cle, std::string_view nom) {
    QSettings s(Fichier(ruche), QSettings::IniFormat);
    const QVariant v = s.value(Chemin_Valeur(cle, nom));
    if (v.typeId() != QMetaType::QString) return {};  // missing, or a value of another kind
    return v.toString().toStdString();
}

void Magasin_QSettings::Ecrit_Registre(Ruche ruche, std::string_view cle, std::string_view nom,
                                       std::string_view valeur) {
    QSettings s(Fichier(ruche), QSettings::IniFormat);
    if (!s.isWritable()) return;
    s.setValue(Chemin_Valeur(cle, nom), QString::fromUtf8(valeur.data(), static_cast<qsizetype>(valeur.size())));
    s.sync();
}

void Magasin_QSettings::Efface_Cle(Ruche ruche, std::string_view cle) {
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
