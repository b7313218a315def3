// Shows the window "Détail du calcul" of an example study, to look at it
// under a real window manager, and draws it into a PNG file, and the print
// dialog that offers it into FILE.png.impression.png:
//   captures_detail EXAMPLE.sdr POINT FILE.png [MILLISECONDS [bas]]
// The window stays open MILLISECONDS (default 0) before the program ends;
// with "bas" it shows the end of the detail.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "core/fichier_sdr.h"
#include "solver/fenetres/frm_choix_print.h"
#include "solver/fenetres/frm_detail_calcul.h"

using namespace solidor;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    Etude e;
    if (OpenFile(e, QString(SOLIDOR_SOURCE "/exemples/").toStdString() + argv[1], Defauts_Etude{}).issue !=
        Issue_Ouverture::Ouverte)
        return 1;
    frmdetailcalcul f(Detaille_Calcul(e, QString(argv[2]).toInt()), Notation_Du_Reglage(qEnvironmentVariableIntValue("TSRTYPE")));
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    const int attente = argc > 4 ? QString(argv[4]).toInt() : 0;
    if (argc > 5 && QString(argv[5]) == "bas")
        QTimer::singleShot(100, [&] { f.zone->verticalScrollBar()->setValue(f.zone->verticalScrollBar()->maximum()); });
    Contexte_Impression c;
    c.resultats_montres = true;
    frmchoixprint impression(e, c);
    impression.show();
    QTimer::singleShot(300, [&] {
        f.grab().save(argv[3]);
        impression.grab().save(QString(argv[3]) + ".impression.png");
    });
    QTimer::singleShot(std::max(attente, 400), &app, &QApplication::quit);
    return app.exec();
}
