// The explorer's file actions beside copy, paste, delete and information: rename in place, new
// folder, new files of twelve kinds, run, edit, program, pictures, the selections, emptying the
// trash and the switch of the update method.
#include "explorer/twinform.h"
#include "explorer/operationstilstand.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "explorer/traeomdoebning.h"
#include "fileops/tmetodecompo.h"
#include "platform/recentdocs.h"
#include "tools/skrivtekstfiler/tskrivtekstfiler.h"
#include "core/beskeder.h"
#include "core/drev.h"
#include "core/pathhelpers.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Each entry describes one new-file action: the action's object name, the file name it creates in
// the current folder, and its hint text.
struct NyFil {
    const char* navn;
    const char* filnavn;
    const char* hint;
};

const NyFil nyeFiler[] = {
    {"Action1", "Tekstfil.txt", "Almindelig tekstfil"},
    {"Action2", "RichText.rtf", "Rich Text tekstfil"},
    {"Action3", "Hjemmeside.html", "Hjemmeside fil"},
    {"Action4", "ASP.asp", "Active Server Page"},
    {"Action5", "Includefile.inc", "Include files kan anvendes i forbindelse med asp-sider"},
    {"Action6", "ASA.asa", "Active Server Application er af filtypen asp"},
    {"Action7", "StyleSheet.css", "CSS bruges til at definere layoutet på dine HTML-sider"},
    {"Action8", "JavaScript.js", "JavaScript er et programmeringssprog, der kan anvendes til hjemmesider"},
    {"Action10", "VBscript.vbs", "VBScript er et \"script\"-sprog, der fortolkes via Microsofts Windows Script Host"},
    {"Action11", "WindowsScriptFiles.wsf", "En Windows Script File er en filtype, der køres med Microsoft Windows Script Host"},
    {"Action12", "Batch.bat", "En batch fil er en script fil, der kan udføre forskellige kommandoer via en dos-konsol"},
    {"Action13", "PowerShell.ps1", "Windows PowerShell er en kommandolinjegrænseflade"},
};

}  // namespace

