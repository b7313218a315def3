#include "app/fenetres/rapport_ligne_commande.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>

#include "core/reglages.h"
#include "geometry/dessin_resultats.h"
#include "solver/fenetres/impression.h"

namespace solidor {

namespace {

// The toolkit's own notes (in English, about the session, the fonts...)
// are not the command's business: its output is the results and French
// messages only.
void Tait_Messages_Qt(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

bool Rapport_Pdf(const Etude& etude, const Resultat_Resolution& r, const std::string& chemin, std::string& erreur) {
    if (!QCoreApplication::instance()) {
        // Fonts and painting without any display; the application lives
        // until the process ends.
        qInstallMessageHandler(&Tait_Messages_Qt);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "solidor";
        static char* argv[] = {nom, nullptr};
        new QGuiApplication(argc, argv);
    }
    Demande_Rapport d;
    d.bilan = d.resultats = true;
    d.equations = r.equations.has_value();
    d.visualisation = r.Resolu();
    d.une_page = false;
    d.texte_resultats = r.texte_resultats;
    d.equations_fenetre = r.equations;
    d.Nom_Ptcalcul = r.point.Nom_Ptcalcul;
    d.incleq = 0;
    d.Liaisons_Noms = Liaisons_Defaut;
    d.date = QLocale(QLocale::French, QLocale::France).toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    const Vue_Resultats vue(Donnees_De(etude, r.Res_Resultante, r.Res_Moment));
    QString message;
    if (Ecrit_Rapport_Pdf(QString::fromStdString(chemin), etude, d, vue.Trace(Options_Dessin{}), message)) return true;
    erreur = message.toStdString();
    return false;
}

}  // namespace solidor
