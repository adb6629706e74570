// The explorer's clipboard and the paste from it: copy, cut and paste, the paste engine's
// events, restoring the last paste, and the clipboard data other explorers and the desktop hand in.
#include "explorer/klipbordsforbindelse.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "core/ikonslots.h"
#include "core/kopijournal.h"
#include "core/stoerrelser.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "explorer/tlisteform.h"
#include "fileops/tklipbordslister.h"
#include "fileops/tmetodecompo.h"
#include "fileops/tpasteobjekt.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTreeWidget>

// PasteObj stays null until byg runs, and several members check for that.
Klipbordsforbindelse::Klipbordsforbindelse(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand,
                                           TMetodeCompo& metode, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , main(main)
    , tilstand(tilstand)
    , metodeX(metode)
{
}

// The order matters: first the clipboard is chosen, then the method component is wired to it, then
// the paste engine is made, and last the actions are registered with the window's rules.
void Klipbordsforbindelse::byg()
{
    QWidget& vindue = vaert.stifinder();
    Handlingsregler& regler = vaert.handlingsregler();
    // With more than one explorer and the shared-clipboard option set, the window is handed to
    // main.setKlipbord before a clipboard is taken below.
    if (main.NewCount > 1 && main.opt.sammeKlipbord)
        main.setKlipbord(&vindue);
    // egetKlipbord becomes true whenever this call obtained a clipboard window, and
    // lukEgetKlipbord acts only when it is true.
    if (!FKlipbord) {
        brugKlipbord(main.getKlipbord());
        egetKlipbord = !FKlipbord.isNull();
    }
    metodeX.BoolVisKlipbord = vaert.indstillinger().visKlipbordCheck;
    metodeX.visKlipbord = [this] { main.programhandlinger.visKlipbordet->trigger(); };
    // A new window starts in copy mode; KopierElementer switches the mode on each Copy or Cut.
    metodeX.setFlytElementer(false);
    connect(&metodeX, &TMetodeCompo::stoerrelseBeregnes, this, [this] {
        if (FKlipbord)
            FKlipbord->visBeregning();
    });
    // The result shows in the clipboard window and on the page, for example the scaled byte size
    // followed by "  Filer: 12" for twelve files. Then the rules are refreshed later, not at once.
    connect(&metodeX, &TMetodeCompo::stoerrelseBeregnet, this, [this, &regler](qint64 mapper, qint64 filer, qint64 bytes) {
        if (FKlipbord)
            FKlipbord->visStoerrelse(mapper, filer, bytes);
        Q_EMIT stoerrelseVist(skaleretStoerrelse(bytes) + QStringLiteral("  Filer: ") + QString::number(filer));
        regler.opdaterSenere();
    });
    vindue.setAcceptDrops(true);

    // The engine is a child of this object and goes with it.
    PasteObj = new TPasteObjekt(main.folders.OptMappe, main.hovedvindue(), this);
    PasteObj->onLoadLister = [this] { loadListerne(); };
    PasteObj->onPasteElements = [this](bool ok) { lukKlipbordKontrol(ok); };
    // Stop from the shared operation state stops the engine, and a pause in the engine keeps the
    // activity indicator running.
    connect(&tilstand, &Operationstilstand::stopBedt, PasteObj, &TPasteObjekt::stop);
    connect(PasteObj, &TPasteCompo::pauseAendret, &tilstand, &Operationstilstand::holdAktivitet);
    const auto handling = [&](const char* navn, const QString& tekst, const QString& hint, const QKeySequence& genvej,
                              std::function<void()> udfoer) {
        QAction* action = nyHandling(vaert, navn, hint, genvej, std::move(udfoer));
        action->setText(tekst);
        return action;
    };
    QAction* kopier = handling("Copy", QStringLiteral("Kopier"), QStringLiteral("Indsæt i kopieringslisten: Ctrl+C eller Insert"),
                               Qt::CTRL | Qt::Key_C, [this] { KopierElementer(false); });
    QAction* klip = handling("Cut", QStringLiteral("Klip"), QStringLiteral("Klipper til sletning efter Sæt ind: Ctrl+X"),
                             Qt::CTRL | Qt::Key_X, [this] { KopierElementer(true); });
    QAction* saetInd = handling("Paste", QStringLiteral("Sæt ind"), QStringLiteral("Sæt ind fra kopieringslisten: Ctrl+V"),
                                Qt::CTRL | Qt::Key_V, [this] { PasteExecute(); });
    TStrukturCompo& compo = vaert.strukturCompo();
    const auto aktiv = [&compo](int struktur) { return compo.AktiveStruktur() == struktur; };
    const auto valgt = [&compo](int struktur) {
        return (struktur == 1 ? compo.Struktur1() : compo.Struktur2())->currentItem() != nullptr;
    };
    // Copy in tree 1 needs funkNo below 3 and a current item, so a funkNo of 3 disables it there.
    // In tree 2 it needs only a current item.
    regler.tilfoej(kopier, [=, this] {
        return aktiv(1) ? tilstand.funkNo() < 3 && valgt(1) : aktiv(2) && valgt(2);
    });
    // Cut is stricter: operations must be allowed, and in tree 1 funkNo must be exactly 0.
    regler.tilfoej(klip, [=, this] {
        return tilstand.funkTilladt() && (aktiv(1) ? tilstand.funkNo() == 0 && valgt(1) : aktiv(2) && valgt(2));
    });
    // Paste needs allowed operations and at least one clipboard element. Tree 1 also needs a
    // current item; tree 2 only needs to be active.
    regler.tilfoej(saetInd, [=, this] {
        return tilstand.funkTilladt() && klipbordselementer() > 0 && (aktiv(1) ? valgt(1) : aktiv(2));
    });
}

// The copy-or-move choice is read at paste time, so it is whatever the last Copy or Cut set. The
// journal is named after the window, so a window titled "Stifinder 1" writes kopieringsDir +
// "Stifinder 1.txt".
void Klipbordsforbindelse::PasteExecute()
{
    if (klipbordselementer() == 0) {
        main.beskeder()->sig(QStringLiteral("Der er ingen elementer i Klipbordet.\rVælg elementer og prøv igen."));
        return;
    }
    const bool flyt = metodeX.FlytElementer();
    saetInd(flyt, main.folders.kopieringsDir + vaert.stifinder().windowTitle() + QStringLiteral(".txt"),
            [this, flyt] { flyt ? PasteObj->PasteCutElementer() : PasteObj->PasteElementer(); });
}

// A journal that kopijournal::laes cannot read ends the call without a message.
void Klipbordsforbindelse::fortsaetKopiering(const QString& fil)
{
    const std::optional<kopijournal::Kopiering> kopiering = kopijournal::laes(fil);
    if (!kopiering)
        return;
    // The continued paste keeps its record under a name of its own, beside any other record.
    saetInd(kopiering->flyt, kopijournal::fortsatNavn(fil),
            [this, fil, dest = kopiering->dest] { PasteObj->Fortsaet(fil, dest); });
}

// The window's options are copied into the engine on every run, so a changed option applies from
// the next paste. Whatever the engine reports as done is recorded in the history after koer
// returns.
void Klipbordsforbindelse::saetInd(bool flyt, const QString& journal, const std::function<void()>& koer)
{
    tilstand.langOperation(1, [=, this] {
        const StifinderIndstillinger& opt = vaert.indstillinger();
        PasteObj->IntSpm = opt.spmBox;
        PasteObj->IntPasteMetode = opt.resultBox;
        PasteObj->CloseBoxAfter = opt.LukCheck;
        PasteObj->setBoxCaption(vaert.stifinder().windowTitle());
        PasteObj->setJournal(journal);
        PasteObj->setKontroller(opt.kontrollerCheck);
        koer();
        tilstand.optag(flyt ? Historikpost::Art::Flyt : Historikpost::Art::Kopi, PasteObj->udfoerte());
        // The destination changed also when not everything arrived.
        if (PasteObj->paabegyndt() && opt.opdaterCheck && !tilstand.lukEfterOperation()) {
            TStrukturCompo& compo = vaert.strukturCompo();
            const QString dest = PasteObj->ConstDest;
            compo.udfoldStruktur1(dest, opt.RadioOpstart != 1);
            vaert.mappeKontrol(compo.makeStruktur2(dest), true);
        }
    });
}

// ConstDest is cleared in both failure cases, so it holds a destination only when the lists were
// actually loaded into the engine.
void Klipbordsforbindelse::loadListerne()
{
    const QString dest = metodeX.getDestination();
    if (!QFileInfo(dest).isDir()) {
        PasteObj->ConstDest.clear();
        main.beskeder()->sig(QStringLiteral("Der mangler en destination for \"Sæt-ind\" funktionen.\r"
                                            "Vælg mappen, hvor elementerne skal kopieres til og prøv igen."));
        return;
    }
    QStringList mapper, filer;
    if (metodeX.loadLister(mapper, filer, dest) > 0) {
        PasteObj->ConstDest = dest;
        PasteObj->PasteMapper = mapper;
        PasteObj->PasteFiler = filer;
        return;
    }
    PasteObj->ConstDest.clear();
    main.beskeder()->sig(QStringLiteral("Der er ingen gyldige elementer i Klipbordet.\rIndsæt elementer og prøv igen."));
}

// The copy lists are cleared only after an accepted paste and only when the window's rydCheck
// option is set.
void Klipbordsforbindelse::lukKlipbordKontrol(bool ok)
{
    if (ok && vaert.indstillinger().rydCheck)
        if (TKlipbordsLister* lister = klipbordsLister())
            lister->ClearCopyLister();
}

// Restore is possible only after the engine exists and its last paste left folders or files in its
// lists.
bool Klipbordsforbindelse::kanGendanneKlipbord() const
{
    return PasteObj && (!PasteObj->PasteMapper.isEmpty() || !PasteObj->PasteFiler.isEmpty());
}

// Each folder, then each file, of the last paste is registered again. This dereferences PasteObj,
// so byg must have run first.
void Klipbordsforbindelse::klipbordsGendannelse()
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return;
    for (const QStringList* liste : {&PasteObj->PasteMapper, &PasteObj->PasteFiler})
        for (const QString& element : *liste)
            lister->RegisterElements(element);
    visKlipbordside(4);
}

