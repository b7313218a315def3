// The delimiters of the torsor in the action editor: the two braces, and
// for the vector notation the letter R with its arrow before an opening
// brace, and a closing brace followed by the letter M with its arrow and an
// opening brace (the point's name is written under the M).
#pragma once

#include <QWidget>

namespace solidor {

class Accolade : public QWidget {
public:
    enum class Forme { Ouvrante, Fermante, Lettre_R, Lettre_M };
    explicit Accolade(Forme forme, QWidget* parent = nullptr);
    void Change_Forme(Forme forme);
    Forme Forme_Actuelle() const { return forme_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Forme forme_;
};

}  // namespace solidor
