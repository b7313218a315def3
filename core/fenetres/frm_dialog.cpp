/*
 * Builds the program's modal dialog in three forms: a message, a text entry and a drop-down
 * choice. Prepare_Fenetre first creates the shared label, image and three hidden buttons. Each
 * constructor then places its widgets and calls Centre last, once the final size is known. Every
 * button ends in Clic, which records the button, text and index that Bouton, Texte and Index read
 * after exec. Escape and the close box go through reject, which presses the button stored in
 * bouton_echap_.
 */
#include "core/fenetres/frm_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "core/dimensions_dialogue.h"
#include "core/fenetres/peinture_dessin.h"
#include "core/twips.h"

namespace solidor {

// Shared by every frmDialog and read only when a message dialog is built.
bool frmDialog::son_actif = true;

namespace {

// Button size in the units of Dispose_Message's measures, also used as the minimum button width.
constexpr int LARGEUR_BOUTON = 1095, HAUTEUR_BOUTON = 375;

QIcon Icone_Standard(Icone_Msg icone) {
    QStyle* s = QApplication::style();
    switch (icone) {
        case Icone_Msg::Attention: return s->standardIcon(QStyle::SP_MessageBoxWarning);
        case Icone_Msg::Question: return s->standardIcon(QStyle::SP_MessageBoxQuestion);
        case Icone_Msg::Erreur: return s->standardIcon(QStyle::SP_MessageBoxCritical);
        case Icone_Msg::Information: return s->standardIcon(QStyle::SP_MessageBoxInformation);
        case Icone_Msg::Aucune: break;
    }
    return {};
}

// The program's own pictures of the input form (105, 106, 108).
QIcon Image_Saisie(int code) {
    QStyle* s = QApplication::style();
    switch (code) {
        case 105: return Icone_Liste();
        case 106: return s->standardIcon(QStyle::SP_DialogApplyButton);
        case 108: return s->standardIcon(QStyle::SP_MessageBoxQuestion);
        case 107: {
            const QIcon programme = QApplication::windowIcon();
            return programme.isNull() ? s->standardIcon(QStyle::SP_MessageBoxQuestion) : programme;
        }
        default: return {};
    }
}

// Gives the caption's advance plus 24 pixels of padding, converted, but never less than
// LARGEUR_BOUTON.
int Largeur_Bouton(const QPushButton* b) {
    return std::max(LARGEUR_BOUTON, Tw(b->fontMetrics().horizontalAdvance(b->text()) + 24));
}

}  // namespace

// Must run before any layout, since every constructor positions Label1, Image1 and Btc. Each
// button's lambda captures its own index, so Clic knows which one was pressed.
void frmDialog::Prepare_Fenetre(const QString& titre) {
    setObjectName("frmDialog");
    setWindowTitle(titre.isEmpty() ? QStringLiteral("Solidor") : titre);
    setModal(true);
    // With CustomizeWindowHint, only the title bar hint listed is kept, and the size cannot be
    // dragged.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    for (int i = 0; i < 3; ++i) {
        Btc[i] = new QPushButton(this);
        Btc[i]->setObjectName(QString("Btc%1").arg(i));
        Btc[i]->hide();
        connect(Btc[i], &QPushButton::clicked, this, [this, i] { Clic(i); });
    }
}

frmDialog::frmDialog(const Demande_Message& d) : QDialog(d.proprietaire) {
    Prepare_Fenetre(d.titre);
    // Escape's button is derived from the button set before any button is shown.
    bouton_echap_ = Bouton_Echap(d.boutons);
    if (son_actif) QApplication::beep();
    Label1->setText(d.texte);
    // With flags 0, the text breaks only at its own line breaks inside the 4000×4000 box, so the
    // size is that of the unwrapped text.
    const QSize texte = Label1->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), 0, d.texte).size();
    Label1->resize(texte);

    Mesures_Message m;
    m.largeur_texte = Tw(texte.width());
    m.hauteur_texte = Tw(texte.height());
    m.icone = d.icone != Icone_Msg::Aucune;
    if (m.icone) {
        const int cote = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        Image1->setPixmap(Icone_Standard(d.icone).pixmap(cote, cote));
        Image1->resize(cote, cote);
        m.largeur_icone = m.hauteur_icone = Tw(cote);
    } else {
        Image1->hide();
    }
    const std::vector<std::string> noms = Boutons_Du_Code(d.boutons);
    for (std::size_t i = 0; i < noms.size(); ++i) {
        Btc[i]->setText(QString::fromStdString(noms[i]));
        Btc[i]->show();
    }
    int largeur = LARGEUR_BOUTON;
    // All visible buttons share the widest width, so a long caption widens every button alike.
    for (std::size_t i = 0; i < noms.size(); ++i) largeur = std::max(largeur, Largeur_Bouton(Btc[i]));
    m.largeurs_boutons.assign(noms.size(), largeur);
    m.hauteur_bouton = HAUTEUR_BOUTON;
    // Dispose_Message turns the measures into every position and the window size, which the lines
    // below apply.
    const Dispo_Message dispo = Dispose_Message(m);

    Label1->move(Px(dispo.gauche_texte), Px(dispo.haut_texte));
    Image1->move(Px(dispo.gauche_icone), Px(dispo.haut_icone));
    for (std::size_t i = 0; i < noms.size(); ++i)
        Btc[i]->setGeometry(Px(dispo.gauches_boutons[i]), Px(dispo.haut_boutons), Px(largeur), Px(HAUTEUR_BOUTON));
    const int defaut = Bouton_Par_Defaut(d.boutons, d.defaut);
    Btc[defaut]->setDefault(true);
    // The default button also takes the focus, so Enter presses it.
    Btc[defaut]->setFocus();
    setFixedSize(Px(dispo.largeur), Px(dispo.hauteur));
    Centre(d.proprietaire);
}

