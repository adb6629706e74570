// Taking file operations back through the explorer: "Fortryd", its menu, "Gentag", and the
// history read again at the next start.
#include "app/programentry.h"
#include "app/tmainform.h"
#include "explorer/filhandlinger.h"
#include "explorer/fortrydelser.h"
#include "explorer/klipbordsforbindelse.h"
#include "explorer/operationstilstand.h"
#include "explorer/sletning.h"
#include "explorer/twinform.h"
#include "fileops/tmetodecompo.h"
#include "tests/common/andetdrev.h"
#include "tests/common/medstifindere.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <unistd.h>

namespace {

// Clears the selection, then selects each top-level entry whose first column is one of captions.
// Passing Select to setCurrentItem adds the entry to the selection instead of replacing it, so
// every match stays selected and the last match becomes the current item.
void vaelg(QTreeWidget* tree, const QStringList& captions)
{
    tree->clearSelection();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (captions.contains(tree->topLevelItem(i)->text(0))) {
            tree->topLevelItem(i)->setSelected(true);
            tree->setCurrentItem(tree->topLevelItem(i), 0, QItemSelectionModel::Select);
        }
}

// The files and folders under home, as relative paths, without the program's own data.
QStringList verden(const TestHome& home)
{
    QStringList alle;
    // Only "kilde" and "maal" are walked, so the program's own files elsewhere under home never
    // enter the comparison.
    for (const char* mappe : {"kilde", "maal"}) {
        QDirIterator walk(home / mappe, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        // Each path has the home path and its slash cut off, so "/t/h/kilde/a.txt" under home
        // "/t/h" becomes "kilde/a.txt".
        while (walk.hasNext())
            alle << walk.next().mid(home.path().size() + 1);
    }
    // Sorting makes two snapshots comparable whatever order the directory walk returns.
    alle.sort();
    return alle;
}

}  // namespace

// init and cleanup give every test slot a new home, new scripted boxes and a new program, so no
// history or clipboard carries over from one slot to the next.
class FortrydelserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void undoneAndRedone_data();
    void undoneAndRedone();
    void changedSinceIsLeftAloneAndNamed();
    void moveAcrossFileSystemsGoesBack();
    void moveBackIntoAReadOnlyFolderIsNamed();
    void survivesARestartAndListsWhatCannotBeUndone();

private:
    Twinform* start();
    // Moves the selected names of "kilde" into dest through the clipboard.
    void flyt(Twinform* explorer, const QStringList& navne, const QString& dest);
    // Finds the explorer's Fortrydelser child by type and hands it back as a reference.
    Fortrydelser& fortrydelser(Twinform* explorer) { return *explorer->findChild<Fortrydelser*>(); }

    // The three members are reset in cleanup with the program first, so it closes while the boxes
    // and the folder it uses still exist.
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
};

void FortrydelserTest::init()
{
    home = std::make_unique<TestHome>();
    // a.txt gets three bytes, and later checks use that size to prove the original content came
    // back.
    home->make({"kilde/a.txt", "kilde/b.txt", "kilde/m/c.txt", "maal/"});
    home->write("kilde/a.txt", "aaa");
    boxes = std::make_unique<ScriptedBoxes>();
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    // The program is built here but not started; start does that, so
    // survivesARestartAndListsWhatCannotBeUndone can build a second entry over the same home and
    // start it the same way.
    medStifindere(entry->mainform());
}

void FortrydelserTest::cleanup()
{
    entry.reset();
    boxes.reset();
    home.reset();
}

Twinform* FortrydelserTest::start()
{
    // Starts the program, activates the main form and fetches "Stifinder 1", then opens kilde so
    // each action works on the files made in init.
    entry->start();
    entry->mainform().FormActivate();
    auto* explorer = dynamic_cast<Twinform*>(entry->mainform().getWinform("Stifinder 1"));
    explorer->opt.spmBox = 2;  // no confirmation of pastes and deletes
    explorer->gaaTilMappe(*home / "kilde");
    return explorer;
}

