/*
 * Tests the explorer window inside the real main form on a prepared home with fake drives. init
 * builds the files and folders, three drives, scripted boxes and a program whose explorer factory
 * makes Twinform and which has its information pages registered. start() then starts the program
 * and activates the main form, which opens "Stifinder 1". The tests cover startup modes, path
 * tabs, history, saved options, context menus and enable rules. They also cover in-place and
 * dialog renaming, new files, drag and drop, help pages, favourites, saved structures and the HTML
 * music list. Results are checked both on disk and in tree captions, tab texts and action states.
 */
#include "app/programentry.h"
#include "app/tmainform.h"
#include "app/klipbordsstyring.h"
#include "explorer/stifinderindstillinger.h"
#include "app/treopenfiler.h"
#include "explorer/tlisteform.h"
#include "explorer/tomdoebform.h"
#include "explorer/traeomdoebning.h"
#include "explorer/sider/favoritside.h"
#include "explorer/sider/historieside.h"
#include "explorer/operationstilstand.h"
#include "explorer/filhandlinger.h"
#include "explorer/traekslip.h"
#include "explorer/twinform.h"
#include "boxes/modalseam.h"
#include "boxes/tboksform.h"
#include "platform/textfile.h"
#include "tools/information/informationssider.h"
#include "tests/common/fakedrives.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Collects column 0 of the top-level items only, in view order; children of expanded nodes are not
// included.
QStringList texts(const QTreeWidget* tree)
{
    QStringList captions;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        captions.append(tree->topLevelItem(i)->text(0));
    return captions;
}

// Collects the tab captions from left to right.
QStringList tabs(const QTabBar* bar)
{
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i)
        captions.append(bar->tabText(i));
    return captions;
}

}  // namespace

// The explorer window in the real frame, on a home with the drives "/", C (fixed) and D (removable).
class TwinformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startupModes_data();
    void startupModes();
    void pathTabs();
    void historyBackAndForward();
    void twoExplorersKeepTheirNumbersAndFiles();
    void menusByNodeKind();
    void inPlaceRename();
    void quickSecondRename_data();
    void quickSecondRename();
    void fileActionRules_data();
    void fileActionRules();
    void newFolderAndNewFile();
    void renameAndExtensionDialogs();
    void dragAndDrop_data();
    void dragAndDrop();
    void dropOnAPathTab();
    void helpPages();
    void favouritesAndSavedStructure();
    void htmlListOpensWithTheDefaultApplication();

private:
    // Starts the program: its first activation opens "Stifinder 1".
    Twinform* start();

    std::unique_ptr<TestHome> home;
    std::unique_ptr<FakeDrives> drives;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
};

void TwinformTest::init()
{
    home = std::make_unique<TestHome>();
    // C/A, C/B and C/a are three separate folders on a case-sensitive file system. A and a differ
    // only by case, which the history test relies on.
    home->make({"C/x/y/f.txt", "C/A/", "C/B/", "C/a/", "D/"});
    // Three drives: the root labelled "rod", C labelled "System" and the removable D with an empty
    // label, whose caption therefore begins with " (".
    drives = std::make_unique<FakeDrives>(QList<platform::DriveInfo>{
        {"/", "ext4", "/dev/sda1", "rod", platform::DriveKind::Fixed},
        {*home / "C", "ext4", "/dev/sda2", "System", platform::DriveKind::Fixed},
        {*home / "D", "vfat", "/dev/sdb1", "", platform::DriveKind::Removable}});
    boxes = std::make_unique<ScriptedBoxes>();
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    // Without this factory the main form would have no way to create the explorer windows the
    // tests cast to Twinform.
    entry->mainform().elementstyring().setStifinderFabrik([](Tmainform& main) { return new Twinform(main); });
    registrerInformation(entry->mainform());
}

void TwinformTest::cleanup()
{
    entry.reset();
    boxes.reset();
    drives.reset();
    home.reset();
}

Twinform* TwinformTest::start()
{
    entry->mainform().opt.TryedBefore = true;  // no welcome page in the information window
    entry->start();
    // The first activation opens "Stifinder 1". The cast gives null if that window is missing or
    // of another type.
    entry->mainform().FormActivate();
    return dynamic_cast<Twinform*>(entry->mainform().getWinform("Stifinder 1"));
}

void TwinformTest::startupModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<bool>("inFolder");
    QTest::newRow("0: all drives, first drive shown") << 0 << QStringList{"rod (/)", "System", " (D)"} << false;
    QTest::newRow("1: only the current drive") << 1 << QStringList{"System"} << true;
    QTest::newRow("2: all drives, the saved folder") << 2 << QStringList{"rod (/)", "System", " (D)"} << true;
}

void TwinformTest::startupModes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, roots);
    QFETCH(bool, inFolder);
    StifinderIndstillinger saved;
    saved.Mappenavn = *home / "C/x";
    saved.RadioOpstart = mode;
    // The options file is written before start, so the explorer reads this folder and RadioOpstart
    // when it opens.
    QVERIFY(gemStifinderOpt(entry->mainform().folders.OptMappe + "Stifinder 1.txt", saved));
    Twinform* explorer = start();
    QVERIFY(explorer);
    QStringList shown = texts(explorer->strukturCompo().Struktur1());
    // Captions after "System" and after " (" carry more text, which is cut to fixed forms so the
    // rows can compare them. An example is " (D)" for the unlabelled removable drive.
    for (QString& caption : shown)
        if (caption.startsWith("System"))
            caption = "System";
        else if (caption.startsWith(" ("))
            caption = " (D)";
    QCOMPARE(shown, roots);
    const QStringList content = texts(explorer->strukturCompo().Struktur2());
    // In modes 1 and 2 the file tree shows the saved folder C/x, whose only entry is y. Mode 0
    // shows the first drive, "/".
    QCOMPARE(content == QStringList{"y"}, inFolder);
    QCOMPARE(entry->mainform().EditSti()->text(), inFolder ? *home / "C/x" : QStringLiteral("/"));
}