// handling makes each action from an object name, a hint, a key and a slot; titel then sets a
// shorter visible text and returns the same action. byggeFilregler finds these actions by the same
// object names, so a renamed action must be renamed in both places.
void Twinform::byggeFilhandlinger()
{
    const auto titel = [](QAction* action, const char* tekst) {
        action->setText(QString::fromUtf8(tekst));
        return action;
    };
    titel(handling("Rename2", QStringLiteral("Omdøb valgte: F2"), Qt::Key_F2, [this] { Rename2Execute(); }), "Omdøb");
    (titel(handling("NyMappe", QStringLiteral("Opret en ny mappe: Ctrl+M"), Qt::CTRL | Qt::Key_M,
                        [this] { NyMappeExecute(); }),
               "Mappe"));
    auto* TekstPopup = new QMenu(this);
    TekstPopup->setObjectName(QStringLiteral("TekstPopup"));
    // Each table row becomes an action whose text is the file name. The lambda captures filnavn by
    // value, so each action keeps its own name.
    for (const NyFil& fil : nyeFiler) {
        const QString filnavn = QString::fromUtf8(fil.filnavn);
        QAction* action = handling(fil.navn, QString::fromUtf8(fil.hint), {}, [this, filnavn] { makeFiler(filnavn); });
        action->setText(filnavn);
        TekstPopup->addAction(action);
    }
    // "Ny fil" creates the same file as Action1, without going through the menu.
    titel(handling("aOpretTekstfil", QStringLiteral("Opret en ny tekstfil"), {},
                   [this] { makeFiler(QStringLiteral("Tekstfil.txt")); }),
          "Ny fil");

    QAction* koer = titel(handling("aRun", QStringLiteral("Kør valgte fil, hvis muligt: Ctrl+K eller F9"), Qt::CTRL | Qt::Key_K,
                                   [this] { main.runFilname(FStrukturY->Filnavn(), false); }),
                          "Kør");
    // setShortcuts replaces the single key given to handling, so both Ctrl+K and F9 run the file.
    koer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::Key_F9)});
    // The program comes from main.opt.exeProgram and the arguments from the tree engine's
    // parameter string. Its rule enables it only when a program is set.
    QAction* program = titel(handling("aProgram", QStringLiteral("Åben valgte program eventuelt med valgt/valgte fil/filer: Ctrl+P"),
                                      Qt::CTRL | Qt::Key_P,
                                      [this] { main.OpenFilMedProgram(main.opt.exeProgram, FStrukturY->makeParamString()); }),
                             "Program");
    QAction* rediger = titel(handling("aRediger", QStringLiteral("Rediger valgte fil om muligt: Ctrl+R"), Qt::CTRL | Qt::Key_R,
                                      [this] { main.runFilname(FStrukturY->Filnavn(), true); }),
                             "Rediger");
    auto* PUrun = new QMenu(this);
    PUrun->setObjectName(QStringLiteral("PUrun"));
    PUrun->addActions({koer, program, rediger});
    titel(handling("aShowPic", QStringLiteral("Vis billeder af type jpg, ico eller bmp"), {}, [this] {
                   // The extension is lowercased before the check, so ".JPG" also opens the
                   // picture gallery action.
                   const QString ext = filExt(FStrukturY->Filnavn()).toLower();
                   if (ext == u".jpg" || ext == u".bmp" || ext == u".ico")
                       main.programhandlinger.billedgalleri->trigger();
                   else
                       main.beskeder()->sig(QStringLiteral("Valgte fil er ikke en billedfil af type jpg, bmp eller ico.\r"));
               }),
          "Billeder");

    // slags 1 selects everything, 2 clears the selection and 3 inverts it, as the three actions
    // below pass. mappeKontrol then shows the current folder again.
    const auto markering = [this](int slags) {
        FStrukturY->SelectMapperFiler(slags);
        mappeKontrol(FStrukturY->Mappenavn(), true);
    };
    QAction* alle = handling("selectAlleElementer", QStringLiteral("Vælg alle elementer i aktive struktur 2: Ctrl+A"),
                             Qt::CTRL | Qt::Key_A, [markering] { markering(1); });
    QAction* ingen = handling("deselectElementer", QStringLiteral("Fravælg alle elementer i aktive struktur 2: Ctrl+F"),
                              Qt::CTRL | Qt::Key_F, [markering] { markering(2); });
    QAction* omvendt = handling("inverterSelection", QStringLiteral("Inverter valgte elementer i aktive struktur 2: Ctrl+I"),
                                Qt::CTRL | Qt::Key_I, [markering] { markering(3); });
    handling("deselectAll", QStringLiteral("Fjern alle markeringer: Alt+Mus"), {}, [this] {
        FStrukturY->deselectMapper();
        mappeKontrol(FStrukturY->Mappenavn(), true);
    });
    // This selects all only while "Marker alt" is enabled by its rule, and unlike markering it
    // does not call mappeKontrol afterwards.
    handling("aSelectButton", QStringLiteral("Vælg alle elementer i filstrukturen"), {}, [this, alle] {
        if (alle->isEnabled())
            FStrukturY->SelectMapperFiler(1);
    });
    // The menu shows the window's own actions: actions of its own with the same keys would make
    // each key ambiguous, and then neither fires.
    auto* PUselect = new QMenu(this);
    PUselect->setObjectName(QStringLiteral("PUselect"));
    alle->setText(QStringLiteral("Marker alt"));
    ingen->setText(QStringLiteral("Fjern"));
    omvendt->setText(QStringLiteral("Inverter valg"));
    PUselect->addActions({alle, ingen, omvendt});
    titel(handling("aEmptyRB", QStringLiteral("Tøm papirkurv på aktuelle drev"), {},
                   [this] { metodeX->EmptyRecycleBin(true, drevDel(FStrukturY->Mappenavn())); }),
          "Tøm");
    titel(handling("insertFilSFWS", QStringLiteral("Indfør fil i Stifinders Hurtig adgang/Seneste filer"), {}, [this] {
                   platform::tilfoejSenesteDokument(FStrukturY->Filnavn());
                   main.beskeder()->sig(QStringLiteral("Der blev gjort et forsøg på at indsætte valgte fil i Seneste i Windows Stifinder."));
               }),
          "Tilføj");
    titel(handling("ActionUpd", QStringLiteral("Skift opdateringsmetode for funktionerne: Ctrl+Alt+O"),
                                         Qt::CTRL | Qt::ALT | Qt::Key_O, [this] { ActionUpdExecute(); }),
          "Opdater");
}

