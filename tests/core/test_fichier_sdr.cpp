/*
 * Checks reading and writing of ".sdr" study files: bracketed sections of key=value lines ended by
 * CR LF, stored in the Windows-1252 code page. The fixture gives each test a scratch folder.
 * Fichier_Deux_Actions is the reference file text, and Etude_Complete builds a study that fills
 * every field, including accents, a nameless solid and a NUL entry. OpenFile reads a path into an
 * Etude and returns what the window shows; CloseFile writes the study back, and the tests compare
 * bytes in both directions. Damaged files run as parameterised cases, and Index_Cles is checked
 * against Lit_Cle on fixed and random texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string_view>

#include <unistd.h>

#include "core/fichier_sdr.h"
#include "core/cp1252.h"
#include "tests/outils/fichiers_test.h"

using namespace solidor;
using namespace solidor::test;
namespace fs = std::filesystem;

namespace {

// Fixture that gives each test its own folder, named from "solidor_sdr", and builds paths inside
// it.
class Dossier : public ::testing::Test {
protected:
    std::string Chemin(const std::string& nom) const { return dossier_.Chemin(nom); }
    // A text written in the files' code page.
    static void Ecris(const std::string& p, const std::string& texte) { Ecris_Fichier(p, Utf8_Vers_Cp1252(texte)); }
    const test::Dossier_Test dossier_{"solidor_sdr"};
};

const std::string CRLF = "\r\n";

// The plane study of the file format's example.
std::string Fichier_Deux_Actions() {
    // Each section ends with an empty line, so the text ends with "\r\n\r\n".
    return "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=S;\r\nnb_AM=2;\r\ntype=Plan;0;\r\n"
           "nb_EqSup=0;0;\r\n\r\n[AM1]\r\nsol=1;\r\npt=A;0;0;0;\r\nresultante=XA;YA;0;\r\n"
           "moment=0;0;0;\r\ninfo=0|0;;\r\n\r\n[AM2]\r\nsol=2;\r\npt=B;100;0;0;\r\n"
           "resultante=0;YB;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n\r\n";
}

// Builds a plane (YZ) or spatial study with nb actions filled in, two extra equations and the
// Toutes_EqSup flag set to 1, identical on each call.
Etude Etude_Complete(bool spatial, int nb) {
    Etude e;
    // NewFile first gives every field its default before the parameters are overwritten.
    NewFile(e, Defauts_Etude{});
    e.Fichier_Courant = "/x/etude.sdr";
    e.Param.unite.Affecte("daN;m;");
    e.Param.precision.Affecte("15;");
    e.Param.sys_isol.Affecte("Bâti;");
    e.Param.nb_AM.Affecte(std::to_string(nb) + ";");
    e.Type_Pb = spatial ? Type_Probleme::Spatial : Type_Probleme::Plan;
    e.Type_Plan = spatial ? Plan_Probleme::Spatial : Plan_Probleme::YZ;
    // The type field is derived from the two enums, so it agrees with them.
    e.Param.type.Affecte(Champ_Type(e.Type_Pb, e.Type_Plan));
    e.Nbre_AM = static_cast<std::int16_t>(nb);
    for (int i = 1; i <= nb; ++i) {
        AM_Rec& am = e.Tab_AM[i];
        // Action 3 gets a solid name made of a NUL then ';', the nameless case checked after
        // reopening.
        am.sol.Affecte(i == 3 ? std::string(1, '\0') + ";" : "Pièce" + std::to_string(i) + ";");
        // For i = 2 this gives "B;20;-2,5;0;": a letter counted from 'A' and an x of i * 10.
        am.pt = std::string(1, char('A' + i - 1)) + ";" + std::to_string(i * 10) + ";-2,5;0;";
        // Action 2 holds NUL_SAISIE as its third component, so a NUL byte goes through the file.
        am.resultante = "X" + std::string(1, char('A' + i - 1)) + ";0,3.YA;" + (i == 2 ? NUL_SAISIE : "0") + ";";
        am.moment = "0;0;-12,75;";
        am.info = "2|1;Pivot d'axe Z à l'œil;";
    }
    e.Nb_EqSup = 2;
    e.Toutes_EqSup = 1;
    e.Tab_EqSup = {"0,3.YA-1.XA;Frottement en A, f = 0,3;", "XB-XC;;"};
    return e;
}

}  // namespace

// A value is taken after the first '=', from the first matching key in the first section of that
// name. Lines without '=' are skipped, and names are compared with their case.
TEST(LitCle, RegleDeLecture) {
    const std::string c = "[a]\r\nk=1\r\n[b]\r\nx\r\n\r\nk=2=3\r\nk=4\r\n[b]\r\nk=9";
    EXPECT_EQ(Lit_Cle(c, "a", "k"), "1");
    // "2=3" shows the value keeps any later '='; k=4 and the second [b] with k=9 are never
    // reached.
    EXPECT_EQ(Lit_Cle(c, "b", "k"), "2=3");
    EXPECT_EQ(Lit_Cle(c, "B", "k"), "");
    EXPECT_EQ(Lit_Cle(c, "b", "K"), "");
    EXPECT_EQ(Lit_Cle(c, "c", "k"), "");
    EXPECT_EQ(Lit_Cle(c, "a", "x"), "");
}

TEST(LitCle, DerniereLigneSansFinDeLigne) {
    std::string c = Fichier_Deux_Actions();
    // Dropping the last 4 bytes removes both final line ends, so "info=0|0;;" ends the text.
    c.erase(c.size() - 4);  // no final line ends
    EXPECT_EQ(Lit_Cle(c, "AM2", "info"), "0|0;;");
    // Lines ended by LF alone are read too.
    EXPECT_EQ(Lit_Cle("[s]\nk=v", "s", "k"), "v");
}

TEST(LitCle, LaSectionSArreteAuCrochetSuivant) {
    // An empty section ends at the next header, so the key under [t] is not seen under [s].
    EXPECT_EQ(Lit_Cle("[s]\r\n[t]\r\nk=1\r\n", "s", "k"), "");
    // A leading space keeps "[s]" from being a header.
    EXPECT_EQ(Lit_Cle(" [s]\r\nk=1\r\n", "s", "k"), "");
}

TEST_F(Dossier, OuvreLExempleDuFormat) {
    Ecris(Chemin("ex.sdr"), Fichier_Deux_Actions());
    Etude e;
    // Nonzero counters show that opening resets them to 0.
    e.Compteur_Modif = 3;
    e.Limite_AM = 1;
    auto r = OpenFile(e, Chemin("ex.sdr"), Defauts_Etude{});
    ASSERT_EQ(r.issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(r.volet_unites, "Unités : N et mm");
    // A precision of 2 is shown as "Centième".
    EXPECT_EQ(r.volet_precision, "Résultats : Centième");
    EXPECT_EQ(r.boite_nom, "S");
    EXPECT_EQ(r.boite_nb, "2");
    EXPECT_EQ(r.option, Option_Probleme::Plan);
    EXPECT_EQ(r.legende_plan, "Plan (X,Y)");
    EXPECT_TRUE(r.valider);
    EXPECT_TRUE(r.nommee);
    EXPECT_TRUE(r.recenser);
    EXPECT_EQ(e.Nbre_AM, 2);
    EXPECT_EQ(e.Tab_AM[2].pt, "B;100;0;0;");
    EXPECT_EQ(e.Tab_AM[1].sol.Texte(), "1;");
    EXPECT_EQ(e.Compteur_Modif, 0);
    EXPECT_EQ(e.Limite_AM, 0);
    EXPECT_EQ(e.Unit_Force, "N");
    EXPECT_EQ(e.Precis_Affichage, "2");
    // Written back unchanged.
    ASSERT_TRUE(CloseFile(e, Chemin("copie.sdr")));
    // The reference file is written back byte for byte.
    EXPECT_EQ(Lis_Fichier(Chemin("copie.sdr")), Fichier_Deux_Actions());
}

TEST_F(Dossier, AllerRetourDEtudesCompletes) {
    // 12 is NB_AM_MAX, so the full table is written and read.
    for (bool spatial : {false, true}) {
        for (int nb : {1, 5, 12}) {
            const Etude e = Etude_Complete(spatial, nb);
            const std::string p = Chemin("tour.sdr");
            ASSERT_TRUE(CloseFile(e, p));
            Etude relue;
            auto r = OpenFile(relue, p, Defauts_Etude{});
            ASSERT_EQ(r.issue, Issue_Ouverture::Ouverte);
            // A precision of "15" is shown as 5 significant digits.
            EXPECT_EQ(r.volet_precision, "Résultats : 5 chiffres significatifs");
            EXPECT_EQ(r.boite_nom, "Bâti");
            EXPECT_EQ(relue.Nbre_AM, nb);
            EXPECT_EQ(relue.Type_Pb, e.Type_Pb);
            EXPECT_EQ(relue.Type_Plan, e.Type_Plan);
            EXPECT_EQ(relue.Tab_EqSup, e.Tab_EqSup);
            EXPECT_EQ(relue.Nb_EqSup, 2);
            EXPECT_EQ(relue.Toutes_EqSup, 1);
            for (int i = 1; i <= nb; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(relue.Tab_AM[i].pt, e.Tab_AM[i].pt);
                EXPECT_EQ(relue.Tab_AM[i].resultante, e.Tab_AM[i].resultante);
                EXPECT_EQ(relue.Tab_AM[i].moment, e.Tab_AM[i].moment);
                EXPECT_EQ(relue.Tab_AM[i].info, e.Tab_AM[i].info);
                // The NUL-started name of action 3 reads back as empty text.
                EXPECT_EQ(relue.Tab_AM[i].sol.Texte(), i == 3 ? "" : e.Tab_AM[i].sol.Texte());
            }
            // The same study writes the same bytes again.
            ASSERT_TRUE(CloseFile(relue, Chemin("tour2.sdr")));
            // Saving the reopened study gives the same bytes, so reading and writing agree.
            EXPECT_EQ(Lis_Fichier(Chemin("tour2.sdr")), Lis_Fichier(p));
        }
    }
}

TEST_F(Dossier, FormatEcritOctetParOctet) {
    const Etude e = Etude_Complete(false, 3);
    ASSERT_TRUE(CloseFile(e, Chemin("f.sdr")));
    const std::string octets = Lis_Fichier(Chemin("f.sdr"));
    // rfind with position 0 tests that the file starts with this text; the accent is stored as one
    // code-page byte.
    EXPECT_EQ(octets.rfind("[parametre]\r\nunite=daN;m;\r\nprecision=15;\r\nsys_isol=B\xE2ti;\r\n", 0), 0u);
    // The YZ plane is written as plane number 1, and "nb_EqSup" holds both the count 2 and the
    // Toutes_EqSup flag 1.
    EXPECT_NE(octets.find("type=Plan;1;\r\nnb_EqSup=2;1;\r\n\r\n[AM1]\r\nsol=Pi\xE8" "ce1;\r\n"), std::string::npos);
    // The nameless solid is written as an empty value.
    EXPECT_NE(octets.find("[AM3]\r\nsol=\r\n"), std::string::npos);
    // The length 25 keeps the NUL byte in the searched string; a C string would stop before it.
    EXPECT_NE(octets.find(std::string("resultante=XB;0,3.YA;\0;\r\n", 25)), std::string::npos);
    EXPECT_NE(octets.find("info=2|1;Pivot d'axe Z \xE0 l'\x9C" "il;\r\n"), std::string::npos);
    EXPECT_TRUE(octets.size() > 4 && octets.substr(octets.size() - 4) == "\r\n\r\n");
    // Extra equations go in the last section, with keys numbered from eqs0.
    EXPECT_NE(octets.find("\r\n\r\n[Eq_sup]\r\neqs0=0,3.YA-1.XA;Frottement en A, f = 0,3;\r\neqs1=XB-XC;;\r\n\r\n"),
              std::string::npos);
}

TEST_F(Dossier, SansTitreDonneLesDefauts) {
    Etude e;
    Defauts_Etude d;
    d.Unites_Defaut = "kN;cm";
    d.Precision_Defaut = 3;
    d.Repertoire_Initial = "/nulle/part/";
    // The untitled path is the initial folder plus "Sans titre.sdr", with an empty type.
    NewFile(e, d);
    EXPECT_EQ(e.Fichier_Courant, "/nulle/part/Sans titre.sdr");
    EXPECT_EQ(e.Param.type.Texte(), ";;");
    // Nothing was written to that path, yet the untitled study is expected to open from the
    // defaults.
    auto r = OpenFile(e, e.Fichier_Courant, d);
    ASSERT_EQ(r.issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(r.volet_unites, "Unités : kN et cm");
    // A precision of 3 is shown as "Millième".
    EXPECT_EQ(r.volet_precision, "Résultats : Millième");
    EXPECT_EQ(r.option, Option_Probleme::Aucune);
    EXPECT_EQ(r.legende_plan, "Plan...");
    EXPECT_FALSE(r.valider);
    EXPECT_FALSE(r.nommee);
    EXPECT_EQ(e.Nbre_AM, 0);
    EXPECT_EQ(e.Nb_EqSup, 0);
}

// One line of the example file replaced, and what opening it gives.
struct CasParam {
    const char* nom;
    const char* cherche;
    const char* remplace;
    Issue_Ouverture issue;
    bool legende_courte;
    Option_Probleme option = Option_Probleme::Plan;
};

// The line replaced and its replacement, line ends shown as escapes.
void PrintTo(const CasParam& c, std::ostream* os) {
    auto texte = [os](std::string_view t) {
        *os << '"';
        for (char ch : t) *os << (ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : std::string(1, ch));
        *os << '"';
    };
    texte(c.cherche);
    *os << " -> ";
    texte(c.remplace);
}

// Adds the case parameter to the folder fixture.
class FichiersAbimes : public Dossier, public ::testing::WithParamInterface<CasParam> {};

TEST_P(FichiersAbimes, RefusProprement) {
    const CasParam& p = GetParam();
    std::string c = Fichier_Deux_Actions();
    // Only the first occurrence is replaced.
    c.replace(c.find(p.cherche), std::string_view(p.cherche).size(), p.remplace);
    Ecris(Chemin("x.sdr"), c);
    Etude e;
    auto r = OpenFile(e, Chemin("x.sdr"), Defauts_Etude{});
    EXPECT_EQ(r.issue, p.issue);
    if (r.issue == Issue_Ouverture::Non_Conforme) {
        EXPECT_EQ(r.message, "Le fichier n'est pas conforme.");
    }
    // The short caption is expected only in the cases where a parameter line is missing
    // altogether.
    EXPECT_EQ(r.legende_chemin_court, p.legende_courte);
    if (r.issue == Issue_Ouverture::Ouverte) {
        EXPECT_EQ(r.option, p.option);
    }
}

constexpr auto OUVERTE = Issue_Ouverture::Ouverte;
constexpr auto NON_CONFORME = Issue_Ouverture::Non_Conforme;
constexpr auto ERREUR = Issue_Ouverture::Erreur_Lecture;

// Precisions 4, 20, empty and "no" are refused, while 15 and a text value open. An action count
// above 12 or below 0 is a read error rather than a non-conforming file. Each case is named after
// its nom field.
INSTANTIATE_TEST_SUITE_P(
    Cas, FichiersAbimes,
    ::testing::Values(CasParam{"precision4", "precision=2;", "precision=4;", NON_CONFORME, false},
                      CasParam{"precision15", "precision=2;", "precision=15;", OUVERTE, false},
                      CasParam{"precision20", "precision=2;", "precision=20;", NON_CONFORME, false},
                      CasParam{"precisionVide", "precision=2;", "precision=", NON_CONFORME, false},
                      CasParam{"precisionTexte", "precision=2;", "precision=Dixième;", OUVERTE, false},
                      // A value that begins with "no" is a value like another.
                      CasParam{"noeud", "sys_isol=S;", "sys_isol=noeud;", OUVERTE, false},
                      CasParam{"precisionNo", "precision=2;", "precision=no;", NON_CONFORME, false},
                      CasParam{"typeNord", "type=Plan;0;", "type=nord;0;", NON_CONFORME, false},
                      // A missing parameter.
                      CasParam{"uniteAbsente", "unite=N;mm;\r\n", "", NON_CONFORME, true},
                      CasParam{"precisionAbsente", "precision=2;\r\n", "", NON_CONFORME, true},
                      CasParam{"nomAbsent", "sys_isol=S;\r\n", "", NON_CONFORME, true},
                      CasParam{"typeAbsent", "type=Plan;0;\r\n", "", NON_CONFORME, true},
                      CasParam{"eqSupNegatif", "nb_EqSup=0;0;", "nb_EqSup=-1;0;", OUVERTE, false},
                      CasParam{"typeInconnu", "type=Plan;0;", "type=Courbe;0;", NON_CONFORME, false},
                      CasParam{"planSeptGardeLesOptions", "type=Plan;0;", "type=Plan;7;", OUVERTE, false,
                               Option_Probleme::Inchangee},
                      CasParam{"spatial", "type=Plan;0;", "type=Spatial;3;", OUVERTE, false,
                               Option_Probleme::Spatial},
                      CasParam{"treizeActions", "nb_AM=2;", "nb_AM=13;", ERREUR, false},
                      CasParam{"nombreNegatif", "nb_AM=2;", "nb_AM=-1;", ERREUR, false}),
    [](const auto& info) { return std::string(info.param.nom); });

// The field "type" of the file and the study's kind of problem and plane:
// every value read from its text, and written back to the same text.
TEST_F(Dossier, ChampTypeLuEtReecritALIdentique) {
    struct Cas {
        const char* champ;
        Type_Probleme type;
        int plan;
        Option_Probleme option;
    };
    const Cas cas[] = {
        {"Plan;0;", Type_Probleme::Plan, 0, Option_Probleme::Plan},
        {"Plan;1;", Type_Probleme::Plan, 1, Option_Probleme::Plan},
        {"Plan;2;", Type_Probleme::Plan, 2, Option_Probleme::Plan},
        {"Spatial;3;", Type_Probleme::Spatial, 3, Option_Probleme::Spatial},
        {";0;", Type_Probleme::Non_Choisi, 0, Option_Probleme::Aucune},
        // A plane number that names no plane is kept as it was read.
        {"Plan;7;", Type_Probleme::Plan, 7, Option_Probleme::Inchangee},
        {"Plan;-2;", Type_Probleme::Plan, -2, Option_Probleme::Inchangee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        std::string f = Fichier_Deux_Actions();
        // 12 is the length of "type=Plan;0;".
        f.replace(f.find("type=Plan;0;"), 12, std::string("type=") + c.champ);
        Ecris(Chemin("x.sdr"), f);
        Etude e;
        const Resultat_Ouverture r = OpenFile(e, Chemin("x.sdr"), Defauts_Etude{});
        ASSERT_EQ(r.issue, Issue_Ouverture::Ouverte);
        EXPECT_EQ(r.option, c.option);
        EXPECT_EQ(e.Type_Pb, c.type);
        EXPECT_EQ(Numero_Plan(e.Type_Plan), c.plan);
        EXPECT_EQ(Champ_Type(e.Type_Pb, e.Type_Plan), c.champ);
        // Rebuilding the whole file text gives back the text that was read, plane numbers outside
        // 0 to 3 included.
        EXPECT_EQ(Texte_Fichier(e, Nom_Systeme(e)), f);
    }
}

TEST(TypeProbleme, ChaqueValeurALeTexteDuFichierEtRetour) {
    const std::pair<Type_Probleme, std::string_view> table[] = {
        {Type_Probleme::Non_Choisi, ""}, {Type_Probleme::Plan, "Plan"}, {Type_Probleme::Spatial, "Spatial"}};
    for (const auto& [type, texte] : table) {
        EXPECT_EQ(Texte_Type_Pb(type), texte);
        // Only these three exact texts map to a kind of problem.
        EXPECT_EQ(Type_Pb_Du_Texte(texte), type);
    }
    // Any other text is no kind of problem: the file that holds it is refused.
    for (std::string_view autre : {"plan", "PLAN", "Spatial ", " Plan", "Courbe", "3"})
        EXPECT_EQ(Type_Pb_Du_Texte(autre), std::nullopt) << autre;
    Etude e;
    std::string f = Fichier_Deux_Actions();
    f.replace(f.find("type=Plan;0;"), 12, "type=plan;0;");
    // Ouvre_Contenu opens from text already in memory; when the file is refused, the type stays
    // Non_Choisi.
    const Resultat_Ouverture r = Ouvre_Contenu(e, f, "/x/etude.sdr", Defauts_Etude{});
    EXPECT_EQ(r.issue, Issue_Ouverture::Non_Conforme);
    EXPECT_EQ(e.Type_Pb, Type_Probleme::Non_Choisi);
}

TEST_F(Dossier, UnNomQuiCommenceParNoSeRouvre) {
    // Names that begin with "no", and "no" alone, are kept as names on reopening.
    for (const char* nom : {"noeud", "noyau", "nord", "no"}) {
        Etude e = Etude_Complete(false, 2);
        e.Param.sys_isol.Affecte(std::string(nom) + ";");
        ASSERT_TRUE(CloseFile(e, Chemin("n.sdr")));
        Etude relue;
        const auto r = OpenFile(relue, Chemin("n.sdr"), Defauts_Etude{});
        ASSERT_EQ(r.issue, Issue_Ouverture::Ouverte) << nom;
        EXPECT_EQ(r.boite_nom, nom);
    }
}

TEST_F(Dossier, NombreDEquationsNegatifLuCommeAucune) {
    std::string c = Fichier_Deux_Actions();
    c.replace(c.find("nb_EqSup=0;0;"), 13, "nb_EqSup=-1;0;");
    // The section is present but ignored, since the count read is zero.
    c += "[Eq_sup]\r\neqs0=+1.XA=0;;\r\n";
    Ecris(Chemin("x.sdr"), c);
    Etude e;
    ASSERT_EQ(OpenFile(e, Chemin("x.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(e.Nb_EqSup, 0);
    EXPECT_TRUE(e.Tab_EqSup.empty());
}

TEST_F(Dossier, NbAMAbsent) {
    std::string c = Fichier_Deux_Actions();
    c.replace(c.find("nb_AM=2;\r\n"), 10, "");
    Ecris(Chemin("x.sdr"), c);
    Etude e;
    auto r = OpenFile(e, Chemin("x.sdr"), Defauts_Etude{});
    EXPECT_EQ(r.issue, Issue_Ouverture::Ouverte);
    // Without nb_AM no action is read, the count box is empty and validation is off.
    EXPECT_EQ(r.boite_nb, "");
    EXPECT_FALSE(r.valider);
    EXPECT_EQ(e.Nbre_AM, 0);
    EXPECT_EQ(e.Tab_AM[1].pt, "");
}

TEST_F(Dossier, FichiersDetruits) {
    Etude e;
    // Missing file.
    EXPECT_EQ(OpenFile(e, Chemin("absent.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Erreur_Lecture);
    // A folder in place of a file.
    fs::create_directories(Chemin("dossier.sdr"));
    EXPECT_EQ(OpenFile(e, Chemin("dossier.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Erreur_Lecture);
    // Binary garbage.
    std::string brut;
    // A fixed byte sequence covering all 256 values, the same on each run.
    for (int i = 0; i < 4096; ++i) brut += static_cast<char>((i * 7919) % 256);
    Ecris_Fichier(Chemin("brut.sdr"), brut);
    EXPECT_EQ(OpenFile(e, Chemin("brut.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Non_Conforme);
    // Empty file.
    Ecris(Chemin("vide.sdr"), "");
    EXPECT_EQ(OpenFile(e, Chemin("vide.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Non_Conforme);
    // Truncated in the middle of the actions: the missing values are blank.
    std::string c = Fichier_Deux_Actions();
    // find("[AM2]") + 8 keeps "[AM2]\r\n" and one more byte, so the keys of action 2 are cut off.
    Ecris(Chemin("coupe.sdr"), c.substr(0, c.find("[AM2]") + 8));
    auto r = OpenFile(e, Chemin("coupe.sdr"), Defauts_Etude{});
    EXPECT_EQ(r.issue, Issue_Ouverture::Ouverte);
    EXPECT_EQ(e.Tab_AM[2].resultante, "");
    EXPECT_EQ(e.Tab_AM[1].info, "0|0;;");
    // Missing section "parametre".
    Ecris(Chemin("sans_param.sdr"), c.substr(c.find("[AM1]")));
    EXPECT_EQ(OpenFile(e, Chemin("sans_param.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Non_Conforme);
    // A count of equations the study cannot hold.
    std::string enorme = c;
    // A count far above what the study can hold is a read error, not a non-conforming file.
    enorme.replace(enorme.find("nb_EqSup=0;0;"), 13, "nb_EqSup=99999999;0;");
    Ecris(Chemin("enorme.sdr"), enorme);
    EXPECT_EQ(OpenFile(e, Chemin("enorme.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Erreur_Lecture);
}

TEST_F(Dossier, EquationsManquantesLuesVides) {
    std::string c = Fichier_Deux_Actions();
    c.replace(c.find("nb_EqSup=0;0;"), 13, "nb_EqSup=2;0;");
    // "eqs0" is present and "eqs1" is not; the value keeps the " = " inside its note.
    c += "[Eq_sup]\r\neqs0=XA-YA;note = x;\r\n";
    Ecris(Chemin("x.sdr"), c);
    Etude e;
    ASSERT_EQ(OpenFile(e, Chemin("x.sdr"), Defauts_Etude{}).issue, Issue_Ouverture::Ouverte);
    ASSERT_EQ(e.Tab_EqSup.size(), 2u);
    EXPECT_EQ(e.Tab_EqSup[0], "XA-YA;note = x;");
    // The missing second equation reads as ";;".
    EXPECT_EQ(e.Tab_EqSup[1], ";;");
}

TEST_F(Dossier, EcritureRateeLaisseLAncienFichier) {
    const Etude e = Etude_Complete(true, 4);
    const std::string p = Chemin("garde.sdr");
    Ecris(p, "ancien contenu");
    // The folder cannot be written: the old file stays as it was.
    fs::permissions(dossier_.chemin(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const bool ecrit = CloseFile(e, p);
    fs::permissions(dossier_.chemin(), fs::perms::owner_all, fs::perm_options::add);
    if (::geteuid() != 0) {  // root writes anyway
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(Lis_Fichier(p), "ancien contenu");
    }
    // A target that is a folder, or in a missing folder, fails cleanly.
    EXPECT_FALSE(CloseFile(e, Chemin("absent/x.sdr")));
    fs::create_directories(Chemin("d.sdr"));
    EXPECT_FALSE(CloseFile(e, Chemin("d.sdr")));
    // No temporary file is left behind.
    for (const auto& f : fs::directory_iterator(dossier_.chemin()))
        EXPECT_EQ(f.path().string().find(".tmp"), std::string::npos) << f.path();
}

TEST_F(Dossier, SolideSansNomEcritVide) {
    Etude e = Etude_Complete(false, 3);
    ASSERT_TRUE(CloseFile(e, Chemin("s.sdr")));
    Etude relue;
    OpenFile(relue, Chemin("s.sdr"), Defauts_Etude{});
    // The nameless solid, written empty, reads back as 15 spaces whose text is empty.
    EXPECT_EQ(relue.Tab_AM[3].sol.Brut(), std::string(15, ' '));
    EXPECT_EQ(relue.Tab_AM[3].sol.Texte(), "");
}

TEST(Exemples, SontEcritsCommeLeProgrammeLesEcrit) {
    int nb = 0;
    // The example files are looked up under SOLIDOR_SOURCE / "exemples".
    for (const auto& f : fs::directory_iterator(fs::path(SOLIDOR_SOURCE) / "exemples")) {
        if (f.path().extension() != ".sdr") continue;
        ++nb;
        SCOPED_TRACE(f.path().string());
        std::string octets;
        ASSERT_TRUE(Lit_Octets(f.path().string(), octets));
        Etude e;
        const auto r = OpenFile(e, f.path().string(), Defauts_Etude{});
        ASSERT_EQ(r.issue, Issue_Ouverture::Ouverte);
        EXPECT_TRUE(r.valider);
        // The study rebuilt as text and converted to the code page must equal the file's bytes.
        EXPECT_EQ(Utf8_Vers_Cp1252(Texte_Fichier(e, r.boite_nom)), octets);
    }
    // Keeps an empty or missing examples folder from passing by looping zero times.
    EXPECT_GE(nb, 3);
}

TEST(IndexCles, DonneLesReponsesDeLitCle) {
    // Adds awkward headers to the rule text: "[a]b]", an unclosed "[c", a line ended by LF alone
    // and a last line with no line end.
    const std::string c = "[a]\r\nk=1\r\n[b]\r\nx\r\n\r\nk=2=3\r\nk=4\r\n[b]\r\nk=9\r\nz=8\r\n[a]b]\r\nk=5\r\n[c\r\nk=6\n"
                          "[d]\nk=7";
    const Index_Cles index(c);
    // Names that exist, differ only in case or are unknown, plus the empty key, are all compared
    // with Lit_Cle.
    for (const char* section : {"a", "b", "B", "c", "a]b", "d", "e", "[a]"})
        for (const char* cle : {"k", "K", "x", "z", ""})
            EXPECT_EQ(index.Lit(section, cle), Lit_Cle(c, section, cle)) << section << " " << cle;
}

TEST(IndexCles, DonneLesReponsesDeLitCleSurDesTextesAuHasard) {
    // Few section and key names, so that keys repeat in a section, sections
    // are opened again and lines end or not with CR.
    std::mt19937 alea(2026);
    const char* const noms[] = {"a", "b", "AM1", "AM10", "Eq_sup", ""};
    for (int essai = 0; essai < 300; ++essai) {
        std::string c;
        // Up to 39 lines per text, possibly none.
        const int lignes = static_cast<int>(alea() % 40);
        for (int i = 0; i < lignes; ++i) {
            const char* nom = noms[alea() % std::size(noms)];
            // The five line kinds are a closed header, an unclosed header, a key with an extra
            // "=x", a plain key, and a bare name.
            switch (alea() % 5) {
                case 0: c += std::string("[") + nom + "]"; break;
                case 1: c += std::string("[") + nom; break;
                case 2: c += std::string(nom) + "=" + std::to_string(i) + (alea() % 2 ? "=x" : ""); break;
                case 3: c += std::string(nom) + "=" + std::to_string(i); break;
                default: c += nom; break;
            }
            // The last line never gets a line end.
            if (i + 1 < lignes) c += alea() % 2 ? "\r\n" : "\n";
        }
        const Index_Cles index(c);
        for (const char* section : noms)
            for (const char* cle : noms)
                ASSERT_EQ(index.Lit(section, cle), Lit_Cle(c, section, cle)) << c << "\n" << section << " " << cle;
    }
}
