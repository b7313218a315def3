/*
 * Preferences dialog over the main window. It reads the stored choices into choix_, overwrites
 * them with the values the program holds in memory, builds two tabs from choix_ and writes
 * everything back in cmdOK_Click. Sound, joint names, working folder and default units go into the
 * main window's settings as soon as they change. Checkboxes, the notation and the recent-files
 * count wait for OK, which also runs when the dialog is closed any other way. The file association
 * is read from and written to the desktop straight away, whatever happens to OK.
 */
#include "app/fenetres/frm_preference.h"

#include <QAbstractSlider>
#include <QSignalBlocker>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/association.h"
#include "app/fenetres/frm_solidor.h"
#include "app/fenetres/frm_units.h"
#include "core/chemins.h"
#include "core/fenetres/delimiteur.h"
#include "core/fenetres/frm_dialog.h"
#include "core/fenetres/interlocuteur.h"
#include "core/fenetres/menu_surgissant.h"
#include "core/fenetres/modal.h"
#include "core/trace.h"
#include "entry/fenetres/dessin_liaison.h"
#include "core/fenetres/texte_qt.h"

namespace solidor {

namespace {

// The pictures of the joints of the list, entries 0 to 9: the catalogue's
// drawings of the spatial joints, without their axis letters.
constexpr int IMAGES_LIAISONS[10] = {211, 232, 203, 204, 205, 206, 207, 208, 209, 210};

// How a torsor is written in each notation, drawn small beside its option.
QWidget* Apercu_Notation(int notation, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    auto lettre = [w](const QString& t) {
        auto* e = new QLabel(t, w);
        e->setAlignment(Qt::AlignBottom);
        return e;
    };
    auto delimiteur = [w](Delimiteur::Forme f, int largeur) {
        auto* d = new Delimiteur(f, w);
        // Each delimiter is 40 pixels high, and the letters are aligned to the bottom of that row.
        d->setFixedSize(largeur, 40);
        return d;
    };
    auto vide = [w](int largeur) {
        auto* e = new QWidget(w);
        e->setFixedWidth(largeur);
        return e;
    };
    // Notation 0 puts A before the braces and R after them; notation 1 puts both letters, "A, R",
    // after the braces; any other value draws R and M shapes followed by a right brace.
    if (notation == 0) {
        l->addWidget(lettre("A"));
        l->addWidget(delimiteur(Delimiteur::Forme::Accolade_Gauche, 9));
        l->addWidget(vide(26));
        l->addWidget(delimiteur(Delimiteur::Forme::Accolade_Droite, 9));
        l->addWidget(lettre("R"));
    } else if (notation == 1) {
        l->addWidget(delimiteur(Delimiteur::Forme::Accolade_Gauche, 9));
        l->addWidget(vide(26));
        l->addWidget(delimiteur(Delimiteur::Forme::Accolade_Droite, 9));
        l->addWidget(lettre("A, R"));
    } else {
        l->addWidget(delimiteur(Delimiteur::Forme::Lettre_R, 24));
        l->addWidget(vide(12));
        l->addWidget(delimiteur(Delimiteur::Forme::Lettre_M, 40));
        l->addWidget(vide(12));
        l->addWidget(delimiteur(Delimiteur::Forme::Accolade_Droite, 9));
    }
    l->addStretch();
    return w;
}

// The lookup gives std::nullopt for an unset variable and the value, possibly empty, for a set
// one. The home folder comes from QDir::homePath.
Emplacements_Association Emplacements() {
    return Emplacements_De(
        [](const std::string& n) -> std::optional<std::string> {
            if (!qEnvironmentVariableIsSet(n.c_str())) return std::nullopt;
            return qEnvironmentVariable(n.c_str()).toStdString();
        },
        S(QDir::homePath()));
}

// The desktop's caches of types and entries are refreshed when their
// tools are there (each run directly, with its folder as one argument).
void Rafraichit_Bureau(const Emplacements_Association& e) {
    const std::pair<const char*, std::string> outils[] = {
        {"update-mime-database", e.dossier_mime},
        {"update-desktop-database", Dossier_De(e.entree)}};
    for (const auto& [outil, dossier] : outils) {
        const QString programme = QStandardPaths::findExecutable(outil);
        // A tool that findExecutable cannot find is skipped. startDetached does not wait for the
        // tool to finish.
        if (!programme.isEmpty()) QProcess::startDetached(programme, {Q(dossier)});
    }
}

}  // namespace

// The order matters. Lit_Choix fills choix_ before the tabs read it, Coche_Association and
// Remplit_Liste need their widgets already built, and Dispose lays out Onglets and cmdOK, so
// Cree_Bouton_OK must come before it.
frmPreference::frmPreference(frmSolidor& principale) : QDialog(&principale), principale_(principale) {
    Trace_Debug("Frmpreference, Load");
    setObjectName("frmPreference");
    setWindowTitle(Q(TITRE_PREFERENCES));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    Lit_Choix();

    Onglets = new QTabWidget(this);
    Onglets->setObjectName("Onglets");
    auto* application = new QWidget;
    auto* systeme = new QWidget;
    Onglets->addTab(application, "Application");
    Onglets->addTab(systeme, "Système");
    Cree_Onglet_Application(application);
    Cree_Onglet_Systeme(systeme);
    Coche_Association();
    Affiche_Repdef();
    Remplit_Liste(0);

    Cree_Bouton_OK();
    Dispose();
    Trace_Debug("Frmpreference, Load fin");
}

void frmPreference::Lit_Choix() {
    const Reglages_Programme& r = principale_.reglages();
    // The store for r.ruche gives the choices that have no copy in memory, such as sep, verrou and
    // repdef.
    choix_ = Lit_Choix_Preferences(principale_.magasin(), r.ruche);
    // What the program holds in memory is what the window shows.
    choix_.tsrtype = r.tsrtype;
    choix_.nlimodif = r.nlimodif;
    choix_.liaisons = r.Liaisons_Noms;
    choix_.unitedef = r.Unites_Defaut;
    choix_.precisiondef = r.Precision_Defaut;
    // Flags kept as integers in the settings count as set only when equal to 1.
    choix_.incleq = r.incleq == 1;
    choix_.rectamtl = r.rectamtl == 1;
    choix_.son_coupe = r.son_coupe;
    choix_.fichier_son = r.fichier_son;
    choix_.max = principale_.recents().Max();
}

void frmPreference::Cree_Onglet_Application(QWidget* onglet) {
    auto* la = new QVBoxLayout(onglet);
    Cree_Cadre_Notation(la, onglet);
    Cree_Cadre_Liaisons(la);
    Cree_Cadre_Unites(la, onglet);
    Check3 = new QCheckBox("Inclure les équations dans la fenêtre des résultats", onglet);
    Check4 = new QCheckBox("Reconnaître les modèles d'actions mécaniques saisis manuellement", onglet);
    Check3->setChecked(choix_.incleq);
    Check4->setChecked(choix_.rectamtl);
    la->addWidget(Check3);
    la->addWidget(Check4);
}

void frmPreference::Cree_Cadre_Notation(QVBoxLayout* la, QWidget* onglet) {
    auto* Frame2 = new QGroupBox("Ecriture des actions mécaniques", onglet);
    auto* l2 = new QHBoxLayout(Frame2);
    for (int i = 0; i < 3; ++i) {
        auto* colonne = new QVBoxLayout;
        Option1[i] = new QRadioButton(Frame2);
        Option1[i]->setObjectName(QString("Option1_%1").arg(i));
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(Option1[i]);
        ligne->addWidget(Apercu_Notation(i, Frame2));
        colonne->addLayout(ligne);
        l2->addLayout(colonne);
        // toggled fires for the button that is unchecked as well as the one that is checked. Only
        // the checked one writes its index into tsrtype.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool c) {
            if (c) choix_.tsrtype = static_cast<Notation_Torseur>(i);
        });
    }
    // The stored notation must be 0, 1 or 2 to index Option1. Checking it fires the handler above,
    // which writes the same value back.
    Option1[static_cast<int>(choix_.tsrtype)]->setChecked(true);
    la->addWidget(Frame2);
}