// The page changes only when the window's visIndstillingerCheck option is set.
void Klipbordsforbindelse::visKlipbordside(int side)
{
    if (vaert.indstillinger().visIndstillingerCheck)
        Q_EMIT visSide(side);
}

// Both lists are emptied, then the top window is scheduled for deletion: the form's parent when it
// is embedded, otherwise the form itself. deleteLater defers the deletion to the event loop.
void Klipbordsforbindelse::lukEgetKlipbord()
{
    if (!egetKlipbord || !FKlipbord)
        return;
    FKlipbord->sletBeggeListerExecute();
    QWidget* vindue = FKlipbord->parentWidget() ? FKlipbord->parentWidget() : FKlipbord.data();
    vindue->deleteLater();
}

// Folders alone clear list 1; any other case, including neither flag set, clears list 2.
bool Klipbordsforbindelse::annullerKlipbord(bool mapper, bool filer)
{
    if (!FKlipbord)
        return false;
    if (mapper && filer)
        FKlipbord->sletBeggeListerExecute();
    else if (mapper)
        FKlipbord->sletAlt1Execute();
    else
        FKlipbord->sletAlt2Execute();
    return true;
}

// This counts top-level rows only, and it gives 0 without a clipboard instead of acquiring one as
// klipbordsLister does.
int Klipbordsforbindelse::klipbordslinjer(bool mapper) const
{
    TKlipbordsLister* lister = FKlipbord ? &FKlipbord->lister() : nullptr;
    return lister ? (mapper ? lister->Mappeliste() : lister->Filliste())->topLevelItemCount() : 0;
}

