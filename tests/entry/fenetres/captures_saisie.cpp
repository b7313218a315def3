// Draws the windows of the action entry into PNG files, to look at them:
//   captures_saisie FOLDER
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "core/fichier_sdr.h"
#include "core/etude.h"
#include "core/fenetres/modal.h"
#include "entry/fenetres/boite_saisie.h"
#include "entry/fenetres/dessin_liaison.h"
#include "entry/image_liaison.h"
#include "entry/fenetres/frm_am.h"
#include "entry/fenetres/frm_calc.h"
#include "entry/fenetres/frm_supprimer.h"
#include "tests/entry/action_saisie.h"

using namespace solidor;
using solidor::test::Action;

namespace {

// Builds a study of n actions on the solid "Arbre": action k acts on solid "S<k>" at the point
// lettered 'A' + k - 1, with x = 100·k, y = 12,5 and z = -40. For example, k = 2 gives
// "B;200;12,5;-40;", with unknowns XB, YB, ZB, LB and MB, and N = 0. Dereferencing
// Type_Pb_Du_Texte requires type_pb to be a known problem text.
Etude Etude_De(int n, const std::string& type_pb, int type_plan) {
    Etude e;
    e.Reset_Actions();
    e.Param.sys_isol.Affecte("Arbre;");
    e.Nbre_AM = static_cast<std::int16_t>(n);
    e.Type_Pb = *Type_Pb_Du_Texte(type_pb);
    e.Type_Plan = static_cast<Plan_Probleme>(type_plan);
    for (int k = 1; k <= n; ++k) {
        const std::string p(1, static_cast<char>('A' + k - 1));
        Action(e, k, "S" + std::to_string(k), p + ";" + std::to_string(100 * k) + ";12,5;-40;",
               "X" + p + ";Y" + p + ";Z" + p + ";", "L" + p + ";M" + p + ";0;", "0|0;Pivot d'axe Z;");
    }
    return e;
}

// Shows and activates the widget and runs pending events before the grab, so the picture holds the
// laid-out window as drawn.
void Capture(QWidget& w, const QString& fichier) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.grab().save(fichier);
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller chose one, so the pictures can be drawn with
    // no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString sortie = argc > 1 ? argv[1] : ".";
    // Creates the output folder, with any missing parents, before the first save.
    QDir().mkpath(sortie);

    // Builds one editor per notation 0, 1 and 2. Each opens on action 2, which is replaced by a
    // contact action defined by a normal, so the three pictures show the same data.
    for (long tsrtype : {0L, 1L, 2L}) {
        Etude e = Etude_De(3, "Spatial", 3);
        Action(e, 2, "Bati", "B;1,5;0;200;", "0,6.FB;0,8.FB;0;", "0;0;0;",
               "1|4;Sphère-plan de normale ( 0,6 ; 0,8 ; 0 );");
        Options_frmAM o;
        o.tsrtype = Notation_Du_Reglage(tsrtype);
        frmAM f(e, Mode_Editeur::Modification, 2, nullptr, o);
        Capture(f, QString("%1/editeur_tsrtype%2.png").arg(sortie).arg(tsrtype));
    }
    {
        // Twelve actions in a plane study, opened on the last one, show the window enlarged for
        // many actions.
        Etude e = Etude_De(12, "Plan", 0);
        frmAM f(e, Mode_Editeur::Modification, 12, nullptr, {});
        Capture(f, sortie + "/editeur_12_actions.png");
    }
    {
        Etude e = Etude_De(2, "Spatial", 3);
        frmAM f(e, Mode_Editeur::Modification, 1, nullptr, {});
        f.show();
        // The hook runs in place of the calculator's modal loop. It types an expression, captures,
        // switches mode, evaluates and captures again, then leaves with Echap and returns 0 as the
        // result.
        Installe_Montre_Modal([&](QDialog& d) {
            auto& c = static_cast<frmCalc&>(d);
            c.Text1->setText("12+sin(30)*2");
            Capture(c, sortie + "/calculette.png");
            c.Change_Mode();
            c.Evalue();
            Capture(c, sortie + "/calculette_radians.png");
            c.Echap();
            return 0;
        });
        Ouvre_frmCalc(f.txttorseur[1], "12+", &f, f.mapToGlobal(QPoint(30, 20)));
        // Clears the hook, so later modal dialogs run normally.
        Installe_Montre_Modal(nullptr);
    }
    {
        Etude e = Etude_De(4, "Plan", 0);
        frmsupprimer s(e, nullptr, {});
        // The third option is checked before the capture.
        s.Option1[2]->setChecked(true);
        Capture(s, sortie + "/supprimer.png");
    }
    {
        // Every joint picture side by side, with sample letters, at twice
        // their size under each other at their own size.
        const std::vector<int>& numeros = Numeros_Images_Liaisons();
        // Each cell is cote wide plus 10 of spacing, with marge pixels under the picture for its
        // number. The row count is the ceiling of count / 9: for example, 20 pictures give (20 +
        // 8) / 9 = 3 rows.
        const int par_ligne = 9, cote = COTE_IMAGE_LIAISON, marge = 22;
        const int lignes = (static_cast<int>(numeros.size()) + par_ligne - 1) / par_ligne;
        QPixmap planche(par_ligne * (cote + 10) + 10, lignes * (cote + marge + 10) + 10);
        planche.fill(QColor(236, 236, 236));
        QPainter p(&planche);
        for (std::size_t k = 0; k < numeros.size(); ++k) {
            const int n = numeros[k];
            std::vector<Lettre_Image> lettres;
            // Picks the sample letters for a picture number, each with two placement values passed
            // to Dessine_Liaison. A number not listed here gets no letters.
            if (n >= 101 && n <= 107) {
                lettres = n == 101 ? std::vector<Lettre_Image>{{"Y", 40, -1}, {"X", 55, 18}}
                          : n == 102 ? std::vector<Lettre_Image>{{"Y", 35, -1}, {"X", 55, 13}}
                                     : std::vector<Lettre_Image>{{"Y", 35, -1}, {"X", 55, 18}};
            } else if (n == 201 || n == 202) {
                lettres = {{"Z", 23, -1}};
                if (n == 202) lettres.push_back({"X", 3, 48});
            } else if (n == 203) {
                lettres = {{"X", 56, 0}};
            } else if (n == 204 || n == 212) {
                lettres = {{"Z", 22, -1}};
            } else if (n == 206) {
                lettres = {{"X", 3, 48}};
            } else if (n == 208) {
                lettres = {{"X", 2, 49}};
            } else if (n == 209) {
                lettres = {{"Z", 2, 48}};
            }
            // Picture k goes in column k % 9 and row k / 9: for example, k = 10 lands in column 1,
            // row 1.
            const int x = 10 + static_cast<int>(k % par_ligne) * (cote + 10);
            const int y = 10 + static_cast<int>(k / par_ligne) * (cote + marge + 10);
            p.drawPixmap(x, y, Dessine_Liaison(n, lettres));
            p.setPen(Qt::black);
            // Centres the number in the band under its picture.
            p.drawText(QRect(x, y + cote + 2, cote, marge - 4), Qt::AlignCenter, QString::number(n));
        }
        p.end();
        planche.save(sortie + "/images_liaisons.png");
        // A copy at twice the size makes the small details readable.
        planche.scaled(planche.size() * 2).save(sortie + "/images_liaisons_x2.png");
    }
    return 0;
}
