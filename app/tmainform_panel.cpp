// The top bar and the left panel: the page control "Hovedbog" with its pages, the panel title,
// showing and hiding the panel, and the actions that turn to a page.
#include "app/ombrudtefaner.h"
#include "app/rulbarside.h"
#include "app/sider/dosside.h"
#include "app/sider/genvejsside.h"
#include "app/sider/indholdsside.h"
#include "app/sider/notatside.h"
#include "app/sider/programside.h"
#include "app/sider/soegeside.h"
#include "app/tmainform.h"

#include <QStyle>
#include <QAction>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The left panel's fixed width; visPanel grows or shrinks the window by exactly this amount.
constexpr int panelWidth = 302;
// The window's minimum width while the panel shows; without it the minimum is 1228 − 302 = 926.
constexpr int leastWidth = 1228;

// Wraps a page's content in a widget carrying the page's object name, with 2-pixel margins.
QWidget* pageWith(QWidget* content, const char* name, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(content);
    return page;
}

// An auto-raised tool button that carries the given object name.
QToolButton* knap(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    return button;
}

// Titles for funkBog's pages, by index; HovedbogChange reads them. An index past the list gives an
// empty title through value().
const QStringList funkBogTitler = {QStringLiteral("Programmer med funktioner"),
                                   QStringLiteral("Programmer: Egenskaber"), QStringLiteral("Dos kommandoer")};
// Titles for Programbog's pages by index; the fifth page, "Panel", has an empty title.
const QStringList ProgrambogTitler = {QStringLiteral("Program Egenskaber"), QStringLiteral("Klipbord"),
                                      QStringLiteral("Strukturer"), QStringLiteral("Sikkerhed"), QString()};

}  // namespace

// The top bar holds four tool buttons, the element tab bar taking all the stretch, and one more
// button at the right. The tabs keep their natural width and draw no base line.
QWidget* Tmainform::byggeTopPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("topPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    auto* openButton = knap("openButton", panel);
    auto* progMenu = knap("progMenu", panel);
    auto* closeButton = knap("closeButton", panel);
    auto* SpeedButton3 = knap("SpeedButton3", panel);
    elementTabs = new QTabBar(panel);
    elementTabs->setObjectName(QStringLiteral("tc"));
    elementTabs->setExpanding(false);
    elementTabs->setDrawBase(false);
    auto* SpeedButton1 = knap("SpeedButton1", panel);
    for (QWidget* w : std::initializer_list<QWidget*>{openButton, progMenu, closeButton, SpeedButton3})
        row->addWidget(w);
    row->addWidget(elementTabs, 1);
    row->addWidget(SpeedButton1);
    return panel;
}