void frmPreference::Cree_Cadre_Liaisons(QVBoxLayout* la) {
    Frame3 = new QGroupBox(this);
    auto* l3 = new QGridLayout(Frame3);
    List1 = new QListWidget(Frame3);
    List1->setObjectName("List1");
    Img_Liaison = new QLabel(Frame3);
    Img_Liaison->setObjectName("Img_Liaison");
    Img_Liaison->setFixedSize(70, 70);
    Img_Liaison->setFrameShape(QFrame::Box);
    Img_Liaison->setAlignment(Qt::AlignCenter);
    Command3 = new QPushButton("Changer", Frame3);
    Command2 = new QPushButton("Restaurer", Frame3);
    // Without auto-default, pressing Enter in the dialog goes to OK, the only default button.
    for (QPushButton* b : {Command3, Command2}) b->setAutoDefault(false);
    // The list spans three rows beside the picture, "Changer" and "Restaurer".
    l3->addWidget(List1, 0, 0, 3, 1);
    l3->addWidget(Img_Liaison, 0, 1, Qt::AlignHCenter);
    l3->addWidget(Command3, 1, 1);
    l3->addWidget(Command2, 2, 1);
    connect(List1, &QListWidget::currentRowChanged, this, [this](int i) { Montre_Image(i); });
    connect(Command3, &QPushButton::clicked, this, &frmPreference::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPreference::Command2_Click);
    la->addWidget(Frame3);
}

