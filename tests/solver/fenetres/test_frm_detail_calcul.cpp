// The window "Détail du calcul": the lines of the command line's detail,
// in the same order, the torsors in the board's notation; a long study
// scrolls.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include "core/fichier_sdr.h"
#include "core/fenetres/delimiteur.h"
#include "solver/fenetres/frm_detail_calcul.h"
#include "tests/outils/etudes_test.h"

using namespace solidor;

namespace {

Etude Exemple(const std::string& nom) {
    Etude e;
    EXPECT_EQ(OpenFile(e, std::string(SOLIDOR_SOURCE) + "/exemples/" + nom, Defauts_Etude{}).issue,
              Issue_Ouverture::Ouverte);
    return e;
}

// The window's texts from top to bottom, as plain text.
std::vector<std::string> Textes(const frmdetailcalcul& f) {
    std::vector<std::string> t;
    for (QLabel* l : f.zone->widget()->findChildren<QLabel*>()) {
        QString s = l->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
        t.push_back(s.replace(QChar::Nbsp, ' ').toStdString());
    }
    return t;
}

}  // namespace

TEST(FrmDetailCalcul, MemesLignesQueLaLigneDeCommande) {
    struct Cas {
        const char* fichier;
        int point;
    };
    for (const Cas& c : {Cas{"poutre_plane.sdr", 1}, Cas{"echelle_frottement.sdr", 2}, Cas{"arbre_spatial.sdr", 0}}) {
        SCOPED_TRACE(c.fichier);
        const Etude e = Exemple(c.fichier);
        const Detail_Calcul d = Detaille_Calcul(e, c.point);
        frmdetailcalcul f(d, Notation_Torseur::Point_A_Gauche);
        EXPECT_EQ(f.windowTitle().toStdString(), Titre_Detail(d.point.Nom_Ptcalcul));
        const std::vector<std::string> textes = Textes(f);
        auto suivant = textes.begin();
        for (const std::string& ligne : Lignes_Detail(d)) {
            if (ligne.empty() || ligne == Titre_Detail(d.point.Nom_Ptcalcul)) continue;
            const bool torseur = ligne.find("⎧") != std::string::npos || ligne.find("⎨") != std::string::npos ||
                                 ligne.find("⎩") != std::string::npos;
            if (torseur) continue;
            suivant = std::find(suivant, textes.end(), ligne.substr(ligne.find_first_not_of(' ')));
            ASSERT_NE(suivant, textes.end()) << ligne;
        }
    }
}

// Two torsors per action, each between two braces, or for the vector
// notation with R and M; the point's name where the board writes it.
TEST(FrmDetailCalcul, NotationDuTableau) {
    const Etude e = Exemple("poutre_plane.sdr");
    struct Cas {
        long tsrtype;
        int delimiteurs;  // per torsor
        const char* apres;  // a text after the closing brace
        long fois;          // how many torsors show it
    };
    // The beam at A: one action at A, and the three torsors at A.
    for (const Cas& c : {Cas{0, 2, "R", 6}, Cas{1, 2, "A, R", 4}, Cas{2, 3, "R", 0}}) {
        SCOPED_TRACE(c.tsrtype);
        frmdetailcalcul f(Detaille_Calcul(e, 1), Notation_Du_Reglage(c.tsrtype));
        int n = 0;
        for (QWidget* w : f.zone->widget()->findChildren<QWidget*>()) n += dynamic_cast<Delimiteur*>(w) != nullptr;
        EXPECT_EQ(n, 2 * c.delimiteurs * e.Nbre_AM);
        const std::vector<std::string> t = Textes(f);
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string(c.apres)), c.fois);
    }
}

TEST(FrmDetailCalcul, UneLongueEtudeDefile) {
    std::vector<test::Action> a;
    for (int k = 1; k <= 12; ++k)
        a.push_back({"S" + std::to_string(k), std::string(1, static_cast<char>('A' + k - 1)) + ";" + std::to_string(k) + ";2;3;",
                     "X" + std::to_string(k) + ";Y" + std::to_string(k) + ";-100;", "0;0;N" + std::to_string(k) + ";"});
    const Etude e = test::Cree_Etude("Spatial", 3, a);
    frmdetailcalcul f(Detaille_Calcul(e, 3), Notation_Torseur::Point_Avec_R);
    f.show();
    EXPECT_GT(f.zone->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(f.height(), 2000);
}