int Klipbordsforbindelse::klipbordselementer() const { return FKlipbord ? FKlipbord->elementAntal : 0; }

bool Klipbordsforbindelse::funktionerTilladt() const { return tilstand.funkTilladt(); }

// Only checked rows are passed on, split by the list they sit in. The call returns false only when
// no clipboard can be had.
bool Klipbordsforbindelse::overfoerKlipbordsdata()
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return false;
    QStringList mapper, filer;
    for (QTreeWidget* liste : {lister->Mappeliste(), lister->Filliste()})
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->checkState(0) == Qt::Checked)
                (liste == lister->Mappeliste() ? mapper : filer).append(TKlipbordsLister::sti(liste->topLevelItem(i)));
    main.kopierKlipbordsdata(vaert.stifinder().windowTitle(), mapper, filer);
    return true;
}

// Before byg, PasteObj is null and the option is skipped here; byg reads it itself.
void Klipbordsforbindelse::visKlipbordAendret()
{
    // Until the clipboard is taken, the option is read when it is.
    if (PasteObj)
        metodeX.BoolVisKlipbord = vaert.indstillinger().visKlipbordCheck;
}

// "Beregner..." is shown first; the result arrives later through the stoerrelseBeregnet connection
// made in byg.
void Klipbordsforbindelse::beregnKlipbordStoerrelse()
{
    if (!klipbordsLister())
        return;
    Q_EMIT stoerrelseVist(QStringLiteral("Beregner..."));
    metodeX.getSizeOfKlipbord();
}

