// Damaged studies, made by altering the example files at random (fixed
// seed): opening them never fails, and a solve of what opens either
// refuses or writes a text without NaN or infinity.
#include <gtest/gtest.h>

#include <filesystem>
#include <cctype>
#include <random>

#include "core/fichier_sdr.h"
#include "core/cp1252.h"
#include "solver/diagnostic.h"
#include "solver/resolution.h"
#include "solver/texte_diagnostic.h"

using namespace solidor;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Exemples() {
    std::vector<std::string> textes;
    for (const auto& f : fs::directory_iterator(fs::path(SOLIDOR_SOURCE) / "exemples")) {
        std::string octets;
        if (f.path().extension() == ".sdr" && Lit_Octets(f.path().string(), octets))
            textes.push_back(Cp1252_Vers_Utf8(octets));
    }
    return textes;
}

std::string Altere(std::string t, std::mt19937& alea) {
    static const std::string caracteres = "0123456789;,.-+E=XYZ[]\r\n ";
    const int nb = 1 + static_cast<int>(alea() % 4);
    for (int i = 0; i < nb && !t.empty(); ++i) {
        const std::size_t p = alea() % t.size();
        switch (alea() % 5) {
            case 0: t[p] = caracteres[alea() % caracteres.size()]; break;
            case 1: t.erase(p, 1 + alea() % 8); break;
            case 2: t.insert(p, 1, caracteres[alea() % caracteres.size()]); break;
            case 3: t.resize(p); break;
            default: t[p] = '\0'; break;
        }
    }
    return t;
}

// No "nan" or "inf" standing as a word (an unknown may well be named
// "info" in a damaged file).
bool Texte_Sain(const std::string& t) {
    auto lettre = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
        std::string mot = t.substr(i, 3);
        for (char& c : mot) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (mot != "nan" && mot != "inf") continue;
        const bool avant = i > 0 && lettre(t[i - 1]);
        const bool apres = i + 3 < t.size() && lettre(t[i + 3]) && t.compare(i, 8, "infinity") != 0;
        if (!avant && !apres) return false;
    }
    return true;
}

}  // namespace

TEST(Robustesse, EtudesAlterees) {
    const auto textes = Exemples();
    ASSERT_FALSE(textes.empty());
    std::mt19937 alea(20261213);
    int ouvertes = 0, resolues = 0;
    for (int essai = 0; essai < 20000; ++essai) {
        const std::string t = Altere(textes[essai % textes.size()], alea);
        Etude e;
        const Resultat_Ouverture r = Ouvre_Contenu(e, t, "/etudes/alteree.sdr", Defauts_Etude{});
        if (r.issue != Issue_Ouverture::Ouverte) continue;
        ++ouvertes;
        Demande_Resolution d;
        d.Ind_Ptcalcul = static_cast<int>(alea() % (e.Nbre_AM + 2));
        d.Aff_Equat = 1;
        const Resultat_Resolution s = Resoudre(e, d);
        if (s.Resolu()) {
            ++resolues;
            EXPECT_TRUE(Texte_Sain(s.texte_resultats)) << t << "\n---\n" << s.texte_resultats;
        } else if (s.refus) {
            EXPECT_FALSE(s.refus->texte.empty());
            EXPECT_TRUE(Texte_Sain(s.refus->texte)) << s.refus->texte;
        }
        if (s.equations_avant_refus) EXPECT_TRUE(Texte_Sain(*s.equations_avant_refus)) << *s.equations_avant_refus;
    }
    // The alterations leave enough studies whole to exercise the solver.
    EXPECT_GT(ouvertes, 5000);
    EXPECT_GT(resolues, 1000);
}

// The diagnosis of the same damaged studies: never a NaN or an infinity in
// its lines, and counts that add up.
TEST(Robustesse, DiagnosticDesEtudesAlterees) {
    const auto textes = Exemples();
    ASSERT_FALSE(textes.empty());
    std::mt19937 alea(20261214);
    int etablis = 0;
    for (int essai = 0; essai < 7000; ++essai) {
        const std::string t = Altere(textes[essai % textes.size()], alea);
        Etude e;
        if (Ouvre_Contenu(e, t, "/etudes/alteree.sdr", Defauts_Etude{}).issue != Issue_Ouverture::Ouverte) continue;
        const Diagnostic d = Diagnostique(e, static_cast<int>(alea() % (e.Nbre_AM + 2)));
        if (!d.etabli) continue;
        ++etablis;
        EXPECT_EQ(d.h, d.n - d.r);
        EXPECT_EQ(d.m + static_cast<int>(d.redondances.size()), d.e - d.r);
        EXPECT_EQ(static_cast<int>(d.mouvements.size()), d.m) << t;
        EXPECT_EQ(static_cast<int>(d.determinees.size() + d.indeterminees.size()), d.n);
        for (const std::string& ligne : Lignes_Diagnostic(d, e.Precis_Affichage))
            EXPECT_TRUE(Texte_Sain(ligne)) << t << "\n---\n" << ligne;
    }
    EXPECT_GT(etablis, 1000);
}
