/*
 * Tests the explorer's pages of visited folders and of favourite folders and files, working them
 * through the explorer's actions. init and cleanup give each test its own test home, scripted
 * message boxes and program entry. The tests then call start to get the first explorer. The liste
 * helper picks one page's list so a test can fill it, select rows and check its captions and item
 * file. The message box texts recorded by the scripted boxes show each refusal.
 */
#include "app/programentry.h"
#include "app/tmainform.h"
#include "explorer/sider/favoritside.h"
#include "explorer/sider/historieside.h"
#include "explorer/tlisteform.h"
#include "app/treopenfiler.h"
#include "explorer/klipbordsforbindelse.h"
#include "explorer/twinform.h"
#include "fileops/tklipbordslister.h"
#include "fileops/tmetodecompo.h"
#include "platform/textfile.h"
#include "tests/common/listesider.h"
#include "tests/common/medstifindere.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tools/findtekst/tfindform.h"
#include "tools/genveje/tgenvejform.h"
#include "tools/kalender/tkalenderform.h"
#include "tools/mappestruktur/tmappestrukturform.h"
#include "tools/programmer/tprogform.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace {

// Finds one page's list. Historie gives the history page's historieDir, Mapper the favourite page
// named sideFav1, and any other value the one named sideFav2. The explorer must hold these pages,
// since the result of findChild is dereferenced unchecked.
TReopenFiler& liste(Twinform* explorer, int hvilken)
{
    if (hvilken == Historie)
        return *explorer->findChild<Historieside*>()->historieDir;
    return *explorer->findChild<Favoritside*>(hvilken == Mapper ? "sideFav1" : "sideFav2")->FavListe;
}

}  // namespace

// The explorer's pages of visited folders and favourite folders and files in the window: the
// clipboard, the active program, the favourite action and the outlines made from them.
class ListesiderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, so no test sees another's files, boxes or settings.
    void init();
    // Frees the three members in the reverse order init made them: the program entry first, the
    // test home last.
    void cleanup();
    void favouritesIntoTheClipboard();
    void programGetsThePathAsOneArgument();
    void lineBreaksNeverReachAListFile();
    void outlinesFromLists();
    void noKeyBoundTwice();

private:
    // Shows the main window and returns the explorer named "Stifinder 1", or null if that window
    // is not a Twinform.
    Twinform* start();

    // Owned through pointers so that init can make a new one for each test and cleanup can end it.
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
};

void ListesiderTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    medStifindere(entry->mainform());
}

void ListesiderTest::cleanup()
{
    entry.reset();
    boxes.reset();
    home.reset();
}

Twinform* ListesiderTest::start()
{
    // Set before start, so the first-run path is not taken.
    entry->mainform().opt.TryedBefore = true;
    entry->start();
    entry->mainform().FormActivate();
    return dynamic_cast<Twinform*>(entry->mainform().getWinform("Stifinder 1"));
}

void ListesiderTest::favouritesIntoTheClipboard()
{
    Twinform* explorer = start();
    fyld(liste(explorer, Mapper), *home, {"a", "væk"});
    explorer->metode().setFlytElementer(true);
    const auto mapperIKlipbordet = [explorer] {
        return qobject_cast<Tlisteform*>(explorer->klipbordet().klipbord())->lister().Mappeliste()->topLevelItemCount();
    };
    liste(explorer, Mapper).ListeBoks()->setCurrentRow(0);
    // The same folder copied twice must still give one entry in the clipboard's folder list.
    udfoer(explorer, "fKopier");
    udfoer(explorer, "fKopier");
    QCOMPARE(mapperIKlipbordet(), 1);
    // The move flag set above must survive the copies.
    QVERIFY(explorer->metode().FlytElementer());

    // The second favourite's folder is removed from disk, so copying it must give the message and
    // add nothing.
    QDir(*home / "l/væk").removeRecursively();
    liste(explorer, Mapper).ListeBoks()->setCurrentRow(1);
    udfoer(explorer, "fKopier");
    QCOMPARE(boxes->texts().last(), QStringLiteral("Mappen kunne ikke findes.\rSlet eventuelt valgte element."));
    QCOMPARE(mapperIKlipbordet(), 1);
}

