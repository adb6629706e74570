/*
 * A clipboard window with two checkable lists, folders and files, that a TKlipbordsLister fills
 * and watches. Each change it signals goes to taelOgVis, which stores the total and reports the
 * changed list's count. A shared clipboard reports to the program context; a numbered one reports
 * to the explorer named by winformCaption. Buttons over each list check, uncheck or remove
 * entries, and Handlingsregler rules enable them. A two-line option file holds the folder panel's
 * width and whether whole rows are selected.
 */
#include "explorer/tlisteform.h"

#include "app/elementvinduer.h"
#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "core/stoerrelser.h"
#include "fileops/tklipbordslister.h"
#include "platform/textfile.h"
#include "core/beskeder.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The folder panel's width when the option file is missing, has the wrong number of lines, or has
// a non-numeric first line.
constexpr int standardBredde = 350;
}

Tlisteform::Tlisteform(Programkontekst& main, bool faelles, int nummer)
    : main(main)
    , faelles(faelles)
{
    setObjectName(QStringLiteral("listeform"));
    setElementType(this, ElementType::Klipbord);
    // The shared clipboard is titled "Klipbord" and tied to "Stifinder 1". Number 3 gives
    // "Klipbord 3", "Stifinder 3" and the option file "listeEgenskaber3.txt" in the option folder.
    setWindowTitle(faelles ? QStringLiteral("Klipbord") : QStringLiteral("Klipbord %1").arg(nummer));
    winformCaption = QStringLiteral("Stifinder %1").arg(faelles ? 1 : nummer);
    optfilnavn = main.folders.OptMappe
        + (faelles ? QStringLiteral("listeEgenskaber.txt") : QStringLiteral("listeEgenskaber%1.txt").arg(nummer));
    byggeVindue();
    // This must follow byggeVindue, because Mappeliste and Filliste are created there.
    klipbord = std::make_unique<TKlipbordsLister>(Mappeliste, Filliste);
    connect(klipbord.get(), &TKlipbordsLister::aendret, this, &Tlisteform::taelOgVis);

    // The option file: the folder list's width and "Linjevalg"; any other number of lines gives
    // the defaults.
    const auto linjer = platform::readTextLines(optfilnavn);
    // Worked cases: lines "420" and "0" give width 420 with whole-row selection off. Lines "abc"
    // and "0" make ok false, giving width 350 with whole-row selection on, since the second line
    // is then ignored.
    bool ok = linjer && linjer->size() == 2;
    const int bredde = ok ? linjer->at(0).trimmed().toInt(&ok) : standardBredde;
    listePanel->setFixedWidth(ok ? bredde : standardBredde);
    selectCheck->setChecked(!ok || linjer->at(1).trimmed() != u"0");
    for (QTreeWidget* liste : {Mappeliste, Filliste})
        liste->setSelectionBehavior(selectCheck->isChecked() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

Tlisteform::~Tlisteform() = default;

// Column 0 carries each entry's check box in a 48-pixel section. The button row is added to the
// layout first, and sletBeggeListe's button depends on that order.
QWidget* Tlisteform::byggeListe(const char* panel, const char* navn, const QString& kolonne, int nummer)
{
    auto* side = new QWidget(this);
    side->setObjectName(QLatin1String(panel));
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* knapper = new QHBoxLayout;
    layout->addLayout(knapper);
    auto* liste = new QTreeWidget(side);
    liste->setObjectName(QLatin1String(navn));
    liste->setColumnCount(2);
    liste->setHeaderLabels({QString(), kolonne});
    liste->header()->resizeSection(0, 48);
    liste->setRootIsDecorated(false);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(liste);
    (nummer == 1 ? Mappeliste : Filliste) = liste;

    const QString slags = nummer == 1 ? QStringLiteral("mapper") : QStringLiteral("filer");
    // Each button's action belongs to the form, and its enabled state comes from the rule
    // registered in regler.
    const auto handling = [&](const QString& navnet, const QString& tekst, const QString& hint, auto udfoer,
                              std::function<bool()> Update) {
        auto* action = new QAction(tekst, this);
        action->setObjectName(navnet);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, udfoer);
        auto* knap = new QToolButton(side);
        knap->setDefaultAction(action);
        knapper->addWidget(knap);
        regler->tilfoej(action, std::move(Update));
    };
    const auto harEntries = [liste] { return liste->topLevelItemCount() > 0; };
    // File-list action names get a "2" suffix so every object name stays unique. "sletAlt" uses
    // the number instead, giving sletAlt1 and sletAlt2.
    const QString efter = nummer == 1 ? QString() : QStringLiteral("2");
    handling(QStringLiteral("selectAlle") + efter, QStringLiteral("Alle"), QStringLiteral("Vælg alle %1 til Sæt ind").arg(slags),
             [this, liste] { saetAfkrydsning(liste, true); }, harEntries);
    handling(QStringLiteral("selectIngen") + efter, QStringLiteral("Ingen"),
             QStringLiteral("Fravælg alle %1 til Sæt ind").arg(slags), [this, liste] { saetAfkrydsning(liste, false); },
             harEntries);
    handling(QStringLiteral("sletAlt%1").arg(nummer), QStringLiteral("Ryd"), QStringLiteral("Slet alle afkrydsede elementer i listen"),
             [this, liste] { fjernAfkrydsede(liste); }, harEntries);
    handling(QStringLiteral("sletValgteFraListe") + efter, QStringLiteral("Fjern"),
             QStringLiteral("Fjern alle afkrydsede og valgte %1 fra listen").arg(slags),
             [this, liste] { sletValgteFraListe(liste); }, [liste] { return !liste->selectedItems().isEmpty(); });
    knapper->addStretch();
    return side;
}

void Tlisteform::byggeVindue()
{
    // regler must exist before byggeListe, which registers every list button's rule in it.
    regler = new Handlingsregler(this);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The size labels read "Ukendt" until a size is computed.
    sizeLabel = new QLabel(QStringLiteral("Ukendt"), this);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    mapperLabel = new QLabel(QStringLiteral("Ukendt"), this);
    mapperLabel->setObjectName(QStringLiteral("mapperLabel"));
    filerLabel = new QLabel(QStringLiteral("Ukendt"), this);
    filerLabel->setObjectName(QStringLiteral("filerLabel"));
    infLabel = new QLabel(this);
    infLabel->setObjectName(QStringLiteral("infLabel"));
    top->addWidget(sizeLabel);
    top->addWidget(new QLabel(QStringLiteral("Mapper: "), this));
    top->addWidget(mapperLabel);
    top->addWidget(new QLabel(QStringLiteral("Filer: "), this));
    top->addWidget(filerLabel);
    top->addWidget(infLabel, 1);
    auto* beregn = new QAction(QStringLiteral("Info"), this);
    beregn->setObjectName(QStringLiteral("BeregnSize"));
    beregn->setToolTip(QStringLiteral("Informer om størrelsen på valgte elementer i klipbordet"));
    connect(beregn, &QAction::triggered, this, [this] {
        // The size is computed by the explorer this clipboard belongs to, found by caption.
        // Nothing happens if that window is not found.
        if (auto* explorer = stifinderKlipbord(main.getWinform(winformCaption)))
            explorer->beregnKlipbordStoerrelse();
    });
    auto* beregnKnap = new QToolButton(this);
    beregnKnap->setDefaultAction(beregn);
    top->addWidget(beregnKnap);
    layout->addLayout(top);

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    listePanel = byggeListe("listePanel", "Mappeliste", QStringLiteral("Mappenavn"), 1);
    splitter->addWidget(listePanel);
    QWidget* listePanel2 = byggeListe("listePanel2", "Filliste", QStringLiteral("Filnavn"), 2);
    splitter->addWidget(listePanel2);
    auto* begge = new QAction(QStringLiteral("Slet begge lister"), this);
    begge->setObjectName(QStringLiteral("sletBeggeLister"));
    begge->setToolTip(QStringLiteral("Sletter alle elementer uanset afkrydsning"));
    connect(begge, &QAction::triggered, this, &Tlisteform::sletBeggeListerExecute);
    auto* beggeKnap = new QToolButton(listePanel2);
    beggeKnap->setDefaultAction(begge);
    // The first item of the file panel's layout is the button row made in byggeListe. This button
    // lands after its stretch, at the right end. Reordering byggeListe's layout breaks this cast.
    static_cast<QHBoxLayout*>(listePanel2->layout()->itemAt(0)->layout())->addWidget(beggeKnap);
    regler->tilfoej(begge, [this] { return Mappeliste->topLevelItemCount() + Filliste->topLevelItemCount() > 0; });
    layout->addWidget(splitter, 1);

    auto* bund = new QHBoxLayout;
    auto* eks = new QAction(QStringLiteral("Stifinderen"), this);
    eks->setObjectName(QStringLiteral("StifinderEks"));
    eks->setToolTip(QStringLiteral("Vælg destination i relevante Stifinder"));
    connect(eks, &QAction::triggered, this, [this] {
        if (QWidget* explorer = main.getWinform(winformCaption))
            main.aktiverElement(explorer);
    });
    regler->tilfoej(eks, [this] { return Mappeliste->topLevelItemCount() + Filliste->topLevelItemCount() > 0; });
    auto* eksKnap = new QToolButton(this);
    eksKnap->setDefaultAction(eks);
    bund->addWidget(eksKnap);
    bund->addWidget(new QLabel(QStringLiteral("Vælg destination"), this));
    bund->addStretch();
    selectCheck = new QCheckBox(QStringLiteral("Linjevalg"), this);
    selectCheck->setObjectName(QStringLiteral("selectCheck"));
    selectCheck->setToolTip(QStringLiteral("Ved elementvalg vælg hele linjen"));
    // clicked fires only on user clicks, so the constructor's setChecked does not save the option
    // file again.
    connect(selectCheck, &QCheckBox::clicked, this, [this](bool hele) {
        for (QTreeWidget* liste : {Mappeliste, Filliste})
            liste->setSelectionBehavior(hele ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        gemOpt();
        if (QWidget* fokus = focusWidget())
            fokus->clearFocus();
    });
    bund->addWidget(selectCheck);
    layout->addLayout(bund);
}

void Tlisteform::gemOpt()
{
    // The panel has a fixed width, so the saved width is the value set in the constructor.
    if (!platform::writeTextLines(optfilnavn, {QString::number(listePanel->width()), selectCheck->isChecked() ? "1" : "0"}))
        main.beskeder()->sig(QStringLiteral("Indstillingerne kunne ikke gemmes i filen:\n") + optfilnavn);
}

void Tlisteform::taelOgVis(QTreeWidget* liste)
{
    // Only the changed list's count is passed on; the other count goes as an empty string.
    elementAntal = klipbord->getElementAntal();
    const QString antal = QString::number(liste->topLevelItemCount());
    if (liste == Mappeliste)
        udskrivMappeFilInf(antal, QString());
    else
        udskrivMappeFilInf(QString(), antal);
    regler->opdaterSenere();
}

void Tlisteform::udskrivMappeFilInf(const QString& antalMapper, const QString& antalFiler)
{
    if (faelles) {
        main.udskivKlipbordInf(antalMapper, antalFiler);
        return;
    }
    if (auto* explorer = stifinderKlipbord(main.stifinderMedNavn(winformCaption)))
        explorer->visKlipbordAntal(antalMapper, antalFiler);
}

void Tlisteform::saetAfkrydsning(QTreeWidget* liste, bool afkrydset)
{
    {
        // Signals from the list are blocked while every box is set, so there is one count and
        // report afterwards instead of one per item.
        const QSignalBlocker quiet(liste);
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            liste->topLevelItem(i)->setCheckState(0, afkrydset ? Qt::Checked : Qt::Unchecked);
    }
    taelOgVis(liste);
}

void Tlisteform::fjernAfkrydsede(QTreeWidget* liste)
{
    // Walking from the end keeps the indices not yet visited valid as items are taken out.
    for (int i = liste->topLevelItemCount() - 1; i >= 0; --i)
        if (liste->topLevelItem(i)->checkState(0) == Qt::Checked)
            delete liste->takeTopLevelItem(i);
    taelOgVis(liste);
}

void Tlisteform::sletAlt1Execute() { fjernAfkrydsede(Mappeliste); }

void Tlisteform::sletAlt2Execute() { fjernAfkrydsede(Filliste); }

void Tlisteform::sletValgteFraListe(QTreeWidget* liste)
{
    QTreeWidgetItem* fokus = liste->currentItem();
    const QList<QTreeWidgetItem*> valgte = liste->selectedItems();
    // Worked case: with 5 entries and a checked current item at index 4, that item is deleted and
    // index min(4, 3) = 3 becomes current. An unchecked current item is kept, and the first
    // selected entry becomes current.
    int husket = valgte.isEmpty() ? -1 : liste->indexOfTopLevelItem(valgte.first());
    if (fokus && fokus->checkState(0) == Qt::Checked) {
        husket = liste->indexOfTopLevelItem(fokus);
        delete liste->takeTopLevelItem(husket);
    }
    if (husket >= 0 && liste->topLevelItemCount() > 0) {
        const int vaelg = std::min(husket, liste->topLevelItemCount() - 1);
        liste->setCurrentItem(liste->topLevelItem(vaelg));
    }
    taelOgVis(liste);
}

void Tlisteform::sletBeggeListerExecute()
{
    Mappeliste->clear();
    Filliste->clear();
    for (QLabel* label : {sizeLabel, mapperLabel, filerLabel})
        label->clear();
    // Both lists are reported so both counts show as empty. The size labels were blanked just
    // before.
    taelOgVis(Filliste);
    taelOgVis(Mappeliste);
}

// The placeholder stays until visStoerrelse fills in the results.
void Tlisteform::visBeregning()
{
    for (QLabel* label : {sizeLabel, mapperLabel, filerLabel})
        label->setText(QStringLiteral("?"));
    infLabel->setText(QStringLiteral("Beregner..."));
}

void Tlisteform::visStoerrelse(qint64 mapper, qint64 filer, qint64 bytes)
{
    sizeLabel->setText(getSizeString(bytes));
    mapperLabel->setText(QString::number(mapper));
    filerLabel->setText(QString::number(filer));
    infLabel->clear();
}

void Tlisteform::closeEvent(QCloseEvent* event)
{
    // Its explorers keep using the clipboard: closing only hides it; Ctrl+0 shows it again.
    event->ignore();
    // Inside an MDI area, the subwindow frame is hidden, not just the form within it.
    if (QWidget* sub = parentWidget())
        sub->hide();
    else
        hide();
}