void TwinformTest::pathTabs()
{
    Twinform* explorer = start();
    auto* mirvel = explorer->findChild<QTabBar*>("mirvel");
    explorer->gaaTilMappe(*home / "C/x/y");
    QStringList expected{"/"};
    // One tab per path component after the root tab. For a home /tmp/h this gives "/", "tmp", "h",
    // "C", "x", "y"; mid(1) drops the leading slash so split makes no empty first part.
    expected += (*home / "C/x/y").mid(1).split('/');
    QCOMPARE(tabs(mirvel), expected);
    QCOMPARE(mirvel->currentIndex(), mirvel->count() - 1);
    QCOMPARE(explorer->findChild<QLineEdit*>("AktuelleElementEdit")->text(), QStringLiteral("Mappe"));

    // Clicking a tab higher up shows that folder and keeps the deeper tabs.
    const int c = int(expected.indexOf("C"));
    // Choosing the tab of C shows C but leaves all tabs in place. getStien rebuilds the path from
    // the tabs up to and including the given index.
    explorer->mirvelChange(c);
    QCOMPARE(explorer->strukturCompo().Mappenavn(), *home / "C");
    QCOMPARE(texts(explorer->strukturCompo().Struktur2()).contains("x"), true);
    QCOMPARE(tabs(mirvel), expected);
    QCOMPARE(explorer->getStien(c), *home / "C");

    // A file adds its own tab after its folder's tabs, and the current element edit switches from
    // "Mappe" to "Fil".
    explorer->gaaTilFil(*home / "C/x/y/f.txt");
    QCOMPARE(tabs(mirvel).last(), QStringLiteral("f.txt"));
    QCOMPARE(explorer->findChild<QLineEdit*>("AktuelleElementEdit")->text(), QStringLiteral("Fil"));
    // Choosing the file's tab selects that file in the file tree.
    explorer->mirvelChange(mirvel->count() - 1);
    QCOMPARE(explorer->strukturCompo().Filnavn(), *home / "C/x/y/f.txt");
    QCOMPARE(explorer->strukturCompo().Struktur2()->selectedItems().value(0)->text(0), QStringLiteral("f.txt"));

    // A new path replaces every tab, leaving only "/" for the root.
    explorer->udskrivSti("/");
    QCOMPARE(tabs(mirvel), QStringList{"/"});
}

void TwinformTest::historyBackAndForward()
{
    Twinform* explorer = start();
    auto* liste = explorer->findChild<QListWidget*>("HistorieListe");
    auto* tilbage = explorer->findChild<QAction*>("Tilbage");
    // Taken before any visit, so the additions below can be counted from it.
    const int foer = liste->count();  // the first drive's root, visited at start
    explorer->gaaTilMappe(*home / "C/A");
    explorer->gaaTilMappe(*home / "C/B");
    explorer->gaaTilMappe(*home / "C/a");  // the same name as A but for case: not added again
    QCOMPARE(liste->count(), foer + 2);
    // New visits are appended, and the current row is the last one added, B at foer + 1.
    QCOMPARE(liste->currentRow(), foer + 1);

    liste->setCurrentRow(0);
    // From row 0, Tilbage moves to the last row (C/B), and Frem from there moves back to row 0:
    // both wrap around the ends of the list.
    explorer->TilbageExecute();
    QCOMPARE(liste->currentRow(), liste->count() - 1);
    QCOMPARE(explorer->strukturCompo().Mappenavn(), *home / "C/B");
    explorer->FremExecute();
    QCOMPARE(liste->currentRow(), 0);
    // QTRY because the Tilbage action's enabled state is updated after the call returns.
    QTRY_VERIFY(tilbage->isEnabled());

    // With the history emptied, one visit leaves a single row, and then neither Tilbage nor Frem
    // is enabled.
    explorer->findChild<Historieside*>()->historieDir->DeleteAlleItems();
    explorer->gaaTilMappe(*home / "C/A");
    QCOMPARE(liste->count(), 1);
    QTRY_VERIFY(!tilbage->isEnabled());
    QVERIFY(!explorer->findChild<QAction*>("Frem")->isEnabled());
}

void TwinformTest::twoExplorersKeepTheirNumbersAndFiles()
{
    Twinform* first = start();
    first->gaaTilMappe(*home / "C/x");
    // The next explorer gets the next free number in its title.
    auto* second = dynamic_cast<Twinform*>(entry->mainform().elementstyring().makeNewStifinder());
    QCOMPARE(second->windowTitle(), QStringLiteral("Stifinder 2"));
    second->gaaTilMappe(*home / "D");
    // Page 2 of winBog is chosen so that restoring the page can be checked after the restart.
    first->findChild<QTabWidget*>("winBog")->setCurrentIndex(2);
    // Closing the main form writes one options file per explorer, with the folder on its first
    // line. It also leaves NewCount at 0.
    QVERIFY(entry->mainform().close());
    const QString opt = entry->mainform().folders.OptMappe;
    QCOMPARE(platform::readTextLines(opt + "Stifinder 1.txt")->first(), *home / "C/x");
    QCOMPARE(platform::readTextLines(opt + "Stifinder 2.txt")->first(), *home / "D");
    QCOMPARE(entry->mainform().NewCount, 0);

    // A second program on the same home and option folder; its factory must be set again because
    // the setting belongs to the new entry.
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    entry->mainform().elementstyring().setStifinderFabrik([](Tmainform& main) { return new Twinform(main); });
    Twinform* again = start();
    QCOMPARE(again->windowTitle(), QStringLiteral("Stifinder 1"));
    // The restarted "Stifinder 1" takes both its folder and its winBog page from the file written
    // on close.
    QCOMPARE(again->opt.Mappenavn, *home / "C/x");
    QCOMPARE(again->findChild<QTabWidget*>("winBog")->currentIndex(), 2);
}

