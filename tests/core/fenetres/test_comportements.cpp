// Return on a focused button, and modal windows never minimised alone.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

TEST(Comportements, EntreePresseLeBoutonQuiALeFocus) {
    QDialog d;
    auto* l = new QHBoxLayout(&d);
    auto* boite = new QLineEdit(&d);
    auto* pousse = new QPushButton("Ok", &d);
    auto* outil = new QToolButton(&d);
    pousse->setAutoDefault(false);
    for (QWidget* w : {static_cast<QWidget*>(boite), static_cast<QWidget*>(pousse), static_cast<QWidget*>(outil)})
        l->addWidget(w);
    outil->setFocusPolicy(Qt::StrongFocus);
    int clics_pousse = 0, clics_outil = 0;
    QObject::connect(pousse, &QPushButton::clicked, [&] { ++clics_pousse; });
    QObject::connect(outil, &QToolButton::clicked, [&] { ++clics_outil; });
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    struct Cas { QWidget* focus; Qt::Key touche; Qt::KeyboardModifiers mod; int pousse, outil; };
    const Cas cas[] = {
        {pousse, Qt::Key_Return, Qt::NoModifier, 1, 0},
        {pousse, Qt::Key_Enter, Qt::KeypadModifier, 2, 0},
        {outil, Qt::Key_Return, Qt::NoModifier, 2, 1},
        {outil, Qt::Key_Return, Qt::ControlModifier, 2, 1},  // not a plain Return
        {boite, Qt::Key_Return, Qt::NoModifier, 2, 1},       // a box is not a button
    };
    for (const Cas& c : cas) {
        c.focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.focus, c.touche, c.mod);
        EXPECT_EQ(clics_pousse, c.pousse);
        EXPECT_EQ(clics_outil, c.outil);
    }
}

TEST(Comportements, UneFenetreModaleNEstJamaisReduite) {
    QWidget principale;
    principale.show();
    QDialog modale(&principale);
    modale.setModal(true);
    modale.show();
    modale.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !modale.isMinimized(); }, 1000));
    EXPECT_TRUE(modale.isVisible());
    // A window that is not modal may be minimised.
    QDialog libre(&principale);
    libre.show();
    libre.setWindowState(Qt::WindowMinimized);
    QTest::qWait(50);
    EXPECT_TRUE(libre.isMinimized());
}
