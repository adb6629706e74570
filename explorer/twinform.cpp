#include "explorer/twinform.h"

#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "boxes/tinfform.h"
#include "app/programkontekst.h"
#include "app/traelinjer.h"
#include "explorer/handlingsknapper.h"
#include "explorer/operationstilstand.h"
#include "explorer/sletning.h"
#include "explorer/sider/aktuelleside.h"
#include "explorer/sider/stifinderegenskabsside.h"
#include "explorer/sider/favoritside.h"
#include "explorer/tlisteform.h"
#include "app/treopenfiler.h"
#include "core/stoerrelser.h"
#include "fileops/tklipbordslister.h"
#include "fileops/tdeleteobjekt.h"
#include "fileops/tmetodecompo.h"
#include "fileops/tpasteobjekt.h"
#include "fileops/tprogressform.h"
#include "core/ikonslots.h"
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

Twinform::Twinform(Programkontekst& main)
    : main(main)
    , metodeX(std::make_unique<TMetodeCompo>())
    , FStrukturY(&metodeX->StrukturY())
    , binder(std::make_unique<IndstillingsBinder<StifinderIndstillinger>>(opt))
    , tilstand(new Operationstilstand(main, this))
{
    const int nummer = main.NewCount;
    StifinderNavn = QStringLiteral("Stifinder %1").arg(nummer);
    setObjectName(QStringLiteral("winform"));
    setWindowTitle(StifinderNavn);
    optFilnavn = main.folders.OptMappe + StifinderNavn + QStringLiteral(".txt");
    byggeVindue();
    connect(tilstand, &Operationstilstand::aktivitetAendret, this, &Twinform::visAktivitet);
    connect(tilstand, &Operationstilstand::lukVinduet, this,
            [this] { (parentWidget() ? parentWidget() : this)->close(); });
    tilstand->setAktivitetsNr(0, 0);

    HentOpt();
    bestemTabs();
    newMetodeObjekt();
    byggePaste();
    sletter = new Sletning(*this, main, *tilstand, this);
    byggeInfo();
    byggeFilhandlinger();
    byggeOmdoebning();
    byggeFilregler();
    byggeStrukturhandlinger();
    knapper = new Handlingsknapper(*this, main, *regler, opt);
    connect(egenskabsside, &Stifinderegenskabsside::markerknapperAendret, knapper, &Handlingsknapper::setMarkerButton);
    knapper->fyldTraeMenuer(PUdirbox, PUfilbox, PUdirboxDrev, PUdirPrivate);
    knapper->placerKnapper(topPanel, funkPanel1);
    forbindTraek();
    anvendRedskabsplacering();
    anvendFaneplacering();
    winBog->setCurrentIndex(opt.winBogSide);
    favoritBog->setCurrentIndex(opt.favoritBogSide);
    Splitter1->setSizes({opt.mappeStrukturBredde, std::max(width() - opt.mappeStrukturBredde, 1)});
    main.FontboxClick();
    topPanel->setVisible(main.opt.Vistoppanel);

    TStrukturCompo& compo = *FStrukturY;
    compo.setGemHentFilnavn(main.folders.OptMappe + QStringLiteral("GemHentStruktur ") + StifinderNavn
                            + QStringLiteral(".txt"));
    compo.setStruktur1(MappeStruktur);
    compo.setStruktur2(FilStruktur);
    compo.setBeskeder(main.beskeder());
    metodeX->setBeskeder(main.beskeder());
    compo.onDirectoryChange = [this](const QString& sti, bool medSti) { mappeKontrol(sti, medSti); };
    compo.setShowPrivate(opt.privatCheckBox);
    compo.setShowHidden(opt.hiddenCheck);
    compo.setMappenavn(opt.Mappenavn);
    compo.setFilnavn(opt.Filnavn);
    if (!makeOpstartStrukturer()) {
        aktivStruktur(1);
        compo.makePreDrives();
        mappeKontrol(compo.makeStruktur2(QString()), true);
    }
    main.anvendBogfanerPaa({mirvel, favoritBog});
    for (Favoritside* side : {favoritMapper, favoritFiler})
        side->FavListe->HentReopenFiler();
    visLinjer(MappeStruktur, main.opt.CheckStrukturLinjer);
}

Twinform::~Twinform() = default;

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
    binder->vis();
}