// regel attaches an enable test to the action with that object name. struktur gives the active
// tree (1 folders, 2 folders and files), and valgt says whether that tree has a current item.
void Twinform::byggeFilregler()
{
    const auto regel = [this](const char* navn, std::function<bool()> Update) {
        regler->tilfoej(findChild<QAction*>(QLatin1String(navn)), std::move(Update));
    };
    const auto struktur = [this] { return FStrukturY->AktiveStruktur(); };
    const auto valgt = [this](int struktur) { return (struktur == 1 ? MappeStruktur : FilStruktur)->currentItem() != nullptr; };
    // The actions with a plain and a blocking rule; blocking, none while this window runs an operation.
    const auto tilladt = [this] { return !bloker || tilstand->funkTilladt(); };
    for (const char* navn : {"DeleteToPapirkurv", "DeletePermanent", "Rename", "Rename2"})
        regel(navn, [=, this] {
            // In the folder tree these need a current node and funkNo 0. In the folder-and-file
            // tree a current item is enough.
            return tilladt() && (struktur() == 1 ? valgt(1) && tilstand->funkNo() == 0 : valgt(2));
        });
    regel("Info", [=, this] { return tilladt() && valgt(struktur()); });
    // Blocking: S1 T and k < 5, S2 T; plain: k < 5.
    for (const char* navn : {"NyMappe", "aOpretTekstfil"})
        regel(navn, [=, this] {
            // For example, funkNo 5 in tree 2: with blocking the action is enabled whenever
            // funkTilladt holds, and without blocking it is disabled.
            return bloker ? tilstand->funkTilladt() && (struktur() == 2 || tilstand->funkNo() < 5) : tilstand->funkNo() < 5;
        });
    for (const char* navn : {"aRun", "aRediger", "aShowPic", "insertFilSFWS"})
        regel(navn, [this] { return tilstand->funkNo() == 1; });
    regel("aProgram", [this] { return !main.opt.exeProgram.isEmpty(); });
    regel("selectAlleElementer", [=, this] {
        // This compares the count of selected items with the count of top-level items. For
        // example, 10 of 10 selected disables it.
        return struktur() == 2 && FilStruktur->selectedItems().size() != FilStruktur->topLevelItemCount();
    });
    regel("deselectElementer", [=, this] { return struktur() == 2 && !FilStruktur->selectedItems().isEmpty(); });
    regel("inverterSelection", [=, this] { return struktur() == 2 && FilStruktur->topLevelItemCount() > 0; });
    regel("deselectAll", [=, this] { return struktur() == 1 && !MappeStruktur->selectedItems().isEmpty(); });
    regel("aSelectButton", [=] { return struktur() == 2; });
}

void Twinform::Rename2Execute()
{
    // maaFortsaette asks the given question; if it returns false, no rename starts.
    if (!tilstand->maaFortsaette(QStringLiteral("Skal der omdøbes alligevel?")))
        return;
    omdoebning->startOmdoebning();
}

void Twinform::NyMappeExecute()
{
    if (!tilstand->maaFortsaette(QStringLiteral("Er der sikkehed for, at den nye mappe ikke vil påvirke den kørende funktion? "
                                      "For eksempel indgå i en kørende kopiering, altså \"Sæt-ind\" funktion.\r\r"
                                      "Skal der indsættes en ny mappe?")))
        return;
    // If the returned path is not an existing folder, the method stops after letting pending
    // events run.
    const QString ny = metodeX->OpretNyMappe(QStringLiteral("Ny mappe"));
    if (!QFileInfo(ny).isDir()) {
        QCoreApplication::processEvents();
        return;
    }
    // In the folder tree the tree unfolds to the new folder. Otherwise it unfolds to the current
    // folder and the list is rebuilt so the new folder appears in it.
    if (FStrukturY->AktiveStruktur() == 1) {
        FStrukturY->udfoldStruktur1(ny, opt.RadioOpstart != 1);
        mappeKontrol(FStrukturY->getDirectory(), true);
    } else {
        FStrukturY->udfoldStruktur1(FStrukturY->Mappenavn(), opt.RadioOpstart != 1);
        mappeKontrol(FStrukturY->makeStruktur2(FStrukturY->Mappenavn()), true);
    }
    QCoreApplication::processEvents();
    // The processed events let the trees settle first. SelectMappe makes the new folder the
    // current item, which startOmdoebning then edits.
    metodeX->SelectMappe(ny);
    omdoebning->startOmdoebning();
}

void Twinform::makeFiler(const QString& navn)
{
    TSkrivTekstfiler skriv(*main.beskeder());
    // The file is created under the current folder; an empty result means the file could not be
    // created.
    const QString fil = skriv.opretTekstfil(stiMed(FStrukturY->Mappenavn(), navn));
    if (fil.isEmpty()) {
        main.beskeder()->sig(QStringLiteral("Fejlinformation:\rDet kunne ikke lade sig gøre at oprette en fil."));
        return;
    }
    aktivStruktur(2);
    FStrukturY->SelectFil(fil);
    FilStruktur->setFocus();
    // mappeKontrol is called with false, so the path tabs are left alone. The rename then lets the
    // user name the new file.
    mappeKontrol(fil, false);
    QCoreApplication::processEvents();
    omdoebning->startOmdoebning();
}

void Twinform::ActionUpdExecute()
{
    // The message follows the state after the toggle: blocking; else informing without blocking;
    // else neither.
    main.skiftBlokering();
    if (main.opt.blokerCheck)
        main.UdskrivInfo(QStringLiteral("Andre funktioner blokeres nu ved aktive tidskrævende funktioner."));
    else if (main.opt.sikkerhedsCheck)
        main.UdskrivInfo(QStringLiteral("Andre funktioner blokeres ikke ved aktive tidskrævende funktioner, men der informeres."));
    else
        main.UdskrivInfo(QStringLiteral("Andre funktioner blokeres ikke ved aktive tidskrævende funktioner, og der informeres ikke."));
}