void frmPreference::Cree_Cadre_Unites(QVBoxLayout* la, QWidget* onglet) {
    auto* Frame4 = new QGroupBox("Unités et précision d'affichage des résultats par défaut", onglet);
    auto* l4 = new QGridLayout(Frame4);
    Lblunit[0] = new QLabel(Q(Texte_Unites_Defaut(choix_.unitedef)), Frame4);
    Lblunit[1] = new QLabel(Q(Texte_Precision_Defaut(choix_.precisiondef)), Frame4);
    CmdUnit = new QPushButton("...", Frame4);
    CmdUnit->setAutoDefault(false);
    CmdUnit->setFixedWidth(40);
    l4->addWidget(Lblunit[0], 0, 0);
    l4->addWidget(Lblunit[1], 1, 0);
    l4->addWidget(CmdUnit, 0, 1, 2, 1, Qt::AlignVCenter);
    connect(CmdUnit, &QPushButton::clicked, this, &frmPreference::CmdUnit_Click);
    la->addWidget(Frame4);
}

void frmPreference::Cree_Onglet_Systeme(QWidget* onglet) {
    auto* ls = new QVBoxLayout(onglet);
    auto* Frame1 = new QGroupBox(onglet);
    auto* l1 = new QGridLayout(Frame1);
    Cree_Dossiers(Frame1, l1);
    QHBoxLayout* nombre = Cree_Nombre_Recents(Frame1);
    l1->addWidget(new QLabel("Derniers fichiers utilisés : ", Frame1), 2, 0);
    l1->addLayout(nombre, 2, 1);
    Cree_Cases_Systeme(Frame1, l1);
    lblinfo = new QLabel(onglet);
    lblinfo->setObjectName("lblinfo");
    lblinfo->setWordWrap(true);
    // The label follows the box while the dialog is open. The box was checked earlier, before this
    // connection, so the next line sets the label's starting text.
    connect(Check6, &QCheckBox::toggled, this, [this](bool c) { lblinfo->setText(c ? Q(TEXTE_VERROU) : QString()); });
    lblinfo->setText(choix_.verrou ? Q(TEXTE_VERROU) : QString());
    // The lock is the administrator's: the shared settings are his to write.
    Check6->setEnabled(principale_.reglages().administrateur);
    ls->addWidget(Frame1);
    ls->addWidget(lblinfo);
    ls->addStretch();
}

void frmPreference::Cree_Dossiers(QGroupBox* Frame1, QGridLayout* l1) {
    const int largeur_chemin = 300;
    const QString appli = Q(principale_.reglages().Repertoire_Appli);
    Lbldosappli = new QLabel(Frame1);
    // The installation path is shortened in the middle to 300 pixels, and the tooltip shows it in
    // full.
    Lbldosappli->setText(QFontMetrics(font()).elidedText(appli, Qt::ElideMiddle, largeur_chemin));
    Lbldosappli->setToolTip(appli);
    l1->addWidget(new QLabel("Dossier d'installation : ", Frame1), 0, 0);
    l1->addWidget(Lbldosappli, 0, 1, 1, 2);
    Lblrepdef = new QLabel(Frame1);
    // This minimum width is also the shortening width used by Affiche_Repdef.
    Lblrepdef->setMinimumWidth(largeur_chemin);
    Command1 = new QPushButton("...", Frame1);
    Command1->setAutoDefault(false);
    Command1->setFixedWidth(40);
    connect(Command1, &QPushButton::clicked, this, &frmPreference::Command1_Click);
    l1->addWidget(new QLabel("Dossier de travail : ", Frame1), 1, 0);
    l1->addWidget(Lblrepdef, 1, 1);
    l1->addWidget(Command1, 1, 2);
}

