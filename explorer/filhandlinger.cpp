// The explorer's file actions on the selection and their enable rules.
#include "explorer/filhandlinger.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "core/drev.h"
#include "core/pathhelpers.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "explorer/traeomdoebning.h"
#include "fileops/tmetodecompo.h"
#include "platform/recentdocs.h"
#include "tools/skrivtekstfiler/tskrivtekstfiler.h"
#include "tree/strukturnode.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>

namespace {

// One entry of the new-file menu: navn is the action's object name, filnavn the name the new file
// starts with, and hint the text given to nyHandling as its description.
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

Filhandlinger::Filhandlinger(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, TMetodeCompo& metode,
                             Traeomdoebning& omdoebning, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , main(main)
    , tilstand(tilstand)
    , metodeX(metode)
    , omdoebning(omdoebning)
{
    // The lambda captures only this, so this-> picks the member; the bare name would be the
    // constructor parameter, which the lambda does not capture. Each rename reported by metodeX
    // becomes its own history entry with one element.
    connect(&metodeX, &TMetodeCompo::omdoebt, this, [this](const QString& gammel, const QString& ny) {
        this->tilstand.optag(Historikpost::Art::Omdoeb, {somEfterladt(gammel, ny)});
    });
    // The order matters: byggeFilregler looks actions up by object name, including "Info" and
    // "Rename", so every action must already exist when it runs last.
    byggeInfo();
    byggeFilhandlinger();
    byggeOmdoebning();
    byggeFilregler();
}

void Filhandlinger::byggeFilhandlinger()
{
    // Sets the visible text from a UTF-8 literal and hands the action back, so a call can wrap
    // nyHandling in place.
    const auto titel = [](QAction* action, const char* tekst) {
        action->setText(QString::fromUtf8(tekst));
        return action;
    };
    titel(nyHandling(vaert, "Rename2", QStringLiteral("Omdøb valgte: F2"), Qt::Key_F2, [this] { Rename2Execute(); }), "Omdøb");
    (titel(nyHandling(vaert, "NyMappe", QStringLiteral("Opret en ny mappe: Ctrl+M"), Qt::CTRL | Qt::Key_M,
                        [this] { NyMappeExecute(); }),
               "Mappe"));
    auto* TekstPopup = new QMenu(&vaert.stifinder());
    TekstPopup->setObjectName(QStringLiteral("TekstPopup"));
    // Makes one menu action per nyeFiler entry. filnavn is captured by value, so each action calls
    // makeFiler with its own name, for example "StyleSheet.css".
    for (const NyFil& fil : nyeFiler) {
        const QString filnavn = QString::fromUtf8(fil.filnavn);
        QAction* action = nyHandling(vaert, fil.navn, QString::fromUtf8(fil.hint), {}, [this, filnavn] { makeFiler(filnavn); });
        action->setText(filnavn);
        TekstPopup->addAction(action);
    }
    titel(nyHandling(vaert, "aOpretTekstfil", QStringLiteral("Opret en ny tekstfil"), {},
                   [this] { makeFiler(QStringLiteral("Tekstfil.txt")); }),
          "Ny fil");

    // Run and edit both go through runFilname on the current file and differ only in its second
    // argument: false for run, true for edit.
    QAction* koer = titel(nyHandling(vaert, "aRun", QStringLiteral("Kør valgte fil, hvis muligt: Ctrl+K eller F9"), Qt::CTRL | Qt::Key_K,
                                   [this] { main.runFilname(vaert.strukturCompo().Filnavn(), false); }),
                          "Kør");
    // This replaces the single Ctrl+K given to nyHandling with a list, so both Ctrl+K and F9
    // trigger the action.
    koer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::Key_F9)});
    QAction* program = titel(nyHandling(vaert, "aProgram", QStringLiteral("Åben valgte program eventuelt med valgt/valgte fil/filer: Ctrl+P"),
                                      Qt::CTRL | Qt::Key_P,
                                      [this] { main.OpenFilMedProgram(main.opt.exeProgram, vaert.strukturCompo().makeParamString()); }),
                             "Program");
    QAction* rediger = titel(nyHandling(vaert, "aRediger", QStringLiteral("Rediger valgte fil om muligt: Ctrl+R"), Qt::CTRL | Qt::Key_R,
                                      [this] { main.runFilname(vaert.strukturCompo().Filnavn(), true); }),
                             "Rediger");
    auto* PUrun = new QMenu(&vaert.stifinder());
    PUrun->setObjectName(QStringLiteral("PUrun"));
    PUrun->addActions({koer, program, rediger});
    titel(nyHandling(vaert, "aShowPic", QStringLiteral("Vis billeder af type jpg, ico eller bmp"), {}, [this] {
                   // The extension is lowered, so "FOTO.JPG" gives ".jpg" and opens the gallery. A
                   // name without an extension gives an empty text and gets the message instead.
                   const QString ext = filExt(vaert.strukturCompo().Filnavn()).toLower();
                   if (ext == u".jpg" || ext == u".bmp" || ext == u".ico")
                       main.programhandlinger.billedgalleri->trigger();
                   else
                       main.beskeder()->sig(QStringLiteral("Valgte fil er ikke en billedfil af type jpg, bmp eller ico.\r"));
               }),
          "Billeder");

    // slags 1 selects all, 2 clears the selection and 3 inverts it in the current structure.
    // Afterwards mappeKontrol is called on the current folder with true.
    const auto markering = [this](int slags) {
        vaert.strukturCompo().SelectMapperFiler(slags);
        vaert.mappeKontrol(vaert.strukturCompo().Mappenavn(), true);
    };
    QAction* alle = nyHandling(vaert, "selectAlleElementer", QStringLiteral("Vælg alle elementer i aktive struktur 2: Ctrl+A"),
                             Qt::CTRL | Qt::Key_A, [markering] { markering(1); });
    QAction* ingen = nyHandling(vaert, "deselectElementer", QStringLiteral("Fravælg alle elementer i aktive struktur 2: Ctrl+F"),
                              Qt::CTRL | Qt::Key_F, [markering] { markering(2); });
    QAction* omvendt = nyHandling(vaert, "inverterSelection", QStringLiteral("Inverter valgte elementer i aktive struktur 2: Ctrl+I"),
                                Qt::CTRL | Qt::Key_I, [markering] { markering(3); });
    nyHandling(vaert, "deselectAll", QStringLiteral("Fjern alle markeringer: Alt+Mus"), {}, [this] {
        vaert.strukturCompo().deselectMapper();
        vaert.mappeKontrol(vaert.strukturCompo().Mappenavn(), true);
    });
    // The select-all request goes through only while "selectAlleElementer" is enabled by its rule,
    // that is in structure 2 with not every top-level item selected. Unlike Ctrl+A, it does not
    // call mappeKontrol.
    nyHandling(vaert, "aSelectButton", QStringLiteral("Vælg alle elementer i filstrukturen"), {}, [this, alle] {
        if (alle->isEnabled())
            vaert.strukturCompo().SelectMapperFiler(1);
    });
    // The menu shows the window's own actions: actions of its own with the same keys would make
    // each key ambiguous, and then neither fires.
    auto* PUselect = new QMenu(&vaert.stifinder());
    PUselect->setObjectName(QStringLiteral("PUselect"));
    alle->setText(QStringLiteral("Marker alt"));
    ingen->setText(QStringLiteral("Fjern"));
    omvendt->setText(QStringLiteral("Inverter valg"));
    PUselect->addActions({alle, ingen, omvendt});
    // EmptyRecycleBin gets true and the drive part that drevDel takes from the current folder.
    titel(nyHandling(vaert, "aEmptyRB", QStringLiteral("Tøm papirkurv på aktuelle drev"), {},
                   [this] { metodeX.EmptyRecycleBin(true, drevDel(vaert.strukturCompo().Mappenavn())); }),
          "Tøm");
    titel(nyHandling(vaert, "insertFilSFWS", QStringLiteral("Indfør fil i Stifinders Hurtig adgang/Seneste filer"), {}, [this] {
                   platform::tilfoejSenesteDokument(vaert.strukturCompo().Filnavn());
                   main.beskeder()->sig(QStringLiteral("Der blev gjort et forsøg på at indsætte valgte fil i Seneste i Windows Stifinder."));
               }),
          "Tilføj");
    titel(nyHandling(vaert, "ActionUpd", QStringLiteral("Skift opdateringsmetode for funktionerne: Ctrl+Alt+O"),
                                         Qt::CTRL | Qt::ALT | Qt::Key_O, [this] { ActionUpdExecute(); }),
          "Opdater");
}