void TwinformTest::menusByNodeKind()
{
    Twinform* explorer = start();
    TStrukturCompo& compo = explorer->strukturCompo();
    QTreeWidget* tree1 = compo.Struktur1();
    QTreeWidget* tree2 = compo.Struktur2();
    // Gives the object name of the menu traeMenu picks for a tree, or "ingen" when it returns
    // null.
    const auto menu = [&](QTreeWidget* tree) {
        QMenu* m = explorer->traeMenu(tree);
        return m ? m->objectName() : QStringLiteral("ingen");
    };
    // With tree 1 active, a drive node gets the drive menu and the inactive tree 2 gets none.
    compo.setAktiveStruktur(1);
    tree1->setCurrentItem(tree1->topLevelItem(0));  // a drive
    QCOMPARE(menu(tree1), QStringLiteral("PUdirboxDrev"));
    QCOMPARE(menu(tree2), QStringLiteral("ingen"));
    compo.udfoldStruktur1(*home / "C/x", false);  // selects the folder x
    QCOMPARE(menu(tree1), QStringLiteral("PUdirbox"));
    // Showing private folders and rebuilding the roots puts the user's folder first, which gets
    // its own menu.
    compo.setShowPrivate(true);
    compo.makePreDrives();
    tree1->setCurrentItem(tree1->topLevelItem(0));  // the user's folder
    QCOMPARE(menu(tree1), QStringLiteral("PUdirPrivate"));

    // Switching the active tree to 2 turns tree 1's menu off. In tree 2 a selected file gets
    // PUfilbox, and with no selection the drive menu is used.
    compo.setAktiveStruktur(2);
    QCOMPARE(menu(tree1), QStringLiteral("ingen"));
    compo.SelectFil(*home / "C/x/y/f.txt");
    QCOMPARE(menu(tree2), QStringLiteral("PUfilbox"));
    tree2->clearSelection();
    QCOMPARE(menu(tree2), QStringLiteral("PUdirboxDrev"));

    QStringList punkter;
    // Separators are written as "-" so that the order of the menu entries and their grouping are
    // compared together.
    for (QAction* action : explorer->findChild<QMenu*>("PUfilbox")->actions())
        punkter << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(punkter, QStringList({"Cut", "Copy", "Paste", "-", "DeleteToPapirkurv", "DeletePermanent", "-", "Rename2",
                                   "Rename", "NyMappe", "-", "Info"}));
}

void TwinformTest::fileActionRules_data()
{
    QTest::addColumn<QString>("valgt");     // "fil" in the file tree; "drev", "mappe", "privat" or "system" in the folder tree
    QTest::addColumn<bool>("bloker");       // "Bloker funktioner"
    QTest::addColumn<bool>("koerer");       // a long operation of the window runs
    QTest::addColumn<QStringList>("til");   // the actions enabled, in the order looked at
    // Enabled in every row below, whatever is selected, blocked or running.
    const QStringList altid = {"aEmptyRB", "ActionUpd"};
    QTest::newRow("fil") << "fil" << false << false
                         << QStringList{"Copy", "Cut", "DeleteToPapirkurv", "DeletePermanent", "Rename", "Rename2",
                                        "RenameExt", "NyMappe", "aOpretTekstfil", "Info", "aRun", "aRediger", "aShowPic",
                                        "insertFilSFWS", "deselectElementer", "inverterSelection", "aSelectButton"}
                                + altid;
    // A drive allows new items and Info but no clipboard, delete or rename actions.
    QTest::newRow("drev") << "drev" << false << false
                          << QStringList{"NyMappe", "aOpretTekstfil", "Info", "deselectAll"} + altid;
    QTest::newRow("mappe") << "mappe" << false << false
                           << QStringList{"Copy", "Cut", "DeleteToPapirkurv", "DeletePermanent", "Rename", "Rename2",
                                          "NyMappe", "aOpretTekstfil", "Info", "deselectAll"}
                                  + altid;
    // The user's private folder can be copied but not cut, deleted or renamed.
    QTest::newRow("privat") << "privat" << false << false
                            << QStringList{"Copy", "NyMappe", "aOpretTekstfil", "Info", "deselectAll"} + altid;
    // A system folder such as /usr allows only Info and deselectAll besides the two that are
    // always on.
    QTest::newRow("system") << "system" << false << false << QStringList{"Info", "deselectAll"} + altid;
    // Blocked while an operation runs: only Copy and the actions that open, view or select remain.
    QTest::newRow("fil, blokeret") << "fil" << true << true
                                   << QStringList{"Copy", "aRun", "aRediger", "aShowPic", "insertFilSFWS",
                                                  "deselectElementer", "inverterSelection", "aSelectButton"}
                                          + altid;
    // Running without blocking: compared with the plain "fil" row only Cut and RenameExt are
    // turned off.
    QTest::newRow("fil, kører uden blokering")
        << "fil" << false << true
        << QStringList{"Copy", "DeleteToPapirkurv", "DeletePermanent", "Rename", "Rename2", "NyMappe", "aOpretTekstfil",
                       "Info", "aRun", "aRediger", "aShowPic", "insertFilSFWS", "deselectElementer", "inverterSelection",
                       "aSelectButton"}
               + altid;
}

