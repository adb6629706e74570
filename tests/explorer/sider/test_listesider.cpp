/*
 * Tests the history page and the two favourite pages without an explorer window. init builds all
 * three under one TestSidevaert, each with its own list file in the options folder. pageHandlers
 * runs one table row: fill a list, select a line, maybe delete an entry on disk, run an action by
 * name, then compare captions, selection, saved file and message. enableRules checks which actions
 * are enabled for a given count, selection, edit text, program and clipboard.
 * failedSaveIsNoSuccess makes the history save fail.
 */
#include "app/treopenfiler.h"
#include "explorer/sider/favoritside.h"
#include "explorer/sider/historieside.h"
#include "platform/textfile.h"
#include "tests/common/listesider.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"
#include "tests/common/testsidevaert.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {

// The captions in a list's file, every other line from the first.
QStringList iFilen(const TReopenFiler& liste)
{
    const auto linjer = platform::readTextLines(liste.Itemfile);
    QStringList tekster;
    for (qsizetype i = 0; linjer && i < linjer->size(); i += 2)
        tekster.append(linjer->at(i));
    return tekster;
}

}  // namespace

// The explorer's pages of visited folders and favourite folders and files on their own: their
// buttons and rules.
class ListesiderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pageHandlers_data();
    void pageHandlers();
    void enableRules_data();
    void enableRules();
    void failedSaveIsNoSuccess();

private:
    TReopenFiler& liste(int hvilken) const;

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> kontekst;
    std::unique_ptr<TestSidevaert> vaert;
    Historieside* historie = nullptr;
    Favoritside* favoritMapper = nullptr;
    Favoritside* favoritFiler = nullptr;
};

void ListesiderTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    kontekst = std::make_unique<TestProgramkontekst>();
    vaert = std::make_unique<TestSidevaert>();
    // The list files lie in the options folder the context made. Each page gets the host as
    // parent, so actions are found through the host and resetting vaert deletes all three.
    const QString mappe = kontekst->folders.OptMappe;
    historie = new Historieside(*kontekst, *vaert, mappe + "historiemapper1.txt", vaert.get());
    favoritMapper = new Favoritside(*kontekst, *vaert, false, mappe + "favoritmapper1.txt", vaert.get());
    favoritFiler = new Favoritside(*kontekst, *vaert, true, mappe + "favoritfiler1.txt", vaert.get());
    // The window went to its first folder when it opened.
    historie->besoegt(home->path());
}

void ListesiderTest::cleanup()
{
    // Teardown runs in reverse order of creation. The host and its pages go first, while the
    // context and HOME they use still exist.
    vaert.reset();
    kontekst.reset();
    boxes.reset();
    home.reset();
}

// Maps the enum to a list: Historie gives the history page's list, Mapper the favourite folders
// page's list, and any other value the favourite files page's list.
TReopenFiler& ListesiderTest::liste(int hvilken) const
{
    if (hvilken == Historie)
        return *historie->historieDir;
    return *(hvilken == Mapper ? favoritMapper : favoritFiler)->FavListe;
}

