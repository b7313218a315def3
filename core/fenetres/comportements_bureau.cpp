#include "core/fenetres/comportements_bureau.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace solidor {

namespace {

class Comportements_Bureau : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) return Entree(o, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::WindowStateChange) Jamais_Reduite(o);
        return false;
    }

private:
    static bool Entree(QObject* o, const QKeyEvent* k) {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (!b || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) return false;
        if (!b->hasFocus() || !b->isEnabled() || !b->isVisible()) return false;
        b->click();
        return true;
    }

    static void Jamais_Reduite(QObject* o) {
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || !d->isWindow() || !d->isModal() || !d->isMinimized()) return;
        // Brought back once the window manager is done, with the window below it.
        QTimer::singleShot(0, d, [f = QPointer<QDialog>(d)] {
            if (!f || !f->isVisible()) return;
            if (QWidget* p = f->parentWidget() ? f->parentWidget()->window() : nullptr)
                if (p->isMinimized()) p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
            f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
            f->show();
            f->raise();
            f->activateWindow();
        });
    }
};

}  // namespace

void Installe_Comportements_Bureau() {
    static QObject* filtre = nullptr;
    if (filtre || !qApp) return;
    filtre = new Comportements_Bureau(qApp);
    qApp->installEventFilter(filtre);
}

}  // namespace solidor