void TwinformTest::fileActionRules()
{
    QFETCH(QString, valgt);
    QFETCH(bool, bloker);
    QFETCH(bool, koerer);
    Twinform* explorer = start();
    TStrukturCompo& compo = explorer->strukturCompo();
    if (valgt == u"fil") {
        explorer->gaaTilFil(*home / "C/x/y/f.txt");
        // Emitting itemClicked runs the same handler a user's click would, which sets up what the
        // rules read.
        Q_EMIT compo.Struktur2()->itemClicked(compo.Struktur2()->currentItem(), 0);
    } else {
        compo.setAktiveStruktur(1);
        if (valgt == u"privat") {
            compo.setShowPrivate(true);
            compo.makePreDrives();
        }
        // Drive and private rows use the first root node. The system row expands to /usr and the
        // folder row to C/x; a failed expansion fails the test.
        if (valgt == u"drev" || valgt == u"privat")
            compo.Struktur1()->setCurrentItem(compo.Struktur1()->topLevelItem(0));
        else
            QVERIFY(compo.udfoldStruktur1(valgt == u"system" ? QStringLiteral("/usr") : *home / "C/x", false));
        Q_EMIT compo.Struktur1()->itemClicked(compo.Struktur1()->currentItem(), 0);
    }
    explorer->filhandlinger().setBlokering(bloker);
    if (koerer)
        explorer->operationer().setAktivitetsNr(1, 0);
    QTest::qWait(50);  // the rules run from the thread pool and on the next turn
    QStringList til;
    // The order of this loop fixes the order of til, so each expected list must follow it. Paste,
    // aProgram and selectAlleElementer are in no expected list.
    for (const char* navn : {"Copy", "Cut", "Paste", "DeleteToPapirkurv", "DeletePermanent", "Rename", "Rename2",
                             "RenameExt", "NyMappe", "aOpretTekstfil", "Info", "aRun", "aRediger", "aShowPic",
                             "insertFilSFWS", "aProgram", "selectAlleElementer", "deselectElementer", "inverterSelection",
                             "deselectAll", "aSelectButton", "aEmptyRB", "ActionUpd"})
        if (explorer->findChild<QAction*>(navn)->isEnabled())
            til << navn;
    // QTEST compares til with the row's "til" column.
    QTEST(til, "til");
    if (koerer)
        explorer->operationer().setAktivitetsNr(-1, 0);
}


namespace {

// Types a new name into the open editor of a tree and ends the editing with a key.
void skriv(QTreeWidget* tree, const QString& tekst, Qt::Key tast)
{
    // When several editors exist, the last visible one found is used; the test fails here if none
    // is open.
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : tree->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    QVERIFY(editor);
    editor->setText(tekst);
    // Return commits the text, and Escape drops it.
    QTest::keyClick(editor, tast);
    QCoreApplication::processEvents();  // the view commits and closes the editor on its next turn
}

QTreeWidgetItem* vaelg(QTreeWidget* tree, const QString& caption)
{
    // Clears the old selection so that exactly this item is both current and selected, as after a
    // single click.
    QTreeWidgetItem* item = tree->findItems(caption, Qt::MatchExactly).value(0);
    tree->clearSelection();
    tree->setCurrentItem(item);
    item->setSelected(true);
    return item;
}

}  // namespace

void TwinformTest::inPlaceRename()
{
    home->make({"C/x/w/"});
    Twinform* explorer = start();
    TStrukturCompo& compo = explorer->strukturCompo();
    QTreeWidget* tree2 = compo.Struktur2();
    explorer->gaaTilMappe(*home / "C/x");

    QTreeWidgetItem* y = vaelg(tree2, "y");
    // The rename changes the folder on disk at once. The node keeps its object, takes the new
    // caption and is left not editable.
    explorer->traeomdoebning().startOmdoebning();
    skriv(tree2, "z", Qt::Key_Return);
    QVERIFY(QFileInfo(*home / "C/x/z").isDir());
    QVERIFY(!QFileInfo::exists(*home / "C/x/y"));
    QCOMPARE(y->text(0), QStringLiteral("z"));
    QVERIFY(!(y->flags() & Qt::ItemIsEditable));
    // The timer rebuilds the tree a second later: the node of z is then a new one, without the mark.
    y->setData(0, Qt::UserRole + 7, true);
    QTRY_VERIFY_WITH_TIMEOUT(!tree2->findItems("z", Qt::MatchExactly).value(0)->data(0, Qt::UserRole + 7).toBool(), 5000);

    // A taken name gets the free one; Escape keeps the old caption and renames nothing.
    vaelg(tree2, "z");
    explorer->traeomdoebning().startOmdoebning();
    skriv(tree2, "w", Qt::Key_Return);
    // Since w already exists, z becomes "w  (1)", the name followed by two spaces and a count in
    // brackets.
    QVERIFY(QFileInfo(*home / "C/x/w  (1)").isDir());
    QTRY_VERIFY_WITH_TIMEOUT(!tree2->findItems("w  (1)", Qt::MatchExactly).isEmpty(), 5000);
    QTreeWidgetItem* w = vaelg(tree2, "w");
    explorer->traeomdoebning().startOmdoebning();
    skriv(tree2, "noget andet", Qt::Key_Escape);
    QCOMPARE(w->text(0), QStringLiteral("w"));
    QVERIFY(QFileInfo(*home / "C/x/w").isDir());

    // A file keeps its type when the question about the new type is answered no.
    explorer->gaaTilMappe(*home / "C/x/w  (1)");
    QTRY_VERIFY(tree2->topLevelItemCount() == 1);
    // The scripted boxes will answer the extension question with Rejected.
    boxes->answer(QDialog::Rejected);
    vaelg(tree2, "f.txt");
    // Sets the file name the rename acts on, beside the selection made by vaelg.
    compo.setFilnavn(*home / "C/x/w  (1)/f.txt");
    explorer->traeomdoebning().startOmdoebning();
    skriv(tree2, "g.doc", Qt::Key_Return);
    // Answering no keeps ".txt", so "g.doc" ends up as g.txt. The question shows both types.
    QVERIFY(QFileInfo(*home / "C/x/w  (1)/g.txt").isFile());
    QCOMPARE(boxes->texts().last(), QStringLiteral("Filen var af type: .txt\nSkal den omdøbes til at være af type .doc?"));

    // Drives are never renamed.
    compo.setAktiveStruktur(1);
    vaelg(compo.Struktur1(), compo.Struktur1()->topLevelItem(0)->text(0));
    explorer->traeomdoebning().startOmdoebning();
    // Starting a rename on a drive node only shows the message with the drive's caption; nothing
    // is renamed.
    QCOMPARE(boxes->texts().last(), compo.Struktur1()->topLevelItem(0)->text(0) + "\nmå ikke omdøbes.");
}

