/*
 * Paints a laid-out report onto a paged device and writes it to a PDF file. All coordinates are
 * twips: each page's painter is scaled by logical dpi / 1440, and fonts are given pixel sizes of
 * 20 per point, so a pixel in the font means a twip on the page. Ecrit_Rapport_Pdf refuses the
 * study's own file, sets up an A4 page, passes its printable height to Met_En_Page along with
 * Arial-based text measurement, and paints into memory. Only a successful paint is written, by
 * Ecrit_Atomique. Each failure becomes a French message from Message_Ecriture_Pdf.
 */
#include "solver/fenetres/impression.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cmath>

#include "core/fenetres/peinture_dessin.h"
#include "core/octets_fichier.h"
#include "core/trace.h"

namespace solidor {

namespace {

constexpr double TWIPS_PAR_POUCE = 1440;

// Arial at `points`, sized in twips (a point is 20 twips).
QFont Arial(double points, bool gras) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // 12 points gives 240 twips; the size never falls below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
    f.setBold(gras);
    return f;
}

// A curly brace in the rectangle r, opening to the right when `ouvrante`.
void Accolade(QPainter& p, const QRectF& r, bool ouvrante) {
    // `xb` is the x of both ends and `xp` the x of the middle point; the stem runs down the
    // centre, with curves at top, middle and bottom.
    const double xm = r.center().x(), ym = r.center().y();
    const double xb = ouvrante ? r.right() : r.left();   // the ends
    const double xp = ouvrante ? r.left() : r.right();   // the point
    QPainterPath c;
    c.moveTo(xb, r.top());
    c.cubicTo(xm, r.top(), xm, r.top(), xm, r.top() + r.height() * 0.12);
    c.lineTo(xm, ym - r.height() * 0.1);
    c.cubicTo(xm, ym, xm, ym, xp, ym);
    c.cubicTo(xm, ym, xm, ym, xm, ym + r.height() * 0.1);
    c.lineTo(xm, r.bottom() - r.height() * 0.12);
    c.cubicTo(xm, r.bottom(), xm, r.bottom(), xb, r.bottom());
    p.drawPath(c);
}

// A letter with its vector arrow, its top left corner at (x, y).
void Lettre_Vecteur(QPainter& p, double x, double y, double h, const QString& lettre) {
    // The letter scales with the brace height: h = 810 gives 12 points, h = 1620 gives 24.
    const QFont f = Arial(12 * h / 810, false);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(lettre);
    // The letter is centred vertically; the arrow is drawn just above its top, with heads k = 5%
    // of the height long.
    const double yl = y + (h - fm.height()) / 2;
    p.drawText(QRectF(x, yl, w * 2, fm.height()), Qt::AlignLeft | Qt::AlignTop, lettre);
    const double ya = yl - h * 0.02, k = h * 0.05;
    p.drawLine(QPointF(x, ya), QPointF(x + w, ya));
    p.drawLine(QPointF(x + w, ya), QPointF(x + w - k, ya - k / 2));
    p.drawLine(QPointF(x + w, ya), QPointF(x + w - k, ya + k / 2));
}

void Peint_Accolade(QPainter& p, const Accolade_Page& a, double echelle) {
    // The stroke is 18 twips at scale 1, with round caps so the curve ends look smooth.
    QPen stylo(Qt::black, 18 * echelle);
    stylo.setCapStyle(Qt::RoundCap);
    p.setPen(stylo);
    p.setBrush(Qt::NoBrush);
    const double h = a.hauteur;
    switch (a.forme) {
        case Accolade_Page::Forme::Ouvrante:
            Accolade(p, QRectF(a.x, a.y, LARGEUR_ACCOLADE * echelle, h), true);
            break;
        case Accolade_Page::Forme::Fermante:
            Accolade(p, QRectF(a.x, a.y, LARGEUR_ACCOLADE * echelle, h), false);
            break;
        case Accolade_Page::Forme::Lettre_R:
            Lettre_Vecteur(p, a.x, a.y, h, QStringLiteral("R"));
            // The opening brace sits at the right end of the LARGEUR_LETTRE_R width, after the
            // letter.
            Accolade(p, QRectF(a.x + (LARGEUR_LETTRE_R - LARGEUR_ACCOLADE) * echelle, a.y, LARGEUR_ACCOLADE * echelle, h),
                     true);
            break;
        case Accolade_Page::Forme::Lettre_M:
            Accolade(p, QRectF(a.x, a.y, LARGEUR_ACCOLADE * echelle, h), false);
            // The M sits between a closing brace and an opening brace, at 170 twips from the left
            // at scale 1.
            Lettre_Vecteur(p, a.x + 170 * echelle, a.y, h, QStringLiteral("M"));
            Accolade(p, QRectF(a.x + (LARGEUR_LETTRE_M - LARGEUR_ACCOLADE) * echelle, a.y, LARGEUR_ACCOLADE * echelle, h),
                     true);
            break;
    }
}

}  // namespace

Mesure_Texte Mesure_Arial() {
    // Widths come from the same fonts used for painting, so the layout measures text exactly as it
    // will be drawn.
    return [](const std::string& texte, double points, bool gras) {
        return QFontMetricsF(Arial(points, gras)).horizontalAdvance(QString::fromStdString(texte));
    };
}