// Builds the left panel: a title row, then Hovedbog with its tabs on the left side, then its inner
// books and pages. The order of sider below fixes the page indexes that HovedbogChange, bestemTabs
// and visSide rely on.
QWidget* Tmainform::byggeVenstrePanel()
{
    mainPanel = new QWidget(this);
    mainPanel->setObjectName(QStringLiteral("mainPanel"));
    mainPanel->setFixedWidth(panelWidth);
    auto* layout = new QVBoxLayout(mainPanel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* titleRow = new QHBoxLayout;
    informationsKnappen = knap("informationsKnappen", mainPanel);
    informationsKnappen->setToolTip(QStringLiteral("Information om aktuelle side"));
    // The "ikon" property is toggled between 55 and 56 by HovedbogChange and reset to 56 by
    // visEgenskabsside.
    informationsKnappen->setProperty("ikon", 56);
    informationsKnappen->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    informationsKnappenL = new QLabel(mainPanel);
    informationsKnappenL->setObjectName(QStringLiteral("informationsKnappenL"));
    auto* genvejsinfoButton = knap("genvejsinfoButton", mainPanel);
    genvejsinfoButton->setToolTip(QStringLiteral("Information: Genvejstaster"));
    genvejsinfoButton->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    titleRow->addWidget(informationsKnappen);
    titleRow->addWidget(informationsKnappenL, 1);
    titleRow->addWidget(genvejsinfoButton);
    layout->addLayout(titleRow);

    Hovedbog = new QTabWidget(mainPanel);
    Hovedbog->setObjectName(QStringLiteral("Hovedbog"));
    Hovedbog->setTabPosition(QTabWidget::West);
    layout->addWidget(Hovedbog, 1);

    // funkBog gets its first two pages from rulbarBog, and the Dos page is added as a third,
    // scrollable page.
    funkBog = rulbarBog("funkBog", {QStringLiteral("Programmer"), QStringLiteral("Egenskaber")}, Hovedbog);
    dosside = new Dosside(*this, funkBog);
    // Dosside's three requests go to the console, PowerShell and run-box handlers of this file.
    connect(dosside, &Dosside::konsolOensket, this, &Tmainform::dosKnapClick);
    connect(dosside, &Dosside::powerShellOensket, this, &Tmainform::SpeedButton81Click);
    connect(dosside, &Dosside::koerboksOensket, this, &Tmainform::aGoBoksExecute);
    funkBog->addTab(rulbarSide(dosside), QStringLiteral("Dos"));
    Programbog = rulbarBog("Programbog",
                          {QStringLiteral("Egenskaber"), QStringLiteral("Klipbord"), QStringLiteral("Strukturer"),
                           QStringLiteral("Sikkerhed"), QStringLiteral("Panel")},
                          Hovedbog);
    genvejsside = new Genvejsside(*this, Hovedbog);
    auto* indholdsside = new Indholdsside(*this, Hovedbog);
    // A negative index only refreshes the title; any other index turns Hovedbog to that page
    // first.
    connect(indholdsside, &Indholdsside::linjeValgt, this, [this](int side) {
        if (side >= 0)
            Hovedbog->setCurrentIndex(side);
        HovedbogChange();
    });
    auto* soegeside = new Soegeside(*this, Hovedbog);
    addActions(soegeside->vindueshandlinger());
    // Notatside gets a function rather than an explorer, so the active explorer is looked up each
    // time it is needed.
    notatside = new Notatside(*this, [this] { return aktivStifinder(); }, Hovedbog);
    programside = new Programside(*this, *binder, Hovedbog);
    connect(programside, &Programside::programKoeres, this, &Tmainform::OpenTheEle);
    // A request to insert programs is forwarded by triggering the action registered as progInsert.
    connect(programside, &Programside::programmerIndfoeres, this, [this] { handlinger.value("progInsert")->trigger(); });
    connect(programside, &Programside::programValgt, this, &Tmainform::InfoProg);
    struct Side {
        QWidget* indhold;
        const char* navn;
        const char* hint;
        QStyle::StandardPixmap ikon;
    };
    // Order gives the indexes: 0 funkBog, 1 programs, 2 web search, 3 notes, 4 Programbog, 5
    // welcome, 6 shortcuts, 7 contents.
    const Side sider[] = {
        {medOmbrudteFaner(funkBog), "openProgramSide", "Programmer med funktioner", QStyle::SP_DesktopIcon},
        {programside, "programmerSide", "Udvalgte programmer", QStyle::SP_ComputerIcon},
        {rulbarSide(soegeside), "globusSide", "Søg på nettet", QStyle::SP_DriveNetIcon},
        {rulbarSide(notatside), "notatSide", "Notater", QStyle::SP_FileDialogDetailedView},
        {medOmbrudteFaner(Programbog), "programSide", "Egenskaber", QStyle::SP_FileDialogInfoView},
        {byggeInfoside(Hovedbog), "TabSheet1", "Velkommen", QStyle::SP_MessageBoxInformation},
        {genvejsside, "genvejsSide", "Program genveje", QStyle::SP_FileDialogListView},
        {indholdsside, "oversigtSide", "Indhold", QStyle::SP_FileDialogContentsView},
    };
    for (const Side& side : sider) {
        // Tabs carry only an icon and a tooltip; their text is empty.
        const int index = Hovedbog->addTab(pageWith(side.indhold, side.navn, Hovedbog), style()->standardIcon(side.ikon),
                                           QString());
        Hovedbog->setTabToolTip(index, QString::fromUtf8(side.hint));
    }
    connect(Hovedbog, &QTabWidget::currentChanged, this, &Tmainform::HovedbogChange);
    connect(funkBog, &QTabWidget::currentChanged, this, &Tmainform::HovedbogChange);
    // Programbog updates the title on its own whenever it turns a page. Its first page shows
    // "Egenskaber" here, while HovedbogChange shows "Program Egenskaber" for the same page.
    connect(Programbog, &QTabWidget::currentChanged, this, [this](int page) {
        informationsKnappenL->setText(page == 0 ? QStringLiteral("Egenskaber") : ProgrambogTitler.value(page));
    });
    return mainPanel;
}

// Pages 0 and 4 take their title from the current page of their inner book, which is why the list
// below is empty at those places. Every other page takes its title from the list. For example,
// page 7 shows "Indhold" and sets ikon to 55.
void Tmainform::HovedbogChange()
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

// Only these four pages can be hidden: 2 search, 3 notes, 6 shortcuts, 7 contents.
void Tmainform::bestemTabs()
{
    Hovedbog->setTabVisible(2, opt.tabVisCheck1);
    Hovedbog->setTabVisible(3, opt.tabVisCheck2);
    Hovedbog->setTabVisible(6, opt.tabVisCheck3);
    Hovedbog->setTabVisible(7, opt.tabVisCheck4);
}

// Returns early when the panel is already in the wanted state, so the window is never resized
// twice.
void Tmainform::visPanel(bool vis)
{
    if (vis == !mainPanel->isHidden())
        return;
    // The minimum is dropped first so the old minimum cannot block a shrinking resize. Hiding at
    // width 1400, for example, gives 1098 with a minimum of 926.
    setMinimumWidth(0);
    mainPanel->setVisible(vis);
    // The window changes by the panel's width so the rest of the window keeps its size.
    resize(width() + (vis ? panelWidth : -panelWidth), height());
    setMinimumWidth(vis ? leastWidth : leastWidth - panelWidth);
    opt.mainPanelVisible = vis;
}

// Toggles the panel.
void Tmainform::aPanelVExecute() { visPanel(mainPanel->isHidden()); }

// Shows the panel and turns to a page, then to inderSide in that page's inner book. Only pages 0,
// 4, 5 and 6 have an inner book, so inderSide is ignored elsewhere. A null titel keeps the title
// set by the change handlers; an empty but non-null one clears it.
void Tmainform::visSide(int side, int inderSide, const QString& titel)
{
    visPanel(true);
    Hovedbog->setCurrentIndex(side);
    QTabWidget* indre = side == 0   ? funkBog
                        : side == 4 ? Programbog
                        : side == 5 ? infoPlads->findChild<QTabWidget*>()
                        : side == 6 ? genvejsside->bog()
                                    : nullptr;
    if (indre)
        indre->setCurrentIndex(inderSide);
    if (!titel.isNull())
        informationsKnappenL->setText(titel);
}

// Sets ikon to 56, the same value HovedbogChange gives page 4.
void Tmainform::visEgenskabsside(int side, const QString& titel)
{
    visSide(4, side, titel);
    informationsKnappen->setProperty("ikon", 56);
}