void Twinform::GemOpt()
{
    opt.Mappenavn = FStrukturY->Mappenavn();
    opt.Filnavn = FStrukturY->Filnavn();
    if (MappeStruktur->isVisible())
        opt.mappeStrukturBredde = MappeStruktur->width();
    opt.winBogSide = winBog->currentIndex();
    opt.favoritBogSide = favoritBog->currentIndex();
    if (!gemStifinderOpt(optFilnavn, opt))
        main.beskeder()->sig(QStringLiteral("Indstillingerne kunne ikke gemmes i filen:\n") + optFilnavn);
}

void Twinform::FormActivate()
{
    if (opstart) {
        opstart = false;
        funkPanel1->setFixedWidth(MappeStruktur->width());
        (FStrukturY->AktiveStruktur() == 1 ? MappeStruktur : FilStruktur)->setFocus();
        main.loadMappeStruktur(false);
        if (!indstillingsfejl.isEmpty())
            main.beskeder()->sig(indstillingsfejl);
        if (!main.opt.TryedBefore) {
            winBog->setCurrentIndex(4);
            egenskabsside->visStifinderfanen();
        }
        tilstand->setFunkNo(FStrukturY->getNodeId());
        setActionUpdates(main.opt.blokerCheck);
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
    if (tilstand->aktivitetsAntal() > 0) {
        // The running operation stops at its next step and the window closes after it.
        PasteObj->stop();
        tilstand->lukNaarFaerdig();
        event->ignore();
        return;
    }
    setAcceptDrops(false);
    if (egetKlipbord && FKlipbord) {
        FKlipbord->sletBeggeListerExecute();
        QWidget* vindue = FKlipbord->parentWidget() ? FKlipbord->parentWidget() : FKlipbord.data();
        vindue->deleteLater();
    }
    GemOpt();
    for (Favoritside* side : {favoritMapper, favoritFiler})
        side->FavListe->GemReopenFiler();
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

bool Twinform::funktionerTilladt() const { return tilstand->funkTilladt(); }

void Twinform::visAktivitet(int art)
{
    if ((art == 1 || art == 2) && main.opt.beskedCheck) {
        const QString resultat = art == 1 ? PasteObj->getResult() : sletter->DeleteObj->getResult();
        const QString hvad = art == 2                                                   ? QStringLiteral("Der blev slettet ")
                             : PasteObj->paabegyndt() && !PasteObj->fuldfoert() ? QStringLiteral("Kopieringen blev ikke fuldført: ")
                                                                                      : QStringLiteral("Der blev kopieret ");
        setBeskedInfo(hvad + (resultat.isEmpty() ? QStringLiteral("0 bytes") : resultat));
    }
    main.anvendHints(this);
    if (regler)
        regler->opdaterSenere();
}

void Twinform::setBeskedInfo(const QString& tekst)
{
    if (main.opt.beskedCheck)
        main.makeInfo(QStringLiteral("Information"), tekst);
}

void Twinform::setActionUpdates(bool blokerende)
{
    bloker = blokerende;
    if (auto* ActionUpd = findChild<QAction*>(QStringLiteral("ActionUpd")))
        ActionUpd->setProperty("ikon", bloker ? 104 : 103);
    regler->opdaterFraTraad();
}

void Twinform::bestemTabs()
{
    winBog->setTabVisible(0, opt.tabVisCheck1);
    winBog->setTabVisible(1, opt.tabVisCheck0);
    winBog->setTabVisible(2, opt.tabVisCheck2);
    winBog->setTabVisible(3, opt.tabVisCheck3);
}

void Twinform::newMetodeObjekt()
{
    if (main.NewCount > 1 && main.opt.sammeKlipbord)
        main.setKlipbord(this);
    if (!FKlipbord) {
        brugKlipbord(main.getKlipbord());
        egetKlipbord = !FKlipbord.isNull();
    }
    metodeX->BoolVisKlipbord = opt.visKlipbordCheck;
    metodeX->visKlipbord = [this] {
        main.programhandlinger.visKlipbordet->trigger();
    };
    metodeX->setFlytElementer(false);
    connect(metodeX.get(), &TMetodeCompo::stoerrelseBeregnes, this, [this] {
        if (FKlipbord)
            FKlipbord->visBeregning();
    });
    connect(metodeX.get(), &TMetodeCompo::stoerrelseBeregnet, this, [this](qint64 mapper, qint64 filer, qint64 bytes) {
        if (FKlipbord)
            FKlipbord->visStoerrelse(mapper, filer, bytes);
        aktuelleside->visStoerrelse(skaleretStoerrelse(bytes) + QStringLiteral("  Filer: ") + QString::number(filer));
        regler->opdaterSenere();
    });
    setAcceptDrops(true);
}

bool Twinform::annullerKlipbord(bool mapper, bool filer)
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

int Twinform::klipbordslinjer(bool mapper) const
{
    TKlipbordsLister* lister = FKlipbord ? &FKlipbord->lister() : nullptr;
    return lister ? (mapper ? lister->Mappeliste() : lister->Filliste())->topLevelItemCount() : 0;
}

int Twinform::klipbordselementer() const { return FKlipbord ? FKlipbord->elementAntal : 0; }

bool Twinform::overfoerKlipbordsdata()
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return false;
    QStringList mapper, filer;
    for (QTreeWidget* liste : {lister->Mappeliste(), lister->Filliste()})
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->checkState(0) == Qt::Checked)
                (liste == lister->Mappeliste() ? mapper : filer).append(TKlipbordsLister::sti(liste->topLevelItem(i)));
    main.kopierKlipbordsdata(StifinderNavn, mapper, filer);
    return true;
}

