// Text helpers shared by every part of the program: fields of the study's
// encoded values, display of components and equations, fixed-width fields.
// All texts are UTF-8; numbers are written and read with "," as separator.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace solidor {

// n-th field (from 1) of `texte` cut at `delimiteur`. "" when the text is
// empty, the delimiter never occurs, n < 1 or the text has fewer fields.
std::string Extrait_Champ(std::string_view texte, char delimiteur, int n);
// The same field as a view into `texte`, without a copy.
std::string_view Champ_Vue(std::string_view texte, char delimiteur, int n);
// Fields 1 to N at once, in one pass: entry k - 1 is Champ_Vue(texte, delimiteur, k).
template <std::size_t N>
std::array<std::string_view, N> Champs_Vues(std::string_view texte, char delimiteur) {
    std::array<std::string_view, N> champs{};
    std::size_t debut = 0, n = 0;
    for (std::size_t i = 0; i < texte.size() && n < N; ++i) {
        if (texte[i] != delimiteur) continue;
        champs[n++] = texte.substr(debut, i - debut);
        debut = i + 1;
    }
    // The last field runs to the end of a text that holds the delimiter.
    if (n > 0 && n < N) champs[n] = texte.substr(debut);
    return champs;
}

// Display form of one component or coordinate ("2,50" -> "2,5").
std::string Format_Compo(const std::string& texte);

// Display form of an equation's left-hand side, ending with " = 0".
std::string Formate_Equation(const std::string& texte);

// Plain text of a fixed-width field: what precedes the first NUL, or the
// field without its surrounding spaces.
std::string Texte_Fixe(std::string_view champ);

// Integer value of a text as the program reads counts and codes: leading
// blanks, an optional sign and the digits that follow; 0 when there are none.
long Valeur_Entiere(std::string_view texte);

// Reads a number written with "," as decimal separator (an exponent such
// as "1E-05" or "1,5E+20" is accepted). Surrounding blanks are allowed.
std::optional<double> Lire_Nombre(std::string_view texte);

// Number of characters (code points) of a UTF-8 text.
std::size_t Longueur_Car(std::string_view texte);
// The first `n` characters of a UTF-8 text.
std::string Debut_Car(std::string_view texte, std::size_t n);

// Capitals / small letters for ASCII and the Latin-1 letters of French.
std::string Majuscules(std::string_view texte);
std::string Minuscules(std::string_view texte);
bool Egal_Sans_Casse(std::string_view a, std::string_view b);

// Leading and trailing spaces removed.
std::string Sans_Espaces(std::string_view texte);

bool Finit_Par(std::string_view texte, std::string_view fin);

}  // namespace solidor
