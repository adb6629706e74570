/*
 * The explorer window "Stifinder N" is built here. It creates its widgets, gives the tree engine
 * its two trees and loads its options from its own file. It then wires its helper objects
 * (clipboard, deleting, file actions, undo, structure actions, buttons, dragging) to its pages and
 * builds the starting trees from the saved folder and file. On close it saves the options again,
 * or defers the close while an operation runs.
 */
#include "explorer/twinform.h"

#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "app/programkontekst.h"
#include "app/traelinjer.h"
#include "explorer/filhandlinger.h"
#include "explorer/fortrydelser.h"
#include "explorer/handlingsknapper.h"
#include "explorer/klipbordsforbindelse.h"
#include "explorer/operationstilstand.h"
#include "explorer/sletning.h"
#include "explorer/sider/aktuelleside.h"
#include "explorer/sider/stifinderegenskabsside.h"
#include "explorer/sider/favoritside.h"
#include "explorer/strukturhandlinger.h"
#include "explorer/traekslip.h"
#include "app/treopenfiler.h"
#include "fileops/tdeleteobjekt.h"
#include "fileops/tmetodecompo.h"
#include "fileops/tpasteobjekt.h"
#include "core/pathhelpers.h"
#include "platform/textfile.h"
#include "tree/tstrukturcompo.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

// These initializers read the parameter main, not the member, which is set later in declaration
// order. optFilnavn depends on StifinderNavn being declared before it. For example, with NewCount
// 2 the option file is OptMappe + "Stifinder 2.txt".
Twinform::Twinform(Programkontekst& main)
    : StifinderNavn(QStringLiteral("Stifinder %1").arg(main.NewCount))
    , optFilnavn(main.folders.OptMappe + StifinderNavn + QStringLiteral(".txt"))
    , main(main)
    , metodeX(std::make_unique<TMetodeCompo>())
    , FStrukturY(&metodeX->StrukturY())
    , binder(std::make_unique<IndstillingsBinder<StifinderIndstillinger>>(opt))
    , tilstand(new Operationstilstand(main, main.folders.OptMappe + StifinderNavn + QStringLiteral(".historik"), this))
    , klipbordsdel(new Klipbordsforbindelse(*this, main, *tilstand, *metodeX, this))
{
    setObjectName(QStringLiteral("winform"));
    setWindowTitle(StifinderNavn);
    // Must come first: the lines below use the trees, tab widgets, pages, panels, menus, regler
    // and omdoebning, and those pointers start as null.
    byggeVindue();
    connect(tilstand, &Operationstilstand::aktivitetAendret, this, &Twinform::visAktivitet);
    // An embedded window closes its parent widget; a free-standing one closes itself.
    connect(tilstand, &Operationstilstand::lukVinduet, this,
            [this] { (parentWidget() ? parentWidget() : this)->close(); });
    // This comes after the connect, so any aktivitetAendret it emits already reaches visAktivitet.
    tilstand->setAktivitetsNr(0, 0);

    // The engine must know both trees before anything below fills them.
    FStrukturY->setStruktur1(MappeStruktur);
    FStrukturY->setStruktur2(FilStruktur);
    // The options must be loaded before bestemTabs and every later read of opt (pages, splitter
    // width, hidden and private flags, saved folder and file).
    HentOpt();
    bestemTabs();
    klipbordsdel->byg();
    connect(klipbordsdel, &Klipbordsforbindelse::visSide, winBog, &QTabWidget::setCurrentIndex);
    connect(klipbordsdel, &Klipbordsforbindelse::stoerrelseVist, aktuelleside, &Aktuelleside::visStoerrelse);
    connect(klipbordsdel, &Klipbordsforbindelse::antalVist, aktuelleside, &Aktuelleside::visKlipbordAntal);
    connect(klipbordsdel, &Klipbordsforbindelse::dataModtaget, egenskabsside, &Stifinderegenskabsside::slaaOverfoerselFra);
    sletter = new Sletning(*this, main, *tilstand, this);
    // This dereferences omdoebning, so byggeVindue must already have made it.
    filhandlingsdel = new Filhandlinger(*this, main, *tilstand, *metodeX, *omdoebning, this);
    connect(&main.signaler, &Programsignaler::blokerAendret, filhandlingsdel, &Filhandlinger::setBlokering);
    auto* fortrydelser = new Fortrydelser(*this, main, *tilstand, this);
    aktuelleside->visFortrydelser(findChild<QAction*>(QStringLiteral("aFortryd")), fortrydelser->menu());
    // The function reads the current path tab at each call, so the structure actions follow tab
    // changes. The object is owned through its parent; no pointer is kept.
    new Strukturhandlinger(*this, main, *tilstand, [this] { return getStien(mirvel->currentIndex()); }, this);
    auto* knapper = new Handlingsknapper(*this, main, *regler, opt);
    connect(egenskabsside, &Stifinderegenskabsside::markerknapperAendret, knapper, &Handlingsknapper::setMarkerButton);
    knapper->fyldTraeMenuer(PUdirbox, PUfilbox, PUdirboxDrev, PUdirPrivate);
    knapper->placerKnapper(topPanel, funkPanel1);
    anvendRedskabsplacering();
    anvendFaneplacering();
    winBog->setCurrentIndex(opt.winBogSide);
    favoritBog->setCurrentIndex(opt.favoritBogSide);
    // The folder tree gets its saved width and the other pane gets the rest, at least 1. For
    // example, width 800 and saved width 250 give {250, 550}; width 200 gives {250, 1}.
    Splitter1->setSizes({opt.mappeStrukturBredde, std::max(width() - opt.mappeStrukturBredde, 1)});
    main.FontboxClick();
    topPanel->setVisible(main.opt.Vistoppanel);

    TStrukturCompo& compo = *FStrukturY;
    compo.setGemHentFilnavn(main.folders.OptMappe + QStringLiteral("GemHentStruktur ") + StifinderNavn
                            + QStringLiteral(".txt"));
    traekdel = new Traekslip(*this, main, *tilstand, *metodeX, *klipbordsdel, mirvel, this);
    connect(traekdel, &Traekslip::faneValgt, this, &Twinform::mirvelChange);
    compo.setBeskeder(main.beskeder());
    metodeX->setBeskeder(main.beskeder());
    // The tree engine reports each change of directory back through mappeKontrol, which updates
    // the path field, history and tabs.
    compo.onDirectoryChange = [this](const QString& sti, bool medSti) { mappeKontrol(sti, medSti); };
    compo.setShowPrivate(opt.privatCheckBox);
    compo.setShowHidden(opt.hiddenCheck);
    // The saved folder and file are set before makeOpstartStrukturer, which reads them back from
    // the engine.
    compo.setMappenavn(opt.Mappenavn);
    compo.setFilnavn(opt.Filnavn);
    // If the saved start cannot be built, it falls back to the drives in the folder tree and the
    // folder-and-file tree made for an empty path.
    if (!makeOpstartStrukturer()) {
        aktivStruktur(1);
        compo.makePreDrives();
        mappeKontrol(compo.makeStruktur2(QString()), true);
    }
    main.anvendBogfanerPaa({mirvel, favoritBog});
    // The reopen lists loaded here are saved again in closeEvent.
    for (Favoritside* side : {favoritMapper, favoritFiler})
        side->FavListe->HentReopenFiler();
    visLinjer(MappeStruktur, main.opt.CheckStrukturLinjer);
}

