/*
 * Tests the two reopen lists: TReopenFilerX, used here as a favourites list, and TReopenFilerY,
 * used as a history list. The X list puts new entries first, replaces duplicates and saves on
 * edits. The Y list appends, keeps 24 entries and saves only on sorting. Each test builds a list
 * and may attach a QListWidget to mirror its captions and a BoksBeskeder for questions and
 * notices. It then checks the list, the box rows and the lines of the item file. ScriptedBoxes
 * records every box that would be shown and supplies scripted answers.
 */
#include "boxes/boksbeskeder.h"
#include "boxes/tinfform.h"
#include "boxes/tspform.h"
#include "app/treopenfiler.h"
#include "platform/textfile.h"
#include "tests/common/listesider.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMainWindow>
#include <QtTest>

namespace {

// Collects the box rows in order, so the visible list can be compared in one QCOMPARE.
QStringList rows(QListWidget& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts.append(box.item(i)->text());
    return texts;
}

}  // namespace

class ReopenFilerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void fileOfPairsWithAnOddLine();
    void historyInsertsLastAndKeepsItsLimit();
    void favouritesInsertFirstAndSave();
    void sortingMovingAndRemoving();
    void clearingAsksFirst();
    void clicksTestTheEntry();

private:
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<Tinfform> info;
    std::unique_ptr<Tspform> spoergsmaal;
    std::unique_ptr<BoksBeskeder> beskeder;
};

void ReopenFilerTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    main = std::make_unique<QMainWindow>();
    info = std::make_unique<Tinfform>(main.get());
    spoergsmaal = std::make_unique<Tspform>(main.get());
    // The message object wraps the info and question forms, both parented to a main window that
    // init creates first.
    beskeder = std::make_unique<BoksBeskeder>(info.get(), spoergsmaal.get());
}

void ReopenFilerTest::cleanup()
{
    beskeder.reset();
    spoergsmaal.reset();
    info.reset();
    main.reset();
    boxes.reset();
    home.reset();
}

void ReopenFilerTest::fileOfPairsWithAnOddLine()
{
    // Two caption/path pairs plus a caption with no path follow it. The odd line still becomes a
    // third entry with an empty path, and an out-of-range index such as 7 also yields an empty
    // string.
    home->write("liste.txt", "Første\r\n/a\r\nAnden\r\n/b\r\nTredje\r\n");
    TReopenFilerX liste;
    QListWidget box;
    liste.Itemfile = *home / "liste.txt";
    liste.setListeBoks(&box);
    liste.HentReopenFiler();
    QCOMPARE(liste.Antal(), 3);
    QCOMPARE(liste.GetFilnavn(1), QStringLiteral("/b"));
    QCOMPARE(liste.GetFilnavn(2), QString());
    QCOMPARE(liste.GetCaption(7), QString());
    QCOMPARE(rows(box), QStringList({"Første", "Anden", "Tredje"}));
    // Loading fills the box but selects no row.
    QCOMPARE(box.currentRow(), -1);
    // Saving writes the empty path back as its own line, so the file ends with an empty sixth line
    // and holds pairs again.
    liste.GemReopenFiler();
    QCOMPARE(platform::readTextLines(liste.Itemfile),
             std::optional<QStringList>(QStringList({"Første", "/a", "Anden", "/b", "Tredje", ""})));
}

void ReopenFilerTest::historyInsertsLastAndKeepsItsLimit()
{
    TReopenFilerY historie;
    QListWidget box;
    historie.setListeBoks(&box);
    historie.Itemtype = itAndet;
    // 24 entries fill the list. The 25th insertion drops the oldest ("/m1"), so the count stays 24
    // and "/ny" lands at index 23, right after "/m23". The box selects that new row.
    for (int i = 1; i <= 24; ++i)
        historie.InsertItem(QStringLiteral("/m%1").arg(i), QStringLiteral("m%1").arg(i));
    historie.InsertItem("/ny", "ny");
    QCOMPARE(historie.Antal(), 24);
    QCOMPARE(historie.GetFilnavn(23), QStringLiteral("/ny"));
    QCOMPARE(historie.GetFilnavn(22), QStringLiteral("/m23"));
    QCOMPARE(box.currentRow(), 23);

    // Inserting "/a" after "/A" adds nothing, because the paths match case-insensitively, and the
    // earlier caption stays.
    TReopenFilerY mapper;
    mapper.InsertItem("/A", "A");
    mapper.InsertItem("/B", "B");
    mapper.InsertItem("/a", "a");
    QCOMPARE(captions(mapper), QStringList({"A", "B"}));
    TReopenFilerY filer;
    // With itFil the path must exist, so a missing file is not inserted.
    filer.Itemtype = itFil;
    filer.InsertItem(*home / "findes ikke.txt", "x");
    QCOMPARE(filer.Antal(), 0);
}

void ReopenFilerTest::favouritesInsertFirstAndSave()
{
    TReopenFilerX favoritter;
    QListWidget box;
    favoritter.setListeBoks(&box);
    favoritter.Itemfile = *home / "favoritmapper1.txt";
    // New entries go first: after "a" and "b" the order is b, a. "/A" then replaces "/a" and moves
    // to the front.
    favoritter.InsertItem("/a", "a");
    favoritter.InsertItem("/b", "b");
    favoritter.InsertItem("/A", "A igen");
    QCOMPARE(captions(favoritter), QStringList({"A igen", "b"}));
    QVERIFY(!QFileInfo::exists(favoritter.Itemfile));  // inserting saves nothing
    // SetCaption refills the box and saves, and two entries give four lines.
    favoritter.SetCaption(1, "bee");
    QCOMPARE(rows(box), QStringList({"A igen", "bee"}));
    QCOMPARE(platform::readTextLines(favoritter.Itemfile)->size(), 4);
    favoritter.DeleteItemFilnavn("/A", false);
    QCOMPARE(favoritter.Antal(), 1);
    QCOMPARE(rows(box).size(), 2);  // not refilled
    QCOMPARE(platform::readTextLines(favoritter.Itemfile)->size(), 4);  // nor saved
    // "BEE" matches "bee" regardless of case. The now empty list is saved as zero lines.
    favoritter.DeleteItemCaption("BEE");
    QCOMPARE(platform::readTextLines(favoritter.Itemfile)->size(), 0);
}