void Filhandlinger::byggeFilregler()
{
    // Registers an enable rule for the action found by object name under the explorer window. The
    // name must match the one given to nyHandling, or findChild finds nothing.
    const auto regel = [this](const char* navn, std::function<bool()> Update) {
        vaert.handlingsregler().tilfoej(vaert.stifinder().findChild<QAction*>(QLatin1String(navn)), std::move(Update));
    };
    const auto struktur = [this] { return vaert.strukturCompo().AktiveStruktur(); };
    // True when the tree of the given structure (1 or 2) has a current item; a selection without a
    // current item does not count.
    const auto valgt = [this](int struktur) {
        const TStrukturCompo& compo = vaert.strukturCompo();
        return (struktur == 1 ? compo.Struktur1() : compo.Struktur2())->currentItem() != nullptr;
    };
    // The actions with a plain and a blocking rule; blocking, none while this window runs an operation.
    const auto tilladt = [this] { return !bloker || tilstand.funkTilladt(); };
    for (const char* navn : {"DeleteToPapirkurv", "DeletePermanent", "Rename", "Rename2"})
        regel(navn, [=, this] {
            // In structure 1 an element must be current and funkNo() must be 0. For example,
            // funkNo() 2 disables delete and rename there, while structure 2 needs only a current
            // item.
            return tilladt() && (struktur() == 1 ? valgt(1) && tilstand.funkNo() == 0 : valgt(2));
        });
    regel("Info", [=, this] { return tilladt() && valgt(struktur()); });
    // Blocking: S1 T and k < 5, S2 T; plain: k < 5.
    for (const char* navn : {"NyMappe", "aOpretTekstfil"})
        regel(navn, [=, this] {
            // For example, with bloker set, structure 1 and funkNo() 5, the result is false. In
            // structure 2 only funkTilladt counts.
            return bloker ? tilstand.funkTilladt() && (struktur() == 2 || tilstand.funkNo() < 5) : tilstand.funkNo() < 5;
        });
    // These actions work on the single current file, so they ignore bloker and need funkNo()
    // exactly 1.
    for (const char* navn : {"aRun", "aRediger", "aShowPic", "insertFilSFWS"})
        regel(navn, [this] { return tilstand.funkNo() == 1; });
    regel("aProgram", [this] { return !main.opt.exeProgram.isEmpty(); });
    regel("selectAlleElementer", [=, this] {
        // Counts top-level items only. With 3 of 3 selected, select-all is disabled; with 2 of 3,
        // it is enabled.
        return struktur() == 2 && vaert.strukturCompo().Struktur2()->selectedItems().size() != vaert.strukturCompo().Struktur2()->topLevelItemCount();
    });
    regel("deselectElementer", [=, this] { return struktur() == 2 && !vaert.strukturCompo().Struktur2()->selectedItems().isEmpty(); });
    regel("inverterSelection", [=, this] { return struktur() == 2 && vaert.strukturCompo().Struktur2()->topLevelItemCount() > 0; });
    regel("deselectAll", [=, this] { return struktur() == 1 && !vaert.strukturCompo().Struktur1()->selectedItems().isEmpty(); });
    regel("aSelectButton", [=] { return struktur() == 2; });
}

