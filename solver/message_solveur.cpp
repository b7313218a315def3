/*
 * Builds the run-time error message (OK button, error icon) and drops the CR of each CR LF pair
 * for standard streams.
 */
#include "solver/message_solveur.h"

namespace solidor {

Message Message_Erreur_Execution(int numero) {
    return {"Désolé, erreur d'exécution " + std::to_string(numero) + CRLF +
                "Le fichier debug est dans 'Mes documents'",
            Boutons_Msg::OK, 0, Icone_Msg::Erreur};
}

std::string Fins_De_Ligne_LF(const std::string& texte) {
    std::string r;
    r.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A lone CR not followed by LF is kept.
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') continue;
        r += texte[i];
    }
    return r;
}

}  // namespace solidor
