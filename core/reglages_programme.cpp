/*
 * Loads the settings into the shared program state and derives the file dialogs' initial folder
 * from "repdef". The steps run in the order each needs: first-run defaults are written before
 * anything is read, so a first run reads the values just written, and the scope is chosen before
 * any value is read from it.
 */
#include "core/reglages_programme.h"

#include "core/chemins.h"
#include "core/trace.h"

namespace solidor {

bool Charge_Reglages(Magasin_Reglages& m, bool administrateur, Reglages_Programme& r) {
    const bool premier = Ecrit_Defauts_Si_Besoin(m);
    r.administrateur = administrateur;
    Trace_Debug(std::string("Admin = ") + (administrateur ? "Vrai" : "Faux"));
    r.ruche = Ruche_Reglages(m, administrateur);
    // Ruche_Reglages picks the machine scope only when preferences are locked, so the flag follows
    // from the scope.
    r.preferences_interdites = r.ruche == Ruche::Machine;
    const Reglages_Lus lus = Lit_Reglages(m, r.ruche);
    r.tsrtype = lus.tsrtype;
    r.Unites_Defaut = lus.Unites_Defaut;
    r.Precision_Defaut = lus.Precision_Defaut;
    r.Tolerance_Verif = lus.Tolerance_Verif;
    r.son_coupe = lus.son_coupe;
    r.fichier_son = lus.fichier_son;
    r.rectamtl = lus.rectamtl;
    r.incleq = lus.incleq;
    r.nlimodif = lus.nlimodif;
    // Read after nlimodif is copied, since that value chooses between the stored names and the
    // built-in ones.
    r.Liaisons_Noms = Lit_Liaisons_Noms(m, r.ruche, r.nlimodif);
    return premier;
}

std::string Repertoire_Initial_De(const std::string& repdef, const std::string& premier_recent,
                                  const std::string& dossier_personnel) {
    // Example: "0" with no recent file gives the documents folder, like "".
    std::string d;
    if (repdef.empty())
        d = dossier_personnel;
    else if (repdef != "0")
        d = repdef;
    else
        d = premier_recent.empty() ? dossier_personnel : Dossier_De(premier_recent);
    return Avec_Separateur_Final(d);
}

}  // namespace solidor
