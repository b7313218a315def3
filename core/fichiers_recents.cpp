/*
 * Keeps the recent-files list in memory and moves it to and from the settings store. Load_Rfic
 * replaces the list from the store, Add_Rfic and Sup_Rfic edit it in memory, and Save_Rfic
 * rewrites the whole key; the optional Trace records each call's entry and exit.
 */
#include "core/fichiers_recents.h"

#include <algorithm>

#include "core/texte.h"
#include "core/trace.h"

namespace solidor {

void Fichiers_Recents::Load_Rfic(Magasin_Reglages& m) {
    if (trace_) trace_->Ecrit("mod_Rfic, Load_Rfic, entrée");
    // max is clamped to 0..9, whatever the store holds; empty values are skipped, closing gaps.
    max_ = static_cast<int>(std::clamp<long>(Lit_Entier(m, Ruche::Utilisateur, CLE_SOLIDOR, "max"), 0, 9));
    liste_.clear();
    for (int j = 1; j <= max_; ++j) {
        std::string v = m.Lit_Registre(Ruche::Utilisateur, CLE_RECENT, std::to_string(j));
        if (!v.empty()) liste_.push_back(std::move(v));
    }
    if (trace_) trace_->Ecrit("mod_Rfic, Load_Rfic, sortie");
}

void Fichiers_Recents::Save_Rfic(Magasin_Reglages& m) const {
    if (trace_) trace_->Ecrit("mod_Rfic, Save_Rfic, entrée");
    m.Ecrit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "max", std::to_string(max_));
    m.Efface_Cle(Ruche::Utilisateur, CLE_RECENT);
    for (std::size_t j = 0; j < liste_.size(); ++j)
        m.Ecrit_Registre(Ruche::Utilisateur, CLE_RECENT, std::to_string(j + 1), liste_[j]);
    if (trace_) trace_->Ecrit("mod_Rfic, Save_Rfic, sortie");
}

void Fichiers_Recents::Add_Rfic(const std::string& chemin) {
    if (trace_) trace_->Ecrit("mod_Rfic, Add_Rfic " + chemin + ", entrée");
    auto it = std::find_if(liste_.begin(), liste_.end(),
                           [&](const std::string& f) { return Egal_Sans_Casse(f, chemin); });
    // Already first: nothing changes, not even the spelling of the stored path.
    if (it == liste_.begin() && it != liste_.end()) return;
    if (it != liste_.end()) {
        // The match moves to the front and the entries before it shift down one; its text takes
        // the new spelling.
        std::rotate(liste_.begin(), it, it + 1);
        liste_.front() = chemin;
    } else {
        // One entry is still kept when max is 0.
        if (static_cast<int>(liste_.size()) >= std::max(max_, 1)) liste_.pop_back();
        liste_.insert(liste_.begin(), chemin);
    }
    if (trace_) trace_->Ecrit("mod_Rfic, Add_Rfic, sortie");
}

void Fichiers_Recents::Sup_Rfic(int i) {
    if (trace_) trace_->Ecrit("mod_Rfic, Sup_Rfic n°" + std::to_string(i) + ", sortie");
    if (i >= 1 && i <= static_cast<int>(liste_.size())) liste_.erase(liste_.begin() + (i - 1));
    if (trace_) trace_->Ecrit("mod_Rfic, Sup_Rfic, sortie");
}

std::string Fichiers_Recents::Entree(int i) const {
    if (i < 1 || i > static_cast<int>(liste_.size())) return {};
    return liste_[i - 1];
}

}  // namespace solidor
