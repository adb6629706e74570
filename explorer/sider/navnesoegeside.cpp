// The explorer's search page: folders and files below the current folder whose names hold a text,
// searched on a thread of its own while the window stays in use, and the files of one extension
// shown in the folder-and-file tree.
#include "explorer/sider/navnesoegeside.h"

#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/ombrydningslayout.h"
#include "app/programkontekst.h"
#include "app/treopenfiler.h"
#include "core/beskeder.h"
#include "core/drev.h"
#include "core/navnesoegning.h"
#include "core/pathhelpers.h"
#include "explorer/sider/hjaelpknap.h"
#include "explorer/sider/listeboks.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <thread>

namespace {

// The folder a search from the current element covers: the element, or a file's folder.
QString soegemappeFor(const QString& element)
{
    // A file gives its absolute folder, for example "/home/a/b.txt" gives "/home/a". Anything
    // else, including a path that does not exist, is returned unchanged.
    return QFileInfo(element).isFile() ? QFileInfo(element).absolutePath() : element;
}

// Default text of BarEdit, restored when the page is cleared and when the search folder cannot be
// opened.
const QString soegEfter = QStringLiteral("Søg efter");

}  // namespace

// Builds the two hit lists, the folder label, the search row and its stop handling, the outline
// buttons, the folder and file boxes in a splitter, the sort buttons, and the extension row.
Navnesoegeside::Navnesoegeside(Programkontekst& main, Sidevaert& vaert, QWidget* parent)
    : QWidget(parent)
    , main(main)
    , vaert(vaert)
{
    setObjectName(QStringLiteral("sideH5"));
    Handlingsregler& regler = vaert.handlingsregler();
    // The hits, in lists without a file whose paths compare exactly.
    findDir = new TReopenFilerX(this);
    findFiler = new TReopenFilerX(this);
    // Only the file list is marked itFil; findDir keeps its default item type.
    findFiler->Itemtype = itFil;
    for (TReopenFilerX* liste : {findDir, findFiler}) {
        liste->eksakteStier = true;
        liste->setBeskeder(this->main.beskeder());
        // A single click shows a hit's path as info. A double click goes to the folder or to the
        // file, as set below.
        liste->OnListeKlik = [this](const QString&, const QString& sti) { this->main.UdskrivInfo(sti); };
    }
    findDir->OnDblListeKlik = [this](const QString&, const QString& sti) { this->vaert.gaaTilMappe(sti); };
    findFiler->OnDblListeKlik = [this](const QString&, const QString& sti) { this->vaert.gaaTilFil(sti); };

    auto* layout = new QVBoxLayout(this);
    const auto label = [this](const char* navn, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QLatin1String(navn));
        return l;
    };
    mappeLabel = label("mappeLabel", QStringLiteral("Søgemappe: Aktuelle element"));
    // The label names the folder the next search covers, however the current element changed.
    connect(this->main.EditSti(), &QLineEdit::textChanged, this, [this](const QString& element) {
        // While a search runs, soegningStop is set and the label keeps naming the folder being
        // searched.
        if (!soegningStop)
            mappeLabel->setText(getLastDirectory(soegemappeFor(element)));
    });
    BarEdit = new QLineEdit(soegEfter, this);
    BarEdit->setObjectName(QStringLiteral("BarEdit"));
    BarEdit->setReadOnly(true);
    findTekstEdit = felt<QLineEdit>("findTekstEdit", QString(), QStringLiteral("Indfør søgeord"), this);

    // The button starts a search, and stops the one that runs, as Escape does.
    QAction* aSearch =
        nyHandling(this, regler, "aSearch", QStringLiteral("Start søgning: Der søges i aktuelle element mappen"), {},
                   [this] { aSearchExecute(); });
    // Starting needs a search text and no running search.
    regler.tilfoej(aSearch, [this] { return !findTekstEdit->text().isEmpty() && !soegningStop; });
    findTekstKnap = tekstknap("findTekstKnap", QStringLiteral("Søg"), aSearch->toolTip(), this);
    // The button doubles as Stop: while a search runs it sets the shared flag, which the search
    // task reads, and otherwise it starts a search.
    connect(findTekstKnap, &QPushButton::clicked, this, [this, aSearch] {
        if (soegningStop)
            *soegningStop = true;
        else
            aSearch->trigger();
    });
    // A rule with no action of its own keeps the button enabled during a search, while aSearch
    // itself is disabled.
    regler.tilfoej([this, aSearch] { findTekstKnap->setEnabled(soegningStop || aSearch->isEnabled()); });
    connect(findTekstEdit, &QLineEdit::returnPressed, aSearch, &QAction::trigger);
    connect(findTekstEdit, &QLineEdit::textChanged, &regler, &Handlingsregler::opdaterSenere);
    // Escape acts only when focus is on this page or one of its children.
    auto* escape = new QShortcut(Qt::Key_Escape, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (soegningStop)
            *soegningStop = true;
    });
    auto* soegRaekke = new QHBoxLayout;
    soegRaekke->addWidget(findTekstEdit, 1);
    soegRaekke->addWidget(findTekstKnap);

    // Clearing, the four outlines of the hits, and help.
    auto* knapper = new QWidget(this);
    auto* raekke = new Ombrydningslayout(knapper);
    raekke->addWidget(listeknap(
        this, regler, "infoClearFind", QStringLiteral("Rens lister: Klargør til ny søgning"),
        QStyle::SP_DialogResetButton, [this] { infoClearFindClick(); }, knapper));
    const QString mappeTom = QStringLiteral("Der blev ikke fundet eksisterende emner i mappelisten.\r");
    const QString filTom = QStringLiteral("Der blev ikke fundet eksisterende emner i fillisten.\r");
    const struct {
        const char* navn;
        const char* tekst;
        const char* hint;
        bool filer;
        bool punkt;
    } omrids[] = {
        {"mappePunktstruktur", "M", "Fremstil en mappe punktstruktur", false, true},
        {"mappeNiveaustruktur", "M", "Fremstil en mappe niveaustruktur", false, false},
        {"filPunktstruktur", "F", "Fremstil en punktstruktur ud fra filnavne", true, true},
        {"filNiveaustruktur", "F", "Fremstil en niveaustruktur ud fra filnavne", true, false},
    };
    for (const auto& o : omrids) {
        // Each outline button works on its own list, so "M" buttons need folder hits and "F"
        // buttons need file hits.
        TReopenFilerX* liste = o.filer ? findFiler : findDir;
        QAction* action =
            nyHandling(this, regler, o.navn, QString::fromUtf8(o.hint), {}, [this, liste, o, mappeTom, filTom] {
                // A point per folder takes each once; the levels take a file's folder once per file.
                if (listestruktur(this->vaert, this->main, *liste, o.filer, o.punkt, o.punkt,
                                  o.filer ? filTom : mappeTom))
                    this->vaert.mappeKontrol(QString(), false);
            });
        action->setText(QString::fromUtf8(o.tekst));
        // Each outline button needs at least one line in its list.
        regler.tilfoej(action, [liste] { return liste->Antal() > 0; });
        auto* knap = new QToolButton(knapper);
        knap->setDefaultAction(action);
        raekke->addWidget(knap);
    }
    raekke->addWidget(hjaelpKnap("SpeedButton35", QStringLiteral("Information: Søg"),
                                 QStringLiteral("Søg efter filer og mapper.html"), this->main, knapper));

    mapperOverskrift = label("mapperOverskrift", QStringLiteral("Mapper"));
    findBar = new QProgressBar(this);
    findBar->setObjectName(QStringLiteral("findBar"));
    findBar->setTextVisible(false);
    findBar->setMaximumHeight(8);
    mappeBoxen = listeboks("mappeBoxen", QString(), &regler, this);
    filerOverskrift = label("filerOverskrift", QStringLiteral("Filer"));
    filBoxen = listeboks("filBoxen", QString(), &regler, this);
    // Uniform item sizes let Qt lay out long hit lists without measuring each line.
    for (QListWidget* boks : {mappeBoxen, filBoxen})
        boks->setUniformItemSizes(true);
    // Ties each hit list to the box that shows it.
    findDir->setListeBoks(mappeBoxen);
    findFiler->setListeBoks(filBoxen);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("findSplitter"));
    auto* top = new QWidget(splitter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(mapperOverskrift);
    topLayout->addWidget(findBar);
    topLayout->addWidget(mappeBoxen, 1);
    auto* bund = new QWidget(splitter);
    auto* bundLayout = new QVBoxLayout(bund);
    bundLayout->setContentsMargins(0, 0, 0, 0);
    bundLayout->addWidget(filerOverskrift);
    bundLayout->addWidget(filBoxen, 1);

    QPushButton* sorterknapFiler = tekstknap("sorterknapFiler", QStringLiteral("Sorter filer"),
                                             QStringLiteral("Sorter fillisten alfabetisk"), this);
    QPushButton* sorterknapMapper = tekstknap("sorterknapMapper", QStringLiteral("Sorter mapper"),
                                              QStringLiteral("Sorter mappelisten alfabetisk"), this);
    connect(sorterknapFiler, &QPushButton::clicked, this, [this] { findFiler->sorterListe(); });
    connect(sorterknapMapper, &QPushButton::clicked, this, [this] { findDir->sorterListe(); });
    auto* sorterRaekke = new QHBoxLayout;
    sorterRaekke->addWidget(sorterknapFiler);
    sorterRaekke->addWidget(sorterknapMapper);

    // The files of one extension in the folder-and-file tree.
    extEdit = felt<QLineEdit>("extEdit", QStringLiteral("Filefternavn med eller uden punktum"), QString(), this);
    antalExtEdit = new QLineEdit(QStringLiteral("0"), this);
    antalExtEdit->setObjectName(QStringLiteral("antalExtEdit"));
    antalExtEdit->setReadOnly(true);
    antalExtEdit->setToolTip(QStringLiteral("Antal filer fundne med indførte efternavn"));
    antalExtEdit->setMaximumWidth(70);
    QAction* aExtType1 = nyHandling(this, regler, "aExtType1",
                                    QStringLiteral("Fremhæv filer med indførte efternavn: Opdater struktur 2 ved F6"),
                                    {}, [this] { aExtTypeExecute(false); });
    aExtType1->setText(QStringLiteral("Vis"));
    QAction* aExtType2 =
        nyHandling(this, regler, "aExtType2",
                   QStringLiteral("Fremvis kun filer med indførte efternavn: Opdater struktur 2 ved F6"), {},
                   [this] { aExtTypeExecute(true); });
    aExtType2->setText(QStringLiteral("Isoler"));
    // Both extension actions need an extension in the field.
    for (QAction* action : {aExtType1, aExtType2})
        regler.tilfoej(action, [this] { return !extEdit->text().isEmpty(); });
    // Typing reruns the rules so that "Vis" and "Isoler" follow the field.
    connect(extEdit, &QLineEdit::textChanged, &regler, &Handlingsregler::opdaterSenere);
    auto* extRaekke = new QHBoxLayout;
    extRaekke->addWidget(knapFor(aExtType1, this));
    extRaekke->addWidget(knapFor(aExtType2, this));
    extRaekke->addWidget(extEdit, 1);
    extRaekke->addWidget(antalExtEdit);

    layout->addWidget(mappeLabel);
    layout->addWidget(BarEdit);
    layout->addLayout(soegRaekke);
    layout->addWidget(knapper);
    layout->addWidget(splitter, 1);
    layout->addLayout(sorterRaekke);
    layout->addWidget(new QLabel(QStringLiteral("Fremvis filtype"), this));
    layout->addLayout(extRaekke);
}

