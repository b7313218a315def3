/*
 * Edits the list of supplementary equations of a study. The constructor reads the stored
 * "equation;comment;" entries, the key and drop filters help build an equation's text in the box,
 * Verifie normalises it, Ajoute stores it, and Ecrit writes the list and the "all equations"
 * choice back to the study. Equations and comments live in the parallel vectors eq_ and com_,
 * which the constructor, Ajoute, Deplace and Supprime keep at the same length and order. After a
 * change, tout_visible_ and tout_coche_ are recomputed by comparing the count of equations with n_
 * - b_, the supplementary equations the unknowns need beyond the principle's rows.
 */
#include "solver/editeur_eqsup.h"

#include <algorithm>

#include "core/texte.h"
#include "solver/nombres.h"

namespace solidor {

namespace {

Message Refus(const std::string& texte) { return {texte, Boutons_Msg::OK, 0, Icone_Msg::Attention}; }

const char* const MSG_SYNTAXE = "Erreur de syntaxe dans l'équation saisie !";

bool Est_Signe(char c) { return c == '+' || c == '-'; }

// A coefficient or a number as the box lets it be typed: not empty, at most
// one ",", no "-" after the first character, and readable as a number.
bool Syntaxe_Nombre(const std::string& t) {
    // Lire_Nombre alone would accept forms the box never produces, so a second "," or an inner "-"
    // is refused first; a leading "-" is allowed because terms keep their sign.
    if (t.empty()) return false;
    if (std::count(t.begin(), t.end(), ',') > 1) return false;
    if (t.find('-', 1) != std::string::npos) return false;
    return Lire_Nombre(t).has_value();
}

}  // namespace

// Example with unknowns [XA, XB]: "3.XB-2.XA+5" becomes t = "3.XB+-2.XA+5", three terms, and the
// form "-2.XA+3.XB+5=0". Coefficients are kept as typed text, only the constants are summed.
Forme_Equation Normalise_Equation(const std::string& texte, const std::vector<std::string>& inconnues) {
    Forme_Equation r;
    std::string t;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Every "-" after the first character gets a "+" before it, so that splitting on "+" gives
        // signed terms; a leading "-" stays with the first term.
        if (i > 0 && texte[i] == '-') t += '+';
        t += texte[i];
    }
    // The count skips the first character, so a leading "-" adds no term, while a leading "+"
    // leaves an empty first field and is refused below.
    const int nb_termes = 1 + static_cast<int>(std::count(t.begin() + std::min<std::size_t>(1, t.size()), t.end(), '+'));
    struct Terme_Inconnu {
        std::string coef;
        std::string nom;
    };
    std::vector<Terme_Inconnu> termes;
    double constante = 0;
    for (int k = 1; k <= nb_termes; ++k) {
        const std::string terme = Extrait_Champ(t, '+', k);
        if (terme.empty()) {
            r.refus = Refus(MSG_SYNTAXE);
            return r;
        }
        // A term is a constant when it starts with a byte below ':' (a digit, sign or ","), has no
        // "." and reads as a number; any other term must be "coefficient.name".
        if (static_cast<unsigned char>(terme[0]) < 58 && terme.find('.') == std::string::npos &&
            Lire_Nombre(terme)) {
            if (!Syntaxe_Nombre(terme)) {
                r.refus = Refus(MSG_SYNTAXE);
                return r;
            }
            constante += *Lire_Nombre(terme);
            continue;
        }
        const std::string coef = Extrait_Champ(terme, '.', 1);
        const std::string nom = Extrait_Champ(terme, '.', 2);
        // The name must be one of the unknowns kept by the caller, so a term on an unknown that is
        // not listed is a syntax error.
        if (!Syntaxe_Nombre(coef) || std::find(inconnues.begin(), inconnues.end(), nom) == inconnues.end() ||
            nom.empty()) {
            r.refus = Refus(MSG_SYNTAXE);
            return r;
        }
        termes.push_back({coef, nom});
    }
    for (std::size_t i = 0; i < termes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (termes[j].nom == termes[i].nom) {
                r.refus = Refus("Duplication d'inconnue : " + termes[i].nom + CRLF + "Regroupez les termes !");
                return r;
            }
        }
    }
    // An equation must hold at least one unknown.
    if (termes.empty()) {
        r.refus = Refus(MSG_SYNTAXE);
        return r;
    }
    // Terms are written in the order of the unknowns' list, not as typed, so two equations with
    // the same terms give the same form and Verifie can detect the repeat.
    for (const std::string& nom : inconnues) {
        auto it = std::find_if(termes.begin(), termes.end(), [&](const Terme_Inconnu& x) { return x.nom == nom; });
        if (it == termes.end()) continue;
        r.forme += (it->coef[0] == '-' ? "" : "+") + it->coef + "." + it->nom;
    }
    // A zero constant is left out, so "2.XA+0" and "2.XA" give the same form.
    if (constante != 0) {
        const std::string c = Texte_Nombre(constante);
        r.forme += (Est_Signe(c[0]) ? "" : "+") + c;
    }
    r.forme += "=0";
    return r;
}

