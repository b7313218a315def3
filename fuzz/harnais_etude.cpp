// A study file from any bytes: read as the program reads a file; when it
// opens, solved at every calculation point with the equations and the
// results text, then written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cp1252.h"
#include "core/fichier_sdr.h"
#include "solver/resolution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace solidor;
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    Etude etude;
    const Resultat_Ouverture r = Ouvre_Contenu(etude, Cp1252_Vers_Utf8(octets), "/etudes/essai.sdr", Defauts_Etude{});
    if (r.issue != Issue_Ouverture::Ouverte) return 0;
    for (int point = 0; point <= etude.Nbre_AM + 1; ++point) {
        Demande_Resolution d;
        d.Ind_Ptcalcul = point;
        d.Aff_Equat = 1;
        d.incleq = 1;
        const Resultat_Resolution s = Resoudre(etude, d);
        (void)s;
    }
    (void)Utf8_Vers_Cp1252(Texte_Fichier(etude, r.boite_nom));
    return 0;
}