Navnesoegeside::~Navnesoegeside()
{
    // A search still running ends at its next entry; nothing of it reaches this page.
    if (soegningStop)
        *soegningStop = true;
}

void Navnesoegeside::ClearAlt()
{
    // Resets both lists, both headings, the status text, and the bar to 0 of 100.
    findDir->DeleteAlleItems();
    findFiler->DeleteAlleItems();
    mapperOverskrift->setText(QStringLiteral("Mapper"));
    filerOverskrift->setText(QStringLiteral("Filer"));
    BarEdit->setText(soegEfter);
    findBar->setMaximum(100);
    findBar->setValue(0);
}

void Navnesoegeside::infoClearFindClick()
{
    // A running search is stopped first, so that none of its later batches refill the lists just
    // cleared.
    stopSoegning();
    findTekstEdit->clear();
    ClearAlt();
}

void Navnesoegeside::stopSoegning()
{
    // With no running search there is nothing to stop.
    if (!soegningStop)
        return;
    // What the search still delivers is for no one.
    *soegningStop = true;
    // soegningSlut drops the page's pointer to the flag. Batches that still arrive then fail the
    // comparison with their own flag in the delivery lambda and are dropped.
    soegningSlut();
}

void Navnesoegeside::soegningSlut()
{
    // Once the pointer is reset the page counts as idle: the search label follows the current
    // element again and "aSearch" can be enabled.
    soegningStop.reset();
    vaert.stifinder().unsetCursor();
    findTekstKnap->setText(QStringLiteral("Søg"));
    findTekstKnap->setToolTip(QStringLiteral("Start søgning: Der søges i aktuelle element mappen"));
    // The rules are rerun so the Search action and button are enabled again.
    vaert.handlingsregler().opdaterSenere();
}