QHBoxLayout* frmPreference::Cree_Nombre_Recents(QGroupBox* Frame1) {
    Label5 = new QLabel(QString::number(choix_.max), Frame1);
    Label5->setObjectName("Label5");
    Label5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label5->setAlignment(Qt::AlignCenter);
    // Wide enough for two digits plus 10 pixels, enough for any value from 1 to 9.
    Label5->setFixedWidth(QFontMetrics(font()).horizontalAdvance("88") + 10);
    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setRange(1, 9);
    VScroll1->setValue(static_cast<int>(choix_.max));
    VScroll1->setFixedHeight(Label5->sizeHint().height() + 4);
    // Up raises the number, as in the units dialog.
    VScroll1->setInvertedAppearance(true);
    // When actionTriggered fires, value() still holds the number before the step. The position is
    // therefore set back one step the other way: a single-step add ends one lower and a
    // single-step sub one higher. For example, from 4 a SliderSingleStepAdd ends at 3.
    connect(VScroll1, &QAbstractSlider::actionTriggered, this, [this](int action) {
        const int avant = VScroll1->value();
        if (action == QAbstractSlider::SliderSingleStepAdd) VScroll1->setSliderPosition(avant - 1);
        if (action == QAbstractSlider::SliderSingleStepSub) VScroll1->setSliderPosition(avant + 1);
    });
    // Every change of value updates both the shown number and choix_.max. The recent list itself
    // changes only on OK.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Label5->setNum(v);
        choix_.max = v;
    });
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(Label5);
    nombre->addWidget(VScroll1);
    nombre->addStretch();
    return nombre;
}

void frmPreference::Cree_Cases_Systeme(QGroupBox* Frame1, QGridLayout* l1) {
    Check1 = new QCheckBox("Avertir si modification du séparateur décimal", Frame1);
    Check5 = new QCheckBox("Désactiver le son des boites de dialogue", Frame1);
    Check2 = new QCheckBox("Associer *.sdr à Solidor.exe...", Frame1);
    Check6 = new QCheckBox("Interdire le panneau Préférences aux comptes non administrateur", Frame1);
    Check2->setObjectName("Check2");
    Check6->setObjectName("Check6");
    Check1->setChecked(choix_.sep);
    Check5->setChecked(choix_.son_coupe);
    Check6->setChecked(choix_.verrou);
    // The checkboxes take rows 3 onward, below the two folders (rows 0 and 1) and the recent-files
    // count (row 2), each spanning all three columns.
    int ligne = 3;
    for (QCheckBox* c : {Check1, Check5, Check2, Check6}) l1->addWidget(c, ligne++, 0, 1, 3);
    // Connected to clicked rather than toggled, so the setChecked above does not run it. Sound is
    // switched at once in the settings and in frmDialog, and is stored only on OK.
    connect(Check5, &QCheckBox::clicked, this, [this](bool c) {
        // Applied at once.
        choix_.son_coupe = c;
        principale_.reglages().son_coupe = c;
        frmDialog::son_actif = !c;
    });
    connect(Check2, &QCheckBox::clicked, this, &frmPreference::Check2_Click);
}

void frmPreference::Cree_Bouton_OK() {
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(90);
    connect(cmdOK, &QPushButton::clicked, this, &frmPreference::cmdOK_Click);
}

void frmPreference::Dispose() {
    // The tabs over the "OK" button, the dialog centred on the main window.
    auto* l = new QVBoxLayout(this);
    l->addWidget(Onglets);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(cmdOK);
    l->addLayout(bas);
    l->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    const QRect p = principale_.frameGeometry();
    // Centred on the main window's frame, using the size that adjustSize has just fixed.
    move(p.left() + (p.width() - width()) / 2, p.top() + (p.height() - height()) / 2);
}

void frmPreference::Remplit_Liste(int selection) {
    // Setting the current row emits currentRowChanged, which redraws the picture for that row. The
    // frame's title shows the modified legend while nlimodif is 1.
    List1->clear();
    for (const std::string& nom : choix_.liaisons) List1->addItem(Q(nom));
    List1->setCurrentRow(selection);
    Frame3->setTitle(Q(choix_.nlimodif == 1 ? LEGENDE_LIAISONS_MODIFIEES : LEGENDE_LIAISONS));
}

