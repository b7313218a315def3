/*
 * An application-wide event filter turns Return or Enter on a focused push or tool button into a
 * click, and restores a minimised modal dialog. A translator supplies the three file-dialog type
 * names. Each installer runs once and parents what it creates to the application object.
 */
#include "core/fenetres/comportements_bureau.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace solidor {

namespace {

class Comportements_Bureau : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only a handled key is consumed; every other event goes on to its target.
        if (e->type() == QEvent::KeyPress) return Entree(o, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::WindowStateChange) Jamais_Reduite(o);
        return false;
    }

private:
    static bool Entree(QObject* o, const QKeyEvent* k) {
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // The keypad modifier is ignored so that the keypad's Enter counts; Shift, Ctrl or Alt
        // leave the key to the widget.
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

// The French texts Qt's translation lacks: the kinds of entries the file
// dialogs' "Type" column names (folder, drive, link).
class Complement_Traduction : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexte, const char* source, const char*, int) const override {
        // An empty result means no translation here, so Qt's own catalogue or the source text
        // applies.
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0) return {};
        if (qstrcmp(source, "Folder") == 0) return QStringLiteral("Dossier");
        if (qstrcmp(source, "Drive") == 0) return QStringLiteral("Lecteur");
        if (qstrcmp(source, "Shortcut") == 0) return QStringLiteral("Raccourci");
        return {};
    }
};

}  // namespace

void Installe_Traduction_Qt() {
    static bool installee = false;
    if (installee || !qApp) return;
    // The flag is set before loading, so a failed load of the Qt catalogue is not tried again; the
    // complement is installed either way.
    installee = true;
    auto* qt_fr = new QTranslator(qApp);
    if (qt_fr->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) qApp->installTranslator(qt_fr);
    qApp->installTranslator(new Complement_Traduction(qApp));
}

void Installe_Comportements_Bureau() {
    static QObject* filtre = nullptr;
    if (filtre || !qApp) return;
    filtre = new Comportements_Bureau(qApp);
    qApp->installEventFilter(filtre);
}

}  // namespace solidor
