// The explorer's copy, cut and paste: the actions, the paste engine's events, restoring the
// last paste.
#include "explorer/twinform.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "explorer/operationstilstand.h"
#include "explorer/tlisteform.h"
#include "fileops/tklipbordslister.h"
#include "fileops/tmetodecompo.h"
#include "fileops/tpasteobjekt.h"
#include "core/beskeder.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QFileInfo>
#include <QTabWidget>
#include <QTreeWidget>

void Twinform::byggePaste()
{
    // The paste engine's two callbacks lead back here. onLoadLister fills its lists through
    // loadListerne, and onPasteElements hands the result to lukKlipbordKontrol.
    PasteObj = new TPasteObjekt(main.folders.OptMappe, main.hovedvindue(), this);
    PasteObj->onLoadLister = [this] { loadListerne(); };
    PasteObj->onPasteElements = [this](bool ok) { lukKlipbordKontrol(ok); };

    QAction* kopier = handling("Copy", QStringLiteral("Indsæt i kopieringslisten: Ctrl+C eller Insert"),
                               Qt::CTRL | Qt::Key_C, [this] { KopierElementer(false); });
    kopier->setText(QStringLiteral("Kopier"));
    QAction* klip = handling("Cut", QStringLiteral("Klipper til sletning efter Sæt ind: Ctrl+X"), Qt::CTRL | Qt::Key_X,
                             [this] { KopierElementer(true); });
    klip->setText(QStringLiteral("Klip"));
    QAction* saetInd = handling("Paste", QStringLiteral("Sæt ind fra kopieringslisten: Ctrl+V"), Qt::CTRL | Qt::Key_V,
                                [this] { PasteExecute(); });
    saetInd->setText(QStringLiteral("Sæt ind"));
    const auto aktiv = [this](int struktur) { return FStrukturY->AktiveStruktur() == struktur; };
    const auto valgt = [](const QTreeWidget* tree) { return tree->currentItem() != nullptr; };
    // When there is no FKlipbord the count is 0, so the Paste rule stays false.
    const auto elementAntal = [this] { return FKlipbord ? FKlipbord->elementAntal : 0; };
    // In the folder tree, Copy needs funkNo() below 3 and a current item, but not funkTilladt().
    // In the file tree it needs only a current item.
    regler->tilfoej(kopier, [=, this] {
        return aktiv(1) ? tilstand->funkNo() < 3 && valgt(MappeStruktur) : aktiv(2) && valgt(FilStruktur);
    });
    // Cut is stricter than Copy: it needs funkTilladt(), and in the folder tree also funkNo()
    // equal to 0.
    regler->tilfoej(klip, [=, this] {
        return tilstand->funkTilladt()
            && (aktiv(1) ? tilstand->funkNo() == 0 && valgt(MappeStruktur) : aktiv(2) && valgt(FilStruktur));
    });
    // Pasting into the file tree needs no current item, whereas the folder tree needs one.
    regler->tilfoej(saetInd, [=, this] {
        return tilstand->funkTilladt() && elementAntal() > 0 && (aktiv(1) ? valgt(MappeStruktur) : aktiv(2));
    });
}

void Twinform::PasteExecute()
{
    // This repeats the Paste rule's count check because slipElementer calls PasteExecute directly,
    // without going through the action's rule.
    if (!FKlipbord || FKlipbord->elementAntal == 0) {
        main.beskeder()->sig(QStringLiteral("Der er ingen elementer i Klipbordet.\rVælg elementer og prøv igen."));
        return;
    }
    tilstand->langOperation(1, [this] {
        // The options are copied into PasteObj on every paste, so changed settings apply to the
        // next one. The journal is named from kopieringsDir, StifinderNavn and ".txt".
        PasteObj->IntSpm = opt.spmBox;
        PasteObj->IntPasteMetode = opt.resultBox;
        PasteObj->CloseBoxAfter = opt.LukCheck;
        PasteObj->setBoxCaption(StifinderNavn);
        PasteObj->setJournal(main.folders.kopieringsDir + StifinderNavn + QStringLiteral(".txt"));
        // FlytElementer picks between the cut engine, which moves, and the copying one.
        metodeX->FlytElementer() ? PasteObj->PasteCutElementer() : PasteObj->PasteElementer();
        // The destination changed also when not everything arrived.
        if (PasteObj->paabegyndt() && opt.opdaterCheck && !tilstand->lukEfterOperation()) {
            // The destination is read from ConstDest, as loadListerne left it.
            const QString dest = PasteObj->ConstDest;
            FStrukturY->udfoldStruktur1(dest, opt.RadioOpstart != 1);
            mappeKontrol(FStrukturY->makeStruktur2(dest), true);
        }
    });
}

void Twinform::loadListerne()
{
    const QString dest = metodeX->getDestination();
    // A destination that is not a folder clears ConstDest. PasteMapper and PasteFiler then keep
    // what the previous paste left in them.
    if (!QFileInfo(dest).isDir()) {
        PasteObj->ConstDest.clear();
        main.beskeder()->sig(QStringLiteral("Der mangler en destination for \"Sæt-ind\" funktionen.\r"
                                            "Vælg mappen, hvor elementerne skal kopieres til og prøv igen."));
        return;
    }
    QStringList mapper, filer;
    // The lists and ConstDest are set together, and only when loadLister returns a count above
    // zero.
    if (metodeX->loadLister(mapper, filer, dest) > 0) {
        PasteObj->ConstDest = dest;
        PasteObj->PasteMapper = mapper;
        PasteObj->PasteFiler = filer;
        return;
    }
    PasteObj->ConstDest.clear();
    main.beskeder()->sig(QStringLiteral("Der er ingen gyldige elementer i Klipbordet.\rIndsæt elementer og prøv igen."));
}

void Twinform::lukKlipbordKontrol(bool ok)
{
    // The copy lists are cleared only after a paste reported success and rydCheck is on.
    // klipbordsLister() may give none.
    if (ok && opt.rydCheck)
        if (TKlipbordsLister* lister = klipbordsLister())
            lister->ClearCopyLister();
}

bool Twinform::kanGendanneKlipbord() const
{
    // Restoring is possible only when a PasteObj exists and its last lists hold at least one
    // folder or file.
    return PasteObj && (!PasteObj->PasteMapper.isEmpty() || !PasteObj->PasteFiler.isEmpty());
}

void Twinform::klipbordsGendannelse()
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return;
    // Registers the last paste's folders first, then its files, one RegisterElements call for each
    // path.
    for (const QStringList* liste : {&PasteObj->PasteMapper, &PasteObj->PasteFiler})
        for (const QString& element : *liste)
            lister->RegisterElements(element);
    if (opt.visIndstillingerCheck)
        winBog->setCurrentIndex(4);
}
