// A study with as many supplementary equations as one wants, for the
// benchmarks of the solve and of the diagnosis.
#pragma once

#include <string>

namespace solidor::bench {

// A beam on two pivots, A (0;0) and B (1000;0), loaded at C, with `n`
// supplementary equations, all in use. "+1.XA+1.XB=0" only says again what
// the X row says: the rank stays 3 for 4 unknowns, the first rows are
// singular and the solve searches all the rows before refusing.
// "+0,2.XB-1.YB=0" determines the study: solved, every row verified.
inline std::string Etude_Equations(int n, const std::string& equation) {
    std::string t =
        "[parametre]\r\nunite=N;mm;\r\nprecision=2;\r\nsys_isol=Poutre;\r\nnb_AM=3;\r\ntype=Plan;0;\r\n"
        "nb_EqSup=" + std::to_string(n) + ";1;\r\n"
        "\r\n[AM1]\r\nsol=B\xe2ti;\r\npt=A;0;0;0;\r\nresultante=XA;YA;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
        "\r\n[AM2]\r\nsol=Sol;\r\npt=B;1000;0;0;\r\nresultante=XB;YB;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
        "\r\n[AM3]\r\nsol=Charge;\r\npt=C;500;0;0;\r\nresultante=0;-500;0;\r\nmoment=0;0;0;\r\ninfo=0|0;;\r\n"
        "\r\n[Eq_sup]\r\n";
    for (int j = 0; j < n; ++j) t += "eqs" + std::to_string(j) + "=" + equation + ";;\r\n";
    return t;
}

}  // namespace solidor::bench
