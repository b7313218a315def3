// Scripted answers to the geometry dialogs' messages: each message is
// recorded, and answered from the queue (the default button when empty).
#pragma once

#include <deque>
#include <vector>

#include "geometry/cadre_vecteur.h"

namespace solidor::test {

struct Dialogue_Scripte {
    std::vector<Message> messages;
    std::deque<int> reponses;

    Dialogue_Geometrie Fonction() {
        return [this](const Message& m) {
            messages.push_back(m);
            if (reponses.empty()) return Reponse_Du_Bouton(m.boutons, m.defaut);
            const int r = reponses.front();
            reponses.pop_front();
            return Reponse_Du_Bouton(m.boutons, r);
        };
    }
    std::vector<std::string> Textes() const {
        std::vector<std::string> t;
        for (const auto& m : messages) t.push_back(m.texte);
        return t;
    }
};

}  // namespace solidor::test
