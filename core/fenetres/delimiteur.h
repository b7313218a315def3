// The pictures that enclose a torsor on the actions board: braces, and for
// the vector notation the letters R and M with their braces.
#pragma once

#include <QWidget>

namespace solidor {

class Delimiteur : public QWidget {
public:
    enum class Forme {
        Accolade_Gauche,   // imgG
        Accolade_Droite,   // imgD
        Lettre_R,          // imgR: R with its arrow, then an opening brace
        Lettre_M,          // imgM: closing brace, M with its arrow and room for the point, opening brace
    };
    explicit Delimiteur(Forme forme, QWidget* parent = nullptr);
    void Change_Forme(Forme forme);
    // The part of a brace's box, on its outer side, left blank for the
    // letters set there (the point's name before "{", "R" after "}").
    void Marge_Exterieure(double fraction);
    Forme Forme_Actuelle() const { return forme_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Forme forme_;
    double marge_ = 0;
};

}  // namespace solidor