void Filhandlinger::Rename2Execute()
{
    // When maaFortsaette turns this question down, nothing happens. Otherwise the in-place rename
    // of the tree takes over.
    if (!tilstand.maaFortsaette(QStringLiteral("Skal der omdøbes alligevel?")))
        return;
    omdoebning.startOmdoebning();
}

void Filhandlinger::NyMappeExecute()
{
    if (!tilstand.maaFortsaette(QStringLiteral("Er der sikkehed for, at den nye mappe ikke vil påvirke den kørende funktion? "
                                      "For eksempel indgå i en kørende kopiering, altså \"Sæt-ind\" funktion.\r\r"
                                      "Skal der indsættes en ny mappe?")))
        return;
    const QString ny = metodeX.OpretNyMappe(QStringLiteral("Ny mappe"));
    // A failed creation gives no path that is a folder. Nothing is recorded then, and only pending
    // events are run.
    if (!QFileInfo(ny).isDir()) {
        QCoreApplication::processEvents();
        return;
    }
    // The empty fra records a creation, so undoing it has no old place to return to.
    tilstand.optag(Historikpost::Art::NyMappe, {somEfterladt({}, ny)});
    // In structure 1 the tree is unfolded to the new folder itself. In structure 2 it is unfolded
    // to the current folder and structure 2 is rebuilt from it, so the new folder appears in the
    // list.
    if (vaert.strukturCompo().AktiveStruktur() == 1) {
        vaert.strukturCompo().udfoldStruktur1(ny, vaert.indstillinger().RadioOpstart != 1);
        vaert.mappeKontrol(vaert.strukturCompo().getDirectory(), true);
    } else {
        vaert.strukturCompo().udfoldStruktur1(vaert.strukturCompo().Mappenavn(), vaert.indstillinger().RadioOpstart != 1);
        vaert.mappeKontrol(vaert.strukturCompo().makeStruktur2(vaert.strukturCompo().Mappenavn()), true);
    }
    // Pending events run before the new folder is selected, so the rebuilt trees are in place. The
    // in-place rename then starts on it at once.
    QCoreApplication::processEvents();
    metodeX.SelectMappe(ny);
    omdoebning.startOmdoebning();
}