// b_ is the number of rows of the principle: three in a plane, six in space. n_ counts only the
// first nb_inconnues names, clamped to the list's size.
Editeur_EqSup::Editeur_EqSup(Etude& etude, const std::vector<std::string>& inconnues, int nb_inconnues)
    : inconnues_(inconnues.begin(), inconnues.begin() + std::clamp<int>(nb_inconnues, 0, inconnues.size())),
      n_(static_cast<int>(inconnues_.size())),
      b_(etude.Type_Pb == Type_Probleme::Plan ? 3 : 6) {
    const int nb = std::clamp<int>(etude.Nb_EqSup, 0, static_cast<int>(etude.Tab_EqSup.size()));
    int gardees = nb;
    for (int j = 0; j < nb; ++j) {
        const std::string premier = Extrait_Champ(etude.Tab_EqSup[j], ';', 1);
        // An entry whose equation has fewer than four characters is dropped; the table is
        // rewritten below only when some entry was dropped or Nb_EqSup was out of range.
        if (Longueur_Car(premier) < 4) {
            --gardees;
            continue;
        }
        eq_.push_back(premier);
        com_.push_back(Extrait_Champ(etude.Tab_EqSup[j], ';', 2));
    }
    if (gardees != etude.Nb_EqSup) {
        etude.Tab_EqSup.clear();
        for (std::size_t i = 0; i < eq_.size(); ++i) etude.Tab_EqSup.push_back(eq_[i] + ";" + com_[i] + ";");
        etude.Nb_EqSup = static_cast<std::int16_t>(eq_.size());
    }
    const int nb_eq = static_cast<int>(eq_.size());
    if (nb_eq == 0) {
        tout_visible_ = false;
        tout_coche_ = false;
    } else if (etude.Toutes_EqSup == 1) {
        tout_visible_ = true;
        tout_coche_ = true;
    } else {
        tout_coche_ = false;
        // Without the "all" choice, the option is shown only when more equations are stored than
        // the n_ - b_ needed, or when there are more principle rows than unknowns.
        tout_visible_ = n_ < b_ || n_ - b_ < nb_eq;
    }
}

std::string Editeur_EqSup::Bilan(int ligne) const {
    switch (ligne) {
        case 0: return "Inconnues d'actions mécaniques : " + std::to_string(n_);
        case 1: return "Equations du P.F.S. : " + std::to_string(b_);
        default:
            if (n_ - b_ >= 2) return std::to_string(n_ - b_) + " équations supplémentaires sont nécessaires";
            if (n_ - b_ == 1) return "1 équation supplémentaire est nécessaire";
            return "AUCUNE équation supplémentaire nécessaire";
    }
}

std::vector<std::string> Editeur_EqSup::Liste_Affichee() const {
    std::vector<std::string> l;
    for (const auto& e : eq_) l.push_back(Forme_Affichee(e));
    return l;
}

