/*
 * Holds the preferences window's logic over a settings store: its messages, the check of a joint's
 * new name, and the reading and writing of every choice. Verifie_Nom_Liaison turns the typed name
 * into code points so that case changes and letter checks work on accented letters, then turns it
 * back into UTF-8. Lit_Choix_Preferences gathers values from Lit_Reglages and from direct reads.
 * Ecrit_Choix_Preferences writes the same keys to the user's hive and, for an administrator,
 * either also to the machine's hive with the lock or removes the machine's keys.
 */
#include "app/preferences.h"

#include "core/precision.h"
#include "core/texte.h"

namespace solidor {

namespace {

// UTF-8 to code points and back (the names hold é, è, ï).
std::u32string Points(const std::string& t) {
    std::u32string r;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        // The lead byte gives the length: 110xxxxx gives 2, 1110xxxx gives 3, and any other byte
        // at 0x80 or above gives 4.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t p = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // Six bits come from each continuation byte, after the lead byte's payload; for "é" (C3
        // A9): 0x03<<6 | 0x29 = 0xE9.
        for (int k = 1; k < n && i + k < t.size(); ++k) p = (p << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
        r += p;
        i += static_cast<std::size_t>(n);
    }
    return r;
}

std::string Utf8(const std::u32string& t) {
    std::string r;
    for (char32_t p : t) {
        if (p < 0x80) {
            r += static_cast<char>(p);
        } else if (p < 0x800) {
            r += static_cast<char>(0xC0 | (p >> 6));
            r += static_cast<char>(0x80 | (p & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (p >> 12));
            r += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (p & 0x3F));
        }
    }
    return r;
}

// Capitals and small letters of ASCII and of the accented Latin letters.
char32_t Majuscule(char32_t c) {
    // In Latin-1 each accented small letter sits 0x20 above its capital; 0xF7 (÷) and 0xD7 (×) are
    // not letters and are left as they are.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    return c;
}
char32_t Minuscule(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

bool Lettre_Permise(char32_t c) {
    // Called after Minuscule, so capitals have already become small letters; é, è and ï are the
    // only accented letters that pass.
    return (c >= U'a' && c <= U'z') || c == U'-' || c == U' ' || c == U'è' || c == U'é' || c == U'ï';
}

void Ecrit_Liaisons(Magasin_Reglages& m, Ruche ruche, const Choix_Preferences& c) {
    // The names are written only when modified (nlimodif 1), under the keys l0, l1, … in list
    // order; otherwise the whole key is removed.
    if (c.nlimodif == 1) {
        for (std::size_t i = 0; i < c.liaisons.size(); ++i)
            m.Ecrit_Registre(ruche, CLE_LIAISONS, "l" + std::to_string(i), c.liaisons[i]);
    } else {
        m.Efface_Cle(ruche, CLE_LIAISONS);
    }
}

}  // namespace

std::string Msg_Association_Impossible(const std::string& chemin, bool creation) {
    return std::string("Le fichier\n      ") + chemin + "\nne peut pas être " + (creation ? "écrit" : "modifié ou supprimé") +
           ".\n\nL'association n'a pas été " + (creation ? "créée." : "supprimée.");
}

std::string Invite_Nom_Liaison(const std::string& nom_norme) {
    return "Solidor nomme cette liaison : " + nom_norme + "\n         (NF EN 23952)\n\n\n\n" +
           "Comment souhaitez-vous l'appeler ?\n(que des lettres sans accent sauf é, è, ï et - )";
}

Verdict_Nom_Liaison Verifie_Nom_Liaison(const std::string& saisie) {
    Verdict_Nom_Liaison v;
    std::u32string t = Points(Sans_Espaces(saisie));
    // Input that is blank after trimming gives Inchange with no message.
    if (t.empty()) return v;
    v.issue = Verdict_Nom_Liaison::Issue::Refuse;
    // Counted in code points, so "é" counts as one; lengths 5 to 30 pass.
    if (t.size() <= 4 || t.size() > 30) {
        v.message = MSG_TROP_OU_PAS_ASSEZ;
        return v;
    }
    // The case is normalised before the checks, so "pIVOT glissant" becomes "Pivot glissant".
    t[0] = Majuscule(t[0]);
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = Minuscule(t[i]);
    // After Majuscule the first letter must be an unaccented capital; "é", which becomes "É", is
    // refused here.
    if (t[0] < U'A' || t[0] > U'Z') {
        v.message = MSG_PREMIERE_LETTRE;
        return v;
    }
    for (std::size_t i = 1; i < t.size(); ++i)
        if (!Lettre_Permise(t[i])) {
            v.message = MSG_QUE_DES_LETTRES;
            return v;
        }
    v.issue = Verdict_Nom_Liaison::Issue::Accepte;
    v.nom = Utf8(t);
    return v;
}

std::string Texte_Precision_Defaut(long code) {
    switch (code) {
        case 0: return "Résultats : Entier";
        case 1: return "Résultats : Dixième";
        case 2: return "Résultats : Centième";
        case 3: return "Résultats : Millième";
        case 10: return "Résultats : Dizaine";
        case 100: return "Résultats : Centaine";
        case 1000: return "Résultats : Millier";
        default: break;
    }
    // Codes 12 to 19 give significant digits, with the count equal to the code minus 10: 13 gives
    // "3 chiffres significatifs".
    if (code >= 12 && code <= 19) return "Résultats : " + std::to_string(code - 10) + " chiffres significatifs";
    return "";
}

std::string Texte_Unites_Defaut(const std::string& u) {
    return "Unités : " + Extrait_Champ(u, ';', 1) + " et " + Extrait_Champ(u, ';', 2);
}

Choix_Preferences Lit_Choix_Preferences(Magasin_Reglages& m, Ruche ruche) {
    const Reglages_Lus lus = Lit_Reglages(m, ruche);
    Choix_Preferences c;
    c.tsrtype = lus.tsrtype;
    c.nlimodif = lus.nlimodif;
    c.liaisons = Lit_Liaisons_Noms(m, ruche, lus.nlimodif);
    c.unitedef = lus.Unites_Defaut;
    c.precisiondef = lus.Precision_Defaut;
    // editeur, max and sep are read from the user's hive whatever hive is passed, and the lock is
    // always read from the machine's hive.
    c.editeur = m.Lit_Registre(Ruche::Utilisateur, CLE_SOLIDOR, "editeur");
    c.repdef = lus.repdef;
    c.max = Lit_Entier(m, Ruche::Utilisateur, CLE_SOLIDOR, "max");
    // Any value outside 1..9 falls back to 5.
    if (c.max < 1 || c.max > 9) c.max = 5;
    c.sep = Lit_Entier(m, Ruche::Utilisateur, CLE_SOLIDOR, "sep") == 1;
    c.incleq = lus.incleq == 1;
    c.rectamtl = lus.rectamtl == 1;
    c.son_coupe = lus.son_coupe;
    c.fichier_son = lus.fichier_son;
    c.verrou = Lit_Entier(m, Ruche::Machine, CLE_SOLIDOR, "lim") != 0;
    return c;
}

void Ecrit_Choix_Preferences(Magasin_Reglages& m, const Choix_Preferences& c, bool administrateur) {
    // The sound is stored as one field: "1;chord.wav" when son_coupe is set.
    const std::string son = std::string(c.son_coupe ? "1" : "0") + ";" + Sans_Espaces(c.fichier_son);
    auto ecrit = [&](Ruche r) {
        m.Ecrit_Registre(r, CLE_SOLIDOR, "tsrtype", Reglage_De_Notation(c.tsrtype));
        m.Ecrit_Registre(r, CLE_SOLIDOR, "nlimodif", std::to_string(c.nlimodif));
        Ecrit_Liaisons(m, r, c);
        m.Ecrit_Registre(r, CLE_SOLIDOR, "unitedef", c.unitedef);
        m.Ecrit_Registre(r, CLE_SOLIDOR, "precisiondef", std::to_string(c.precisiondef));
        m.Ecrit_Registre(r, CLE_SOLIDOR, "editeur", c.editeur);
        m.Ecrit_Registre(r, CLE_SOLIDOR, "repdef", c.repdef);
        m.Ecrit_Registre(r, CLE_SOLIDOR, "max", std::to_string(c.max));
        m.Ecrit_Registre(r, CLE_SOLIDOR, "sep", c.sep ? "1" : "0");
        m.Ecrit_Registre(r, CLE_SOLIDOR, "incleq", c.incleq ? "1" : "0");
        m.Ecrit_Registre(r, CLE_SOLIDOR, "rectamtl", c.rectamtl ? "1" : "0");
        m.Ecrit_Registre(r, CLE_SOLIDOR, "son", son);
    };
    ecrit(Ruche::Utilisateur);
    // Only an administrator changes the machine's hive.
    if (!administrateur) return;
    if (c.verrou) {
        // The lock is written before the shared values.
        m.Ecrit_Registre(Ruche::Machine, CLE_SOLIDOR, "lim", "1");
        ecrit(Ruche::Machine);
    } else {
        // Without the lock, the machine's joints key and its Solidor key are both removed.
        m.Efface_Cle(Ruche::Machine, CLE_LIAISONS);
        m.Efface_Cle(Ruche::Machine, CLE_SOLIDOR);
    }
}

}  // namespace solidor
