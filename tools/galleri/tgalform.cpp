/*
 * Builds the picture gallery window from three panels. The left panel holds grid-size buttons, a
 * background-colour menu, column and row counters, the load button, a progress bar and the picture
 * count. The middle panel holds the thumbnail panel TBibPan with its scroll bar, plus the selected
 * picture's name, size and folder. The right panel holds buttons for the folder and picture
 * actions. The constructor styles the shared field frame and creates the actions before the
 * panels, which look their buttons up by object name. It then wires the panel's signals and
 * restores the column and row counts from main.opt. Counts written into BVedit or BLedit reach the
 * grid through anvendAntal.
 */
#include "tools/galleri/tgalform.h"

#include "app/afkortettekst.h"
#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/mainsettings.h"
#include "app/tmainform.h"
#include "app/vaerktoejsbund.h"
#include "controls/tbibpan.h"
#include "controls/tbitmapx.h"
#include "controls/tprogresscompo.h"
#include "controls/trammex.h"
#include "controls/trulskakt.h"
#include "tools/galleri/galfarver.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Formats a size as "width x height", e.g. QSize(4, 6) gives "4 x 6"; used for button texts, menu
// items and tooltips.
QString felter(QSize s) { return QString::number(s.width()) + QStringLiteral(" x ") + QString::number(s.height()); }

// A 16 x 16 swatch for a colour menu item, framed in black so light colours stay visible against
// the menu.
QIcon farveIkon(const QColor& farve)
{
    QPixmap billede(16, 16);
    billede.fill(farve);
    QPainter p(&billede);
    p.setPen(Qt::black);
    // With a 1 px pen the stroked rectangle is one pixel larger than 15 x 15, so the border covers
    // the outermost pixel ring of the 16 x 16 pixmap.
    p.drawRect(0, 0, 15, 15);
    return QIcon(billede);
}

// A read-only field as wide as its layout makes it: its text never widens its panel.
QLineEdit* visningsfelt(const char* navn, QWidget* parent)
{
    auto* felt = new QLineEdit(parent);
    felt->setObjectName(QLatin1String(navn));
    felt->setReadOnly(true);
    felt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return felt;
}

// A read-only field for a picture's measure, wide enough for five digits.
QLineEdit* maalfelt(const char* navn, QWidget* parent)
{
    QLineEdit* felt = visningsfelt(navn, parent);
    felt->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    felt->setFixedWidth(felt->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return felt;
}

}  // namespace

// internt selects between living in the main window's MDI area and being a window of its own; the
// choice also goes to the bottom tool bar.
TGalForm::TGalForm(Tmainform& main, bool internt)
    : QWidget(&main), showInternt(internt), main(main), regler(new Handlingsregler(this)), BibRF(new TRammeFeltX),
      BibBitmap(new TBitmapX)
{
    setWindowTitle(QStringLiteral("Billeder"));
    // The gallery's field frames: sunken, width 2, margin 2, gaps of 2; the field under the mouse
    // blue, the pressed field yellow, the selected picture outlined 2 px wide.
    BibRF->Art = rtInd;
    BibRF->Bredde = 2;
    BibRF->Margen = 2;
    BibRF->AfstandVandret = 2;
    BibRF->AfstandLodret = 2;
    BibRF->FarveOver = Qt::blue;
    BibRF->FarveAktiv = Qt::yellow;
    BibRF->BreddeOmrids = 2;
    // Takes the frame's colour and its outline colour from the current palette; changeEvent calls
    // this again when the palette changes.
    anvendPalet();

    // The actions must exist before the panels, because byggeVenstre and byggeHoejre fetch them by
    // object name through handling(), which finds nothing for a name not yet created.
    byggeHandlinger();
    auto* layout = new QVBoxLayout(this);
    // The side panels are as wide as their controls need, the thumbnails have the rest.
    auto* dele = new QHBoxLayout;
    dele->addWidget(byggeVenstre());
    dele->addWidget(byggeMidte(), 1);
    dele->addWidget(byggeHoejre());
    layout->addLayout(dele, 1);
    // The shared bottom tool bar, with "Billeder.html" as this tool's help page.
    layout->addLayout(vaerktoejsBund(main, this, showInternt, QStringLiteral("Billeder.html")));
    // Needs BibPan, StepPan, BibRul and antalEdit, which the three build functions above have just
    // created.
    forbindPanel();

    // Saved counts are clamped to at least 1, so a saved 0 or negative value gives a one-field row
    // or column.
    AntalV = std::max(main.opt.GBoxV, 1);
    AntalL = std::max(main.opt.GBoxL, 1);
    BibPan->NyeFelterVL(AntalV, AntalL);
    // These setText calls come before the textChanged connections below, so restoring the counts
    // does not run anvendAntal a second time.
    BVedit->setText(QString::number(AntalV));
    BLedit->setText(QString::number(AntalL));
    visFeltknapper();
    // Any change to either count field reapplies both counts through anvendAntal; visMappe blocks
    // these signals while it writes the fields itself.
    connect(BVedit, &QLineEdit::textChanged, this, &TGalForm::anvendAntal);
    connect(BLedit, &QLineEdit::textChanged, this, &TGalForm::anvendAntal);
    if (showInternt) {
        // The MDI area reports every activated sub window, so the sub window's widget is compared
        // with this form and only its activation runs aktiveret.
        connect(main.elementstyring().mdi(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub && sub->widget() == this)
                aktiveret();
        });
    } else {
        // As a window of its own, the form gets a fixed width: equal minimum and maximum pin it to
        // eksternBredde.
        setMinimumWidth(eksternBredde);
        setMaximumWidth(eksternBredde);
    }
    // Evaluates every action's enabled rule immediately, so the buttons start in the right state
    // before the first deferred update.
    regler->opdaterNu();
}