// Digits always pass; a sign, "," or "." is refused next to another of these four, and "," or "."
// becomes "," only when the text ends with a digit, since "." is reserved for the
// coefficient-to-name separator that Depose inserts.
std::optional<char> Editeur_EqSup::Touche(const std::string& texte, int curseur, char touche) {
    if (touche >= '0' && touche <= '9') return touche;
    if (touche != '+' && touche != '-' && touche != ',' && touche != '.') return std::nullopt;
    // Characters are counted as code points; the box's text holds only
    // ASCII characters and unknown names, so bytes will do around the caret.
    const int taille = static_cast<int>(texte.size());
    curseur = std::clamp(curseur, 0, taille);
    auto interdit = [](char c) { return c == '+' || c == '-' || c == ',' || c == '.'; };
    if (curseur > 0 && interdit(texte[curseur - 1])) return std::nullopt;
    if (curseur < taille && interdit(texte[curseur])) return std::nullopt;
    if (touche == '+' || touche == '-') return touche;
    if (texte.empty() || texte.back() < '0' || texte.back() > '9') return std::nullopt;
    return ',';
}

// Appends a dropped unknown name: "" gives "1.XA", "2.XA+" gives "2.XA+1.XB", and "2,5" or
// "2.XA+3" takes ".XB" since its last term is a bare coefficient.
Editeur_EqSup::Depot Editeur_EqSup::Depose(const std::string& texte, const std::string& nom) {
    Depot d;
    d.texte = texte;
    const std::size_t p = nom.empty() ? std::string::npos : texte.find(nom);
    if (p != std::string::npos) {
        // A longer name that begins with this one is followed by a sign one
        // character further than a two-letter name.
        const bool signe_apres = p + 3 < texte.size() && Est_Signe(texte[p + 3]);
        // Only the first occurrence of the name is examined.
        if (!signe_apres) {
            d.refus = Refus(std::string("Cette inconnue est déja présente dans l'équation.") + CRLF +
                            "Regroupez les termes !");
            return d;
        }
    }
    if (texte.empty()) {
        d.texte = "1." + nom;
        return d;
    }
    const std::size_t dernier_point = texte.rfind('.');
    const std::string apres = dernier_point == std::string::npos ? texte : texte.substr(dernier_point + 1);
    const char fin = texte.back();
    if (Est_Signe(fin)) {
        d.texte = texte + "1." + nom;
        return d;
    }
    // A sign after the last "." means that point belongs to an earlier term, so the trailing
    // digits are a new coefficient waiting for its name.
    const bool signe_apres_point = apres.find_first_of("+-") != std::string::npos;
    if (fin >= '0' && fin <= '9' && (dernier_point == std::string::npos || signe_apres_point)) {
        d.texte = texte + "." + nom;
        return d;
    }
    d.refus = Refus("Respectez l'alternance ' nbe . inconnue '.");
    return d;
}

Editeur_EqSup::Ajout Editeur_EqSup::Verifie(const std::string& texte) const {
    Ajout a;
    Forme_Equation f = Normalise_Equation(texte, inconnues_);
    if (f.refus) {
        a.refus = f.refus;
        return a;
    }
    // The comparison is on normalised forms; deja gives the index of the matching equation.
    auto it = std::find(eq_.begin(), eq_.end(), f.forme);
    if (it != eq_.end()) {
        a.deja = static_cast<int>(it - eq_.begin());
        a.refus = Refus("Cette équation est déja présente !");
        return a;
    }
    a.forme = f.forme;
    return a;
}

// Each caller is expected to pass a form returned by Verifie without refusal.
void Editeur_EqSup::Ajoute(const std::string& forme, const std::string& commentaire) {
    // The comment is stored between ";" separators: a ";" typed in it would
    // cut it when the study is read again.
    std::string c = commentaire;
    std::replace(c.begin(), c.end(), ';', ',');
    std::replace(c.begin(), c.end(), '\r', ' ');
    std::replace(c.begin(), c.end(), '\n', ' ');
    eq_.push_back(forme);
    com_.push_back(c);
    Tout_Apres_Ajout();
}

void Editeur_EqSup::Tout_Apres_Ajout() {
    const int nb = static_cast<int>(eq_.size());
    // Once no more equations are stored than the unknowns need, the "all" option is hidden and
    // cleared; otherwise it is shown and its check is left as it was.
    if (n_ >= b_ && n_ - b_ >= nb) {
        tout_visible_ = false;
        tout_coche_ = false;
    } else {
        tout_visible_ = true;
    }
}