// Lays out an input form at fixed positions. With a picture, the prompt starts at 720 and is 3735
// wide. Without one, it starts at 120 and is 4335 wide. OK and Annuler stay at x 4680.
void frmDialog::Forme_Saisie(const QString& invite, const QString& titre, int image, QWidget* champ) {
    Prepare_Fenetre(titre);
    saisie_ = true;
    const QIcon icone = Image_Saisie(image);
    const bool avec_image = !icone.isNull();
    int gauche = 120;
    if (avec_image) {
        Image1->setPixmap(icone.pixmap(32, 32));
        Image1->setGeometry(Px(120), Px(120), 32, 32);
        gauche = 720;
    } else {
        Image1->hide();
    }
    // The prompt wraps within this width. Its height h is measured with the same width and
    // wrapping.
    const int largeur_invite = avec_image ? 3735 : 4335;
    Label1->setWordWrap(true);
    Label1->setText(invite);
    const int h = Label1->fontMetrics()
                      .boundingRect(QRect(0, 0, Px(largeur_invite), 4000), Qt::TextWordWrap, invite)
                      .height();
    Label1->setGeometry(Px(gauche), Px(120), Px(largeur_invite), h);
    // The field sits 120 below the prompt but never above 1200. A prompt of height 0 still puts it
    // at Px(1200).
    const int haut_champ = std::max(Px(120) + h + Px(120), Px(1200));
    champ->setGeometry(Px(gauche), haut_champ, Px(avec_image ? 5055 : 5655), std::max(Px(315), champ->sizeHint().height()));
    Btc[0]->setText("OK");
    Btc[1]->setText("Annuler");
    Btc[0]->setGeometry(Px(4680), Px(120), Px(LARGEUR_BOUTON), Px(HAUTEUR_BOUTON));
    Btc[1]->setGeometry(Px(4680), Px(600), Px(LARGEUR_BOUTON), Px(HAUTEUR_BOUTON));
    Btc[0]->show();
    Btc[1]->show();
    Btc[0]->setDefault(true);
    // Escape presses Annuler in the entry form.
    bouton_echap_ = 1;
    // The window is 6030 wide. It is tall enough for the field's bottom plus 240, with a floor of
    // Px(2175) minus 30 pixels.
    setFixedSize(Px(6030), std::max(Px(2175) - 30, champ->geometry().bottom() + Px(240)));
    champ->setFocus();
}

// Text1 must exist before Forme_Saisie, which places it, and before Clic, which reads it.
// Selecting the default makes typing replace it.
frmDialog::frmDialog(const Demande_Saisie& d) : QDialog(d.proprietaire) {
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setText(d.defaut);
    Text1->selectAll();
    Forme_Saisie(d.invite, d.titre, d.image, Text1);
    Centre(d.proprietaire);
}

// The list starts on its first entry, since no current index is set.
frmDialog::frmDialog(const Demande_Choix& d) : QDialog(d.proprietaire) {
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->addItems(d.choix);
    Forme_Saisie(d.invite, d.titre, d.image, Combo1);
    if (d.sans_annuler) {
        // The choice can then end only through OK, so Bouton is always 0.
        Btc[1]->hide();
        bouton_echap_ = -1;  // Esc does nothing: only "OK" ends it
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    }
    Centre(d.proprietaire);
}

// Uses the owner's screen, or the primary one, or a 1024×768 area if none. Offsets are given to
// Position_Centree relative to that area. Whether the owner counts depends on its being visible.
void frmDialog::Centre(QWidget* proprietaire) {
    const QScreen* ecran = proprietaire && proprietaire->screen() ? proprietaire->screen() : QGuiApplication::primaryScreen();
    const QRect e = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect p = proprietaire ? proprietaire->frameGeometry() : QRect();
    const bool avec = proprietaire && proprietaire->isVisible();
    const int x = e.left() + Position_Centree(avec, p.left() - e.left(), p.width(), e.width(), width());
    const int y = e.top() + Position_Centree(avec, p.top() - e.top(), p.height(), e.height(), height());
    move(x, y);
}

// Resets texte_ and index_ first, so any button but OK, or any message, leaves "" and -1. Text1
// and Combo1 are never both set; Combo1 alone gives the index.
void frmDialog::Clic(int i) {
    bouton_ = i;
    texte_.clear();
    index_ = -1;
    if (saisie_ && i == 0) {
        if (Text1) texte_ = Text1->text();
        if (Combo1) {
            texte_ = Combo1->currentText();
            index_ = Combo1->currentIndex();
        }
    }
    // Only the first button accepts; every other one rejects.
    done(i == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// Replaces QDialog's own reject. With bouton_echap_ at -1 nothing happens and the dialog stays
// open.
void frmDialog::reject() {
    // Escape: the cancelling button when there is one; "Oui"/"Non" must be answered.
    if (bouton_echap_ >= 0) Clic(bouton_echap_);
}

}  // namespace solidor