void frmPreference::Montre_Image(int i) {
    QPixmap image;
    // Rows outside 0 to 9, including -1 for no selection, clear the picture.
    if (i >= 0 && i < 10) image = Dessine_Liaison(IMAGES_LIAISONS[i], {});
    Img_Liaison->setPixmap(image);
}

void frmPreference::Affiche_Repdef() {
    Reglages_Programme& r = principale_.reglages();
    QString texte;
    // An empty repdef stands for the documents folder, "0" for the folder of the last file, and
    // anything else is a path, shortened to the label's minimum width. The tooltip always shows
    // the actual Repertoire_Initial.
    if (choix_.repdef.empty())
        texte = Q(REPDEF_DOCUMENTS);
    else if (choix_.repdef == "0")
        texte = Q(REPDEF_DERNIER);
    else
        texte = QFontMetrics(font()).elidedText(Q(choix_.repdef), Qt::ElideMiddle, Lblrepdef->minimumWidth());
    Lblrepdef->setText(texte);
    Lblrepdef->setToolTip(Q(r.Repertoire_Initial));
}

void frmPreference::Coche_Association() {
    // Set by the program: the handler does not run.
    const QSignalBlocker bloque(Check2);
    Check2->setChecked(Lit_Etat_Association(Emplacements()).utilisee);
}

void frmPreference::Command3_Click() {
    const int a = List1->currentRow();
    // Does nothing without a selected row. The standard name at the same index is shown in the
    // prompt.
    if (a < 0 || a >= static_cast<int>(choix_.liaisons.size())) return;
    const std::string norme = Liaisons_Defaut[static_cast<std::size_t>(a)];
    const Reponse_Saisie r = Saisie_Dialog(Q(Invite_Nom_Liaison(norme)), Q(choix_.liaisons[static_cast<std::size_t>(a)]),
                                           Q(TITRE_CHANGER_LIAISON), 106, this);
    // Only button 0 goes on; any other answer leaves the name as it was.
    if (r.bouton != 0) return;
    const Verdict_Nom_Liaison v = Verifie_Nom_Liaison(S(r.texte));
    // An unchanged name returns silently. A refused one shows its message and keeps the old name.
    if (v.issue == Verdict_Nom_Liaison::Issue::Inchange) return;
    if (v.issue == Verdict_Nom_Liaison::Issue::Refuse) {
        Msg_Dialog(Q(v.message), "", MSG_OK, 0, ICONE_ATTENTION, this);
        return;
    }
    choix_.liaisons[static_cast<std::size_t>(a)] = v.nom;
    // This method only ever raises nlimodif to 1, once a name differs from its standard one;
    // Command2_Click sets it back to 0.
    if (v.nom != norme && choix_.nlimodif == 0) choix_.nlimodif = 1;
    // In memory at once.
    principale_.reglages().Liaisons_Noms = choix_.liaisons;
    principale_.reglages().nlimodif = choix_.nlimodif;
    // The list is refilled with the changed row still selected.
    Remplit_Liste(a);
}

void frmPreference::Command2_Click() {
    // Any answer other than Oui leaves the names as they are.
    if (Msg_Dialog(Q(MSG_RESTAURER), "", MSG_OUI_NON, 1, ICONE_QUESTION, this) != Reponse_Msg::Oui) return;
    choix_.liaisons = Liaisons_Defaut;
    choix_.nlimodif = 0;
    principale_.reglages().Liaisons_Noms = choix_.liaisons;
    principale_.reglages().nlimodif = 0;
    Remplit_Liste(0);
    Msg_Dialog(Q(MSG_NOMS_RESTAURES), "", MSG_OK, 0, ICONE_INFORMATION, this);
}

void frmPreference::Command1_Click() {
    Reglages_Programme& r = principale_.reglages();
    const int choix = Popup({"'Mes Documents' de l'utilisateur", "Dossier du dernier fichier ouvert", "Autre Dossier..."},
                            this);
    // Popup's choices are counted from 1. Any other result, such as a dismissed menu, returns with
    // nothing changed.
    if (choix == 1) {
        choix_.repdef = "";
        r.Repertoire_Initial = r.Dossier_Personnel;
    } else if (choix == 2) {
        choix_.repdef = "0";
        // "0" resolves to the folder of the most recent file, Entree(1), with the personal folder
        // as the fallback.
        r.Repertoire_Initial = Repertoire_Initial_De("0", principale_.recents().Entree(1), r.Dossier_Personnel);
    } else if (choix == 3) {
        Demande_Fichier d;
        d.titre = "Solidor - Dossier de travail";
        d.dossier = Q(r.Repertoire_Initial);
        d.proprietaire = this;
        const QString dossier = Interlocuteur_Courant().Dossier(d);
        // A cancelled folder dialog changes nothing.
        if (dossier.isEmpty()) return;
        choix_.repdef = S(dossier);
        r.Repertoire_Initial = choix_.repdef;
    } else {
        return;
    }
    // Every choice ends up with a trailing separator on the working folder.
    r.Repertoire_Initial = Avec_Separateur_Final(r.Repertoire_Initial);
    Affiche_Repdef();
}