void TwinformTest::quickSecondRename_data()
{
    // How long after the first rename the user presses the mouse on another entry, how long the
    // button is held (0: press and release in one go), how long after the click F2 comes, and how
    // long the second edit stays open. The refresh after a rename comes 1 s after it.
    QTest::addColumn<int>("foerKlik");
    QTest::addColumn<int>("holdt");
    QTest::addColumn<int>("foerF2");
    QTest::addColumn<int>("aaben");
    QTest::newRow("0.2 s") << 200 << 0 << 0 << 300;
    QTest::newRow("0.5 s") << 500 << 0 << 0 << 700;
    QTest::newRow("0.8 s, edit open over the refresh") << 800 << 0 << 0 << 400;
    // Here the release comes at about 860 ms and F2 at about 1360 ms, so the 1 s refresh falls
    // between the click and the second edit.
    QTest::newRow("0.8 s, the refresh before F2") << 800 << 60 << 500 << 400;
    QTest::newRow("0.9 s, the refresh before F2") << 900 << 60 << 400 << 400;
    QTest::newRow("1.0 s, the refresh before F2") << 1000 << 60 << 300 << 400;
    // The press comes at 850 ms and the release 400 ms later, at about 1250 ms, so the refresh
    // runs while the button is held.
    QTest::newRow("the refresh between press and release") << 850 << 400 << 300 << 400;
    QTest::newRow("1.2 s") << 1200 << 0 << 0 << 300;
}