// Each row gives the list, its captions before, the selected row (-1 for none), an entry deleted
// on disk first, the action's object name, the captions and selection after, the captions in the
// file after, and the expected message. Example: hSlet on a, b, c with row 2 selected leaves a, b
// with row 1 selected. The file still lists a, b, c, because fyld saved it and hSlet did not.
void ListesiderTest::pageHandlers_data()
{
    QTest::addColumn<int>("hvilken");
    QTest::addColumn<QStringList>("foer");
    QTest::addColumn<int>("valgt");
    QTest::addColumn<QString>("slettet");  // a folder or file of the list deleted on disk first
    QTest::addColumn<QString>("handling");
    QTest::addColumn<QStringList>("efter");
    QTest::addColumn<int>("valgtEfter");
    QTest::addColumn<QStringList>("paaDisk");  // the captions in the list's file afterwards
    QTest::addColumn<QString>("besked");       // the last message, or the status line after "status:"
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("hSlet of the last line selects the new last")
        << int(Historie) << abc << 2 << "" << "hSlet" << QStringList{"a", "b"} << 1 << abc << "";
    QTest::newRow("hSlet of the only line selects none")
        << int(Historie) << QStringList{"a"} << 0 << "" << "hSlet" << QStringList{} << -1 << QStringList{"a"} << "";
    QTest::newRow("hNed moves and selects; the history is saved only by Gem")
        << int(Historie) << abc << 0 << "" << "hNed" << QStringList{"b", "a", "c"} << 1 << abc << "";
    QTest::newRow("hGem") << int(Historie) << QStringList{"b", "a"} << 0 << "" << "hGem" << QStringList{"b", "a"} << 0
                          << QStringList{"b", "a"} << "status:Listen er gemt!";
    QTest::newRow("bmSorter saves the history at once")
        << int(Historie) << QStringList{"c", "A", "b"} << -1 << "" << "bmSorter" << QStringList{"A", "b", "c"} << -1
        << QStringList{"A", "b", "c"} << "";
    // <l> stands for the home's l folder and is filled in by pageHandlers. \r separates the label
    // from the path.
    QTest::newRow("bmMappenavn") << int(Historie) << abc << 1 << "" << "bmMappenavn" << abc << 1 << abc
                                 << "Mappenavn:\r<l>/b";
    QTest::newRow("bmMappenavn, deleted") << int(Historie) << abc << 1 << "b" << "bmMappenavn" << abc << 1 << abc
                                          << "Mappen kunne ikke findes.";
    // fOp moves b to row 0 in the list, but the file keeps a, b until a later removal saves.
    QTest::newRow("fOp is on disk only with the next removal")
        << int(Mapper) << QStringList{"a", "b"} << 1 << "" << "fOp" << QStringList{"b", "a"} << 0
        << QStringList{"a", "b"} << "";
    QTest::newRow("fSletValgte saves") << int(Mapper) << abc << 1 << "" << "fSletValgte" << QStringList{"a", "c"} << 1
                                       << QStringList{"a", "c"} << "";
    QTest::newRow("visFavMappenavn") << int(Mapper) << abc << 0 << "" << "visFavMappenavn" << abc << 0 << abc
                                     << "Mappenavn:\r<l>/a";
    QTest::newRow("visFavMappenavn, deleted")
        << int(Mapper) << abc << 0 << "a" << "visFavMappenavn" << abc << 0 << abc << "Filen kunne ikke findes.";
    QTest::newRow("sorterFilFavKnap") << int(Filer) << QStringList{"b.txt", "a.txt"} << -1 << "" << "sorterFilFavKnap"
                                      << QStringList{"a.txt", "b.txt"} << -1 << QStringList{"a.txt", "b.txt"} << "";
    QTest::newRow("visFavFilnavn") << int(Filer) << QStringList{"a.txt"} << 0 << "" << "visFavFilnavn"
                                   << QStringList{"a.txt"} << 0 << QStringList{"a.txt"}
                                   << "Mappenavn:\r<l>\rFilnavn:\ra.txt";
    QTest::newRow("visFavFilnavn, deleted") << int(Filer) << QStringList{"a.txt"} << 0 << "a.txt" << "visFavFilnavn"
                                            << QStringList{"a.txt"} << 0 << QStringList{"a.txt"}
                                            << "Filen kunne ikke findes.";
    QTest::newRow("FLopen, deleted") << int(Filer) << QStringList{"a.txt"} << 0 << "a.txt" << "FLopen"
                                     << QStringList{"a.txt"} << 0 << QStringList{"a.txt"} << "Filen kunne ikke findes.";
}

void ListesiderTest::pageHandlers()
{
    QFETCH(int, hvilken);
    QFETCH(QStringList, foer);
    QFETCH(int, valgt);
    QFETCH(QString, slettet);
    QFETCH(QString, handling);
    QFETCH(QStringList, efter);
    QFETCH(int, valgtEfter);
    QFETCH(QStringList, paaDisk);
    QFETCH(QString, besked);
    TReopenFiler& l = liste(hvilken);
    // fyld saves the list and clears the selection, so the row is selected after it.
    fyld(liste(hvilken), *home, foer);
    l.ListeBoks()->setCurrentRow(valgt);
    // The entry is removed after the list was saved, so the list names a path that is gone. A
    // folder needs removeRecursively, a file QFile::remove.
    if (!slettet.isEmpty())
        QVERIFY(QFileInfo(*home / ("l/" + slettet)).isDir() ? QDir(*home / ("l/" + slettet)).removeRecursively()
                                                            : QFile::remove(*home / ("l/" + slettet)));
    // The edit field of a favourite page holds the caption clicked last.
    if (auto* edit = vaert->findChild<QLineEdit*>(hvilken == Filer ? "RenamFEdit" : "RenamMEdit"))
        edit->setText(l.GetCaption(valgt));
    // Messages shown while filling are dropped, so only the action's message is compared.
    boxes->shown.clear();

    // udfoer waits one event-loop turn so the rules have run, then fails the test if the action is
    // disabled.
    udfoer(vaert.get(), handling);
    QCOMPARE(captions(l), efter);
    QCOMPARE(l.ListeBoks()->currentRow(), valgtEfter);
    QCOMPARE(iFilen(l), paaDisk);
    // Example: <l>/b becomes the home path followed by /l/b.
    besked.replace("<l>", *home / "l");
    // A status expectation is matched against the latest status line, minus its "status:" prefix
    // of 7 characters. Any other expectation is matched against the first box text. value() gives
    // an empty string on an empty list, so an empty expectation passes when no box was shown.
    if (besked.startsWith("status:"))
        QCOMPARE(kontekst->statusbeskeder.value(kontekst->statusbeskeder.size() - 1), besked.mid(7));
    else
        QCOMPARE(boxes->texts().value(0), besked);
}

