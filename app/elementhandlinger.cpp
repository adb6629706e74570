/*
 * Carries out the main window's element actions by reaching the explorer and tool windows through
 * Tmainform. The active or first explorer is found through elementstyring(), and tool windows are
 * opened by action name through vaerktoejsregister() and cast to the interface each action needs.
 * Each action returns early, mostly without a word, when the window it needs is missing or lacks
 * that interface. selectFromGal, RegisterEleFromGal and visKalMappe bring the first explorer
 * forward, making one when there is none, before acting on it.
 */
#include "app/elementhandlinger.h"

#include "app/elementstyring.h"
#include "app/elementvinduer.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "core/pathhelpers.h"
#include "tree/tstrukturcompo.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

Elementhandlinger::Elementhandlinger(Tmainform& main)
    : main(main)
{
}

void Elementhandlinger::aInsertMappeExecute()
{
    // Only an active explorer window supplies the folder; with any other child window active, or
    // none, nothing happens.
    StifinderVindue* explorer = main.elementstyring().aktivStifinder();
    if (!explorer)
        return;
    // aabn opens or raises the tool window registered under that action name; when the result is
    // no StrukturVindue the cast gives null and nothing is added.
    auto* strukturer = dynamic_cast<StrukturVindue*>(main.vaerktoejsregister().aabn(QStringLiteral("OpretSmappe")));
    if (!strukturer)
        return;
    strukturer->tilfoejMappe(explorer->strukturCompo().Mappenavn());
    // Sets the main window's edited flag for structures once the folder is appended.
    main.MsRedigeret = true;
    main.UdskrivInfo(QStringLiteral("Mappen er tilføjet til strukturen."));
}

void Elementhandlinger::aFindDocExecute()
{
    StifinderVindue* explorer = main.elementstyring().aktivStifinder();
    if (!explorer)
        return;
    const TStrukturCompo& compo = explorer->strukturCompo();
    // With tree 1 active or no current file name there is no file type to search for, so the
    // message listing text file types is shown instead.
    if (compo.AktiveStruktur() == 1 || compo.Filnavn().isEmpty()) {
        main.infform()->sig(TekstSoegVindue::ingenTekstfil());
        return;
    }
    auto* soeg = dynamic_cast<TekstSoegVindue*>(main.vaerktoejsregister().aabn(QStringLiteral("findTekst")));
    // The pattern is '*' plus filExt's extension, dot included: "notes.txt" gives "*.txt". A false
    // result means that type is not ticked in the search window.
    if (soeg && !soeg->visType(u'*' + filExt(compo.Filnavn())))
        main.infform()->sig(QStringLiteral("Filtypen er ikke registreret.\n") + TekstSoegVindue::uregistreretType());
}

void Elementhandlinger::aInsertGenvejExecute()
{
    // The path comes from the main window's path field, so it may name a file, a folder or nothing
    // that exists.
    const QString sti = main.EditSti()->text();
    const QFileInfo element(sti);
    QString mappe = sti;
    QString navn = getLastDirectory(sti);
    // For a file, the fallback folder is the file's own folder and the name drops the extension:
    // "/home/u/rapport.pdf" gives "/home/u" and "rapport" (".pdf" is 4 characters chopped). For
    // anything else the whole path is the folder and getLastDirectory gives the name.
    if (element.isFile()) {
        mappe = element.absolutePath();
        navn = element.fileName().chopped(filExt(sti).size());
    }
    if (navn.isEmpty()) {
        main.infform()->sig(QStringLiteral("Ukendt fejl: fil eller mappe synes ikke at eksistere."));
        return;
    }
    const QString& placering = main.opt.PlaceringsMappe;
    // The configured placement folder is used when it exists as a folder; otherwise the shortcut
    // is proposed in the element's own folder.
    if (auto* genveje = dynamic_cast<GenvejsVindue*>(main.vaerktoejsregister().aabn(QStringLiteral("opretGenveje"))))
        genveje->forbered(sti, QFileInfo(placering).isDir() ? placering : mappe, navn);
}

