/*
 * Builds the main window's left panel: a title row with an information button and a shortcut-help
 * button, above the vertical tab book Hovedbog and its eight icon-only pages. Two of those pages
 * hold inner books, funkBog and Programbog. The constructor makes every page that needs no frame
 * actions. byggeSider fills the inner books' pages afterwards and must run before
 * anvendIndstillinger, which uses egenskabsside. Page changes in any book rewrite the title label.
 * Settings move between main.opt and the widgets through anvendIndstillinger and gemIndstillinger.
 * Help goes through hjaelpesider, and help calls do nothing until it is set.
 */
#include "app/venstrepanel.h"

#include "app/elementstyring.h"
#include "app/elementvinduer.h"
#include "app/filaabning.h"
#include "app/indstillingsbinder.h"
#include "app/ombrudtefaner.h"
#include "app/opstartsprogram.h"
#include "app/rulbarside.h"
#include "app/sider/aabningsside.h"
#include "app/sider/dosside.h"
#include "app/sider/egenskabsside.h"
#include "app/sider/funktionsside.h"
#include "app/sider/genvejsside.h"
#include "app/sider/indholdsside.h"
#include "app/sider/klipbordsside.h"
#include "app/sider/notatside.h"
#include "app/sider/panelindholdsside.h"
#include "app/sider/programside.h"
#include "app/sider/sikkerhedsside.h"
#include "app/sider/soegeside.h"
#include "app/sider/strukturside.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "platform/registry.h"
#include "platform/shell.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The panel's fixed width, also the amount vis grows or shrinks the main window by.
constexpr int panelWidth = 302;
// The main window's minimum width with the panel shown; without it the minimum is 1228 - 302 =
// 926.
constexpr int leastWidth = 1228;

// Wraps a Hovedbog page's content in a named widget with 2-pixel margins.
QWidget* pageWith(QWidget* content, const char* name, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(content);
    return page;
}

QToolButton* knap(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    return button;
}

// A page in the layout of its book page; with no margins it reaches the book page's edges.
void iBogside(QTabWidget* bog, int nr, QWidget* side, bool medMargener)
{
    // The layout is made on the book page, and a widget takes only one layout, so each page number
    // is filled once.
    auto* layout = new QVBoxLayout(bogside(bog, nr));
    if (!medMargener)
        layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(side);
}

// Indexed by funkBog's current tab: the two tabs rulbarBog makes, then the Dos tab added in the
// constructor at index 2.
const QStringList funkBogTitler = {QStringLiteral("Programmer med funktioner"),
                                   QStringLiteral("Programmer: Egenskaber"), QStringLiteral("Dos kommandoer")};
// Indexed by Programbog's current tab; the fifth, "Panel", is empty, so the title is cleared
// there.
const QStringList ProgrambogTitler = {QStringLiteral("Program Egenskaber"), QStringLiteral("Klipbord"),
                                      QStringLiteral("Strukturer"), QStringLiteral("Sikkerhed"), QString()};

}  // namespace

