// Draws the gear dialog of each kind of teeth into PNG files, to look at
// them:        captures_denture FOLDER
// or shows the dialog of one kind, answered, until it is closed (to look at
// it under a real X server):
//              captures_denture --montre pigconichel
#include <QApplication>
#include <QDir>
#include <QRadioButton>

#include "geometry/fenetres/frm_denture.h"

using namespace solidor;

namespace {

std::unique_ptr<frmdenture> Dialogue(const std::string& typ, QWidget* principale) {
    Dialogue_Denture::Ouverture o;
    o.Typ_Dent = typ;
    o.nom_point = "B";
    o.Point_Saisi = {"", "0", "50", "100"};
    Options_frmdenture opt;
    opt.principale = principale;
    auto d = std::make_unique<frmdenture>(o, principale, opt);
    // Answered as a student would: T known, axis Z +, driving.
    d->optchoix_Click(0);
    d->txtnorme->setText("1000");
    d->optaxe_Click(Est_Cremaillere(typ) ? 0 : 2);
    d->optmot_Click(0);
    d->optsens_Click(0);
    if (typ == "pigconichel") d->txtconhel->setText("-30");
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    const bool montre = argc > 2 && QString(argv[1]) == "--montre";
    if (!montre && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget principale;
    principale.setWindowTitle("Solidor - Sans titre.sdr");
    principale.resize(900, 700);
    principale.move(20, 20);
    principale.show();
    if (montre) {
        auto d = Dialogue(argv[2], &principale);
        return d->exec();
    }
    const QString sortie = argc > 1 ? argv[1] : ".";
    QDir().mkpath(sortie);
    for (const Fiche_Denture& f : Fiches_Denture()) {
        auto d = Dialogue(f.Typ_Dent, &principale);
        d->show();
        QApplication::processEvents();
        d->grab().save(sortie + "/denture_" + QString::fromStdString(f.Typ_Dent) + ".png");
    }
    return 0;
}