void frmPreference::CmdUnit_Click() {
    // The units dialog works on the main window's settings. Sur_Defauts updates the labels as the
    // defaults change, and an empty precision leaves its label unchanged.
    frmUnits u(frmUnits::Mode::Defauts, principale_, this);
    u.Sur_Defauts = [this](const QString& unites, const QString& precision) {
        Lblunit[0]->setText(unites);
        if (!precision.isEmpty()) Lblunit[1]->setText(precision);
    };
    Montre_Modal(u);
    // Once the dialog has closed, choix_ takes the defaults it left in the settings.
    choix_.unitedef = principale_.reglages().Unites_Defaut;
    choix_.precisiondef = principale_.reglages().Precision_Defaut;
}

void frmPreference::Check2_Click() {
    // Ignored while the dialog is not shown.
    if (!isVisible()) return;
    const Emplacements_Association e = Emplacements();
    const bool associee = Lit_Etat_Association(e).utilisee;
    // The question follows the desktop's actual state, not the checkbox: dissociating asks with
    // default button 1, associating with default button 0.
    const bool oui = associee ? Msg_Dialog(Q(MSG_DISSOCIER), "", MSG_OUI_NON, 1, ICONE_QUESTION, this) == Reponse_Msg::Oui
                              : Msg_Dialog(Q(MSG_ASSOCIER), "", MSG_OUI_NON, 0, ICONE_QUESTION, this) == Reponse_Msg::Oui;
    if (oui) {
        const Issue_Association issue =
            associee ? Supprime_Association(e) : Cree_Association(e, S(QCoreApplication::applicationFilePath()));
        // The desktop caches are refreshed only after a successful change. The outcome's message
        // is shown either way.
        if (issue.reussie) Rafraichit_Bureau(e);
        Msg_Dialog(Q(issue.message), "", MSG_OK, 0, issue.reussie ? ICONE_INFORMATION : ICONE_ERREUR, this);
    }
    // The box is read back from the desktop, so a refusal or a failure puts it back to the real
    // state.
    Coche_Association();
}

void frmPreference::cmdOK_Click() {
    Reglages_Programme& r = principale_.reglages();
    // Checkboxes are read only here. The units are read again from the settings, where the units
    // dialog left them.
    choix_.sep = Check1->isChecked();
    choix_.incleq = Check3->isChecked();
    choix_.rectamtl = Check4->isChecked();
    choix_.verrou = Check6->isChecked();
    choix_.unitedef = r.Unites_Defaut;
    choix_.precisiondef = r.Precision_Defaut;
    // Everything in choix_ is stored in one write, and the administrateur flag is passed along
    // with it.
    Ecrit_Choix_Preferences(principale_.magasin(), choix_, r.administrateur);
    // At once in the open windows.
    r.incleq = choix_.incleq ? 1 : 0;
    r.rectamtl = choix_.rectamtl ? 1 : 0;
    r.nlimodif = choix_.nlimodif;
    r.Liaisons_Noms = choix_.liaisons;
    // The recent list, the notation and the flags take effect in the open windows without waiting
    // for a restart.
    principale_.recents().Fixe_Max(static_cast<int>(choix_.max));
    principale_.Change_Notation(choix_.tsrtype);
    // ferme_ is set before accept, so a later reject does not save a second time.
    ferme_ = true;
    accept();
}

void frmPreference::reject() {
    // Escape and the close button run cmdOK_Click, so every way out saves and closes through
    // accept. The base class's reject is never called.
    if (!ferme_) cmdOK_Click();
}

void Ouvre_frmPreference(frmSolidor& principale) {
    // The dialog lives on the stack and is destroyed when Montre_Modal returns.
    frmPreference p(principale);
    Montre_Modal(p);
}

}  // namespace solidor