Venstrepanel::Venstrepanel(Tmainform& main, IndstillingsBinder<MainSettings>& binder)
    : QWidget(&main)
    , main(main)
    , binder(binder)
{
    setObjectName(QStringLiteral("mainPanel"));
    setFixedWidth(panelWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* titleRow = new QHBoxLayout;
    informationsKnappen = knap("informationsKnappen", this);
    informationsKnappen->setToolTip(QStringLiteral("Information om aktuelle side"));
    informationsKnappen->setProperty("ikon", 56);
    informationsKnappen->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(informationsKnappen, &QToolButton::clicked, this, &Venstrepanel::informationsKnappenClick);
    informationsKnappenL = new QLabel(this);
    informationsKnappenL->setObjectName(QStringLiteral("informationsKnappenL"));
    auto* genvejsinfoButton = knap("genvejsinfoButton", this);
    genvejsinfoButton->setToolTip(QStringLiteral("Information: Genvejstaster"));
    genvejsinfoButton->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    connect(genvejsinfoButton, &QToolButton::clicked, this, [this] { InfoHelp(QStringLiteral("Genvejstaster.html")); });
    titleRow->addWidget(informationsKnappen);
    titleRow->addWidget(informationsKnappenL, 1);
    titleRow->addWidget(genvejsinfoButton);
    layout->addLayout(titleRow);

    Hovedbog = new QTabWidget(this);
    Hovedbog->setObjectName(QStringLiteral("Hovedbog"));
    Hovedbog->setTabPosition(QTabWidget::West);
    layout->addWidget(Hovedbog, 1);

    // rulbarBog gives funkBog two tabs, so the Dos tab added below lands at index 2, which
    // funkBogTitler and informationsKnappenClick count on.
    funkBog = rulbarBog("funkBog", {QStringLiteral("Programmer"), QStringLiteral("Egenskaber")}, Hovedbog);
    dosside = new Dosside(main, funkBog);
    connect(dosside, &Dosside::konsolOensket, this, [&main] { main.filaabning().dosKnapClick(); });
    connect(dosside, &Dosside::powerShellOensket, this, [&main] { main.filaabning().SpeedButton81Click(); });
    connect(dosside, &Dosside::koerboksOensket, this, [&main] { main.filaabning().aGoBoksExecute(); });
    funkBog->addTab(rulbarSide(dosside), QStringLiteral("Dos"));
    Programbog = rulbarBog("Programbog",
                           {QStringLiteral("Egenskaber"), QStringLiteral("Klipbord"), QStringLiteral("Strukturer"),
                            QStringLiteral("Sikkerhed"), QStringLiteral("Panel")},
                           Hovedbog);
    genveje = new Genvejsside(main, Hovedbog);
    auto* indholdsside = new Indholdsside(main, Hovedbog);
    // A negative page keeps the current one, but the title is still refreshed. The call is
    // explicit because setting the same index emits no currentChanged.
    connect(indholdsside, &Indholdsside::linjeValgt, this, [this](int side) {
        if (side >= 0)
            Hovedbog->setCurrentIndex(side);
        HovedbogChange();
    });
    auto* soegeside = new Soegeside(main, Hovedbog);
    main.addActions(soegeside->vindueshandlinger());
    // The active explorer is asked for each time through the lambda, not fixed at construction.
    notatside = new Notatside(main, [&main] { return main.elementstyring().aktivStifinder(); }, Hovedbog);
    programmer = new Programside(main, binder, Hovedbog);
    connect(programmer, &Programside::programKoeres, this, [&main] { main.filaabning().OpenTheEle(); });
    connect(programmer, &Programside::programmerIndfoeres, this,
            [&main] { main.hovedhandling(QStringLiteral("progInsert"))->trigger(); });
    connect(programmer, &Programside::programValgt, this, [&main](const QString& navn) { main.InfoProg(navn); });
    // An empty page with a margin-less layout; the help pages fill it, and visSide looks for a tab
    // book inside it.
    infoPlads = new QWidget(Hovedbog);
    infoPlads->setObjectName(QStringLiteral("infoPlads"));
    (new QVBoxLayout(infoPlads))->setContentsMargins(0, 0, 0, 0);
    struct Side {
        QWidget* indhold;
        const char* navn;
        const char* hint;
        QStyle::StandardPixmap ikon;
    };
    // The order here fixes Hovedbog's indices 0 to 7, which HovedbogChange, bestemTabs, visSide,
    // visVelkomst and informationsKnappenClick all use by number.
    const Side sider[] = {
        {medOmbrudteFaner(funkBog), "openProgramSide", "Programmer med funktioner", QStyle::SP_DesktopIcon},
        {programmer, "programmerSide", "Udvalgte programmer", QStyle::SP_ComputerIcon},
        {rulbarSide(soegeside), "globusSide", "Søg på nettet", QStyle::SP_DriveNetIcon},
        {rulbarSide(notatside), "notatSide", "Notater", QStyle::SP_FileDialogDetailedView},
        {medOmbrudteFaner(Programbog), "programSide", "Egenskaber", QStyle::SP_FileDialogInfoView},
        {infoPlads, "TabSheet1", "Velkommen", QStyle::SP_MessageBoxInformation},
        {genveje, "genvejsSide", "Program genveje", QStyle::SP_FileDialogListView},
        {indholdsside, "oversigtSide", "Indhold", QStyle::SP_FileDialogContentsView},
    };
    for (const Side& side : sider) {
        const int index = Hovedbog->addTab(pageWith(side.indhold, side.navn, Hovedbog), style()->standardIcon(side.ikon),
                                           QString());
        Hovedbog->setTabToolTip(index, QString::fromUtf8(side.hint));
    }
    // Tab changes in Hovedbog and funkBog both rebuild the title through HovedbogChange.
    connect(Hovedbog, &QTabWidget::currentChanged, this, &Venstrepanel::HovedbogChange);
    connect(funkBog, &QTabWidget::currentChanged, this, &Venstrepanel::HovedbogChange);
    connect(Programbog, &QTabWidget::currentChanged, this, [this](int page) {
        // Inner page 0 is titled "Egenskaber", not the list's "Program Egenskaber".
        informationsKnappenL->setText(page == 0 ? QStringLiteral("Egenskaber") : ProgrambogTitler.value(page));
    });
}

// Fills the inner-book pages that rulbarBog made, by the same indices as their titles. Inner pages
// with lists or text reach the edges; form pages keep margins.
void Venstrepanel::byggeSider(const QList<QAction*>& funktioner, QAction* sammeKlipbord, Opstartsprogram& startprogram)
{
    iBogside(funkBog, 0, new Funktionsside(main, funktioner, funkBog), false);
    iBogside(funkBog, 1, new Aabningsside(binder, funkBog), true);
    egenskabsside = new Egenskabsside(main, binder, Programbog);
    connect(egenskabsside, &Egenskabsside::opstartsprogramOensket, &startprogram,
            &Opstartsprogram::startProgDoButtonClick);
    iBogside(Programbog, 0, egenskabsside, true);
    iBogside(Programbog, 1, new Klipbordsside(sammeKlipbord, Programbog), false);
    iBogside(Programbog, 2, new Strukturside(main, binder, Programbog), false);
    iBogside(Programbog, 3, new Sikkerhedsside(main, binder, Programbog), true);
    auto* panelindhold = new Panelindholdsside(binder, Programbog);
    // Changing the panel-content choices shows or hides the optional Hovedbog tabs at once.
    connect(panelindhold, &Panelindholdsside::valgAendret, this, &Venstrepanel::bestemTabs);
    iBogside(Programbog, 4, panelindhold, true);
}

void Venstrepanel::setBeskeder(Beskeder* beskeder) { dosside->setBeskeder(beskeder); }

// Returns the parents that hold the inner books, not the books themselves.
QList<QWidget*> Venstrepanel::bogfaner() const { return {funkBog->parentWidget(), Programbog->parentWidget()}; }

// Needs byggeSider to have run, since egenskabsside is null until then. bestemTabs runs last so
// the tabs match the settings just shown.
void Venstrepanel::anvendIndstillinger()
{
    const MainSettings& opt = main.opt;
    setVisible(opt.mainPanelVisible);
    Hovedbog->setCurrentIndex(opt.HovedbogPage);
    Programbog->setCurrentIndex(opt.ProgrambogPage);
    funkBog->setCurrentIndex(opt.funkBogPage);
    genveje->bog()->setCurrentIndex(opt.genvejsBogPage);
    binder.vis();
    egenskabsside->visIndstillinger();
    egenskabsside->anvendDesign(opt.designName);
    bestemTabs();
}

void Venstrepanel::gemIndstillinger()
{
    MainSettings& opt = main.opt;
    // isHidden, unlike isVisible, ignores whether the main window itself is shown, so a panel
    // hidden only by its window still counts as visible.
    opt.mainPanelVisible = !isHidden();
    opt.HovedbogPage = Hovedbog->currentIndex();
    opt.ProgrambogPage = Programbog->currentIndex();
    opt.funkBogPage = funkBog->currentIndex();
    opt.genvejsBogPage = genveje->bog()->currentIndex();
}

void Venstrepanel::foersteAktivering()
{
    // Loads the pages' content on the first activation; the help structure loads only once help
    // pages are registered.
    notatside->loadNotater();
    dosside->hentDosFiler();
    if (hjaelpesider)
        hjaelpesider->LoadStruktur();
}

void Venstrepanel::visVelkomst()
{
    Hovedbog->setCurrentIndex(4);
    Programbog->setCurrentIndex(0);
    informationsKnappenL->setText(QStringLiteral("Egenskaber"));
    InfoHelp(QStringLiteral("Velkommen.html"));
}

// Pages 0 and 4 take their title from their inner book, so their entries here are empty. For
// example, Hovedbog page 4 with Programbog on tab 2 gives "Strukturer".
void Venstrepanel::HovedbogChange()
{
    static const QStringList titler = {QString(),
                                       QStringLiteral("Udvalgte programmer"),
                                       QStringLiteral("Søg på nettet"),
                                       QStringLiteral("Notater"),
                                       QString(),
                                       QStringLiteral("Velkommen"),
                                       QStringLiteral("Program genveje"),
                                       QStringLiteral("Indhold")};
    const int page = Hovedbog->currentIndex();
    if (page == 0)
        informationsKnappenL->setText(funkBogTitler.value(funkBog->currentIndex()));
    else if (page == 4)
        informationsKnappenL->setText(ProgrambogTitler.value(Programbog->currentIndex()));
    else
        informationsKnappenL->setText(titler.value(page));
    informationsKnappen->setProperty("ikon", page == 7 ? 55 : 56);
}

void Venstrepanel::bestemTabs()
{
    // Only tabs 2, 3, 6 and 7 can be hidden; tabs 0, 1, 4 and 5 always show.
    Hovedbog->setTabVisible(2, main.opt.tabVisCheck1);
    Hovedbog->setTabVisible(3, main.opt.tabVisCheck2);
    Hovedbog->setTabVisible(6, main.opt.tabVisCheck3);
    Hovedbog->setTabVisible(7, main.opt.tabVisCheck4);
}

void Venstrepanel::vis(bool vis)
{
    // Already in the requested state: returning here keeps the window from being resized by the
    // panel width a second time.
    if (vis == !isHidden())
        return;
    // The minimum is cleared first so the old one cannot block shrinking. For example, hiding at
    // 1228 wide resizes to 926, then sets the minimum to 926.
    main.setMinimumWidth(0);
    setVisible(vis);
    main.resize(main.width() + (vis ? panelWidth : -panelWidth), main.height());
    main.setMinimumWidth(vis ? leastWidth : leastWidth - panelWidth);
    main.opt.mainPanelVisible = vis;
}

void Venstrepanel::visSide(int side, int inderSide, const QString& titel)
{
    vis(true);
    Hovedbog->setCurrentIndex(side);
    // Only pages 0, 4, 5 and 6 have an inner book. Page 5 uses the first tab book found among the
    // help pages' children and does nothing when there is none.
    QTabWidget* indre = side == 0   ? funkBog
                        : side == 4 ? Programbog
                        : side == 5 ? infoPlads->findChild<QTabWidget*>()
                        : side == 6 ? genveje->bog()
                                    : nullptr;
    if (indre)
        indre->setCurrentIndex(inderSide);
    // This runs after setCurrentIndex, whose change signal may already have set a title, so a
    // given title wins. A null string keeps the current one, while an empty non-null string clears
    // it.
    if (!titel.isNull())
        informationsKnappenL->setText(titel);
}

void Venstrepanel::visFunktioner()
{
    visSide(0, 0, QStringLiteral("Programmer med funktioner"));
    // visSide leaves the "ikon" property as its page change set it, so it is reset here.
    informationsKnappen->setProperty("ikon", 56);
}

void Venstrepanel::visEgenskabsside(int side, const QString& titel)
{
    visSide(4, side, titel);
    informationsKnappen->setProperty("ikon", 56);
}

void Venstrepanel::InfoHelp(const QString& S)
{
    if (hjaelpesider)
        hjaelpesider->InfoHelp(S);
}

void Venstrepanel::visHtmlSide(const QString& sti)
{
    // A result above 32 counts as opened in the desktop's handler, with the file's folder as
    // working directory. Otherwise the file is shown on the help pages, if registered.
    if (platform::get<platform::Shell>().open(sti, {}, QFileInfo(sti).absolutePath()) > 32)
        return;
    if (hjaelpesider)
        hjaelpesider->visHtmlFil(sti);
}

void Venstrepanel::informationsKnappenClick()
{
    static const QStringList sider = {QString(),
                                      QStringLiteral("Programmer.html"),
                                      QStringLiteral("Søg på nettet.html"),
                                      QStringLiteral("Notater.html"),
                                      QString(),
                                      QStringLiteral("qvmStifinder.html"),
                                      QStringLiteral("Program genveje.html")};
    const int side = Hovedbog->currentIndex();
    if (side == 0) {
        // funkBog tab 2 is Dos; its other tabs share one page.
        InfoHelp(funkBog->currentIndex() == 2 ? QStringLiteral("Dos.html") : QStringLiteral("Programmer med funktioner.html"));
    } else if (side == 4) {
        const int inderSide = Programbog->currentIndex();
        // Inner pages 0 to 3 map to numbered files; for example, Strukturer (2) gives
        // "Egenskaber3.html". Page 4 (Panel) gets a message instead.
        if (inderSide < 4)
            InfoHelp(QStringLiteral("Egenskaber%1.html").arg(inderSide + 1));
        else if (main.infform())
            main.infform()->sig(QStringLiteral("Tabbene vises i venstre side af panelet.\n\nSiderne \"Søg på nettet\", \"Notater\","
                                               "\"Program genveje\" samt \"Indhold\" kan vises eller skjules."));
    } else if (side == 7) {
        if (main.infform())
            main.infform()->sig(QStringLiteral("Indholdsstruktur med informations genveje."));
    } else {
        // Covers pages 1, 2, 3, 5 and 6, since 0, 4 and 7 are handled above.
        InfoHelp(sider.value(side));
    }
}