void Navnesoegeside::aSearchExecute()
{
    // A second start while a search runs is ignored; the button stops it instead.
    if (soegningStop)
        return;
    // Old results are cleared before the text is checked, so even an empty search clears the
    // lists.
    ClearAlt();
    mappeLabel->clear();
    const QString start = soegemappeFor(main.EditSti()->text());
    const QString tekst = findTekstEdit->text();
    // Without a text no search starts, and the folder label stays empty.
    if (tekst.isEmpty()) {
        main.beskeder()->sig(
            QStringLiteral("Der mangler en tekst!\rIndfør en tekst der skal søges efter i mappe og filnavne."));
        return;
    }
    // Kept for the message shown if this folder cannot be opened.
    soegemappe = start;
    mappeLabel->setText(getLastDirectory(start));
    BarEdit->setText(QStringLiteral("Undersøger..."));
    main.UdskrivInfo(QString());
    vaert.stifinder().setCursor(Qt::BusyCursor);
    findTekstKnap->setText(QStringLiteral("Stop"));
    findTekstKnap->setToolTip(QStringLiteral("Stop søgningen"));

    // The task owns what it works on, the mounts read once for it; its results reach this window
    // only while it exists and this is still its search.
    auto monteringer = std::make_shared<const Monteringer>();
    Navnesoegning s;
    s.mappe = start;
    s.tekst = tekst;
    s.maksElementer = main.opt.maxElementer;
    // Pseudo-mounts below the start folder are left out of the search.
    s.udeladte = monteringer->pseudomonteringerUnder(start);
    s.efterElement = soegeKrog;
    // This search's flag both stops it and identifies it: a batch is accepted only while the page
    // still holds this same flag.
    soegningStop = s.stop;
    // The rows are built where the batch is delivered. They are then posted to the application
    // object's thread, where the widgets may be touched.
    s.lever = [side = QPointer<Navnesoegeside>(this), stop = s.stop, monteringer](Navneparti parti) {
        QList<TReopenRec> mapper;
        QList<TReopenRec> filer;
        for (const Navnefund& fund : std::as_const(parti.fund))
            if (fund.mappe)
                mapper.append({monteringer->mappeCaption(fund.sti), fund.sti});
            else
                filer.append({QFileInfo(fund.sti).fileName(), fund.sti});
        // The hits are cleared before parti is copied into the posted lambda, so they are not
        // copied a second time alongside mapper and filer.
        parti.fund.clear();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [side, stop, parti, mapper, filer] {
            // side is null once the page is deleted, and the flags differ once this search has
            // been stopped or replaced; either way the batch is dropped.
            if (side && side->soegningStop == stop)
                side->modtagNavneparti(parti, mapper, filer);
        });
    };
    // A thread of its own: a search held by a mount that no longer answers keeps no thread of the
    // shared pool from the work that needs it, and the program can end without it.
    std::thread([s] { soegNavne(s); }).detach();
    vaert.handlingsregler().opdaterSenere();
}