// A file is renamed in place; soon after, the user clicks a folder and renames it in place too.
// The refresh that follows the first rename never touches the second edit or the user's choice,
// and a single click selects, whenever it comes.
void TwinformTest::quickSecondRename()
{
    QFETCH(int, foerKlik);
    QFETCH(int, holdt);
    QFETCH(int, foerF2);
    QFETCH(int, aaben);
    home->make({"C/r/y.txt", "C/r/mappe/"});
    Twinform* explorer = start();
    QTreeWidget* tree2 = explorer->strukturCompo().Struktur2();
    explorer->gaaTilMappe(*home / "C/r");
    // With holdt 0 the press and release are one click. Otherwise the button is held down for
    // holdt ms at the item's centre before the release.
    const auto klik = [tree2](const QString& caption, int holdt) {
        QTreeWidgetItem* item = tree2->findItems(caption, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(caption));
        const QPoint punkt = tree2->visualItemRect(item).center();
        if (holdt == 0) {
            QTest::mouseClick(tree2->viewport(), Qt::LeftButton, {}, punkt);
            return;
        }
        QTest::mousePress(tree2->viewport(), Qt::LeftButton, {}, punkt);
        QTest::qWait(holdt);
        QTest::mouseRelease(tree2->viewport(), Qt::LeftButton, {}, punkt);
    };

    klik("y.txt", 0);
    explorer->traeomdoebning().startOmdoebning();
    // Return commits z.txt, and this starts the timer for the first refresh.
    skriv(tree2, "z.txt", Qt::Key_Return);
    QTest::qWait(foerKlik);
    klik("mappe", holdt);
    QTest::qWait(foerF2);
    // The click has selected the folder and made it the current element; nothing is opened.
    QCOMPARE(texts(tree2), (QStringList{"mappe", "z.txt"}));
    QCOMPARE(tree2->currentItem()->text(0), QStringLiteral("mappe"));
    // The path edit is compared after QDir::cleanPath so both sides are in the same normalised
    // form.
    QCOMPARE(QDir::cleanPath(entry->mainform().EditSti()->text()), *home / "C/r/mappe");
    explorer->traeomdoebning().startOmdoebning();
    QTest::qWait(aaben);
    skriv(tree2, "Data", Qt::Key_Return);
    // Each rename is followed by a refresh 1 s later; 2.5 s leaves both of them time to run.
    QTest::qWait(2500);  // both refreshes have run

    // On disk both renames took effect: the file is z.txt and the folder is Data.
    QCOMPARE(QDir(*home / "C/r").entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Data", "z.txt"}));
    QCOMPARE(texts(tree2), (QStringList{"Data", "z.txt"}));
    // The first renamed entry is not taken back into the user's hand.
    QVERIFY(!tree2->currentItem() || tree2->currentItem()->text(0) != u"z.txt");
}

void TwinformTest::newFolderAndNewFile()
{
    Twinform* explorer = start();
    TStrukturCompo& compo = explorer->strukturCompo();
    explorer->gaaTilMappe(*home / "C/x");
    // The new folder is made as "Ny mappe" and an editor opens on it at once. The second call can
    // reuse that name because the first folder became Breve.
    explorer->filhandlinger().NyMappeExecute();
    QVERIFY(QFileInfo(*home / "C/x/Ny mappe").isDir());
    skriv(compo.Struktur2(), "Breve", Qt::Key_Return);  // the new folder is named at once
    QVERIFY(QFileInfo(*home / "C/x/Breve").isDir());
    explorer->gaaTilMappe(*home / "C/x");
    explorer->filhandlinger().NyMappeExecute();
    QVERIFY(QFileInfo(*home / "C/x/Ny mappe").isDir());

    home->write("C/x/Tekstfil.txt", "mit");
    explorer->gaaTilMappe(*home / "C/x");
    Q_EMIT compo.Struktur2()->itemClicked(vaelg(compo.Struktur2(), "Tekstfil.txt"), 0);  // the rule wants a selected node
    QTest::qWait(20);
    explorer->findChild<QAction*>("aOpretTekstfil")->trigger();
    // Tekstfil.txt is taken, so the new file gets " (1)" before its extension. The check finds it
    // 3 bytes long and makes it the current file, ready for the editor that renames it to
    // Noter.txt.
    QVERIFY(QFile::exists(*home / "C/x/Tekstfil (1).txt"));
    QCOMPARE(QFileInfo(*home / "C/x/Tekstfil (1).txt").size(), 3);
    QCOMPARE(compo.Filnavn(), *home / "C/x/Tekstfil (1).txt");
    skriv(compo.Struktur2(), "Noter.txt", Qt::Key_Return);
    QVERIFY(QFile::exists(*home / "C/x/Noter.txt"));
    // Action3 creates Hjemmeside.html in the same folder.
    explorer->findChild<QAction*>("Action3")->trigger();
    QVERIFY(QFile::exists(*home / "C/x/Hjemmeside.html"));
}

void TwinformTest::renameAndExtensionDialogs()
{
    home->make({"C/x/y/h.txt", "C/x/y/a.txt"});
    Twinform* explorer = start();
    // The user: an empty name first, then the names queued.
    QStringList navne = {"", "g", "h", "md", ".txt"};
    QStringList beskeder;
    // Each modal dialog goes to this function instead of being shown. Rename forms take the next
    // queued name, message boxes have their text recorded, and all are accepted; the empty install
    // at the end removes the function.
    modalseam::install([&](QDialog& box) {
        if (auto* omdoeb = qobject_cast<TOmdoebForm*>(&box)) {
            omdoeb->newEdit->setText(navne.takeFirst());
            return int(QDialog::Accepted);
        }
        if (auto* besked = qobject_cast<TBoksform*>(&box))
            beskeder << besked->tekst();
        return int(QDialog::Accepted);
    });
    explorer->gaaTilFil(*home / "C/x/y/f.txt");
    explorer->filhandlinger().RenameExecute();
    QCOMPARE(beskeder, QStringList{"Der mangler et nyt navn.\rIndfør det nye navn og tryk \"Omdøb\"."});
    QVERIFY(QFile::exists(*home / "C/x/y/g.txt") && !QFile::exists(*home / "C/x/y/f.txt"));

    // A taken name gives the free one; nothing is overwritten.
    explorer->gaaTilFil(*home / "C/x/y/g.txt");
    explorer->filhandlinger().RenameExecute();
    QVERIFY(!QFile::exists(*home / "C/x/y/g.txt") && QFile::exists(*home / "C/x/y/h.txt"));
    // h.txt is not overwritten; the renamed file takes a free name, so the folder still holds 3
    // files.
    QCOMPARE(QDir(*home / "C/x/y").entryList(QDir::Files).size(), 3);

    // The extension of every file of the kind in the folder.
    explorer->gaaTilFil(*home / "C/x/y/a.txt");
    // The new extension is applied to every .txt file in the folder, so all 3 become .md.
    explorer->filhandlinger().RenameExtExecute();
    QCOMPARE(QDir(*home / "C/x/y").entryList({"*.txt"}, QDir::Files), QStringList());
    QCOMPARE(QDir(*home / "C/x/y").entryList({"*.md"}, QDir::Files).size(), 3);
    // With or without its dot, the new extension is the same.
    explorer->gaaTilFil(*home / "C/x/y/a.md");
    explorer->filhandlinger().RenameExtExecute();
    QCOMPARE(QDir(*home / "C/x/y").entryList({"*.txt"}, QDir::Files).size(), 3);
    // All five queued names were used, none left over.
    QVERIFY(navne.isEmpty());
    modalseam::install({});
}

void TwinformTest::dragAndDrop_data()
{
    QTest::addColumn<bool>("altidKopi");  // "Anvend Drag-Drop-kopiering"
    QTest::addColumn<QString>("maal");    // the folder dropped on, in the folder tree
    QTest::addColumn<bool>("flyttet");
    QTest::newRow("samme drev flytter") << false << "C/A" << true;
    QTest::newRow("andet drev kopierer") << false << "D" << false;
    QTest::newRow("altid kopi") << true << "C/A" << false;
}

void TwinformTest::dragAndDrop()
{
    QFETCH(bool, altidKopi);
    QFETCH(QString, maal);
    // The main form's clipboard window is made as a Tlisteform for the drops below.
    entry->mainform().klipbordsstyring().setKlipbordFabrik([](Tmainform& m) { return new Tlisteform(m, m.opt.sammeKlipbord, m.NewCount); });
    Twinform* explorer = start();
    explorer->opt.DragDropCheck = altidKopi;
    explorer->opt.spmBox = 2;
    // The window is shown so item rectangles and mouse positions refer to laid-out widgets.
    explorer->show();
    TStrukturCompo& compo = explorer->strukturCompo();
    explorer->gaaTilMappe(*home / "C/x/y");
    QTreeWidget* tree2 = compo.Struktur2();
    QTreeWidgetItem* fil = vaelg(tree2, "f.txt");
    QTest::mousePress(tree2->viewport(), Qt::LeftButton, {}, tree2->visualItemRect(fil).center());
    QTest::mouseRelease(tree2->viewport(), Qt::LeftButton, {}, tree2->visualItemRect(fil).center());
    vaelg(tree2, "f.txt");
    // Expands the folder tree to the target and makes it current; punkt is the centre of that
    // node, where the drop lands.
    QVERIFY(compo.udfoldStruktur1(*home / maal, true));
    QTreeWidget* tree1 = compo.Struktur1();
    const QPoint punkt = tree1->visualItemRect(tree1->currentItem()).center();
    vaelg(tree2, "f.txt");
    compo.setAktiveStruktur(2);
    // Drops the selected entries of the file tree at punkt in tree 1.
    explorer->traekslip().slipElementer(1, punkt);
    QVERIFY(QFile::exists(*home / (maal + "/f.txt")));
    QFETCH(bool, flyttet);
    // On the same drive the file moves. To D, or with DragDropCheck on, it is copied and the
    // original stays.
    QCOMPARE(QFile::exists(*home / "C/x/y/f.txt"), !flyttet);

    // A drive cannot be dragged (the first node, and D); a folder can.
    const QPoint drev = tree1->visualItemRect(tree1->topLevelItem(0)).center();
    QTest::mousePress(tree1->viewport(), Qt::LeftButton, {}, drev);
    QTest::mouseRelease(tree1->viewport(), Qt::LeftButton, {}, drev);
    // Pressing a drive node turns dragging off in the folder tree. Pressing the target folder
    // turns it on again, except when the target is the drive D.
    QVERIFY(!tree1->dragEnabled());
    QTest::mousePress(tree1->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(tree1->viewport(), Qt::LeftButton, {}, punkt);
    QCOMPARE(tree1->dragEnabled(), maal != u"D");
}

void TwinformTest::dropOnAPathTab()
{
    entry->mainform().klipbordsstyring().setKlipbordFabrik([](Tmainform& m) { return new Tlisteform(m, m.opt.sammeKlipbord, m.NewCount); });
    Twinform* explorer = start();
    explorer->opt.spmBox = 2;
    explorer->show();
    TStrukturCompo& compo = explorer->strukturCompo();
    explorer->gaaTilMappe(*home / "C/x/y");
    QTreeWidgetItem* fil = vaelg(compo.Struktur2(), "f.txt");
    // The button is pressed and never released before the drop.
    QTest::mousePress(compo.Struktur2()->viewport(), Qt::LeftButton, {}, compo.Struktur2()->visualItemRect(fil).center());
    vaelg(compo.Struktur2(), "f.txt");
    auto* faner = explorer->findChild<QTabBar*>("mirvel");
    const QStringList navne = tabs(faner);
    const int x = int(navne.indexOf("x"));
    // Tab 0 is "/", so a found x tab has an index above 0.
    QVERIFY(x > 0);
    // Drops the selected file on the path tab of x, which places it in C/x.
    explorer->traekslip().slipElementer(0, faner->tabRect(x).center());
    QVERIFY(QFile::exists(*home / "C/x/f.txt"));
    QVERIFY(QFile::exists(*home / "C/x/y/f.txt"));  // "Anvend Drag-Drop-kopiering" is on: a copy
}

void TwinformTest::helpPages()
{
    Twinform* explorer = start();
    Tmainform& main = entry->mainform();
    // Deferred deletes are flushed first so closed browsers are gone. Then the file name shown by
    // the first QTextBrowser found is returned, or an empty string when there is none.
    const auto vistSide = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(widget))
                return browser->source().fileName();
        return QString();
    };
    const struct {
        const char* knap;
        const char* side;
    } knapper[] = {{"hInformation", "Besøgte mapper.html"},     {"mInformation", "Favoritmapper.html"},
                   {"fInformation", "Favoritfiler.html"},       {"infoIndstillingerButton", "indstillinger.html"},
                   {"infoInfoBut", "Aktuel information.html"},   {"informationsKnap", "Andre egenskaber.html"},
                   {"informationsKnappen", "Særlige egenskaber.html"}};
    // Each help button opens its own page, checked by the page's file name.
    for (const auto& k : knapper) {
        auto* knap = explorer->findChild<QToolButton*>(QLatin1String(k.knap));
        QVERIFY2(knap, k.knap);
        knap->click();
        QCOMPARE(vistSide(), QString::fromUtf8(k.side));
    }
    // F1 in the explorer opens the page of its active tree.
    main.elementstyring().mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(explorer->parentWidget()));
    // Fokus2 makes the file tree active and gives Filstrukturen.html; Fokus makes the folder tree
    // active and gives Mappestrukturen.html.
    explorer->findChild<QAction*>("Fokus2")->trigger();
    main.findChild<QAction*>("aInfo")->trigger();
    QCOMPARE(vistSide(), QStringLiteral("Filstrukturen.html"));
    main.elementstyring().mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(explorer->parentWidget()));
    explorer->findChild<QAction*>("Fokus")->trigger();
    main.findChild<QAction*>("aInfo")->trigger();
    QCOMPARE(vistSide(), QStringLiteral("Mappestrukturen.html"));
}