void FortrydelserTest::flyt(Twinform* explorer, const QStringList& navne, const QString& dest)
{
    explorer->gaaTilMappe(*home / "kilde");
    vaelg(explorer->strukturCompo().Struktur2(), navne);
    // true makes this a cut, so the paste moves the entries rather than copying them.
    explorer->klipbordet().KopierElementer(true);
    explorer->gaaTilMappe(dest);
    // With nothing selected in the destination, the paste goes into dest itself, the same
    // destination roadOfOneRequest reads back through getDestination.
    explorer->strukturCompo().Struktur2()->clearSelection();
    explorer->klipbordet().PasteExecute();
}

using Handling = std::function<void(Twinform*)>;
// The metatype declaration lets QTest data columns hold a std::function.
Q_DECLARE_METATYPE(Handling)

void FortrydelserTest::undoneAndRedone_data()
{
    // Each row performs one undoable action on the files of kilde or maal, so the snapshot taken
    // after it always differs from the one taken before.
    QTest::addColumn<Handling>("handling");
    const auto indsaet = [](bool flyt) {
        return [flyt](Twinform* explorer) {
            vaelg(explorer->strukturCompo().Struktur2(), {"a.txt", "m"});
            explorer->klipbordet().KopierElementer(flyt);
            // The destination is worked out as the sibling "maal" of the folder the explorer
            // currently shows.
            explorer->gaaTilMappe(QFileInfo(explorer->strukturCompo().Mappenavn()).dir().filePath("maal"));
            explorer->strukturCompo().Struktur2()->clearSelection();
            explorer->klipbordet().PasteExecute();
        };
    };
    QTest::newRow("kopi") << Handling(indsaet(false));
    QTest::newRow("flyt") << Handling(indsaet(true));
    QTest::newRow("papirkurv") << Handling([](Twinform* explorer) {
        vaelg(explorer->strukturCompo().Struktur2(), {"a.txt", "m"});
        // A first argument of true sends the entries to the trash;
        // survivesARestartAndListsWhatCannotBeUndone passes false for a permanent delete.
        explorer->sletning().SletElementer(true, true);
    });
    QTest::newRow("omdøb i træet") << Handling([](Twinform* explorer) {
        explorer->gaaTilFil(QFileInfo(explorer->strukturCompo().Mappenavn()).filePath() + "/a.txt");
        // gaaTilFil makes a.txt the tree's current item, and that item is what RenameFil receives.
        explorer->metode().RenameFil("a.txt", "d.txt", explorer->strukturCompo().Struktur2()->currentItem());
    });
    QTest::newRow("ny fil") << Handling([](Twinform* explorer) { explorer->filhandlinger().makeFiler("Tekstfil.txt"); });
}

