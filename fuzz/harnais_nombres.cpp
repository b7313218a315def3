// Numbers from any text: reading ("," separator), the component display,
// the solver's texts of a value and the results at every display precision;
// the first eight bytes also give a raw double (NaN, infinities, subnormals).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/nombre.h"
#include "core/texte.h"
#include "solver/nombres.h"

namespace {

const char* const CODES[] = {"1000", "100", "10", "0", "Entier", "1", "Dixième", "2", "Centième", "3",
                             "12", "13", "14", "15", "16", "17", "18", "19", "4", ""};

void Ecrit(double x) {
    using namespace solidor;
    (void)Texte_Nombre(x);
    (void)Format_Deux_Decimales(x);
    (void)Format_Motif(x, 4, false);
    (void)Format_Motif(x, 4, true);
    for (const char* code : CODES) (void)FormatRsts(x, code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace solidor;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    (void)Format_Compo(texte);
    if (const auto d = Decimal::Depuis_Texte(texte)) {
        (void)d->En_Double();
        for (int decimales : {0, 1, 4, 15}) (void)d->Arrondi(decimales).Texte_Fixe(0, decimales);
        for (int puissance : {0, 1, 3}) (void)d->Arrondi_Pair(puissance);
    }
    if (const auto v = Lire_Nombre(texte)) Ecrit(*v);
    if (taille >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, donnees, sizeof x);
        Ecrit(x);
        (void)Decimal::Depuis_Double(x);
    }
    return 0;
}
