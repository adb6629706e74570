// Navigation: the central update, the path tabs, back and forward, the tree events and the
// structure commands.
#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "app/treopenfiler.h"
#include "explorer/tlisteform.h"
#include "explorer/traeomdoebning.h"
#include "explorer/sider/aktuelleside.h"
#include "explorer/sider/favoritside.h"
#include "explorer/sider/historieside.h"
#include "explorer/sider/sidedele.h"
#include "explorer/twinform.h"
#include "explorer/operationstilstand.h"
#include "fileops/tklipbordslister.h"
#include "fileops/tmetodecompo.h"
#include "core/beskeder.h"
#include "core/drev.h"
#include "core/pathhelpers.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>

// Makes the named navigation and structure actions. Their names matter, because byggeVindue and
// byggeRegler look them up with findChild.
void Twinform::byggeHandlinger()
{
    const auto ikon = [this](QAction* action, QStyle::StandardPixmap pixmap) { action->setIcon(style()->standardIcon(pixmap)); };
    ikon(nyHandling(*this, "Tilbage", QStringLiteral("Gå til foregående eller sidste mappe"), {}, [this] { TilbageExecute(); }),
         QStyle::SP_ArrowBack);
    ikon(nyHandling(*this, "Frem", QStringLiteral("Gå til næste eller første mappe"), {}, [this] { FremExecute(); }),
         QStyle::SP_ArrowForward);
    // Makes the folder tree active, runs the central update with its folder and gives it focus.
    ikon(nyHandling(*this, "Fokus", QStringLiteral("Aktiv mappestruktur: Alt+1"), Qt::ALT | Qt::Key_1, [this] {
             aktivStruktur(1);
             mappeKontrol(FStrukturY->getDirectory(), true);
             MappeStruktur->setFocus();
         }),
         QStyle::SP_DirIcon);
    // If the current file name is an existing file, it is selected in the file tree; otherwise the
    // file tree's folder is used. Either path goes to the central update.
    ikon(nyHandling(*this, "Fokus2", QStringLiteral("Aktiv filstruktur: Alt+2"), Qt::ALT | Qt::Key_2, [this] {
             aktivStruktur(2);
             TStrukturCompo& compo = *FStrukturY;
             mappeKontrol(QFileInfo(compo.Filnavn()).isFile() ? compo.SelectFil(compo.Filnavn())
                                                              : compo.getFileDirectory(false),
                          true);
             FilStruktur->setFocus();
         }),
         QStyle::SP_FileIcon);
    // Toggles the top panel and stores its visibility in the Vistoppanel option.
    ikon(nyHandling(*this, "aTopPanel", QStringLiteral("Vis eller skjul toppanelet: F7"), Qt::Key_F7, [this] {
             topPanel->setVisible(topPanel->isHidden());
             main.opt.Vistoppanel = !topPanel->isHidden();
         }),
         QStyle::SP_TitleBarShadeButton);
    ikon(nyHandling(*this, "KunDrev", QStringLiteral("Opdater alle drev eller vælg drev til mappestrukturen"), {},
                  [this] { FStrukturY->makePreDrives(); }),
         QStyle::SP_DriveHDIcon);
    ikon(nyHandling(*this, "UdfoldStruktur", QStringLiteral("Udfold strukturen"), {}, [this] { MappeStruktur->expandAll(); }),
         QStyle::SP_ToolBarVerticalExtensionButton);
    ikon(nyHandling(*this, "SammenfoldStruktur", QStringLiteral("Sammenfold struktur"), {}, [this] { MappeStruktur->collapseAll(); }),
         QStyle::SP_ToolBarHorizontalExtensionButton);
    ikon(nyHandling(*this, "OpdaterKunEn", QStringLiteral("Opdater aktuelle mappe på aktuelle drev uden at vise andre drev: F4"),
                  Qt::Key_F4, [this] { opdaterStruktur1(false); }),
         QStyle::SP_BrowserReload);
    ikon(nyHandling(*this, "OpdaterAlle", QStringLiteral("Opdater aktuelle mappe på aktuelle drev med samtlige drev i strukturen: F5"),
                  Qt::Key_F5, [this] { opdaterStruktur1(true); }),
         QStyle::SP_BrowserReload);
    // With RadioOpstart 1 only the current drive is refreshed; any other value refreshes all
    // drives.
    ikon(nyHandling(*this, "indstilMappestruktur", QStringLiteral("Indstil mappestrukturen til denne mappe"), {},
                  [this] { opdaterStruktur1(opt.RadioOpstart != 1); }),
         QStyle::SP_FileDialogToParent);
    // Selects the existing file again, or rebuilds the file tree from the folder name, and then
    // updates with that folder.
    ikon(nyHandling(*this, "opdater2", QStringLiteral("Opdater mappe-fil-strukturen: F6"), Qt::Key_F6, [this] {
             TStrukturCompo& compo = *FStrukturY;
             if (QFileInfo(compo.Filnavn()).isFile())
                 compo.SelectFil(compo.Filnavn());
             else
                 compo.makeStruktur2(compo.Mappenavn());
             aktivStruktur(2);
             mappeKontrol(compo.Mappenavn(), true);
         }),
         QStyle::SP_BrowserReload);
    QAction* privat = nyHandling(*this, "aMedtagPrivat", QStringLiteral("Medtag eller fjern privatmapper med opdatering af alle drev"),
                               {}, [this] {
                                   // The drives are rebuilt after toggling, so private folders
                                   // appear or disappear at once.
                                   FStrukturY->setShowPrivate(!FStrukturY->ShowPrivate());
                                   FStrukturY->makePreDrives();
                               });
    ikon(privat, QStyle::SP_DirHomeIcon);
    ikon(nyHandling(*this, "aInsertFavoritmappe", QStringLiteral("Indsæt aktuelle mappe eller fil i relevante favoritliste: Ctrl+N"),
                    Qt::CTRL | Qt::Key_N, [this] { aInsertFavoritmappeExecute(); }),
         QStyle::SP_DialogYesButton);

    // Each drive menu is filled when it opens, after its tree is made active, so makeDrevMenu
    // works on that tree.
    connect(PUdrev1, &QMenu::aboutToShow, this, [this] {
        aktivStruktur(1);
        FStrukturY->makeDrevMenu(PUdrev1);
    });
    connect(PUdrev2, &QMenu::aboutToShow, this, [this] {
        aktivStruktur(2);
        FStrukturY->makeDrevMenu(PUdrev2);
    });
}