QWidget* Klipbordsforbindelse::klipbord() const { return FKlipbord; }

// A widget that is not a Tlisteform leaves FKlipbord null, and the method component then gets no
// lists either.
void Klipbordsforbindelse::brugKlipbord(QWidget* klipbord)
{
    FKlipbord = qobject_cast<Tlisteform*>(klipbord);
    metodeX.setKlipbord(FKlipbord ? &FKlipbord->lister() : nullptr);
}

// FKlipbord is a QPointer, so it becomes null when the clipboard window is deleted, and the next
// call takes a new one from main.
TKlipbordsLister* Klipbordsforbindelse::klipbordsLister()
{
    if (!FKlipbord) {
        brugKlipbord(main.getKlipbord());
        egetKlipbord = !FKlipbord.isNull();
    }
    return FKlipbord ? &FKlipbord->lister() : nullptr;
}

// Folders and files go in through separate CopyListAdd calls with different first arguments, the
// same way tilKlipbordet adds them. Then the page switches, listeners are told, and the rules are
// refreshed later.
void Klipbordsforbindelse::modtagKlipbordsdata(const QStringList& mapper, const QStringList& filer)
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return;
    for (const QString& mappe : mapper)
        lister->CopyListAdd(1, 4, mappe, true);
    for (const QString& fil : filer)
        lister->CopyListAdd(2, ikoner::filSlot(fil), fil, true);
    visKlipbordside(5);
    Q_EMIT dataModtaget();
    vaert.handlingsregler().opdaterSenere();
}

void Klipbordsforbindelse::tilKlipbordet(const QString& sti, bool fil)
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return;
    if (fil)
        lister->CopyListAdd(2, ikoner::filSlot(sti), sti, true);
    else
        lister->CopyListAdd(1, 4, sti, true);
    visKlipbordside(5);
}

void Klipbordsforbindelse::visKlipbordAntal(const QString& antMapper, const QString& antFiler)
{
    Q_EMIT antalVist(antMapper, antFiler);
}

// The explorer navigates only when the element was registered. A folder opens as a folder;
// anything else is treated as a file.
void Klipbordsforbindelse::registrerElement(const QString& element)
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister || !lister->RegisterElements(element))
        return;
    if (QFileInfo(element).isDir())
        vaert.gaaTilMappe(element);
    else
        vaert.gaaTilFil(element);
}

// klipbordsLister is called only for its side effect of making sure a clipboard exists before the
// selection is gathered. processEvents lets pending events run before the page switches.
void Klipbordsforbindelse::KopierElementer(bool flyt)
{
    klipbordsLister();
    metodeX.setFlytElementer(flyt);
    metodeX.CopyElementer();
    QApplication::processEvents();
    visKlipbordside(5);
}

// Non-local URLs are skipped, and with no clipboard nothing is registered.
void Klipbordsforbindelse::registrerSlip(const QList<QUrl>& elementer)
{
    TKlipbordsLister* lister = klipbordsLister();
    for (const QUrl& url : elementer)
        if (lister && url.isLocalFile())
            lister->RegisterElements(url.toLocalFile());
}
