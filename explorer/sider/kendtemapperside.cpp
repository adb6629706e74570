// The explorer's page of known folders: the user's and the system's well-known folders one click
// away, outlines of them all, and the shortcuts of the main window's fixed place.
#include "explorer/sider/kendtemapperside.h"

#include "app/aktivertaster.h"
#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "app/kontroller.h"
#include "app/linjetegner.h"
#include "app/ombrydningslayout.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "core/genveje.h"
#include "core/tmapper.h"
#include "explorer/sider/hjaelpknap.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "platform/registry.h"
#include "platform/userfolders.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using platform::UserFolder;

// The path the platform's UserFolders service gives for one of the user's folders.
QString brugermappe(UserFolder mappe) { return platform::get<platform::UserFolders>().path(mappe); }

}  // namespace

QString Kendtemapperside::getSpecialMappe(int nr) const
{
    // All four paths are built on each call, including the camera path from the folder tree.
    const QString stier[] = {
        brugermappe(UserFolder::Home) + QStringLiteral("/Contacts"),
        brugermappe(UserFolder::Home) + QStringLiteral("/OneDrive"),
        vaert.strukturCompo().GetCameraPath(),
        brugermappe(UserFolder::Videos) + QStringLiteral("/Captures"),
    };
    // An nr outside 0 to 3 gives an empty path, which is not a folder, so the result is empty. For
    // example, nr 1 returns home plus "/OneDrive" only when that folder exists.
    const QString sti = nr >= 0 && nr < 4 ? stier[nr] : QString();
    return QFileInfo(sti).isDir() ? sti : QString();
}

QStringList Kendtemapperside::kendteMapper() const
{
    // A getter that finds no folder leaves it out, as does the root that two of them give then.
    const auto hent = [this](QString (TMapper::*getter)() const) {
        try {
            // Calls the given TMapper getter on the folder tree. MappeFejl is caught below, so a
            // failing getter yields an empty string and not an exception.
            const QString mappe = (vaert.strukturCompo().*getter)();
            return mappe == u"/" ? QString() : mappe;
        } catch (const MappeFejl&) {
            return QString();
        }
    };
    // The array order is the order of the outline. OneDrive and contacts follow the videos, and
    // the two camera folders come last.
    const QString alle[] = {
        hent(&TMapper::GetMyDesktop),
        hent(&TMapper::GetMyDocuments),
        hent(&TMapper::GetMyFavorit),
        hent(&TMapper::GetMyPictures),
        hent(&TMapper::GetMyMusic),
        hent(&TMapper::GetMyVideo),
        getSpecialMappe(1),
        getSpecialMappe(0),
        hent(&TMapper::GetMyDownLoad),
        hent(&TMapper::GetStartMenuPrograms),
        hent(&TMapper::GetMyApp),
        hent(&TMapper::GetAllUsers),
        getSpecialMappe(2),
        getSpecialMappe(3),
    };
    QStringList mapper;
    // Empty entries, from getters that failed or special folders that do not exist, are dropped,
    // so only found folders reach the outline.
    for (const QString& mappe : alle)
        if (!mappe.isEmpty())
            mapper << mappe;
    return mapper;
}

void Kendtemapperside::makeSpMapper(int form)
{
    QStringList mapper = kendteMapper();
    // Form 0 builds the level outline and any other value builds the point outline; either way the
    // folder tree is shown afterwards.
    if (form == 0)
        vaert.strukturCompo().makeHistoryStruktur(mapper);
    else
        vaert.strukturCompo().makePunktStruktur(mapper);
    vaert.visStruktur1();
}

void Kendtemapperside::openMappeStruktur(const QString& mappe)
{
    // Covers an empty path as well as one that is gone; nothing is shown in those cases.
    if (mappe.isEmpty() || !QFileInfo(mappe).isDir()) {
        main.beskeder()->sig(QStringLiteral("Mappen blev ikke fundet."));
        return;
    }
    // mappeBox is bound to the "Vælg struktur til visning af mappe" radio group below. Choice 1
    // goes to the folder and any other choice unfolds the folder tree to it.
    if (vaert.indstillinger().mappeBox == 1)
        vaert.gaaTilMappe(mappe);
    else
        vaert.udfoldTilMappe(mappe);
}