// Pairs each named action with a condition kept by the rules.
void Twinform::byggeRegler()
{
    const auto regel = [this](const char* navn, std::function<bool()> Update) {
        regler->tilfoej(findChild<QAction*>(QLatin1String(navn)), std::move(Update));
    };
    // Back and forward share one condition: whether the history can switch.
    const auto ring = [this] { return historieside->kanSkifte(); };
    regel("Tilbage", ring);
    regel("Frem", ring);
    // Each focus action's condition holds only while the other tree is active.
    regel("Fokus", [this] { return FStrukturY->AktiveStruktur() == 2; });
    regel("Fokus2", [this] { return FStrukturY->AktiveStruktur() == 1; });
    // favChanged is set by the central update and cleared by the insertion, so insertion has to
    // wait for a new path; tabVisCheck2 must also be on.
    regel("aInsertFavoritmappe", [this] { return favChanged && opt.tabVisCheck2; });
    // The refresh actions need a folder name.
    for (const char* navn : {"OpdaterKunEn", "OpdaterAlle", "indstilMappestruktur"})
        regel(navn, [this] { return !FStrukturY->Mappenavn().isEmpty(); });
    // A rule with no action: it sets the private action's "ikon" property from ShowPrivate.
    regler->tilfoej([this] {
        findChild<QAction*>(QStringLiteral("aMedtagPrivat"))->setProperty("ikon", FStrukturY->ShowPrivate() ? 33 : 32);
    });
}

void Twinform::forbindTraeer()
{
    connect(MappeStruktur, &QTreeWidget::itemClicked, this, &Twinform::mappeIStruktur1Valgt);
    connect(MappeStruktur, &QTreeWidget::itemDoubleClicked, this, [this] {
        aktivStruktur(1);
        FStrukturY->udfoldDirectory();
    });
    // A click in the file tree activates it and updates with its folder.
    connect(FilStruktur, &QTreeWidget::itemClicked, this, [this] {
        aktivStruktur(2);
        mappeKontrol(FStrukturY->getFileDirectory(false), true);
    });
    // A double click expands the element. A folder rebuilds the file tree at that folder, a file
    // is run, and anything else does nothing.
    connect(FilStruktur, &QTreeWidget::itemDoubleClicked, this, [this] {
        aktivStruktur(2);
        const QString element = FStrukturY->udfoldFileDirectory();
        if (QFileInfo(element).isDir())
            mappeKontrol(FStrukturY->makeStruktur2(element), true);
        else if (QFileInfo(element).isFile())
            main.runFilname(element, 0);
    });
    for (QTreeWidget* tree : {MappeStruktur, FilStruktur}) {
        // When a tree loses its whole selection, the function number is set from the node kind;
        // the rules run again after any selection change.
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
            if (tree->selectedItems().isEmpty())
                tilstand->setFunkNo(FStrukturY->getNodeId());
            regler->opdaterSenere();
        });
    }
    // The filter sees the mouse press on the file tree before the tree handles it, so the
    // modifiers are set before the click is processed.
    FilStruktur->viewport()->installEventFilter(this);
    // The menus hold the file actions of the trees, put in by those actions.
    for (auto [menu, navn] : {std::pair{&PUdirbox, "PUdirbox"}, std::pair{&PUfilbox, "PUfilbox"},
                              std::pair{&PUdirboxDrev, "PUdirboxDrev"}, std::pair{&PUdirPrivate, "PUdirPrivate"}}) {
        *menu = new QMenu(this);
        (*menu)->setObjectName(QLatin1String(navn));
    }
    // The right-click menu is chosen by traeMenu and shows only when it exists and is not empty.
    for (QTreeWidget* tree : {MappeStruktur, FilStruktur}) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& punkt) {
            if (QMenu* menu = traeMenu(tree); menu && !menu->isEmpty())
                menu->popup(tree->viewport()->mapToGlobal(punkt));
        });
    }
    connect(mirvel, &QTabBar::tabBarClicked, this, &Twinform::mirvelChange);
    omdoebning = new Traeomdoebning(*this, *metodeX, MappeStruktur, FilStruktur, this);
    connect(omdoebning, &Traeomdoebning::aktivStrukturSkift, this, &Twinform::visAktivStruktur);
    // funkPanel1 takes the folder tree's width each time the splitter moves.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { funkPanel1->setFixedWidth(MappeStruktur->width()); });
}