Twinform::~Twinform() = default;

// Start mode 0 lists the drives and an empty-path folder-and-file tree, and succeeds only if the
// folder tree got top-level items. Any other mode unfolds the folder tree to the saved folder
// (mode 2 passes true) and fails if that fails. Otherwise it selects the saved file if it is still
// a file, else lists the saved folder if it is still a folder, else an empty path.
bool Twinform::makeOpstartStrukturer()
{
    TStrukturCompo& compo = *FStrukturY;
    if (opt.RadioOpstart == 0) {
        aktivStruktur(1);
        compo.makePreDrives();
        aktivStruktur(2);
        mappeKontrol(compo.makeStruktur2(QString()), true);
        return compo.Struktur1()->topLevelItemCount() > 0;
    }
    if (!compo.udfoldStruktur1(compo.Mappenavn(), opt.RadioOpstart == 2))
        return false;
    aktivStruktur(2);
    QString result;
    if (QFileInfo(compo.Filnavn()).isFile())
        result = compo.SelectFil(compo.Filnavn());
    else
        result = compo.makeStruktur2(QFileInfo(compo.Mappenavn()).isDir() ? compo.Mappenavn() : QString());
    mappeKontrol(result, true);
    return true;
}

void Twinform::HentOpt()
{
    // A file that is there but could not be read whole is kept before it is written over.
    if (!hentStifinderOpt(optFilnavn, opt))
        indstillingsfejl = platform::ulaeseligIndstillingsfil(platform::gemUlaeseligFil(optFilnavn));
    hentFlereIndstillinger(optFilnavn, opt);
    binder->vis();
}

void Twinform::GemOpt()
{
    opt.Mappenavn = FStrukturY->Mappenavn();
    opt.Filnavn = FStrukturY->Filnavn();
    // The width is stored only while the tree is visible; otherwise the saved width stays as it
    // was.
    if (MappeStruktur->isVisible())
        opt.mappeStrukturBredde = MappeStruktur->width();
    opt.winBogSide = winBog->currentIndex();
    opt.favoritBogSide = favoritBog->currentIndex();
    // Only the first failing file is named. When the main file fails, the extra settings are not
    // written at all, because the ternary stops there.
    const QString ikkeGemt = !gemStifinderOpt(optFilnavn, opt)        ? optFilnavn
                             : !gemFlereIndstillinger(optFilnavn, opt) ? flereIndstillingerFil(optFilnavn)
                                                                       : QString();
    if (!ikkeGemt.isEmpty())
        main.beskeder()->sig(QStringLiteral("Indstillingerne kunne ikke gemmes i filen:\n") + ikkeGemt);
}