// Builds the explanation, one button per known folder, the Start button, the two outline actions
// with help, the display choice and the shortcut panel. The panel takes the remaining height.
Kendtemapperside::Kendtemapperside(Programkontekst& main, Sidevaert& vaert, QWidget* parent)
    : QWidget(parent)
    , main(main)
    , vaert(vaert)
{
    setObjectName(QStringLiteral("sideH1"));
    Handlingsregler& regler = vaert.handlingsregler();
    auto* layout = new QVBoxLayout(this);
    auto* forklaring = new QLabel(
        QStringLiteral("Fremstil alle mapper som punktstruktur eller niveaustruktur i mappestrukturen."), this);
    forklaring->setWordWrap(true);
    layout->addWidget(forklaring);
    layout->addWidget(new QLabel(QStringLiteral("Kendte mapper"), this));

    // Each entry gives the object name, button text, tooltip and a function that finds the path
    // when clicked. A folder is therefore looked up afresh each time and not fixed when the page
    // is built.
    const struct {
        const char* navn;
        const char* tekst;
        const char* hint;
        std::function<QString()> mappe;
    } kendte[] = {
        {"Adesktopdir", "Skrivebord", "Åben skrivebordsmappen", [] { return brugermappe(UserFolder::Desktop); }},
        {"Adokudir", "Dokumenter", "Åben dokumentmappen", [] { return brugermappe(UserFolder::Documents); }},
        {"Amusikdir", "Musik", "Åben musikmappe", [] { return brugermappe(UserFolder::Music); }},
        {"Avideodir", "Videoer", "Åben videomappen", [] { return brugermappe(UserFolder::Videos); }},
        {"Apicdir", "Billeder", "Åben billedmappe", [] { return brugermappe(UserFolder::Pictures); }},
        {"AallUsers", "Alle brugere", "Hurtig adgang til Alle brugere",
         [] { return brugermappe(UserFolder::PublicShare); }},
        {"aFavoritmappe", "Favoritter", "Åben favoritmappen", [] { return brugermappe(UserFolder::Favorites); }},
        {"aKontakter", "Kontakter", "Hurtig adgang til Kontakter", [this] { return getSpecialMappe(0); }},
        {"aDownload", "Overførsler", "Hurtig adgang til Downloads", [] { return brugermappe(UserFolder::Downloads); }},
        {"aOneDrev", "OneDrive", "Hurtig adgang til OneDrive mappen på computeren",
         [this] { return getSpecialMappe(1); }},
        {"Aprogdir", "AppData", "Åben AppData mappen", [] { return brugermappe(UserFolder::AppData); }},
        {"aStartMappe", "Startmenu", "Åbner startmenumappen",
         [] { return brugermappe(UserFolder::StartMenuPrograms); }},
        {"aKamBil", "Billeder", "Hurtig adgang til kamera billedmappe", [this] { return getSpecialMappe(2); }},
        {"aKamFilm", "Film", "Hurtig adgang til kamera filmmappe", [this] { return getSpecialMappe(3); }},
    };
    // The buttons go in rows as the panel's width allows, in their order.
    auto* knapper = new QWidget(this);
    auto* raekker = new Ombrydningslayout(knapper);
    raekker->setContentsMargins(0, 0, 0, 0);
    for (const auto& k : kendte) {
        // The mapping function is copied into the action's lambda because the table is a local
        // array that is gone once the constructor returns.
        QAction* action = nyHandling(this, regler, k.navn, QString::fromUtf8(k.hint), {},
                                     [this, mappe = k.mappe] { openMappeStruktur(mappe()); });
        action->setText(QString::fromUtf8(k.tekst));
        raekker->addWidget(knapFor(action, knapper));
    }
    // The startup programs folder is checked for existence here as well, so a missing one gets
    // this message instead of the one in openMappeStruktur.
    QPushButton* startProgButton = tekstknap("startProgButton", QStringLiteral("Start"),
                                             QStringLiteral("Åben mappen med opstartprogrammer"), knapper);
    connect(startProgButton, &QPushButton::clicked, this, [this] {
        const QString mappe = brugermappe(UserFolder::Autostart);
        if (QFileInfo(mappe).isDir())
            openMappeStruktur(mappe);
        else
            this->main.beskeder()->sig(QStringLiteral("Mappen kunne ikke findes.\r"));
    });
    raekker->addWidget(startProgButton);
    layout->addWidget(knapper);

    // Both outline actions call makeSpMapper: 1 for the point outline and 0 for the level outline.
    QAction* aStrukPunkt =
        nyHandling(this, regler, "aStrukPunkt", QStringLiteral("Fremstil punktstruktur i mappestrukturen"), {},
                   [this] { makeSpMapper(1); });
    aStrukPunkt->setText(QStringLiteral("Punktstruktur"));
    QAction* aStrukNiveau =
        nyHandling(this, regler, "aStrukNiveau", QStringLiteral("Fremstil niveaustruktur i mappestrukturen"), {},
                   [this] { makeSpMapper(0); });
    aStrukNiveau->setText(QStringLiteral("Niveaustruktur"));
    QToolButton* info = hjaelpKnap("infAktMapBut", QStringLiteral("Information: Aktiverbare mapper"),
                                   QStringLiteral("Aktiverbare mapper.html"), main, this);
    info->setText(QStringLiteral("Info"));
    info->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(ombrudtRaekke(this, {knapFor(aStrukPunkt, this), knapFor(aStrukNiveau, this), info}));
    // The group writes StifinderIndstillinger::mappeBox, the value openMappeStruktur reads on each
    // click; 0 is "Mappestuktur" and 1 is "Filstruktur".
    layout->addWidget(vaert.indstillingsbinder().valgGruppe(
        "mappeBox", QStringLiteral("Vælg struktur til visning af mappe"),
        {QStringLiteral("Mappestuktur"), QStringLiteral("Filstruktur")}, &StifinderIndstillinger::mappeBox, {}, this));
    layout->addWidget(byggeGenvejspanel(), 1);
}