// The folder tree gets a menu only while it is the active structure. The menu depends on the node
// kind, and kind 3 shares the private-folder menu with idBruger. The file tree gets no menu while
// the folder tree is active; kinds above idFil get the drive menu and the rest get the file menu.
QMenu* Twinform::traeMenu(const QTreeWidget* tree) const
{
    const int aktiv = FStrukturY->AktiveStruktur();
    const int kind = FStrukturY->getNodeId();
    if (tree == MappeStruktur) {
        if (aktiv != 1)
            return nullptr;
        switch (kind) {
        case idMappe: return PUdirbox;
        case idBruger:
        case 3: return PUdirPrivate;
        case idDrev: return PUdirboxDrev;
        default: return nullptr;
        }
    }
    if (aktiv == 1)
        return nullptr;
    return kind > idFil ? PUdirboxDrev : PUfilbox;
}

bool Twinform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FilStruktur->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto modifiers = static_cast<QMouseEvent*>(event)->modifiers();
        // Shift or Ctrl turns on multi-select for this press; Alt also calls getFileDirectory with
        // true.
        FStrukturY->setMultiSelect(modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
        if (modifiers & Qt::AltModifier)
            FStrukturY->getFileDirectory(true);
    }
    // The event always goes on to the base filter, so the tree still gets the click.
    return QWidget::eventFilter(watched, event);
}

// Clears the file name, so the chosen folder alone becomes the current element.
void Twinform::mappeIStruktur1Valgt()
{
    aktivStruktur(1);
    FStrukturY->setFilnavn(QString());
    mappeKontrol(FStrukturY->getDirectory(), true);
}

void Twinform::udfoldTilMappe(const QString& mappe)
{
    FStrukturY->udfoldMappe(mappe);
    // The folder tree's selection is moved to the cleaned path before the update reads it.
    Traeomdoebning::vaelgSti(MappeStruktur, QDir::cleanPath(mappe));
    mappeIStruktur1Valgt();
}

void Twinform::aktivStruktur(int struktur) { FStrukturY->setAktiveStruktur(struktur); }

void Twinform::visAktivStruktur()
{
    const bool foerste = FStrukturY->AktiveStruktur() == 1;
    // The two focus actions swap their "ikon" values depending on which tree is active.
    findChild<QAction*>(QStringLiteral("Fokus"))->setProperty("ikon", foerste ? 16 : 17);
    findChild<QAction*>(QStringLiteral("Fokus2"))->setProperty("ikon", foerste ? 17 : 16);
    aktuelleside->visAktivStruktur(foerste);
}

// The central update. It shows the active tree, puts the path in the path field, records folders
// in the history and rebuilds the path tabs when medSti is true. It also marks the path as changed
// for favourites and runs the rules again.
void Twinform::mappeKontrol(const QString& denneSti, bool medSti)
{
    QApplication::processEvents();
    visAktivStruktur();
    // An empty path only refreshes which tree is shown as active.
    if (denneSti.isEmpty())
        return;
    main.EditSti()->setText(denneSti);
    // aktuelleSti is read back from the field, so it holds the text as the field keeps it.
    aktuelleSti = main.EditSti()->text();
    // Only existing folders go into the history.
    if (QFileInfo(denneSti).isDir())
        historieside->besoegt(denneSti);
    // The tab click and the structure refresh pass false, so the existing tabs stay in place.
    if (medSti)
        udskrivSti(denneSti);
    favChanged = true;
    tilstand->setFunkNo(FStrukturY->getNodeId());
    // While a long operation runs, the rules are run again from the thread pool.
    if (main.processCount > 0)
        regler->opdaterFraTraad();
    else
        regler->opdaterSenere();
}

