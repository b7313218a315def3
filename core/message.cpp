/*
 * Maps a button position in a message dialog to its answer, following each button set's
 * left-to-right order.
 */
#include "core/message.h"

#include <algorithm>
#include <vector>

namespace solidor {

Reponse_Msg Reponse_Du_Bouton(Boutons_Msg boutons, int index) {
    using R = Reponse_Msg;
    std::vector<R> r;
    switch (boutons) {
        case Boutons_Msg::OK: r = {R::OK}; break;
        case Boutons_Msg::OK_Annuler: r = {R::OK, R::Annuler}; break;
        case Boutons_Msg::Oui_Non: r = {R::Oui, R::Non}; break;
        case Boutons_Msg::Oui_Non_Annuler: r = {R::Oui, R::Non, R::Annuler}; break;
    }
    // A negative index gives the first button; with Oui_Non, index 5 gives Non.
    return r[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, r.size() - 1)];
}

}  // namespace solidor