void ReopenFilerTest::sortingMovingAndRemoving()
{
    TReopenFilerY liste;
    QListWidget box;
    liste.setListeBoks(&box);
    liste.Itemfile = *home / "historiemapper1.txt";
    liste.Itemtype = itAndet;
    for (const char* caption : {"b", "A", "c", "Æble"})
        liste.InsertItem(QStringLiteral("/") + caption, caption);
    // Sorting puts "A" before "b", so case is ignored, and "Æble" after "c". It saves eight lines
    // for the four entries.
    liste.sorterListe();
    QCOMPARE(captions(liste), QStringList({"A", "b", "c", "Æble"}));
    QCOMPARE(platform::readTextLines(liste.Itemfile)->size(), 8);
    // Moving past either end returns false. flytOp(1) swaps A and b, and flytNed(2) swaps c and
    // Æble.
    QVERIFY(!liste.flytOp(0));
    QVERIFY(liste.flytOp(1));
    QVERIFY(!liste.flytNed(3));
    QVERIFY(liste.flytNed(2));
    QCOMPARE(captions(liste), QStringList({"b", "A", "Æble", "c"}));
    liste.DeleteItem(0);
    QCOMPARE(captions(liste), QStringList({"A", "Æble", "c"}));
    // The history list saves only by sorting and its own button.
    QCOMPARE(platform::readTextLines(liste.Itemfile)->first(), QStringLiteral("A"));
    QCOMPARE(platform::readTextLines(liste.Itemfile)->size(), 8);
}

void ReopenFilerTest::clearingAsksFirst()
{
    TReopenFilerX favoritter;
    favoritter.setBeskeder(beskeder.get());
    favoritter.Itemfile = *home / "favoritfiler1.txt";
    favoritter.InsertItem("/x", "x");
    // The question form's "all" checkbox is made visible first, to show that the favourites list
    // hides it when asking.
    spoergsmaal->alleCheck()->setVisible(true);
    // A rejected answer keeps the entry and returns false. Accepting clears the list, returns true
    // and saves an empty file.
    boxes->answer(QDialog::Rejected);
    QVERIFY(!favoritter.SletAlleItems());
    QCOMPARE(favoritter.Antal(), 1);
    boxes->answer(QDialog::Accepted);
    QVERIFY(favoritter.SletAlleItems());
    QCOMPARE(favoritter.Antal(), 0);
    QCOMPARE(platform::readTextLines(favoritter.Itemfile), std::optional<QStringList>(QStringList()));
    QCOMPARE(boxes->texts(), QStringList(2, "Skal alle indførte elementer i listen slettes?"));
    QVERIFY(!boxes->shown.first().alleCheckVisible);

    TReopenFilerY historie;
    historie.setBeskeder(beskeder.get());
    spoergsmaal->alleCheck()->setVisible(true);
    historie.SletAlleItems();
    QVERIFY(boxes->shown.last().alleCheckVisible);  // left as the previous caller had it
}

void ReopenFilerTest::clicksTestTheEntry()
{
    home->make({"mappe/", "fil.txt"});
    TReopenFilerX mapper;
    QListWidget box;
    mapper.setBeskeder(beskeder.get());
    mapper.setListeBoks(&box);
    QStringList klik;
    mapper.OnListeKlik = [&](const QString& caption, const QString& sti) { klik << caption << sti; };
    mapper.OnDblListeKlik = [&](const QString& caption, const QString&) { klik << "dobbelt " + caption; };
    // X inserts first, so row 0 is "mappe" and row 1 is the missing "væk". Without itFil, a
    // missing path is accepted at insertion.
    mapper.InsertItem(*home / "væk", "væk");
    mapper.InsertItem(*home / "mappe", "mappe");
    box.setCurrentRow(0);
    Q_EMIT box.itemClicked(box.item(0));
    Q_EMIT box.itemDoubleClicked(box.item(0));
    box.setCurrentRow(1);
    // Clicking the missing entry shows the folder notice and calls neither callback, so klik holds
    // only the two "mappe" calls.
    Q_EMIT box.itemClicked(box.item(1));
    QCOMPARE(klik, QStringList({"mappe", *home / "mappe", "dobbelt mappe"}));

    TReopenFilerX filer;
    QListWidget filBox;
    filer.Itemtype = itFil;
    filer.setBeskeder(beskeder.get());
    filer.setListeBoks(&filBox);
    filer.InsertItem(*home / "fil.txt", "fil");
    // The file is removed after insertion, so the itFil entry is still listed but its double click
    // finds nothing and shows the file notice.
    QVERIFY(QFile::remove(*home / "fil.txt"));
    filBox.setCurrentRow(0);
    Q_EMIT filBox.itemDoubleClicked(filBox.item(0));
    QCOMPARE(boxes->texts(), QStringList({"Mappen blev ikke fundet.\nSlet eventuelt elementet fra listen.",
                                          "Filen blev ikke fundet.\nSlet eventuelt elementet fra listen."}));
}

QTEST_MAIN(ReopenFilerTest)
#include "test_reopenfiler.moc"