void Filhandlinger::makeFiler(const QString& navn)
{
    TSkrivTekstfiler skriv(*main.beskeder());
    // opretTekstfil gets the current folder joined with the template name. An empty result means
    // no file was made, and then nothing is recorded.
    const QString fil = skriv.opretTekstfil(stiMed(vaert.strukturCompo().Mappenavn(), navn));
    if (fil.isEmpty()) {
        main.beskeder()->sig(QStringLiteral("Fejlinformation:\rDet kunne ikke lade sig gøre at oprette en fil."));
        return;
    }
    tilstand.optag(Historikpost::Art::NyFil, {somEfterladt({}, fil)});
    // Structure 2 is made active, the file is selected and the tree takes focus before the
    // in-place rename starts, so the editor opens on the new file.
    vaert.strukturCompo().setAktiveStruktur(2);
    vaert.strukturCompo().SelectFil(fil);
    vaert.strukturCompo().Struktur2()->setFocus();
    vaert.mappeKontrol(fil, false);
    QCoreApplication::processEvents();
    omdoebning.startOmdoebning();
}

void Filhandlinger::setBlokering(bool blokerende)
{
    bloker = blokerende;
    // The action's "ikon" property takes one of two values by mode. The rules run again because
    // tilladt and the NyMappe rules read bloker.
    if (auto* ActionUpd = vaert.stifinder().findChild<QAction*>(QStringLiteral("ActionUpd")))
        ActionUpd->setProperty("ikon", bloker ? 104 : 103);
    vaert.handlingsregler().opdaterFraTraad();
}

void Filhandlinger::ActionUpdExecute()
{
    // The message follows the options after the switch: blokerCheck wins over sikkerhedsCheck, and
    // with neither set the third text is shown.
    main.skiftBlokering();
    if (main.opt.blokerCheck)
        main.UdskrivInfo(QStringLiteral("Andre funktioner blokeres nu ved aktive tidskrævende funktioner."));
    else if (main.opt.sikkerhedsCheck)
        main.UdskrivInfo(QStringLiteral("Andre funktioner blokeres ikke ved aktive tidskrævende funktioner, men der informeres."));
    else
        main.UdskrivInfo(QStringLiteral("Andre funktioner blokeres ikke ved aktive tidskrævende funktioner, og der informeres ikke."));
}

void Filhandlinger::byggeInfo()
{
    // The info window is given the main window and the icon folder before the action exists that
    // opens it.
    metodeX.setInfoVindue(main.hovedvindue(), main.folders.ikonDir);
    QAction* info = nyHandling(vaert, "Info", QStringLiteral("Se valgte elements egenskaber: Ctrl+E"), Qt::CTRL | Qt::Key_E,
                             [this] { InfoExecute(); });
    info->setText(QStringLiteral("Egenskaber"));
    info->setIcon(vaert.stifinder().style()->standardIcon(QStyle::SP_FileDialogInfoView));
}

void Filhandlinger::InfoExecute()
{
    if (!tilstand.maaFortsaette(QStringLiteral("Skal information åbnes alligevel?")))
        return;
    // The shown information depends on the kind metodeX.getID() reports. For a folder, user or
    // system element, showMappeInfo takes no path. Any other kind shows folder information only
    // when structure 2 is active, and nothing otherwise.
    tilstand.langOperation(0, [this] {
        switch (metodeX.getID()) {
        case idFil:
            metodeX.showFileInfo(vaert.strukturCompo().Filnavn());
            break;
        case idDrev:
            metodeX.showDriveInfo(vaert.strukturCompo().Mappenavn());
            break;
        case idMappe:
        case idBruger:
        case idSystem:
            metodeX.showMappeInfo();
            break;
        default:
            if (vaert.strukturCompo().AktiveStruktur() == 2)
                metodeX.showMappeInfo();
        }
    });
}