void FortrydelserTest::undoneAndRedone()
{
    // Snapshot, act, undo, redo, then undo once more through FortrydExecute directly instead of
    // the action.
    QFETCH(Handling, handling);
    Twinform* explorer = start();
    const QStringList foer = verden(*home);
    handling(explorer);
    const QStringList efter = verden(*home);
    QVERIFY(efter != foer);
    QAction* fortryd = explorer->findChild<QAction*>("aFortryd");
    QCOMPARE(fortryd->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    QVERIFY(fortryd->toolTip().startsWith("Fortryd: "));
    // The comma expression waits 50 ms once and reads the action again if it is not yet enabled,
    // giving enable rules that run on a later turn of the event loop a chance to run.
    QVERIFY(fortryd->isEnabled() || (QTest::qWait(50), fortryd->isEnabled()));

    fortryd->trigger();
    QCOMPARE(verden(*home), foer);
    // -1 means no operation is left to undo after the single action has been taken back.
    QCOMPARE(explorer->operationer().historik().naesteFortrydelse(), -1);
    // None of the boxes shown may report entries that were not undone.
    QCOMPARE(boxes->texts().filter("ikke fortrudt"), QStringList());

    explorer->findChild<QAction*>("aGentag")->trigger();
    QCOMPARE(verden(*home), efter);
    fortrydelser(explorer).FortrydExecute();
    QCOMPARE(verden(*home), foer);
}

// Both copies are undone, but maal/a.txt was rewritten after the paste, so it stays. Only b.txt is
// removed, and the box names a.txt with the reason after a "\r".
void FortrydelserTest::changedSinceIsLeftAloneAndNamed()
{
    Twinform* explorer = start();
    vaelg(explorer->strukturCompo().Struktur2(), {"a.txt", "b.txt"});
    explorer->klipbordet().KopierElementer(false);
    explorer->gaaTilMappe(*home / "maal");
    explorer->strukturCompo().Struktur2()->clearSelection();
    explorer->klipbordet().PasteExecute();
    home->write("maal/a.txt", "ændret");

    fortrydelser(explorer).FortrydExecute();
    QVERIFY(QFile::exists(*home / "maal/a.txt"));
    QVERIFY(!QFile::exists(*home / "maal/b.txt"));
    QCOMPARE(boxes->texts().last(), "Følgende elementer blev ikke fortrudt:\r" + *home / "maal/a.txt: er ændret siden");
}

void FortrydelserTest::moveAcrossFileSystemsGoesBack()
{
    // Without a second file system the test is skipped, because a cross-device move is exactly
    // what it checks.
    const auto andet = andetDrev(home->path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    Twinform* explorer = start();
    const QStringList foer = verden(*home);
    flyt(explorer, {"a.txt", "m"}, andet->path());
    QVERIFY(QFile::exists(andet->path() + "/m/c.txt") && !QFile::exists(*home / "kilde/m"));

    explorer->findChild<QAction*>("aFortryd")->trigger();
    QCOMPARE(verden(*home), foer);
    QCOMPARE(QFile(*home / "kilde/a.txt").size(), 3);
    // The destination is emptied, so undoing the move leaves no copy behind.
    QVERIFY(QDir(andet->path()).isEmpty());
}

void FortrydelserTest::moveBackIntoAReadOnlyFolderIsNamed()
{
    // Permissions do not stop root, so running as root would hide the failure this test expects.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    Twinform* explorer = start();
    flyt(explorer, {"a.txt"}, *home / "maal");
    // Removing the owner's write bit makes moving a.txt back into kilde fail.
    QVERIFY(QFile::setPermissions(*home / "kilde", QFile::ReadOwner | QFile::ExeOwner));
    fortrydelser(explorer).FortrydExecute();
    // Write access comes back before the checks, so whatever they find, cleanup can still remove
    // the home.
    QFile::setPermissions(*home / "kilde", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QFile::exists(*home / "maal/a.txt"));
    QVERIFY(boxes->texts().join(u'\n').contains(*home / "maal/a.txt"));
}

void FortrydelserTest::survivesARestartAndListsWhatCannotBeUndone()
{
    // b.txt is deleted permanently and a.txt is sent to the trash. The program is then rebuilt
    // over the same home, so the history has to be read back from disk.
    Twinform* explorer = start();
    vaelg(explorer->strukturCompo().Struktur2(), {"b.txt"});
    explorer->sletning().SletElementer(false, true);
    vaelg(explorer->strukturCompo().Struktur2(), {"a.txt"});
    explorer->sletning().SletElementer(true, true);
    QVERIFY(!QFile::exists(*home / "kilde/a.txt"));

    entry.reset();
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    medStifindere(entry->mainform());
    explorer = start();
    QMenu* liste = fortrydelser(explorer).menu();
    // The menu fills its entries on aboutToShow, so the signal is emitted by hand before they are
    // read. The newest action comes first: the trash move is enabled, and the permanent delete is
    // listed but disabled.
    Q_EMIT liste->aboutToShow();
    const QList<QAction*> punkter = liste->actions();
    QCOMPARE(punkter.size(), 2);
    QVERIFY(punkter[0]->text().endsWith("Læg a.txt i papirkurven") && punkter[0]->isEnabled());
    QVERIFY(punkter[1]->text().endsWith("Slet b.txt permanent  (kan ikke fortrydes)") && !punkter[1]->isEnabled());

    // Undoing the trash move brings a.txt back with its three bytes. The entry is then marked
    // "(fortrudt)", and the tooltip says there is nothing left to undo, since the permanent delete
    // cannot be undone.
    punkter[0]->trigger();
    QCOMPARE(QFile(*home / "kilde/a.txt").size(), 3);
    Q_EMIT liste->aboutToShow();
    QVERIFY(liste->actions()[0]->text().endsWith("(fortrudt)"));
    QCOMPARE(explorer->findChild<QAction*>("aFortryd")->toolTip(), "Fortryd: der er intet at fortryde");
}

QTEST_MAIN(FortrydelserTest)
#include "test_fortrydelser.moc"
