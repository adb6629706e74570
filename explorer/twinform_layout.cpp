// The explorer window's controls: the bars, the two trees, the right panel and its pages.
#include "app/handlingsregler.h"
#include "app/ombrydningslayout.h"
#include "app/rulbarside.h"
#include "app/programkontekst.h"
#include "app/traelinjer.h"
#include "explorer/klipbordsforbindelse.h"
#include "explorer/sider/aktuelleside.h"
#include "explorer/sider/stifinderegenskabsside.h"
#include "explorer/sider/favoritside.h"
#include "explorer/sider/historieside.h"
#include "explorer/sider/kendtemapperside.h"
#include "explorer/sider/navnesoegeside.h"
#include "explorer/twinform.h"
#include "explorer/operationstilstand.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds a tree with no header, extended selection, no editing triggers and dragging on, named
// after navn.
QTreeWidget* trae(const char* navn, QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(navn));
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setDragEnabled(true);
    return tree;
}

// A plain page, named after navn.
QWidget* side(const char* navn, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(navn));
    return page;
}

}  // namespace

// Builds the window from top to bottom: the top panel, the navigation row, the tool bar, and a row
// with the two trees and the right panel.
void Twinform::byggeVindue()
{
    // The rules are made first, because byggeRegler fills them at the end of this method.
    regler = new Handlingsregler(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    topPanel = new QWidget(this);
    topPanel->setObjectName(QStringLiteral("topPanel"));
    auto* topRow = new QHBoxLayout(topPanel);
    topRow->setContentsMargins(2, 2, 2, 2);
    // The file-action bar: its buttons go on in a second row where the window is too narrow.
    auto* filhandlinger = new QWidget(topPanel);
    filhandlinger->setObjectName(QStringLiteral("filhandlinger"));
    new Ombrydningslayout(filhandlinger);
    topRow->addWidget(filhandlinger, 1);
    // The indicator keeps stretch 0, so the action bar with stretch 1 takes the spare width.
    topRow->addWidget(tilstand->indikator(), 0, Qt::AlignTop);
    layout->addWidget(topPanel);

    auto* mirvelBg = new QWidget(this);
    mirvelBg->setObjectName(QStringLiteral("mirvelBg"));
    auto* navigation = new QHBoxLayout(mirvelBg);
    navigation->setContentsMargins(2, 0, 2, 0);
    auto* TilbageButton = new QToolButton(mirvelBg);
    TilbageButton->setObjectName(QStringLiteral("TilbageButton"));
    auto* FremButton = new QToolButton(mirvelBg);
    FremButton->setObjectName(QStringLiteral("FremButton"));
    mirvel = new QTabBar(mirvelBg);
    mirvel->setObjectName(QStringLiteral("mirvel"));
    // Tabs keep their own width and scroll when the path has many pieces.
    mirvel->setExpanding(false);
    mirvel->setUsesScrollButtons(true);
    navigation->addWidget(TilbageButton);
    navigation->addWidget(FremButton);
    navigation->addWidget(mirvel, 1);
    layout->addWidget(mirvelBg);

    // The tool bar ends up at layout index 2, after the top panel and the navigation row;
    // anvendRedskabsplacering moves it back to that index.
    Redskabslinje = byggeRedskabslinje();
    layout->addWidget(Redskabslinje);

    auto* row = new QHBoxLayout;
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    MappeStruktur = trae("MappeStruktur", Splitter1);
    MappeStruktur->setIndentation(12);
    FilStruktur = trae("FilStruktur", Splitter1);
    FilStruktur->setIndentation(5);
    FilStruktur->setRootIsDecorated(false);
    Splitter1->addWidget(MappeStruktur);
    Splitter1->addWidget(FilStruktur);
    // Only the file tree grows when the splitter gets wider.
    Splitter1->setStretchFactor(1, 1);
    row->addWidget(Splitter1, 1);
    // The right panel sits beside the splitter at a fixed width, so the trees take the rest of the
    // row.
    row->addWidget(byggeHoejrePanel());
    layout->addLayout(row, 1);

    // The actions must exist before the buttons look them up by name, or findChild finds nothing.
    // The drive menus from byggeRedskabslinje must exist before byggeHandlinger connects them. The
    // rules need both the actions and the history page.
    byggeHandlinger();
    TilbageButton->setDefaultAction(findChild<QAction*>(QStringLiteral("Tilbage")));
    FremButton->setDefaultAction(findChild<QAction*>(QStringLiteral("Frem")));
    forbindTraeer();
    byggeRegler();
    // Both trees get the folder tree's font with the new point size; the family changes only when
    // the name is not "Default".
    connect(&main.signaler, &Programsignaler::traeFontAendret, this, [this](int punkter, const QString& navn) {
        QFont font = MappeStruktur->font();
        font.setPointSize(punkter);
        if (navn != u"Default")
            font.setFamily(navn);
        MappeStruktur->setFont(font);
        FilStruktur->setFont(font);
    });
    // Structure lines are turned on or off only for the folder tree.
    connect(&main.signaler, &Programsignaler::strukturLinjerAendret, this,
            [this](bool medLinjer) { visLinjer(MappeStruktur, medLinjer); });
    // Bookmark settings go to the path tabs and the favourite tabs together.
    connect(&main.signaler, &Programsignaler::bogfanerAendret, this, [this] { main.anvendBogfanerPaa({mirvel, favoritBog}); });
    resize(1038, 791);
}

// Builds three panels side by side, with the middle one stretching; funkPanel1 is kept because its
// width follows the folder tree.
QWidget* Twinform::byggeRedskabslinje()
{
    auto* linje = new QWidget(this);
    linje->setObjectName(QStringLiteral("Redskabslinje"));
    auto* row = new QHBoxLayout(linje);
    row->setContentsMargins(2, 0, 2, 0);
    const auto panel = [&](const char* navn) {
        auto* p = new QWidget(linje);
        p->setObjectName(QLatin1String(navn));
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        return p;
    };
    funkPanel1 = panel("funkPanel1");
    QWidget* funkPanel2 = panel("funkPanel2");
    QWidget* Panel1 = panel("Panel1");
    row->addWidget(funkPanel1);
    row->addWidget(funkPanel2, 1);
    row->addWidget(Panel1);
    // The drive menus belong to the tool bar but are not put in its layout; they are filled each
    // time they open.
    PUdrev1 = new QMenu(linje);
    PUdrev1->setObjectName(QStringLiteral("PUdrev1"));
    PUdrev2 = new QMenu(linje);
    PUdrev2->setObjectName(QStringLiteral("PUdrev2"));
    return linje;
}

QWidget* Twinform::byggeHoejrePanel()
{
    auto* rightPanel = new QWidget(this);
    rightPanel->setObjectName(QStringLiteral("rightPanel"));
    rightPanel->setFixedWidth(302);
    auto* layout = new QVBoxLayout(rightPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    winBog = new QTabWidget(rightPanel);
    winBog->setObjectName(QStringLiteral("winBog"));
    // The tabs start on the west side; anvendFaneplacering can move them.
    winBog->setTabPosition(QTabWidget::West);
    layout->addWidget(winBog);

    QWidget* sideH1 = new Kendtemapperside(main, *this, winBog);

    // Appends the name, with NewCount put in for %1, straight after OptMappe; for NewCount 3,
    // "historiemapper%1.txt" gives OptMappe followed by "historiemapper3.txt".
    const auto listefil = [this](const char* navn) {
        return main.folders.OptMappe + QString::fromLatin1(navn).arg(main.NewCount);
    };
    historieside = new Historieside(main, *this, listefil("historiemapper%1.txt"), winBog);

    QWidget* sideH3 = side("sideH3", winBog);
    auto* favoritter = new QVBoxLayout(sideH3);
    favoritBog = new QTabWidget(sideH3);
    favoritBog->setObjectName(QStringLiteral("favoritBog"));
    // The false page holds folders and the true page holds files. The tab order Mapper 0 and Filer
    // 1 is what aInsertFavoritmappeExecute selects by number.
    favoritMapper = new Favoritside(main, *this, false, listefil("favoritmapper%1.txt"), favoritBog);
    favoritFiler = new Favoritside(main, *this, true, listefil("favoritfiler%1.txt"), favoritBog);
    favoritBog->addTab(favoritMapper, QStringLiteral("Mapper"));
    favoritBog->addTab(favoritFiler, QStringLiteral("Filer"));
    favoritter->addWidget(favoritBog);

    auto* soegeside = new Navnesoegeside(main, *this, winBog);
    // klipbordsdel is dereferenced, so it must exist before this method runs.
    egenskabsside = new Stifinderegenskabsside(main, *this, *klipbordsdel, winBog);
    connect(egenskabsside, &Stifinderegenskabsside::redskabsplaceringAendret, this, &Twinform::anvendRedskabsplacering);
    connect(egenskabsside, &Stifinderegenskabsside::faneplaceringAendret, this, &Twinform::anvendFaneplacering);
    connect(egenskabsside, &Stifinderegenskabsside::siderAendret, this, &Twinform::bestemTabs);
    aktuelleside = new Aktuelleside(main, *this, *klipbordsdel, winBog);

    struct Side {
        QWidget* widget;
        const char* hint;
        QStyle::StandardPixmap ikon;
    };
    // The order sets the tab indices: known folders 0, history 1, favourites 2, search 3,
    // properties 4, current element 5. aInsertFavoritmappeExecute opens index 2.
    const Side sider[] = {
        {sideH1, "Kendte mapper", QStyle::SP_DirHomeIcon},
        {historieside, "Besøgte mapper", QStyle::SP_BrowserReload},
        {sideH3, "Favoritter", QStyle::SP_DialogYesButton},
        {soegeside, "Fil og mappenavne", QStyle::SP_FileDialogContentsView},
        {egenskabsside, "Egenskaber", QStyle::SP_FileDialogInfoView},
        {aktuelleside, "Aktuelle element og klipbord", QStyle::SP_FileDialogDetailedView},
    };
    for (const Side& s : sider) {
        // Each page is wrapped by rulbarSide and its tab shows only an icon; the hint becomes the
        // tooltip.
        const int index = winBog->addTab(rulbarSide(s.widget), style()->standardIcon(s.ikon), QString());
        winBog->setTabToolTip(index, QString::fromUtf8(s.hint));
    }
    return rightPanel;
}

void Twinform::anvendRedskabsplacering()
{
    // Relies on the window layout being the QVBoxLayout set up in byggeVindue.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->removeWidget(Redskabslinje);
    // redskabsCheck 2 hides the tool bar. Value 1 appends it after the tree row. Any other value
    // puts it back at index 2, under the navigation row.
    Redskabslinje->setVisible(opt.redskabsCheck != 2);
    layout->insertWidget(opt.redskabsCheck == 1 ? layout->count() : 2, Redskabslinje);
}

void Twinform::anvendFaneplacering()
{
    // fanePlaceringsBox 0 is west, 1 is north and 2 is east.
    static const QTabWidget::TabPosition placering[] = {QTabWidget::West, QTabWidget::North, QTabWidget::East};
    winBog->setTabPosition(placering[opt.fanePlaceringsBox]);
}