TGalForm::~TGalForm()
{
    // The panel stops its reading before the frame and picture list it draws with go.
    delete BibPan;
    // BibRF and BibBitmap were created with new in the initializer list without a parent, so these
    // deletes are their only release.
    delete BibRF;
    delete BibBitmap;
}

QWidget* TGalForm::byggeVenstre()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelLeft"));
    // Maximum lets the panel shrink but never grow past its size hint, leaving the spare width to
    // the thumbnails.
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    BibFelt = new QLabel(panel);
    BibFelt->setObjectName(QStringLiteral("BibFelt"));
    layout->addWidget(BibFelt);
    // Each inner list is one group of menu items, and groups are separated in the menu; this one
    // starts at the button's own 4 x 6.
    const QList<QList<QSize>> puNo3 = {{{4, 6}, {3, 5}}, {{2, 4}, {2, 3}, {2, 2}}, {{1, 3}, {1, 2}, {1, 1}}};
    // Each button loads at its own size when clicked, and its arrow menu offers nearby sizes, e.g.
    // Button1 loads 14 x 16 and lists 14 x 16 down to 10 x 12.
    layout->addWidget(feltknap("Button1", 14, 16, "PuNo1", {{{14, 16}, {13, 15}, {12, 14}, {11, 13}, {10, 12}}}));
    layout->addWidget(feltknap("Button6", 9, 11, "PuNo2", {{{9, 11}, {8, 10}, {7, 9}, {6, 8}, {5, 7}}}));
    layout->addWidget(feltknap("Button7", 4, 6, "PuNo3", puNo3));
    layout->addWidget(farveknap());
    // antalGruppe writes the new line edit into BVedit or BLedit through its reference parameter.
    layout->addWidget(antalGruppe(QStringLiteral("Felter vandret"), BVedit, "BVedit", "BVknapPlus", "BVknapMinus", true));
    layout->addWidget(antalGruppe(QStringLiteral("Felter lodret"), BLedit, "BLedit", "BLknapPlus", "BLknapMinus", false));
    QPushButton* bibKnap = knapFor(handling("Amappe"), panel);
    bibKnap->setObjectName(QStringLiteral("BibKnap"));
    layout->addWidget(bibKnap);
    StepPan = new TProgressCompo(panel);
    StepPan->setObjectName(QStringLiteral("StepPan"));
    StepPan->setFixedHeight(20);
    // The percent reported by the progress control becomes its own label, e.g. 40 gives "40%".
    connect(StepPan, &TProgressCompo::OnProgress, this, [this](int procent) {
        StepPan->setTekst(QString::number(procent) + u'%');
    });
    layout->addWidget(StepPan);
    layout->addWidget(new QLabel(QStringLiteral("Antal billeder"), panel));
    // Shows the folder's picture count, which forbindPanel sets from the panel's OnListet and
    // OnAntalIalt signals.
    antalEdit = visningsfelt("antalEdit", panel);
    layout->addWidget(antalEdit);
    layout->addStretch();
    return panel;
}