void TwinformTest::favouritesAndSavedStructure()
{
    Twinform* explorer = start();
    const auto handling = [explorer](const char* navn) { return explorer->findChild<QAction*>(QLatin1String(navn)); };
    // Runs queued events so the enable rules have updated the actions before they are checked.
    const auto regler = [] { QCoreApplication::processEvents(); };
    explorer->gaaTilMappe(*home / "C/x");
    regler();
    QVERIFY(handling("aInsertFavoritmappe")->isEnabled());
    // Inserting the visited folder adds it first on sideFav1 with its last component as caption,
    // switches winBog to page 2 and writes the path to the list's item file.
    handling("aInsertFavoritmappe")->trigger();
    QCOMPARE(explorer->findChild<Favoritside*>("sideFav1")->FavListe->GetFilnavn(0), *home / "C/x");
    QCOMPARE(explorer->findChild<Favoritside*>("sideFav1")->FavListe->GetCaption(0), QStringLiteral("x"));
    QCOMPARE(explorer->findChild<QTabWidget*>("winBog")->currentIndex(), 2);
    QVERIFY(platform::readTextLines(explorer->findChild<Favoritside*>("sideFav1")->FavListe->Itemfile)->join(u'\n').contains(*home / "C/x"));
    regler();
    QVERIFY(!handling("aInsertFavoritmappe")->isEnabled());  // one insertion per visit
    explorer->gaaTilFil(*home / "C/x/y/f.txt");
    regler();
    handling("aInsertFavoritmappe")->trigger();
    // A file goes to sideFav2, and favoritBog switches to page 1.
    QCOMPARE(explorer->findChild<Favoritside*>("sideFav2")->FavListe->GetFilnavn(0), *home / "C/x/y/f.txt");
    QCOMPARE(explorer->findChild<QTabWidget*>("favoritBog")->currentIndex(), 1);
    explorer->gaaTilMappe(*home / "C");
    // With the favourites page turned off, insertion is disabled.
    explorer->findChild<QCheckBox*>("tabVisCheck2")->click();  // the favourites page off
    regler();
    QVERIFY(!handling("aInsertFavoritmappe")->isEnabled());

    // The folder tree's structure saved, replaced and loaded again as points.
    TStrukturCompo& compo = explorer->strukturCompo();
    QStringList punkter = {*home / "C/A", *home / "C/B"};
    // Builds the folder tree from the two points; gemt keeps its captions for the reload below.
    compo.makePunktStruktur(punkter);
    const QStringList gemt = texts(compo.Struktur1());
    handling("gemStruktur")->trigger();
    regler();
    // Right after saving, none of the three structure buttons is enabled. Choosing the node A
    // enables loading.
    for (const char* knap : {"strukturGemButton", "StrukturHentButton", "GHoptButton"})
        QVERIFY2(!explorer->findChild<QToolButton*>(QLatin1String(knap))->isEnabled(), knap);
    vaelg(compo.Struktur1(), "A");
    regler();
    QVERIFY(explorer->findChild<QToolButton*>("StrukturHentButton")->isEnabled());
    // The roots are rebuilt first, so the reload has to replace them to match gemt.
    compo.makePreDrives();
    entry->mainform().opt.FremFormCheck = 1;
    handling("hentStruktur")->trigger();
    QCOMPARE(texts(compo.Struktur1()), gemt);

    // The last home-made structure again: only once one was chosen.
    QVERIFY(!handling("aReloadStruktur")->isEnabled());
    // Button14 runs aReloadStruktur directly. The structure button opens the main form's
    // PuMappeStruk menu.
    QCOMPARE(explorer->findChild<QToolButton*>("Button14")->defaultAction(), handling("aReloadStruktur"));
    QCOMPARE(explorer->findChild<QToolButton*>("opretStrukturButton")->menu(), entry->mainform().PuMappeStruk());
}