// Builds the panel of shortcuts found in the fixed place folder, with fetch, show and run actions
// whose rules track whether that folder exists.
QWidget* Kendtemapperside::byggeGenvejspanel()
{
    Handlingsregler& regler = vaert.handlingsregler();
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("genvejsPanel"));
    const QString placering = main.opt.PlaceringsMappe;
    // Visibility is decided once, when the page is built. The rules below check the folder again
    // on each run, so the actions are disabled if it disappears later.
    panel->setVisible(QFileInfo(placering).isDir());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* titel = new QHBoxLayout;
    QPushButton* infGFpButton = tekstknap("infGFpButton", QString(), QStringLiteral("Information"), panel);
    infGFpButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(infGFpButton, &QPushButton::clicked, this, [this] {
        main.beskeder()->sig(
            QStringLiteral("Genveje kan aktiveres herfra, hvis der er indført genveje i mappen \"Fast "
                           "placering.\"\rDet kan gøres med programmet \"Genveje\".\rDer er "
                           "informationsfiler om emnet genveje."));
    });
    titel->addWidget(infGFpButton);
    titel->addWidget(new QLabel(QStringLiteral("Genveje i Fast placering"), panel), 1);
    layout->addLayout(titel);
    genvejsListe = new QListWidget(panel);
    genvejsListe->setObjectName(QStringLiteral("genvejsListe"));
    // Lines are drawn with a square mark in the palette's highlight colour.
    genvejsListe->setItemDelegate(new Linjetegner(Linjetegner::Maerke::Firkant,
                                                  genvejsListe->palette().color(QPalette::Highlight), 0, genvejsListe));
    layout->addWidget(genvejsListe, 1);
    // A new selection reruns the rules so that "runGenvej" follows it.
    connect(genvejsListe, &QListWidget::currentRowChanged, &regler, &Handlingsregler::opdaterSenere);

    const auto placeringFindes = [this] { return QFileInfo(main.opt.PlaceringsMappe).isDir(); };
    QAction* hentGenveje =
        nyHandling(this, regler, "hentGenveje", QStringLiteral("Indlæser alle genveje anbragt i den faste placering"),
                   {}, [this] { hentGenvejeExecute(); });
    hentGenveje->setText(QStringLiteral("Hent"));
    QAction* visStifinder = nyHandling(this, regler, "visStifinder", QStringLiteral("Vis mappen i Stifinder"), {},
                                       [this] { main.visKalMappe(main.opt.PlaceringsMappe); });
    visStifinder->setText(QStringLiteral("Vis"));
    QAction* runGenvej =
        nyHandling(this, regler, "runGenvej", QStringLiteral("Kør valgte genvej"), {}, [this] { runGenvejExecute(); });
    runGenvej->setText(QStringLiteral("Kør"));
    regler.tilfoej(hentGenveje, placeringFindes);
    regler.tilfoej(visStifinder, placeringFindes);
    // Running needs a selected line and the fixed place folder to exist.
    regler.tilfoej(runGenvej, [this, placeringFindes] { return genvejsListe->currentRow() >= 0 && placeringFindes(); });
    // Double click and the activation key go through the action's enabled state, so they do
    // nothing when the "Kør" button would be disabled.
    const auto koerNaarMuligt = [runGenvej] {
        if (runGenvej->isEnabled())
            runGenvej->trigger();
    };
    connect(genvejsListe, &QListWidget::itemDoubleClicked, this, koerNaarMuligt);
    new AktiverTaster(genvejsListe, koerNaarMuligt);
    auto* knapper = new QHBoxLayout;
    for (QAction* action : {hentGenveje, visStifinder, runGenvej})
        knapper->addWidget(knapFor(action, panel));
    layout->addLayout(knapper);
    return panel;
}

void Kendtemapperside::hentGenvejeExecute()
{
    // Each fetch replaces the list and does not add to it.
    genvejsListe->clear();
    for (const QString& fil : genvejsfiler(main.opt.PlaceringsMappe)) {
        // The line shows the name without its last suffix: "Notes.lnk" becomes "Notes". The full
        // string goes into UserRole for running.
        auto* linje = new QListWidgetItem(QFileInfo(fil).completeBaseName(), genvejsListe);
        linje->setData(Qt::UserRole, fil);
    }
    // An empty result is reported instead of leaving a silently empty list.
    if (genvejsListe->count() == 0)
        main.beskeder()->sig(QStringLiteral("Der blev ikke fundet nogen genveje i mappen til \"Fast placering\"."));
}

void Kendtemapperside::runGenvejExecute()
{
    const QListWidgetItem* linje = genvejsListe->currentItem();
    // Without a current line nothing runs.
    if (!linje)
        return;
    // The path is the fixed place folder as it is now, joined with the value stored on the line.
    const QString fil = main.opt.PlaceringsMappe + u'/' + linje->data(Qt::UserRole).toString();
    // A shortcut whose target is gone is as good as gone.
    if (!QFileInfo::exists(fil)) {
        main.beskeder()->sig(QStringLiteral("Filen blev ikke fundet."));
        return;
    }
    main.runFilname(fil, 0);
}
