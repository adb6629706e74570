// The main window's side of the clipboards, and the calls that act on the current element through
// an explorer or a tool window.
#include "app/elementvinduer.h"
#include "boxes/tinfform.h"
#include "app/tmainform.h"
#include "core/pathhelpers.h"
#include "tree/tstrukturcompo.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

// Returns null when there is no factory or the factory makes no window. Otherwise the window is
// marked as a clipboard before it is shown, so the enable rules and aInfoExecute treat it as one.
QWidget* Tmainform::getKlipbord()
{
    QWidget* window = klipbordFabrik ? klipbordFabrik(*this) : nullptr;
    if (!window)
        return nullptr;
    setElementType(window, ElementType::Klipbord);
    visElement(window);
    return window;
}

void Tmainform::setKlipbord(QWidget* aWinform)
{
    // Acts only from the second new window on, and only when explorers share one clipboard.
    if (NewCount <= 1 || !opt.sammeKlipbord)
        return;
    auto* nyt = dynamic_cast<StifinderKlipbord*>(aWinform);
    StifinderKlipbord* foerste = nullptr;
    // Looks for the explorer titled "Stifinder 1". If several have that title, the last one found
    // is used.
    for (QWidget* window : stifindere())
        if (window->windowTitle() == QStringLiteral("Stifinder 1"))
            foerste = dynamic_cast<StifinderKlipbord*>(window);
    if (!nyt || !foerste) {
        info->sig(QStringLiteral("Der opstod en fejl.\n"));
        return;
    }
    nyt->brugKlipbord(foerste->klipbord());
}

// Folders are trimmed and kept only if they exist as folders. Files are kept only if they exist as
// files and are not trimmed. The result goes to every explorer except the one whose title matches
// aCaption.
void Tmainform::kopierKlipbordsdata(const QString& aCaption, const QStringList& Mliste, const QStringList& Fliste)
{
    QStringList mapper;
    for (const QString& mappe : Mliste)
        if (QFileInfo(mappe.trimmed()).isDir())
            mapper.append(mappe.trimmed());
    QStringList filer;
    for (const QString& fil : Fliste)
        if (QFileInfo(fil).isFile())
            filer.append(fil);
    for (QWidget* window : stifindere()) {
        if (sammeTekst(window->windowTitle(), aCaption))
            continue;
        if (auto* explorer = dynamic_cast<StifinderKlipbord*>(window)) {
            explorer->modtagKlipbordsdata(mapper, filer);
            // Events are handled after each explorer, so input may be processed in the middle of
            // the loop.
            QApplication::processEvents();
        }
    }
}

void Tmainform::udskivKlipbordInf(const QString& antMapper, const QString& antFiler)
{
    for (QWidget* window : stifindere())
        if (auto* explorer = dynamic_cast<StifinderKlipbord*>(window))
            explorer->visKlipbordAntal(antMapper, antFiler);
}

void Tmainform::aInsertMappeExecute()
{
    StifinderVindue* explorer = aktivStifinder();
    if (!explorer)
        return;
    // Opening the structure window is needed to add the folder, and that marks the structures as
    // edited.
    auto* strukturer = dynamic_cast<StrukturVindue*>(vaerktoejer->aabn(QStringLiteral("OpretSmappe")));
    if (!strukturer)
        return;
    strukturer->tilfoejMappe(explorer->strukturCompo().Mappenavn());
    MsRedigeret = true;
    UdskrivInfo(QStringLiteral("Mappen er tilføjet til strukturen."));
}

void Tmainform::aFindDocExecute()
{
    StifinderVindue* explorer = aktivStifinder();
    if (!explorer)
        return;
    const TStrukturCompo& compo = explorer->strukturCompo();
    // Searching needs a current file, and is refused while AktiveStruktur() is 1.
    if (compo.AktiveStruktur() == 1 || compo.Filnavn().isEmpty()) {
        info->sig(TekstSoegVindue::ingenTekstfil());
        return;
    }
    auto* soeg = dynamic_cast<TekstSoegVindue*>(vaerktoejer->aabn(QStringLiteral("findTekst")));
    // The search window is asked for "*" followed by the file's extension. A false answer means
    // the type is not registered.
    if (soeg && !soeg->visType(u'*' + filExt(compo.Filnavn())))
        info->sig(QStringLiteral("Filtypen er ikke registreret.\n") + TekstSoegVindue::uregistreretType());
}

