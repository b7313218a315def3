// A message that the solver hands to the window, which shows it with
// Msg_Dialog (empty title, the main window as owner). Texts are UTF-8 with
// CR LF line breaks, as the program writes them.
#pragma once

#include <string>

namespace solidor {

inline constexpr const char* CRLF = "\r\n";

// Icon codes of Msg_Dialog used by the solver.
inline constexpr int ICONE_MSG_ATTENTION = 101;
inline constexpr int ICONE_MSG_ERREUR = 103;

struct Message_Solveur {
    std::string texte;
    int boutons = 0;  // buttons code (0: "OK")
    int defaut = 0;   // index of the default button
    int icone = ICONE_MSG_ATTENTION;

    bool operator==(const Message_Solveur&) const = default;
};

// An unexpected failure inside a solve (a number that cannot be read, an
// overflow): caught by the solve driver, which reports it as the program
// reports run-time errors. Never crosses the solver's public functions.
struct Erreur_Execution {
    int numero;               // 6 overflow, 13 type mismatch, ...
    std::string description;  // for the trace
};

// "Désolé, erreur d'exécution " & number & CR LF & "Le fichier debug est
// dans 'Mes documents'", icon 103.
Message_Solveur Message_Erreur_Execution(int numero);

// CR LF line ends turned into "\n" (for standard streams).
std::string Fins_De_Ligne_LF(const std::string& texte);

}  // namespace solidor