void Navnesoegeside::modtagNavneparti(const Navneparti& parti, const QList<TReopenRec>& mapper,
                                 const QList<TReopenRec>& filer)
{
    // Hits are added batch by batch, so they appear while the search is still going.
    findDir->InsertItems(mapper);
    findFiler->InsertItems(filer);
    const Navnetal& tal = parti.tal;
    // During the counting phase only hits are added; the bar and percentage start once the total
    // is known.
    if (parti.fase != Navneparti::Fase::Taeller) {
        // A bar whose maximum is 0 would run as a busy indicator: an empty tree is a full bar.
        findBar->setMaximum(int(std::clamp<qint64>(tal.total(), 1, INT_MAX)));
        // A total of 0 gives maximum 1 and value 1, a full bar. A total above INT_MAX is clamped,
        // as is the position.
        findBar->setValue(tal.total() == 0 ? 1 : int(std::min<qint64>(tal.position(), INT_MAX)));
        BarEdit->setText(QString::number(tal.procent()) + u'%');
    }
    // Only the final batch goes on to end the search and report.
    if (parti.fase != Navneparti::Fase::Faerdig)
        return;
    // The search ends before the reports, so the button reads "Søg" again whatever follows.
    soegningSlut();
    // If the start folder cannot be opened, there are no counts to show; only the folder is
    // reported.
    if (parti.startmappeFejl) {
        BarEdit->setText(soegEfter);
        main.beskeder()->sig(QStringLiteral("Søgemappen kunne ikke åbnes:\n") + soegemappe);
        return;
    }
    // The headings show examined:found, for example "Der er undersøgt 120:3 mappenavne"; a count
    // of 0 leaves the default heading.
    if (tal.mapperUndersoegt > 0)
        mapperOverskrift->setText(
            QStringLiteral("Der er undersøgt %1:%2 mappenavne").arg(tal.mapperUndersoegt).arg(tal.mapperFundet));
    if (tal.filerUndersoegt > 0)
        filerOverskrift->setText(
            QStringLiteral("Der er undersøgt %1:%2 filnavne").arg(tal.filerUndersoegt).arg(tal.filerFundet));
    // Every search ends with its own status; none is left from an earlier one.
    if (parti.stoppetVedMaks)
        main.UdskrivInfo(QStringLiteral("Søgningen stoppede ved maksimum antal (%1).").arg(main.opt.maxElementer));
    else if (parti.stoppet)
        main.UdskrivInfo(QStringLiteral("Søgningen blev stoppet."));
    else
        main.UdskrivInfo(QStringLiteral("Søgningen er færdig: %1 mapper og %2 filer fundet.")
                             .arg(tal.mapperFundet)
                             .arg(tal.filerFundet));
    // A stopped search replaces the last percentage in the status field.
    if (parti.stoppet)
        BarEdit->setText(QStringLiteral("Søgningen blev stoppet."));
    // An error is shown in addition to the status already written.
    if (parti.fejl)
        main.beskeder()->sig(QStringLiteral("Information:\nDer opstod en ukendt fejl."));
}

void Navnesoegeside::aExtTypeExecute(bool isoler)
{
    const QString ext = extEdit->text();
    // Isolating builds a tree of only that extension's files, while showing highlights them. Both
    // return the number of files found.
    const int antal = isoler ? vaert.strukturCompo().makeStrukturFil(ext) : vaert.strukturCompo().fremvisFiltype(ext);
    main.UdskrivInfo(QStringLiteral("Der blev fundte %1 filer af typen %2").arg(antal).arg(ext));
    antalExtEdit->setText(QString::number(antal));
    // Focus moves to the folder-and-file tree, where the result is shown.
    vaert.strukturCompo().Struktur2()->setFocus();
    vaert.mappeKontrol(QString(), false);
}
