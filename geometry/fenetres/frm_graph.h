// frmgraph: the drawing of the solved actions ("Visualisation des actions
// exercées"), modeless. The view buttons, the frames of the points, the
// resultants and the moments, the scales, zoom and pan, the copy of the
// drawing and the keep-on-top pin. What is drawn is computed by the logic
// (geometry/dessin_resultats.h); this window paints it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/etude.h"
#include "core/reglages.h"
#include "geometry/dessin_resultats.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace solidor {

class Barre_Etat;
struct Place_Fenetre;

// The white picture box that paints the drawing.
class Toile_Dessin : public QWidget {
    Q_OBJECT
public:
    explicit Toile_Dessin(QWidget* parent = nullptr);
    void Change(const Dessin& d);
    const Dessin& Actuel() const { return dessin_; }
    // The drawing as an image of the given size (the clipboard's copy).
    QImage Image(QSize taille) const;
    std::function<void()> clic_droit;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Dessin dessin_;
};

class frmgraph : public QWidget {
    Q_OBJECT
public:
    // `aff_visual` is 1 while the window is open (the study's Aff_Visual).
    frmgraph(const Etude& etude, const Table_Composantes& Res_Resultante, const Table_Composantes& Res_Moment,
             Magasin_Reglages& magasin, std::int16_t& aff_visual, QWidget* principale = nullptr);
    ~frmgraph() override;

    // The drawing as it is shown (the print dialog prints it).
    Dessin Dessin_Courant() const { return toile_->Actuel(); }
    const Vue_Resultats& Vue() const { return *vue_; }
    Options_Dessin Options() const;

    // Handlers, also driven by the tests.
    void opt_vu_sp_Click(int index);
    void btc_Zoom_Click(int index);      // 0 zoom in, 1 zoom out
    void Btc_Pan_Click(int index);       // 0 up, 1 left, 2 right, 3 down
    void btc_ech_res_Click(int index);   // 0 "-", 1 "+"
    void btc_ech_mom_Click(int index);
    void Menu_Contextuel();
    void Copier();

    // Controls.
    Toile_Dessin* pict() const { return toile_; }
    QToolButton* opt_vu_sp[6] = {};
    QToolButton* Btc_Pan[4] = {};
    QToolButton* btc_Zoom[2] = {};
    QToolButton* opt_pt_voir[2] = {};
    QToolButton* ChK_Rappel = nullptr;
    QToolButton* chk_compo_res = nullptr;
    QToolButton* chk_module_res = nullptr;
    QToolButton* chk_compo_mom = nullptr;
    QToolButton* chk_module_mom = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* btc_ech_res[2] = {};
    QToolButton* btc_ech_mom[2] = {};
    QToolButton* Check1 = nullptr;
    Barre_Etat* barre() const { return barre_; }

signals:
    // The pin was released (the equations window goes back on top when its
    // own pin is set).
    void Epingle_Liberee();
    // The drawing can no longer be zoomed or panned: the settings' sound.
    void Capacite_Atteinte();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Escape closes the window as its close box does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The window, step by step: the column of the views, the pan cross, the
    // zoom and the pin; the frames of the points, the resultants and the
    // moments; the layout with the status bar; the drawing at opening; the
    // place on the screen.
    QVBoxLayout* Cree_Colonne(bool dessus);
    void Cree_Boutons_Vues(QVBoxLayout* colonne);
    QGridLayout* Cree_Croix();
    QHBoxLayout* Cree_Zooms();
    QHBoxLayout* Cree_Cadres();
    QWidget* Cree_Cadre_Vecteurs(const QString& titre, const QColor& c, QToolButton*& compo, QToolButton*& module,
                                 QLabel*& ech, QToolButton* (&boutons)[2]);
    void Dispose(QVBoxLayout* colonne, QHBoxLayout* cadres);
    void Dessine_A_L_Ouverture(const Etude& etude, const Table_Composantes& Res_Resultante,
                               const Table_Composantes& Res_Moment);
    void Place(const Place_Fenetre& place, QWidget* principale);

    void Trace_ec();
    void Apres_Fenetre(bool dessinable);
    void Bascule_Dessus(bool dessus);
    void Message_Repos();

    Magasin_Reglages& magasin_;
    std::int16_t& aff_visual_;
    std::unique_ptr<Vue_Resultats> vue_;
    Toile_Dessin* toile_ = nullptr;
    Barre_Etat* barre_ = nullptr;
    QString message_plan_;
};

}  // namespace solidor
