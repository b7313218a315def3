// frmautrerep: the local frame of a line contact. The user gives the
// normal (left frame) and an axis of the contact line (right frame), each by
// two points, its coordinates or its angles; "Terminé" gives the editor an
// unknown force along the normal and an unknown couple about normal × axis.
// The rules live in Repere_Local (geometry/repere_local.h); this window
// shows its state and hands it the user's clicks.
#pragma once

#include <memory>
#include <optional>

#include "geometry/fenetres/dialogue_vecteur.h"
#include "geometry/repere_local.h"

class QGroupBox;
class QLabel;

namespace solidor {

class frmautrerep : public Dialogue_Vecteur {
    Q_OBJECT
public:
    frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                const QString& fichier_aide = {});

    Repere_Local& Logique() { return *logique_; }

    // The handlers (also driven by the window tests).
    void Option1_Click(int k);
    void Option1bis_Click(int k);
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Pict_Clic(Bouton_Schema b);

    void Rafraichit() override;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    Controles_Cadre normale, axe;
    QLabel* Label9 = nullptr;

protected:
    void Lit() override;
    Controles_Cadre& Cadre(int k) override { return k == 0 ? normale : axe; }
    Focus_Geometrie& Focus() override { return logique_->focus; }
    std::string Sujet_Aide() const override { return SUJET_AIDE_REPERE_LOCAL; }

private:
    std::unique_ptr<Repere_Local> logique_;
};

// Opens the local-frame dialog modally over the editor, its fields opening
// `calculette`; its result, or nothing when the user closed it.
std::optional<Resultat_Geometrie> Ouvre_frmautrerep(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const QString& fichier_aide = {},
                                                     Ouvre_Calculette_Geometrie calculette = {});

}  // namespace solidor
