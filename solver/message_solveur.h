// The solver's messages: the window shows them with Msg_Dialog (empty
// title, the main window as owner). Texts are UTF-8 with CR LF line
// breaks, as the program writes them.
#pragma once

#include <string>

#include "core/message.h"

namespace solidor {

inline constexpr const char* CRLF = "\r\n";

// An unexpected failure inside a solve (a number that cannot be read, an
// overflow): caught by the solve driver, which reports it as the program
// reports run-time errors. Never crosses the solver's public functions.
struct Erreur_Execution {
    int numero;               // 6 overflow, 13 type mismatch, ...
    std::string description;  // for the trace
};

// "Désolé, erreur d'exécution " & number & CR LF & "Le fichier debug est
// dans 'Mes documents'", the error icon.
Message Message_Erreur_Execution(int numero);

// CR LF line ends turned into "\n" (for standard streams).
std::string Fins_De_Ligne_LF(const std::string& texte);

}  // namespace solidor