void Elementhandlinger::selectFromGal(const QString& aFilnavn, bool medDelete)
{
    StifinderVindue* explorer = main.elementstyring().fremStifinder();
    if (!explorer)
        return;
    TStrukturCompo& compo = explorer->strukturCompo();
    // Only the file itself: where the explorer does not list it (a hidden file), it selects another,
    // which is neither shown nor deleted for it.
    if (compo.SelectFil(aFilnavn) != aFilnavn || !QFileInfo(aFilnavn).isFile())
        return;
    explorer->gaaTilFil(compo.Filnavn());
    // Pending events run here, so the checks below see the selection as it stands after them.
    QApplication::processEvents();
    // Input handled meanwhile may have moved the selection: only the asked-for file is deleted.
    if (auto* sletning = dynamic_cast<StifinderSletning*>(explorer);
        sletning && medDelete && compo.Filnavn() == aFilnavn && compo.Struktur2()->selectedItems().size() == 1)
        sletning->sletTilPapirkurv();
}

void Elementhandlinger::RegisterEleFromGal(const QString& aEleNavn)
{
    // A path that does not exist is told, and no explorer is brought forward.
    if (!QFileInfo::exists(aEleNavn)) {
        main.infform()->sig(QStringLiteral("Elementet blev ikke fundet."));
        return;
    }
    // Brings the first explorer forward, or makes one, so that stifindere() below has an entry.
    main.elementstyring().aktiverWinform(false, QString());
    // value(0) gives null on an empty list and stifinderKlipbord returns null for null, so when no
    // explorer could be made the registration is skipped.
    if (auto* explorer = stifinderKlipbord(main.elementstyring().stifindere().value(0))) {
        explorer->registrerElement(aEleNavn);
        // The status line tells this action, not one before it.
        main.UdskrivInfo(QFileInfo(aEleNavn).isDir() ? QStringLiteral("Mappen er lagt i klipbordet.")
                                                     : QStringLiteral("Billedet er lagt i klipbordet."));
    }
}

void Elementhandlinger::visKalMappe(const QString& aMappe)
{
    if (!QFileInfo(aMappe).isDir()) {
        main.infform()->sig(
            QStringLiteral("Der opstod en fejl.\nVigtige mapper er muligvist blevet slettet.\nMappen findes ikke: ") + aMappe);
        return;
    }
    // A new explorer window goes to the folder as well as one brought forward.
    if (StifinderVindue* explorer = main.elementstyring().fremStifinder())
        explorer->gaaTilMappe(aMappe);
}

void Elementhandlinger::aInfoExecute()
{
    // The page depends on the active child window, tested in this order: none, an explorer, a
    // clipboard, then a tool window by object name.
    QWidget* aktiv = main.elementstyring().aktivtElement();
    if (!aktiv) {
        main.InfoHelp(QStringLiteral("qvmStifinder.html"));
        return;
    }
    if (auto* explorer = dynamic_cast<StifinderVindue*>(aktiv)) {
        explorer->showStrukturInfo();
        return;
    }
    if (elementType(aktiv) == ElementType::Klipbord) {
        main.InfoHelp(QStringLiteral("Klipbordet.html"));
        return;
    }
    // The tool windows carry the name of the action that opens them.
    static const QHash<QString, QString> sider = {
        {QStringLiteral("opretGenveje"), QStringLiteral("Genveje.html")},
        {QStringLiteral("progInsert"), QStringLiteral("Indfør programmer.html")},
        {QStringLiteral("OpretSmappe"), QStringLiteral("Opret mappestrukturer.html")},
        {QStringLiteral("findTekst"), QStringLiteral("Søg i tekstfiler.html")},
        {QStringLiteral("aBilledGal"), QStringLiteral("Billeder.html")},
        {QStringLiteral("visKalender"), QStringLiteral("Kalender.html")},
        {QStringLiteral("aWmi"), QStringLiteral("WMI.html")},
        {QStringLiteral("winApp"), QStringLiteral("Applets.html")},
    };
    // An object name missing from the table shows no page at all.
    if (const QString side = sider.value(aktiv->objectName()); !side.isEmpty())
        main.InfoHelp(side);
}
