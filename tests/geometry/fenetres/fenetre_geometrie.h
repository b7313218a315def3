// What the window tests of the geometry dialogs share: a stand-in for the
// main window, the scripted dialogs, typing into the focused field.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/fenetres/modal.h"
#include "geometry/fenetres/calculette_geometrie.h"
#include "tests/outils/interlocuteur_scripte.h"

namespace solidor::test {

class Fenetre_Geometrie : public ::testing::Test {
protected:
    void SetUp() override {
        principale_.setWindowTitle("Solidor -");
        principale_.resize(490, 570);
        principale_.move(40, 40);
        principale_.show();
        Installe_Montre_Modal(nullptr);
        Calculette_Geometrie() = nullptr;
    }
    void TearDown() override {
        Installe_Montre_Modal(nullptr);
        Calculette_Geometrie() = nullptr;
    }
    static void Montre(QWidget& w) {
        w.show();
        w.activateWindow();
        w.raise();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        if (QApplication::activeWindow() != &w && w.windowHandle()) {
            w.windowHandle()->requestActivate();
            (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000);
        }
        ASSERT_EQ(QApplication::activeWindow(), &w);
    }
    // A click where the button answers: an option button on its circle.
    static void Clic(QAbstractButton* b) {
        if (qobject_cast<QRadioButton*>(b))
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clicks into a field and types.
    static void Tape(QLineEdit* champ, const QString& texte) {
        champ->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(champ, texte);
    }
    static void Touche(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    Interlocuteur_Scripte scripte_;
    QWidget principale_;
};

}  // namespace solidor::test
