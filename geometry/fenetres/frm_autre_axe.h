// frmautreaxe: a known direction or axis. The catalogue entry tells the
// case (Text_Cas); the user gives one unit vector by two points, its
// coordinates or its angles, and "Terminé" gives the editor the torsor of
// that case. The rules live in Direction_Axe (geometry/direction_axe.h);
// this window shows its state and hands it the user's clicks.
#pragma once

#include <memory>
#include <optional>

#include "geometry/direction_axe.h"
#include "geometry/fenetres/dialogue_vecteur.h"

class QGroupBox;

namespace solidor {

class frmautreaxe : public Dialogue_Vecteur {
    Q_OBJECT
public:
    // Loads the window for the editor's action, then applies the case as
    // its opener does.
    frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages, const Action_Editee& action,
                const Cas_Direction& cas, const QString& fichier_aide = {});

    Direction_Axe& Logique() { return *logique_; }

    void Option1_Click(int k);
    void Command1_Click();
    void Command2_Click();
    void Pict_Clic(Bouton_Schema b);
    void Rafraichit() override;

    QGroupBox* Frame1 = nullptr;  // "Cas de calcul :"
    Controles_Cadre cadre;

protected:
    void Lit() override;
    Controles_Cadre& Cadre(int) override { return cadre; }
    Focus_Geometrie& Focus() override { return logique_->focus; }
    std::string Sujet_Aide() const override { return logique_->Sujet_Aide(); }

private:
    std::unique_ptr<Direction_Axe> logique_;
};

// Opens the direction dialog modally over the editor, its fields opening
// `calculette`; its result, or nothing when the user closed it.
std::optional<Resultat_Geometrie> Ouvre_frmautreaxe(QWidget* principale, const Reglages_Geometrie& reglages,
                                                     const Action_Editee& action, const Cas_Direction& cas,
                                                     const QString& fichier_aide = {},
                                                     Ouvre_Calculette_Geometrie calculette = {});

}  // namespace solidor