void Tmainform::aInsertGenvejExecute()
{
    const QString sti = editSti->text();
    const QFileInfo element(sti);
    QString mappe = sti;
    // For a folder, the whole path is the place and its last folder is the name. For a file, the
    // place is the file's folder and the name is the file name with filExt's length cut off the
    // end.
    QString navn = getLastDirectory(sti);
    if (element.isFile()) {
        mappe = element.absolutePath();
        navn = element.fileName().chopped(filExt(sti).size());
    }
    if (navn.isEmpty()) {
        info->sig(QStringLiteral("Ukendt fejl: fil eller mappe synes ikke at eksistere."));
        return;
    }
    if (auto* genveje = dynamic_cast<GenvejsVindue*>(vaerktoejer->aabn(QStringLiteral("opretGenveje"))))
        genveje->forbered(sti, QFileInfo(opt.PlaceringsMappe).isDir() ? opt.PlaceringsMappe : mappe, navn);
}

void Tmainform::selectFromGal(const QString& aFilnavn, bool medDelete)
{
    // Brings an explorer forward first. With none open, nothing happens.
    StifinderVindue* explorer = fremStifinder();
    if (!explorer)
        return;
    TStrukturCompo& compo = explorer->strukturCompo();
    // Only the file itself: where the explorer does not list it (a hidden file), it selects another,
    // which is neither shown nor deleted for it.
    if (compo.SelectFil(aFilnavn) != aFilnavn || !QFileInfo(aFilnavn).isFile())
        return;
    // Events are handled after the move, so the checks below run again before anything is deleted.
    // Deletion needs the asked-for file still current and exactly one item selected.
    explorer->gaaTilFil(compo.Filnavn());
    QApplication::processEvents();
    // Input handled meanwhile may have moved the selection: only the asked-for file is deleted.
    if (auto* sletning = dynamic_cast<StifinderSletning*>(explorer);
        sletning && medDelete && compo.Filnavn() == aFilnavn && compo.Struktur2()->selectedItems().size() == 1)
        sletning->sletTilPapirkurv();
}

void Tmainform::RegisterEleFromGal(const QString& aEleNavn)
{
    if (!QFileInfo::exists(aEleNavn)) {
        info->sig(QStringLiteral("Elementet blev ikke fundet."));
        return;
    }
    aktiverWinform(false, QString());
    // Uses the first explorer in the list. With none, value(0) gives null and nothing is
    // registered or reported.
    if (auto* explorer = dynamic_cast<StifinderKlipbord*>(stifindere().value(0))) {
        explorer->registrerElement(aEleNavn);
        // The status line tells this action, not one before it.
        UdskrivInfo(QFileInfo(aEleNavn).isDir() ? QStringLiteral("Mappen er lagt i klipbordet.")
                                                : QStringLiteral("Billedet er lagt i klipbordet."));
    }
}

StifinderVindue* Tmainform::fremStifinder()
{
    // Element windows are activated with false and no folder before the first explorer is fetched.
    // value(0) returns null when there is none.
    aktiverWinform(false, QString());
    // Asked from a tool window of its own, the frame comes forward over it.
    if (!isActiveWindow())
        fremad();
    return dynamic_cast<StifinderVindue*>(stifindere().value(0));
}

void Tmainform::visKalMappe(const QString& aMappe)
{
    if (!QFileInfo(aMappe).isDir()) {
        info->sig(QStringLiteral("Der opstod en fejl.\nVigtige mapper er muligvist blevet slettet.\nMappen findes ikke: ")
                  + aMappe);
        return;
    }
    // A new explorer window goes to the folder as well as one brought forward.
    if (StifinderVindue* explorer = fremStifinder())
        explorer->gaaTilMappe(aMappe);
}

void Tmainform::opretKalenderStruk(QStringList aList, const QString& aMappe)
{
    // Draws the calendar's outline with false and the calendar folder.
    visStrukturOmrids(aList, false, aMappe);
}