void Twinform::FormActivate()
{
    // The block runs only at the first activation; the three lines after it run at every one.
    if (opstart) {
        opstart = false;
        funkPanel1->setFixedWidth(MappeStruktur->width());
        (FStrukturY->AktiveStruktur() == 1 ? MappeStruktur : FilStruktur)->setFocus();
        main.loadMappeStruktur(false);
        if (!indstillingsfejl.isEmpty())
            main.beskeder()->sig(indstillingsfejl);
        // On a first run of the program, the page at index 4 opens on the explorer tab of the
        // properties page.
        if (!main.opt.TryedBefore) {
            winBog->setCurrentIndex(4);
            egenskabsside->visStifinderfanen();
        }
        tilstand->setFunkNo(FStrukturY->getNodeId());
        filhandlingsdel->setBlokering(main.opt.blokerCheck);
    }
    egenskabsside->visStifindernavn(StifinderNavn);
    main.EditSti()->setText(aktuelleSti);
    regler->opdaterSenere();
}

void Twinform::showStrukturInfo()
{
    main.InfoHelp(FStrukturY->AktiveStruktur() == 1 ? QStringLiteral("Mappestrukturen.html")
                                                    : QStringLiteral("Filstrukturen.html"));
}

void Twinform::closeEvent(QCloseEvent* event)
{
    // While operations run, the close is refused. tilstand later emits lukVinduet, which the
    // constructor connected to close().
    if (tilstand->aktivitetsAntal() > 0) {
        // The running operation stops at its next step and the window closes after it.
        tilstand->lukNaarFaerdig();
        event->ignore();
        return;
    }
    // Drops stop before the clipboard part is closed and the options are saved.
    setAcceptDrops(false);
    klipbordsdel->lukEgetKlipbord();
    GemOpt();
    for (Favoritside* side : {favoritMapper, favoritFiler})
        side->FavListe->GemReopenFiler();
    // This releases the window number taken from NewCount in the constructor.
    --main.NewCount;
    event->accept();
}

void Twinform::gaaTilMappe(const QString& folder)
{
    aktivStruktur(2);
    mappeKontrol(FStrukturY->makeStruktur2(folder), true);
}

void Twinform::gaaTilFil(const QString& fil)
{
    aktivStruktur(2);
    mappeKontrol(FStrukturY->SelectFil(fil), true);
}

void Twinform::visStruktur1()
{
    aktivStruktur(1);
    visAktivStruktur();
    MappeStruktur->setFocus();
}

void Twinform::opdater() { opdaterStruktur1(true); }

void Twinform::sletTilPapirkurv() { sletter->SletElementer(true, true); }

void Twinform::visAktivitet(int art)
{
    // art 1 reports a paste and art 2 a delete. A paste that started but did not finish gets the
    // "not completed" text, and an empty result reads as "0 bytes".
    if ((art == 1 || art == 2) && main.opt.beskedCheck) {
        const TPasteObjekt& paste = klipbordsdel->paste();
        const QString resultat = art == 1 ? paste.getResult() : sletter->DeleteObj->getResult();
        const QString hvad = art == 2                                    ? QStringLiteral("Der blev slettet ")
                             : paste.paabegyndt() && !paste.fuldfoert() ? QStringLiteral("Kopieringen blev ikke fuldført: ")
                                                                          : QStringLiteral("Der blev kopieret ");
        tilstand->visResultat(hvad + (resultat.isEmpty() ? QStringLiteral("0 bytes") : resultat));
    }
    main.anvendHints(this);
    // regler may still be null when this runs during construction.
    if (regler)
        regler->opdaterSenere();
}

void Twinform::bestemTabs()
{
    // Tab 0 follows tabVisCheck1 and tab 1 follows tabVisCheck0. Tabs from index 4 on are left
    // untouched.
    winBog->setTabVisible(0, opt.tabVisCheck1);
    winBog->setTabVisible(1, opt.tabVisCheck0);
    winBog->setTabVisible(2, opt.tabVisCheck2);
    winBog->setTabVisible(3, opt.tabVisCheck3);
}

void Twinform::tilKlipbordet(const QString& sti, bool fil) { klipbordsdel->tilKlipbordet(sti, fil); }

void Twinform::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted; dropEvent passes those URLs on to the clipboard
    // part.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Twinform::dropEvent(QDropEvent* event)
{
    klipbordsdel->registrerSlip(event->mimeData()->urls());
    event->acceptProposedAction();
}
