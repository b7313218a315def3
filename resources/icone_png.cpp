// Build-time tool: draws the program's SVG icon as square PNG files.
//   icone_png ICONE.svg TAILLE SORTIE.png [TAILLE SORTIE.png]...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // The program name, the SVG and the size/file pairs always make an even count of at least 4. A
    // usage error or a bad size exits with 2; an unreadable SVG or a failed write exits with 1.
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "Usage : icone_png ICONE.svg TAILLE SORTIE.png [TAILLE SORTIE.png]...\n");
        return 2;
    }
    // Painting needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icone_png : %s n'est pas une image SVG lisible.\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const int taille = std::atoi(argv[i]);
        // atoi gives 0 for a non-numeric size, so such a size is refused here. The files of
        // earlier pairs are already written by then.
        if (taille <= 0) {
            std::fprintf(stderr, "icone_png : taille incorrecte : %s\n", argv[i]);
            return 2;
        }
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        // A new image's pixels are undefined; filling it keeps the icon's background transparent.
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        svg.render(&peintre);
        peintre.end();
        if (!image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "icone_png : impossible d'écrire %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