// Creates a split button: the main part loads v columns by l rows, and the arrow opens the menu of
// sizes from grupper.
QToolButton* TGalForm::feltknap(const char* navn, int v, int l, const char* menuNavn, const QList<QList<QSize>>& grupper)
{
    auto* knap = new QToolButton(this);
    knap->setObjectName(QLatin1String(navn));
    knap->setText(QStringLiteral("Felter(") + felter({v, l}) + u')');
    knap->setToolTip(felter({v, l}) + QStringLiteral(" felter"));
    knap->setPopupMode(QToolButton::MenuButtonPopup);
    knap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    knap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click toggles the checked state, but loadBilleder leads to visFeltknapper, which sets it
    // again from the actual counts.
    knap->setCheckable(true);
    // Recorded with its size so visFeltknapper can check whichever button matches the current
    // counts.
    feltknapper.append({knap, QSize(v, l)});
    connect(knap, &QToolButton::clicked, this, [this, v, l] { loadBilleder(v, l); });
    auto* menu = new QMenu(knap);
    menu->setObjectName(QLatin1String(menuNavn));
    menu->setToolTipsVisible(true);
    for (const QList<QSize>& gruppe : grupper) {
        // Separators go only between groups; the first group starts on an empty menu and gets
        // none.
        if (!menu->isEmpty())
            menu->addSeparator();
        for (const QSize s : gruppe) {
            QAction* punkt = menu->addAction(felter(s));
            // A 1 x 1 item reads "1 felt" in the singular; any other reads like "2 x 3 felter".
            punkt->setToolTip(s == QSize(1, 1) ? QStringLiteral("1 felt") : felter(s) + QStringLiteral(" felter"));
            connect(punkt, &QAction::triggered, this, [this, s] { loadBilleder(s.width(), s.height()); });
        }
    }
    knap->setMenu(menu);
    return knap;
}

QToolButton* TGalForm::farveknap()
{
    colButton2 = new QToolButton(this);
    colButton2->setObjectName(QStringLiteral("colButton2"));
    colButton2->setText(QStringLiteral("Baggrundsfarve"));
    colButton2->setToolTip(QStringLiteral("Vælg baggrundsfarve"));
    colButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // InstantPopup makes the whole button open the colour menu; the button itself has no click
    // action.
    colButton2->setPopupMode(QToolButton::InstantPopup);
    colButton2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* ddFarver = new QMenu(colButton2);
    ddFarver->setObjectName(QStringLiteral("ddFarver"));
    // One menu item per entry of galFarver(). The entry's index, not its colour, goes to
    // setBgFarve, which looks the colour up again and stores the index as an option.
    for (int i = 0; i < galFarver().size(); ++i) {
        const GalFarve& farve = galFarver()[i];
        QAction* punkt = ddFarver->addAction(farveIkon(farve.farve), QString::fromUtf8(farve.tekst));
        punkt->setObjectName(QLatin1String(farve.menu));
        connect(punkt, &QAction::triggered, this, [this, i] { setBgFarve(i); });
    }
    colButton2->setMenu(ddFarver);
    return colButton2;
}

// Builds one counter group: a read-only count field and + and - buttons that step the count
// through aendrAntal.
QWidget* TGalForm::antalGruppe(const QString& titel, QLineEdit*& edit, const char* editNavn, const char* plusNavn,
                               const char* minusNavn, bool vandret)
{
    auto* gruppe = new QGroupBox(titel, this);
    auto* layout = new QHBoxLayout(gruppe);
    edit = visningsfelt(editNavn, gruppe);
    layout->addWidget(edit, 1);
    const QString plusTekst = vandret ? QStringLiteral("Forøg antal felter vandret.") : QStringLiteral("Forøg antallet af felter lodret.");
    const QString minusTekst =
        vandret ? QStringLiteral("Formindsk antallet af felter vandret.") : QStringLiteral("Formindsk antallet af felter lodret.");
    // Two buttons are made from one loop: plus steps by +1 and minus by -1, each with its own
    // status text.
    for (const auto& [navn, tekst, trin, status] :
         {std::tuple{plusNavn, QStringLiteral("+"), 1, plusTekst}, std::tuple{minusNavn, QStringLiteral("-"), -1, minusTekst}}) {
        QPushButton* knap = tekstknap(navn, tekst, QString(), gruppe);
        knap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // trin is copied into the lambda by name because a structured binding cannot be captured
        // directly before C++20.
        connect(knap, &QPushButton::clicked, this, [this, vandret, trin = trin] { aendrAntal(vandret, trin); });
        // The status text is shown while the mouse is over the button, through the eventFilter
        // installed on the next line.
        statusTekster.insert(knap, status);
        knap->installEventFilter(this);
        layout->addWidget(knap);
    }
    return gruppe;
}

