// A message that the program's logic hands to its windows, which show it
// with the program's message dialog (Msg_Dialog): its text, its buttons, the
// default one, its icon and its title. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace solidor {

// The buttons: "OK"; "OK", "Annuler"; "Oui", "Non"; "Oui", "Non", "Annuler".
enum class Boutons_Msg : std::uint8_t { OK, OK_Annuler, Oui_Non, Oui_Non_Annuler };
// The standard icon beside the text, or none.
enum class Icone_Msg : std::uint8_t { Aucune, Attention, Question, Erreur, Information };
// The button that closed the message.
enum class Reponse_Msg : std::uint8_t { OK, Annuler, Oui, Non };

struct Message {
    Message() = default;
    Message(std::string t, Boutons_Msg b = Boutons_Msg::OK, int d = 0, Icone_Msg i = Icone_Msg::Attention,
            std::string ti = {})
        : texte(std::move(t)), boutons(b), defaut(d), icone(i), titre(std::move(ti)) {}

    std::string texte;
    Boutons_Msg boutons = Boutons_Msg::OK;
    int defaut = 0;  // index of the default button (0 for the first)
    Icone_Msg icone = Icone_Msg::Attention;
    std::string titre;  // "" = the program's name

    bool operator==(const Message&) const = default;
};

// The answer of the button at `index` (0 for the first) among `boutons`; an
// index beyond them is the last button's.
Reponse_Msg Reponse_Du_Bouton(Boutons_Msg boutons, int index);

}  // namespace solidor
