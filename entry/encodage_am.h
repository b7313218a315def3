// How the action editor writes one action into its record and reads it
// back: the values of the point and torsor fields, the joint information
// `info` with its description, and the suffixing of unknowns with the
// point's name.
#pragma once

#include <string>
#include <string_view>

namespace solidor {

// What a text box shows of a stored value: the text before its first NUL
// (a value not yet entered shows as an empty box).
std::string Texte_Boite(std::string_view valeur);

// A value as it is written into a field, before its ";": one NUL when it
// is empty after trimming.
std::string Valeur_Champ(std::string_view valeur);

// True when a stored field holds no value (NUL or blank).
bool Champ_Manquant(std::string_view champ);

// `info` of an action: Ind_Type "|" Ind_Menu ";" description ";", followed
// by Text_Cde for a gear action (Ind_Type 4). For an Ind_Type outside 0 to
// 4 the previous `info` is kept.
std::string Encode_Info(int ind_type, int ind_menu, const std::string& description, const std::string& text_cde,
                        const std::string& ancienne);

struct Indices_Info {
    int ind_type = 0;
    int ind_menu = 0;
};
Indices_Info Lit_Indices(const std::string& info);

// The description held in `info`. Descriptions of known directions and
// local frames carry ";" inside parentheses: Ind_Type 1 reads up to the
// first ")", Ind_Type 2 up to the second. An unknown Ind_Type keeps
// `ancienne`.
std::string Description_Lue(const std::string& info, int ind_type, const std::string& ancienne);

// The parameters of a gear action: what follows its description's ";".
std::string Text_Cde_Lu(const std::string& info);

// The letters whose first occurrence marks an unknown's name, in the
// order they are looked for.
inline constexpr std::string_view LETTRES_INCONNUES = "XYZLMNFPRTCQ";

// Gives the unknown of one component the point's name as suffix: the
// first letter of LETTRES_INCONNUES found in `boite` is kept with what
// precedes it, followed by `point` (in the box's text and, at the same
// letter, in the exact value). A number is left alone.
void Suffixe_Inconnue(std::string& boite, std::string& exacte, const std::string& point);

}  // namespace solidor