double Hauteur_Imprimable(const QPagedPaintDevice& appareil) {
    // The printable rectangle in inches times 1440: A4 minus two quarter-inch margins is about 16
    // 118 twips high.
    const QRectF r = appareil.pageLayout().paintRect(QPageLayout::Inch);
    return r.height() * TWIPS_PAR_POUCE;
}

void Mise_En_Page_Pdf(QPagedPaintDevice& appareil) {
    appareil.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

bool Peint_Rapport(QPagedPaintDevice& appareil, const Rapport& r, const std::optional<Dessin>& dessin) {
    QPainter p;
    // If the painter cannot start, nothing is painted and false is returned.
    if (!p.begin(&appareil)) return false;
    // At 600 dpi, s = 600 / 1440 ≈ 0.417 device pixels per twip.
    const double s = appareil.logicalDpiY() / TWIPS_PAR_POUCE;
    for (std::size_t n = 0; n < r.pages.size(); ++n) {
        // Every page after the first needs a new page; if one can't be opened, painting stops.
        if (n > 0 && !appareil.newPage()) {
            p.end();
            return false;
        }
        const Page_Rapport& page = r.pages[n];
        // The transform is reset on each page so the scaling does not add up from page to page.
        p.resetTransform();
        p.scale(s, s);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        for (const Texte_Page& t : page.textes) {
            p.setFont(Arial(t.points, t.gras));
            p.setPen(Qt::black);
            const QString texte = QString::fromStdString(t.texte);
            // The 30000-wide rectangle keeps a line from being clipped; for right alignment it
            // ends at `t.x`, so the text ends there.
            if (t.aligne_droite)
                p.drawText(QRectF(t.x - 30000, t.y, 30000, 3000), Qt::AlignRight | Qt::AlignTop, texte);
            else
                p.drawText(QRectF(t.x, t.y, 30000, 3000), Qt::AlignLeft | Qt::AlignTop, texte);
        }
        for (const Accolade_Page& a : page.accolades) Peint_Accolade(p, a, page.echelle);
        // The grey frame is drawn even when no drawing is supplied.
        if (page.dessin) {
            const QRectF cadre(page.dessin->x, page.dessin->y, page.dessin->cote, page.dessin->cote);
            if (dessin) Peint_Dessin(p, *dessin, cadre, Arial(8 * page.echelle * 1.4, false), 12 * page.echelle);
            p.setPen(QPen(QColor(128, 128, 128), 10 * page.echelle));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cadre);
        }
    }
    return p.end();
}

QString Message_Ecriture_Pdf(const QString& chemin, const std::string& cause, bool existait) {
    QString m = QStringLiteral("Impossible d'écrire le rapport dans le fichier ") + chemin + QStringLiteral(" !");
    if (!cause.empty()) {
        QString c = QString::fromStdString(cause);
        // Only a non-empty cause is capitalised and appended, so `c[0]` always exists.
        c[0] = c[0].toUpper();
        m += '\n' + c + '.';
    }
    if (existait) m += QStringLiteral("\nLe fichier existant n'a pas été modifié.");
    return m;
}

bool Ecrit_Rapport_Pdf(const QString& chemin, const Etude& etude, Demande_Rapport d,
                       const std::optional<Dessin>& dessin, QString& erreur) {
    Trace_Debug("PrintOK, début");
    const std::string cible = chemin.toStdString();
    // `existait` decides whether the message adds that the existing file was left unchanged.
    const bool existait = QFileInfo(chemin).isFile();
    // The study being reported on is never replaced by its report (a FIFO,
    // a device or a folder is refused by the writing itself).
    if (!etude.Fichier_Courant.empty() && Meme_Fichier(cible, etude.Fichier_Courant)) {
        // `true` is passed because the study's own file surely exists.
        erreur = Message_Ecriture_Pdf(chemin, "c'est le fichier de l'étude", true);
        return false;
    }
    // The whole report in memory first: the file is written only once the
    // painting has succeeded, and then as a study is saved.
    QBuffer octets;
    octets.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter pdf(&octets);
        // The PDF is rendered at 600 dpi, which sets the scale used by Peint_Rapport.
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Solidor"));
        pdf.setTitle(QStringLiteral("Solidor"));
        Mise_En_Page_Pdf(pdf);
        // The printable height has to be set before layout, since Met_En_Page splits the report
        // into pages by it.
        d.hauteur_imprimable = Hauteur_Imprimable(pdf);
        const Rapport r = Met_En_Page(etude, d, Mesure_Arial());
        for (const std::string& t : r.traces) Trace_Debug(t);
        ok = Peint_Rapport(pdf, r, dessin);
    }
    // An empty buffer counts as a failure even if painting reported success.
    if (!ok || octets.data().isEmpty()) {
        erreur = Message_Ecriture_Pdf(chemin, "le rapport n'a pas pu être mis en page", existait);
        return false;
    }
    Echec_Ecriture echec;
    const QByteArray& donnees = octets.data();
    // The bytes are written atomically only after the whole report has been painted in memory.
    if (!Ecrit_Atomique(cible, std::string_view(donnees.constData(), static_cast<std::size_t>(donnees.size())), echec)) {
        erreur = Message_Ecriture_Pdf(chemin, Cause_Echec_Ecriture(echec), existait);
        return false;
    }
    Trace_Debug("PrintOK, fin");
    return true;
}

}  // namespace solidor
