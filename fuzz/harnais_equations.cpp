// Supplementary equations from any text: the keys and drops of the editor's
// box, checking and normalising ("Ajouter"), the displayed forms, "Editer"
// (whose text "Ajouter" must take back as the same equation), and the
// solver reading the stored form in a small plane study.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/texte.h"
#include "solver/editeur_eqsup.h"
#include "solver/matrice.h"
#include "solver/resolution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace solidor;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const std::vector<std::string> inconnues = {"XA", "YA", "XAB", "YB", "N"};

    (void)Formate_Equation(texte);
    (void)Forme_Affichee(texte);
    std::string boite;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c >= 'A' && c <= 'Z') {
            const Editeur_EqSup::Depot d = Editeur_EqSup::Depose(boite, inconnues[(c - 'A') % inconnues.size()]);
            if (!d.refus) boite = d.texte;
        } else if (const auto t = Editeur_EqSup::Touche(boite, static_cast<int>(i % (boite.size() + 2)), c)) {
            boite += *t;
        }
    }

    Etude etude;
    etude.Type_Pb = Type_Probleme::Plan;
    Editeur_EqSup editeur(etude, inconnues, static_cast<int>(inconnues.size()));
    for (const std::string& essai : {texte, boite}) {
        const Editeur_EqSup::Ajout a = editeur.Verifie(essai);
        if (a.refus) continue;
        editeur.Ajoute(a.forme, essai);
        (void)editeur.Liste_Affichee();
        const int dernier = static_cast<int>(editeur.Equations().size()) - 1;
        const Forme_Equation relue = Normalise_Equation(editeur.Texte_Edition(dernier), inconnues);
        if (relue.refus || relue.forme != a.forme) std::abort();
    }

    // The solver reads a stored form as it finds it in a study.
    Etude plane;
    plane.Param.unite.Affecte("N;mm;");
    plane.Param.precision.Affecte("2;");
    plane.Param.sys_isol.Affecte("S;");
    plane.Param.nb_AM.Affecte("3;");
    plane.Param.type.Affecte("Plan;0;");
    plane.Type_Pb = Type_Probleme::Plan;
    plane.Type_Plan = Plan_Probleme::XY;
    plane.Nbre_AM = 3;
    plane.Precis_Affichage = "2";
    const char* const actions[3][3] = {{"S1", "A;0;0;0;", "XA;YA;0;"}, {"S2", "B;1;0;0;", "XB;YB;0;"},
                                       {"S3", "C;2;0;0;", "0;-10;0;"}};
    for (int k = 0; k < 3; ++k) {
        AM_Rec& am = plane.Tab_AM[k + 1];
        am.sol.Affecte(std::string(actions[k][0]) + ";");
        am.pt = actions[k][1];
        am.resultante = actions[k][2];
        am.moment = "0;0;0;";
        am.info = "0|0;;";
    }
    plane.Tab_EqSup = {texte + ";;", editeur.Equations().empty() ? "+1.XA=0;;" : editeur.Equations()[0] + ";;"};
    plane.Nb_EqSup = 2;
    plane.Toutes_EqSup = static_cast<std::int16_t>(taille % 2);
    Demande_Resolution d;
    d.Aff_Equat = 1;
    (void)Resoudre(plane, d);
    return 0;
}
