// Return on a focused button, and modal windows never minimised alone.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "core/fenetres/centrage.h"
#include "core/fenetres/comportements_bureau.h"

// Return, or keypad Enter, clicks the focused QPushButton or QToolButton. Return with Control, or
// on a line edit, clicks nothing. The click counts add up across the rows.
TEST(Comportements, EntreePresseLeBoutonQuiALeFocus) {
    QDialog d;
    auto* l = new QHBoxLayout(&d);
    auto* boite = new QLineEdit(&d);
    auto* pousse = new QPushButton("Ok", &d);
    auto* outil = new QToolButton(&d);
    // With auto-default off, Qt's default-button handling does not press it, so a click on Return
    // must come from the installed behaviour.
    pousse->setAutoDefault(false);
    for (QWidget* w : {static_cast<QWidget*>(boite), static_cast<QWidget*>(pousse), static_cast<QWidget*>(outil)})
        l->addWidget(w);
    outil->setFocusPolicy(Qt::StrongFocus);
    int clics_pousse = 0, clics_outil = 0;
    QObject::connect(pousse, &QPushButton::clicked, [&] { ++clics_pousse; });
    QObject::connect(outil, &QToolButton::clicked, [&] { ++clics_outil; });
    d.show();
    d.activateWindow();
    // Keys are sent only once the dialog is the active window, so setFocus takes effect.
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

// Minimising a modal dialog is undone within a second, and the dialog stays visible. A non-modal
// dialog with the same parent is still minimised after 50 ms.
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

// Garde_Sur_L_Ecran moves a window only when its frame leaves the available area. Windows above
// and left of it, or past its bottom-right, come back inside. At 40, 60 inside the area the window
// stays put.
TEST(Placement, UneFenetreGardeSonCadreEntierSurLEcran) {
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    const QRect zone = fenetre.screen()->availableGeometry();
    struct Cas {
        QPoint place;
        bool deplacee;
    };
    const Cas cas[] = {{{zone.left() - 150, zone.top() - 120}, true},
                       {{zone.right() - 50, zone.bottom() - 20}, true},
                       {{zone.left() + 40, zone.top() + 60}, false}};
    for (const Cas& c : cas) {
        fenetre.move(c.place);
        const QPoint avant = fenetre.pos();
        solidor::Garde_Sur_L_Ecran(fenetre);
        QRect cadre = fenetre.frameGeometry();
        // When the frame equals the client geometry, no frame size is known, so the style's title
        // bar height is added above before checking that it fits.
        if (cadre == fenetre.geometry()) cadre.setTop(cadre.top() - fenetre.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        EXPECT_TRUE(zone.contains(cadre)) << c.place.x() << "," << c.place.y();
        EXPECT_EQ(fenetre.pos() != avant, c.deplacee) << c.place.x() << "," << c.place.y();
    }
}

TEST(Traduction, LesDialoguesDeFichiersDisentDossier) {
    // Once Installe_Traduction_Qt has run, the icon provider names a folder 'Dossier', and Qt's
    // own file-dialog texts read in French.
    solidor::Installe_Traduction_Qt();
    QFileIconProvider icones;
    EXPECT_EQ(icones.type(QFileInfo(QDir::tempPath())), "Dossier");
    // Qt's own French texts are there too.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "New Folder"), "Nouveau dossier");
}
