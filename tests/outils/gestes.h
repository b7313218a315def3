// What a user does with the mouse and the keyboard, for the window tests:
// a window brought to the front, a click, keys typed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace solidor::test {

// Shows `w` in front, as the program's modal windows are, and waits until it
// is the active window (a dialog over a modal window may need the
// activation asked again); returns whether it is.
inline bool Devant(QWidget& w) {
    w.show();
    w.activateWindow();
    w.raise();
    if (!QTest::qWaitForWindowActive(&w) || QApplication::activeWindow() != &w) {
        if (w.windowHandle()) w.windowHandle()->requestActivate();
        (void)QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000);
    }
    return QApplication::activeWindow() == &w;
}

// A click where the button answers: an option button on its circle.
inline void Clic(QAbstractButton* b) {
    if (qobject_cast<QRadioButton*>(b))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    else
        QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks into a box and types.
inline void Tape(QLineEdit* boite, const QString& texte) {
    boite->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(boite, texte);
}

// Keys go where the focus is, as the user types them.
inline void Tape(const QString& texte) { QTest::keyClicks(QApplication::focusWidget(), texte); }
inline void Touche(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
inline void Tab() { Touche(Qt::Key_Tab); }

}  // namespace solidor::test