// sens is the step, -1 or +1 for a move up or down; the returned index is where the selection
// goes, i itself when the move would leave the list.
int Editeur_EqSup::Deplace(int i, int sens) {
    const int nb = static_cast<int>(eq_.size());
    const int j = i + sens;
    if (nb < 2 || i < 0 || i >= nb || j < 0 || j >= nb) return i;
    std::swap(eq_[i], eq_[j]);
    std::swap(com_[i], com_[j]);
    return j;
}

// Rebuilds editable box text from a stored form: "+2.XA-1E-05=0" gives "2.XA-0,00001" as fixed
// decimals, assuming the box's "," separator, a lone term then gets "+0".
std::string Editeur_EqSup::Texte_Edition(int i) const {
    if (i < 0 || i >= static_cast<int>(eq_.size())) return {};
    std::string t = eq_[i];
    if (Finit_Par(t, "=0")) t.resize(t.size() - 2);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    // The terms, cut before each sign that does not follow an "E" (the
    // constant may be written "1E-05").
    std::vector<std::string> termes;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const bool coupe = k > 0 && Est_Signe(t[k]) && t[k - 1] != 'E';
        if (termes.empty() || coupe) termes.emplace_back();
        termes.back() += t[k];
    }
    std::string r;
    for (std::string& terme : termes) {
        // The box takes no "E": a constant in exponent form comes back in
        // plain decimals, which read back as the same number.
        if (terme.find('.') == std::string::npos && terme.find('E') != std::string::npos) {
            if (const auto v = Lire_Nombre(terme)) {
                const Decimal d = Decimal_15(*v);
                // A negative exponent of k needs k decimals for the fixed text to keep every
                // digit.
                const std::string clair = d.Texte_Fixe(0, std::max(0, -d.exposant));
                // Only a leading "+" is copied back; a "-" is already carried by the fixed text.
                terme = (Est_Signe(terme[0]) && clair[0] != '-' ? std::string(1, terme[0]) : "") + clair;
            }
        }
        r += terme;
    }
    // A lone term is not an equation for "Ajouter": "+0" makes it one and
    // leaves the stored form as it is.
    if (termes.size() == 1) r += "+0";
    return r;
}

void Editeur_EqSup::Supprime(int i) {
    if (i >= 0 && i < static_cast<int>(eq_.size())) {
        eq_.erase(eq_.begin() + i);
        com_.erase(com_.begin() + i);
    }
    const int nb = static_cast<int>(eq_.size());
    // With fewer unknowns than rows, the option stays shown while any equation remains, and its
    // check is kept.
    if (n_ < b_) {
        tout_visible_ = nb > 0;
    } else if (n_ - b_ >= nb) {
        tout_visible_ = false;
        tout_coche_ = false;
    } else {
        tout_visible_ = true;
    }
}

// Asks for confirmation only when more equations are stored than needed and "all" is unchecked;
// with 7 unknowns in space and 3 equations, only the first one is used.
std::optional<Message> Editeur_EqSup::Question_Termine() const {
    const int nb = static_cast<int>(eq_.size());
    if (n_ - b_ >= nb || tout_coche_ || nb == 0) return std::nullopt;
    std::string t;
    if (n_ - b_ == 1) t = "Seule la première équation sera utilisée.";
    else if (b_ >= n_) t = "Les équations saisies ne seront pas utilisées.";
    else t = "Seules les " + std::to_string(n_ - b_) + " premières équations seront utilisées.";
    return Message{t + CRLF + CRLF + "Continuer ?", Boutons_Msg::Oui_Non, 0, Icone_Msg::Information};
}

// Rewrites the whole table from eq_ and com_ in their current order, which is the order Deplace
// set.
void Editeur_EqSup::Ecrit(Etude& etude) const {
    etude.Tab_EqSup.clear();
    for (std::size_t i = 0; i < eq_.size(); ++i) etude.Tab_EqSup.push_back(eq_[i] + ";" + com_[i] + ";");
    etude.Nb_EqSup = static_cast<std::int16_t>(eq_.size());
    etude.Toutes_EqSup = tout_coche_ ? 1 : 0;
}

}  // namespace solidor