// Replaces every path tab with the pieces of sti and sets the folder and file names from it.
void Twinform::udskrivSti(const QString& sti)
{
    while (mirvel->count() > 0)
        mirvel->removeTab(0);
    // The root is the first piece; the rest are the names between the separators, empty ones kept.
    stiArray = sti.startsWith(u'/') ? QStringList{QStringLiteral("/")} + sti.mid(1).split(u'/') : sti.split(u'/');
    // "/home/a" gives the pieces "/", "home" and "a", three tabs, and tab 2 selected.
    for (const QString& piece : std::as_const(stiArray))
        if (!piece.isEmpty())
            mirvel->addTab(piece);
    const int valgt = int(stiArray.size()) - 1;
    if (valgt < mirvel->count())
        mirvel->setCurrentIndex(valgt);
    TStrukturCompo& compo = *FStrukturY;
    // An existing folder sets only the folder. An existing file sets the file and its parent
    // folder. A path that is neither changes only the tabs.
    if (QFileInfo(sti).isDir()) {
        compo.setMappenavn(sti);
        aktuelleside->visElementart(QStringLiteral("Mappe"));
    } else if (QFileInfo(sti).isFile()) {
        compo.setFilnavn(sti);
        compo.setMappenavn(QFileInfo(sti).absolutePath());
        aktuelleside->visElementart(QStringLiteral("Fil"));
    }
    aktuelleside->visNavne(getLastDirectory(compo.Mappenavn()), QFileInfo(compo.Filnavn()).fileName());
}

// Joins pieces 0 to index with stiMed; an index past the end stops at the last piece. With "/",
// "home" and "a", index 1 gives stiMed("/", "home").
QString Twinform::getStien(int index) const
{
    QString sti = stiArray.value(0);
    for (int i = 1; i <= index && i < stiArray.size(); ++i)
        sti = stiMed(sti, stiArray[i]);
    return sti;
}

void Twinform::mirvelChange(int index)
{
    // tabBarClicked gives -1 when no tab is under the mouse, and that click is ignored.
    if (index < 0)
        return;
    aktivStruktur(2);
    const QString sti = getStien(index);
    TStrukturCompo& compo = *FStrukturY;
    // A file is selected in the file tree; otherwise the file name is cleared and the file tree is
    // rebuilt at the folder. Both update without rebuilding the tabs.
    if (QFileInfo(sti).isFile()) {
        compo.setFilnavn(sti);
        compo.setMappenavn(QFileInfo(sti).absolutePath());
        mappeKontrol(compo.SelectFil(sti), false);
    } else {
        compo.setFilnavn(QString());
        compo.setMappenavn(sti);
        mappeKontrol(compo.makeStruktur2(sti), false);
    }
}

// Steps one place back in the history page.
void Twinform::TilbageExecute() { historieside->skift(-1); }

// Steps one place forward in the history page.
void Twinform::FremExecute() { historieside->skift(1); }

// Expands the folder tree to the current folder, on all drives or only the current drive, and
// updates without rebuilding the tabs.
void Twinform::opdaterStruktur1(bool alleDrev)
{
    aktivStruktur(1);
    const QString mappe = FStrukturY->Mappenavn();
    FStrukturY->udfoldStruktur1(mappe, alleDrev);
    mappeKontrol(mappe, false);
}

void Twinform::aInsertFavoritmappeExecute()
{
    // favChanged is cleared even when nothing is inserted, so the rule stays off until the next
    // update.
    favChanged = false;
    const QString p = main.EditSti()->text();
    const QFileInfo info(p);
    // A name with a line break is refused with a message, because each entry is stored in a
    // line-based list file.
    if ((info.isFile() || info.isDir()) && harLinjeskift(p)) {
        main.beskeder()->sig(QStringLiteral("Navnet indeholder et linjeskift og kan ikke gemmes i listen."));
    } else if (info.isFile()) {
        // A file is added with its file name as caption and the list is saved. The favourites tab
        // (index 2) and its Filer page (index 1) are then shown.
        favoritFiler->FavListe->InsertItem(p, info.fileName());
        favoritFiler->FavListe->GemReopenFiler();
        winBog->setCurrentIndex(2);
        favoritBog->setCurrentIndex(1);
    } else if (info.isDir()) {
        // A folder is added with mappeCaption as caption and saved, and the Mapper page (index 0)
        // is shown.
        favoritMapper->FavListe->InsertItem(p, mappeCaption(p));
        favoritMapper->FavListe->GemReopenFiler();
        winBog->setCurrentIndex(2);
        favoritBog->setCurrentIndex(0);
    }
    regler->opdaterSenere();
}