void ListesiderTest::programGetsThePathAsOneArgument()
{
    const QString optaget = *home / "optaget";
    // The script writes each argument with a NUL after it into a temporary file, then renames it.
    // The recorded file thus appears only when complete, and QTRY_VERIFY does not read a
    // half-written one.
    home->write("optager.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + optaget.toUtf8() + ".tmp' && mv '"
                                  + optaget.toUtf8() + ".tmp' '" + optaget.toUtf8() + "'\n");
    QFile::setPermissions(*home / "optager.sh", QFile::permissions(*home / "optager.sh") | QFile::ExeOwner);
    Twinform* explorer = start();
    entry->mainform().opt.exeProgram = *home / "optager.sh";
    fyld(liste(explorer, Filer), *home, {"a \"b\" c.txt"});
    liste(explorer, Filer).ListeBoks()->setCurrentRow(0);
    udfoer(explorer, "FLopenProgram");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(optaget), 10000);
    QFile fil(optaget);
    QVERIFY(fil.open(QIODevice::ReadOnly));
    // One NUL at the end proves the quoted, spaced path arrived as a single argument rather than
    // split at its blanks.
    QCOMPARE(fil.readAll(), (*home / "l/a \"b\" c.txt").toUtf8() + '\0');
}

void ListesiderTest::lineBreaksNeverReachAListFile()
{
    Twinform* explorer = start();
    fyld(liste(explorer, Mapper), *home, {"a"});
    liste(explorer, Mapper).ListeBoks()->setCurrentRow(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("to\nlinjer"));
    // Pasting two lines as a caption: the line break must become a space.
    udfoer(explorer, "pasteFavMapper");
    udfoer(explorer, "fRenameCaption");
    QCOMPARE(liste(explorer, Mapper).GetCaption(0), QStringLiteral("to linjer"));
    QCOMPARE(platform::readTextLines(liste(explorer, Mapper).Itemfile)->size(), 2);
    // Reloading from the file must give back the same single caption.
    liste(explorer, Mapper).HentReopenFiler();
    QCOMPARE(captions(liste(explorer, Mapper)), QStringList{"to linjer"});

    // A folder whose name holds a line break stays out of every list that has a file.
    home->make({"a\nb/"});
    // Visiting a folder with a line break in its name must not add it to the history.
    explorer->gaaTilMappe(*home / "a\nb");
    QVERIFY(!captions(liste(explorer, Historie)).contains("a\nb"));
    entry->mainform().EditSti()->setText(*home / "a\nb");
    udfoer(explorer, "aInsertFavoritmappe");
    QCOMPARE(boxes->texts().last(), QStringLiteral("Navnet indeholder et linjeskift og kan ikke gemmes i listen."));
    // The refused insert leaves the one favourite from above.
    QCOMPARE(liste(explorer, Mapper).Antal(), 1);
    QCOMPARE(platform::readTextLines(liste(explorer, Mapper).Itemfile)->size() % 2, 0);
}