// Each row sets the list's entry count, the selected row, the edit field's text, the main window's
// program and the system clipboard text. It then names actions that must be enabled and actions
// that must be disabled. Example: "last line" selects row 2 of three favourite folders and expects
// fOp enabled and fNed disabled.
void ListesiderTest::enableRules_data()
{
    QTest::addColumn<int>("hvilken");
    QTest::addColumn<int>("antal");
    QTest::addColumn<int>("valgt");
    QTest::addColumn<QString>("tekst");         // the page's edit field
    QTest::addColumn<QString>("program");       // the main window's active program
    QTest::addColumn<QString>("systemklipbord");
    QTest::addColumn<QStringList>("aktive");
    QTest::addColumn<QStringList>("passive");
    QTest::newRow("no line") << int(Historie) << 0 << -1 << "" << "" << ""
                             << QStringList{"hHent"} << QStringList{"hOp", "hNed", "hSlet", "hClearListe", "hStruktur"};
    QTest::newRow("first line") << int(Historie) << 3 << 0 << "" << "" << ""
                                << QStringList{"hNed", "hSlet", "hClearListe", "hStruktur2"} << QStringList{"hOp"};
    QTest::newRow("last line") << int(Mapper) << 3 << 2 << "x" << "" << ""
                               << QStringList{"fOp", "MLVisMappe", "fKopier", "fRenameCaption", "kopierFavMapper"}
                               << QStringList{"fNed", "pasteFavMapper"};
    QTest::newRow("empty edit field") << int(Mapper) << 2 << 0 << "" << "" << "tekst"
                                      << QStringList{"pasteFavMapper", "fSletValgte"}
                                      << QStringList{"fRenameCaption", "kopierFavMapper", "visFavMappenavn"};
    QTest::newRow("no active program") << int(Filer) << 2 << 1 << "" << "" << ""
                                       << QStringList{"FLopen", "FLopenEdit", "fLkopier", "FLVisMappe"}
                                       << QStringList{"FLopenProgram", "FLned", "visFavFilnavn"};
    QTest::newRow("an active program") << int(Filer) << 2 << 1 << "x" << "/bin/true" << ""
                                       << QStringList{"FLopenProgram", "visFavFilnavn", "FLRenameCaption"}
                                       << QStringList{"pasteFavFiler"};
}

void ListesiderTest::enableRules()
{
    QFETCH(int, hvilken);
    QFETCH(int, antal);
    QFETCH(int, valgt);
    QFETCH(QString, tekst);
    QFETCH(QString, program);
    QFETCH(QString, systemklipbord);
    QFETCH(QStringList, aktive);
    QFETCH(QStringList, passive);
    // The clipboard belongs to the whole process, so every row sets it, even to empty text, and an
    // earlier row's text cannot carry over.
    QGuiApplication::clipboard()->setText(systemklipbord);
    kontekst->opt.exeProgram = program;
    // fyld makes these names folders for the two folder lists and files only for the files list.
    // antal 2 takes e0.txt and e1.txt.
    const QStringList navne{"e0.txt", "e1.txt", "e2.txt"};
    fyld(liste(hvilken), *home, navne.mid(0, antal));
    liste(hvilken).ListeBoks()->setCurrentRow(valgt);
    if (auto* edit = vaert->findChild<QLineEdit*>(hvilken == Filer ? "RenamFEdit" : "RenamMEdit"))
        edit->setText(tekst);
    // The rules run from the event loop, so the enabled states are read only after a wait.
    QTest::qWait(20);
    for (const QString& navn : aktive)
        QVERIFY2(vaert->findChild<QAction*>(navn)->isEnabled(), qPrintable(navn));
    for (const QString& navn : passive)
        QVERIFY2(!vaert->findChild<QAction*>(navn)->isEnabled(), qPrintable(navn));
}

void ListesiderTest::failedSaveIsNoSuccess()
{
    fyld(liste(Historie), *home, {"a"});
    // A list file below a file cannot be written, not even by root.
    home->write("ikke en mappe", "x");
    historie->historieDir->Itemfile = *home / "ikke en mappe/historiemapper1.txt";
    historie->HListeForandret = true;
    // The status line is emptied first, so the check below cannot be fooled by a success message
    // left from before.
    kontekst->UdskrivInfo(QString());
    udfoer(vaert.get(), "hGem");
    QVERIFY(kontekst->statusbeskeder.last() != QStringLiteral("Listen er gemt!"));
    QVERIFY(boxes->texts().last().startsWith(QStringLiteral("Listen kunne ikke gemmes i filen:")));
    QTest::qWait(20);
    // After the failed save, hGem is expected to stay enabled, since the list is still unsaved.
    QVERIFY(vaert->findChild<QAction*>("hGem")->isEnabled());
}

QTEST_MAIN(ListesiderTest)
#include "test_listesider.moc"