QWidget* TGalForm::byggeMidte()
{
    auto* midte = new QWidget(this);
    auto* layout = new QVBoxLayout(midte);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* gitter = new QHBoxLayout;
    // No spacing, so the scroll bar sits directly against the thumbnail panel.
    gitter->setSpacing(0);
    BibPan = new TBibPan(midte);
    BibPan->setObjectName(QStringLiteral("BibPan"));
    // The frame and the picture list belong to the form, and the panel only draws with them; this
    // is why the destructor deletes the panel first.
    BibPan->setRammeFelt(BibRF);
    BibPan->BitmapFelt = BibBitmap;
    BibPan->IndreMargen = 2;
    BibPan->setRulRundt(false);
    gitter->addWidget(BibPan, 1);
    BibRul = new TRulskakt(midte);
    BibRul->setObjectName(QStringLiteral("BibRul"));
    BibRul->setFixedWidth(16);
    BibRul->VisMaerke = true;
    BibRul->FarveMaerke = Qt::gray;
    BibRul->NyePos(2, 0, 0);
    gitter->addWidget(BibRul);
    layout->addLayout(gitter, 1);
    // The file name and the folder have the width; a long file name loses its middle, so its
    // start and its extension stay in sight.
    auto* felter = new QGridLayout;
    // Puts a label in column 0 and its field in column 1 of the given grid row.
    const auto raekke = [&](int nr, const QString& tekst, QWidget* felt) {
        felter->addWidget(new QLabel(tekst, midte), nr, 0);
        felter->addWidget(felt, nr, 1);
    };
    Navnfelt = new Afkortettekst("Navnfelt", Qt::ElideMiddle, midte);
    raekke(0, QStringLiteral("Filnavn"), Navnfelt);
    auto* maal = new QHBoxLayout;
    Breddefelt = maalfelt("Breddefelt", midte);
    Hojdefelt = maalfelt("Hojdefelt", midte);
    // The width and height fields share row 1, each behind its label; column 0 of that row stays
    // empty.
    for (const auto& [tekst, felt] : {std::pair{QStringLiteral("Bredde"), Breddefelt}, std::pair{QStringLiteral("Højde"), Hojdefelt}}) {
        maal->addWidget(new QLabel(tekst, midte));
        maal->addWidget(felt);
    }
    maal->addStretch();
    felter->addLayout(maal, 1, 1);
    mappeFelt = visningsfelt("mappeFelt", midte);
    raekke(2, QStringLiteral("Mappe"), mappeFelt);
    // Column 1 takes all spare width, so the name and folder fields stretch while the labels keep
    // their size.
    felter->setColumnStretch(1, 1);
    layout->addLayout(felter);
    return midte;
}

QWidget* TGalForm::byggeHoejre()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelRight"));
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* titel = new QLabel(QStringLiteral("Billeder"), panel);
    QFont fed = titel->font();
    fed.setBold(true);
    titel->setFont(fed);
    layout->addWidget(titel);
    // Makes a titled group box on the panel and returns its inner layout, so the caller adds
    // buttons into the box.
    const auto gruppe = [&](const QString& overskrift) {
        auto* boks = new QGroupBox(overskrift, panel);
        auto* boksLayout = new QVBoxLayout(boks);
        layout->addWidget(boks);
        return boksLayout;
    };
    QVBoxLayout* aktuel = gruppe(QStringLiteral("Aktuelle mappe"));
    for (const char* navn : {"AkopierMappe", "AopenSF"})
        aktuel->addWidget(knapFor(handling(navn), panel));
    QVBoxLayout* valgte = gruppe(QStringLiteral("Valgte billede"));
    valgte->addWidget(knapFor(handling("AKopier"), panel));
    // These three buttons show shorter texts than their actions but keep each action's tooltip.
    for (const auto& [navn, tekst] : {std::pair{"ADelete", "Slet i stifinderen"}, std::pair{"Avis", "Find og marker i filstrukturen"},
                                      std::pair{"AOpenPic", "Åben i andet program"}})
        valgte->addWidget(knapFor(handling(navn), QString::fromUtf8(tekst), handling(navn)->toolTip(), panel));
    layout->addStretch();
    return panel;
}
