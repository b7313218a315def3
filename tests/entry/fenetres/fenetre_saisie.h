// What the window tests of the action entry share: a stand-in for the main
// window, the scripted dialogs, and the study.
#pragma once

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

#include "core/etude.h"
#include "core/fenetres/modal.h"
#include "entry/calculette.h"
#include "tests/outils/interlocuteur_scripte.h"

namespace solidor::test {

// A study set up as the main window leaves it before opening the editor.
inline void Prepare_Etude(Etude& e, int n, const std::string& type_pb, int type_plan) {
    e = Etude{};
    e.Reset_Actions();
    e.Param.sys_isol.Affecte("S;");
    e.Param.nb_AM.Affecte(std::to_string(n) + ";");
    e.Param.type.Affecte(type_pb + ";" + std::to_string(type_plan) + ";");
    e.Param.unite.Affecte("N;mm;");
    e.Param.precision.Affecte("2;");
    e.Nbre_AM = static_cast<std::int16_t>(n);
    e.Type_Pb = type_pb;
    e.Type_Plan = static_cast<std::int16_t>(type_plan);
    e.Fichier_Courant = QDir::tempPath().toStdString() + "/Sans titre.sdr";
}

inline void Action(Etude& e, int k, const std::string& sol, const std::string& pt, const std::string& r,
                   const std::string& m, const std::string& info = "0|0;;") {
    e.Tab_AM[k].sol.Affecte(sol + ";");
    e.Tab_AM[k].pt = pt;
    e.Tab_AM[k].resultante = r;
    e.Tab_AM[k].moment = m;
    e.Tab_AM[k].info = info;
}

class Fenetre_Saisie : public ::testing::Test {
protected:
    void SetUp() override {
        principale_.setWindowTitle("Solidor -");
        principale_.resize(490, 570);
        principale_.move(40, 40);
        principale_.show();
        Retour_Calc() = false;
        Installe_Montre_Modal(nullptr);
    }
    void TearDown() override {
        Installe_Montre_Modal(nullptr);
        Retour_Calc() = false;
    }

    // Shows `w` in front, as the program's modal windows are.
    static void Montre(QWidget& w) {
        w.show();
        w.activateWindow();
        w.raise();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // A dialog over a modal window may need the activation asked again.
        if (QApplication::activeWindow() != &w && w.windowHandle()) {
            w.windowHandle()->requestActivate();
            (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000);
        }
        ASSERT_EQ(QApplication::activeWindow(), &w);
    }
    // Keys go where the focus is, as the user types them.
    static void Tape(const QString& texte) { QTest::keyClicks(QApplication::focusWidget(), texte); }
    static void Touche(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    static void Tab() { Touche(Qt::Key_Tab); }

    Interlocuteur_Scripte scripte_;
    QWidget principale_;
    Etude etude_;
};

}  // namespace solidor::test