void Twinform::visKlipbordAendret()
{
    if (!opstart)
        metodeX->BoolVisKlipbord = opt.visKlipbordCheck;
}

void Twinform::beregnKlipbordStoerrelse()
{
    if (!klipbordsLister())
        return;
    aktuelleside->visStoerrelse(QStringLiteral("Beregner..."));
    metodeX->getSizeOfKlipbord();
}

QWidget* Twinform::klipbord() const { return FKlipbord; }

void Twinform::brugKlipbord(QWidget* klipbord)
{
    FKlipbord = qobject_cast<Tlisteform*>(klipbord);
    metodeX->setKlipbord(FKlipbord ? &FKlipbord->lister() : nullptr);
}

TKlipbordsLister* Twinform::klipbordsLister()
{
    if (!FKlipbord) {
        brugKlipbord(main.getKlipbord());
        egetKlipbord = !FKlipbord.isNull();
    }
    return FKlipbord ? &FKlipbord->lister() : nullptr;
}

void Twinform::modtagKlipbordsdata(const QStringList& mapper, const QStringList& filer)
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return;
    for (const QString& mappe : mapper)
        lister->CopyListAdd(1, 4, mappe, true);
    for (const QString& fil : filer)
        lister->CopyListAdd(2, ikoner::filSlot(fil), fil, true);
    if (opt.visIndstillingerCheck)
        winBog->setCurrentIndex(5);
    egenskabsside->slaaOverfoerselFra();
    regler->opdaterSenere();
}

void Twinform::tilKlipbordet(const QString& sti, bool fil)
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister)
        return;
    if (fil)
        lister->CopyListAdd(2, ikoner::filSlot(sti), sti, true);
    else
        lister->CopyListAdd(1, 4, sti, true);
    if (opt.visIndstillingerCheck)
        winBog->setCurrentIndex(5);
}

void Twinform::visKlipbordAntal(const QString& antMapper, const QString& antFiler)
{
    aktuelleside->visKlipbordAntal(antMapper, antFiler);
}

void Twinform::registrerElement(const QString& element)
{
    TKlipbordsLister* lister = klipbordsLister();
    if (!lister || !lister->RegisterElements(element))
        return;
    if (QFileInfo(element).isDir())
        gaaTilMappe(element);
    else
        gaaTilFil(element);
}

void Twinform::KopierElementer(bool flyt)
{
    klipbordsLister();
    metodeX->setFlytElementer(flyt);
    metodeX->CopyElementer();
    QApplication::processEvents();
    if (opt.visIndstillingerCheck)
        winBog->setCurrentIndex(5);
}

void Twinform::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Twinform::dropEvent(QDropEvent* event)
{
    registrerSlip(event->mimeData()->urls());
    event->acceptProposedAction();
}

void Twinform::registrerSlip(const QList<QUrl>& elementer)
{
    TKlipbordsLister* lister = klipbordsLister();
    for (const QUrl& url : elementer)
        if (lister && url.isLocalFile())
            lister->RegisterElements(url.toLocalFile());
}