void TwinformTest::htmlListOpensWithTheDefaultApplication()
{
    // The default application for HTML records what it was asked to open.
    const QString record = *home / "record";
    // The script writes its argument to a .tmp file and then renames it, so record appears only
    // with its full content, which the QTRY below waits for.
    home->write("xdg/recorder.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record.toUtf8() + ".tmp' && mv '" + record.toUtf8()
                                       + ".tmp' '" + record.toUtf8() + "'\n");
    // Adds the owner's execute bit so the desktop entry can run the script.
    QFile::setPermissions(*home / "xdg/recorder.sh", QFile::permissions(*home / "xdg/recorder.sh") | QFile::ExeOwner);
    // A desktop entry for text/html whose Exec passes the file as %f. mimeapps.list below makes it
    // the default for text/html.
    home->write("xdg/data/applications/qvmtest.desktop", "[Desktop Entry]\nType=Application\nName=QVM test\nExec="
                                                             + (*home / "xdg/recorder.sh").toUtf8() + " %f\nMimeType=text/html;\n");
    home->write("xdg/config/mimeapps.list", "[Default Applications]\ntext/html=qvmtest.desktop\n");
    // Both XDG variables point at the home's own folders for this test and are unset at its end.
    qputenv("XDG_DATA_HOME", QFile::encodeName(*home / "xdg/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(*home / "xdg/config"));
    home->make({"C/musik/en.mp3", "C/musik/to.mp3"});

    Twinform* explorer = start();
    TStrukturCompo& compo = explorer->strukturCompo();
    explorer->gaaTilMappe(*home / "C/musik");
    QCoreApplication::processEvents();
    // With only the folder shown and no file chosen, the music list action is disabled. After
    // selecting the files it is enabled and is also in MFBbutton's menu.
    QVERIFY(!explorer->findChild<QAction*>("aHTMLmusikliste")->isEnabled());
    explorer->gaaTilFil(*home / "C/musik/en.mp3");
    compo.Struktur2()->selectAll();
    QCoreApplication::processEvents();
    QAction* musik = explorer->findChild<QAction*>("aHTMLmusikliste");
    QVERIFY(musik->isEnabled());
    QVERIFY(explorer->findChild<QToolButton*>("MFBbutton")->menu()->actions().contains(musik));
    musik->trigger();
    // The list is written into the music folder under this name, becomes the current file, and is
    // opened with the default application; record must hold exactly its path.
    const QString side = *home / "C/musik/Musik_afspilningsliste.html";
    QVERIFY(QFile::exists(side));
    QCOMPARE(compo.Filnavn(), side);
    QTRY_VERIFY(QFile::exists(record));
    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(recorded.readAll()), side);
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

QTEST_MAIN(TwinformTest)
#include "test_twinform.moc"