void ListesiderTest::outlinesFromLists()
{
    Twinform* explorer = start();
    fyld(liste(explorer, Filer), *home, {"f/1.txt", "f/2.txt", "F/3.txt"});
    const QString mappe = *home / "l/f";
    // listensMapper with both flags gives the folder once, and with the second flag false gives
    // each file's folder, "f" twice and "F" once.
    QCOMPARE(listensMapper(liste(explorer, Filer), true, true), QStringList{mappe});
    QCOMPARE(listensMapper(liste(explorer, Filer), true, false), (QStringList{mappe, mappe, *home / "l/F"}));
    udfoer(explorer, "fxStruktur");
    QTreeWidget* tree1 = explorer->strukturCompo().Struktur1();
    QCOMPARE(explorer->strukturCompo().AktiveStruktur(), 1);
    QStringList punkter;
    for (QTreeWidgetItemIterator it(tree1); *it; ++it)
        punkter.append((*it)->text(0));
    // The outline lists folder "f" once though two files lie in it.
    QCOMPARE(punkter.count("f"), 1);

    // A history whose folders are all gone: the message, and the tree as it was.
    fyld(liste(explorer, Historie), *home, {"x", "y"});
    QDir(*home / "l/x").removeRecursively();
    QDir(*home / "l/y").removeRecursively();
    // Taken before the history outline, which finds no existing folder, so the tree must keep its
    // count.
    const int foer = tree1->topLevelItemCount();
    udfoer(explorer, "hStruktur");
    QCOMPARE(boxes->texts().last(), QStringLiteral("Der blev ikke fundet eksisterende emner i historielisten."));
    QCOMPARE(tree1->topLevelItemCount(), foer);

    // A drive's root gets the drive's caption.
    explorer->gaaTilMappe(QStringLiteral("/"));
    entry->mainform().EditSti()->setText(QStringLiteral("/"));
    udfoer(explorer, "aInsertFavoritmappe");
    QCOMPARE(liste(explorer, Mapper).GetCaption(0), QStringLiteral("Drev /"));
}

// No two actions that can fire at the same time share a key: Qt fires neither of them then.
void ListesiderTest::noKeyBoundTwice()
{
    // Tools are registered before start so their actions exist when the windows open.
    registrerProgrammer(entry->mainform());
    registrerFindtekst(entry->mainform());
    registrerKalender(entry->mainform());
    registrerMappestruktur(entry->mainform());
    registrerGenveje(entry->mainform());
    Twinform* foerste = start();
    Tmainform& main = entry->mainform();
    main.hovedhandling("aVisKlipbordet")->trigger();
    main.hovedhandling("aStifinder")->trigger();
    main.hovedhandling("progInsert")->trigger();
    main.hovedhandling("findTekst")->trigger();
    main.hovedhandling("OpretSmappe")->trigger();
    main.vaerktoejsregister().aabn("opretGenveje");  // its action wants a current element
    main.hovedhandling("visKalender")->trigger();
    // Both explorers must be open, so that shortcuts repeated across their windows are compared
    // too.
    QVERIFY(foerste && main.getWinform("Stifinder 2"));

    // Where an action's keys work: its widget and what lies in it, or its whole window. An action
    // in a menu works where the menu hangs (a button or another menu); a menu that hangs nowhere
    // lends its actions no keys.
    std::function<QList<QWidget*>(QAction*, Qt::ShortcutContext)> omraader = [&](QAction* action, Qt::ShortcutContext kontekst) {
        QList<QWidget*> steder;
        for (QObject* o : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(o))
                steder += omraader(menu->menuAction(), kontekst);
            else if (auto* w = qobject_cast<QWidget*>(o))
                steder.append(kontekst == Qt::WindowShortcut ? w->window() : w);
        }
        return steder;
    };
    // Two places overlap when one is the other or contains it, since a key then reaches both.
    const auto overlapper = [](QWidget* a, QWidget* b) { return a == b || a->isAncestorOf(b) || b->isAncestorOf(a); };
    QList<QAction*> handlinger;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QAction* action : window->findChildren<QAction*>())
            if (!action->shortcut().isEmpty() && !handlinger.contains(action))
                handlinger.append(action);
    QStringList dobbelte;
    for (qsizetype i = 0; i < handlinger.size(); ++i)
        for (qsizetype j = i + 1; j < handlinger.size(); ++j) {
            QAction* a = handlinger[i];
            QAction* b = handlinger[j];
            if (a->shortcut() != b->shortcut())
                continue;
            for (QWidget* sa : omraader(a, a->shortcutContext()))
                for (QWidget* sb : omraader(b, b->shortcutContext()))
                    if (overlapper(sa, sb))
                        dobbelte.append(a->shortcut().toString() + u' ' + a->objectName() + u'/' + b->objectName());
        }
    // One pair may overlap in several places, so each clash is reported once.
    dobbelte.removeDuplicates();
    QVERIFY2(dobbelte.isEmpty(), qPrintable(dobbelte.join(QStringLiteral(", "))));
}

QTEST_MAIN(ListesiderTest)
#include "test_listesider.moc"
