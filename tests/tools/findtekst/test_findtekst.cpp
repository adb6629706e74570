/*
 * Drives the text-search tool inside a full running program. Each test builds a fresh home folder,
 * scripted message boxes and a shell that records launch calls, then registers the tool with a
 * reader that can be held on one document. The test opens the tool on a path set in the main
 * window's path field. aabn triggers the main action and finds the form either as its own window
 * or as an MDI child; soeg types a search text through udfoer and then waits for the search to
 * end. Assertions read the form's widgets by object name, the boxes shown, the shell calls
 * gathered in kald and the option files in the program's option folder.
 */
#include "app/kontroller.h"
#include "app/programentry.h"
#include "app/tmainform.h"
#include "boxes/modalseam.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "tests/common/optagendeshell.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tools/findtekst/tfindform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

// The window "Find tekst" in the running program: taking up the current element, searching,
// Stop, the rows' buttons, the page of types and the option file of its own window.
class FindtekstTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void takesUpTheCurrentElement();
    void searchListsHits();
    void stopKeepsHitsAndClosingStops();
    void openingRows();
    void typePage();
    void malformedTypeFileIsKept();
    void fileFromDisk();
    void ownWindowPlace();

private:
    Tmainform& main() { return entry->mainform(); }
    Tfindform* aabn(const QString& element);
    void soeg(Tfindform* form, const QString& ord);
    // findChild returns null for an unknown name, so the name must match the form's action
    // exactly.
    QAction* action(Tfindform* form, const char* navn) { return form->findChild<QAction*>(navn); }
    // Triggers an action once its enable rule, run at the next turn of the event loop, allows it.
    void udfoer(Tfindform* form, const char* navn);
    QTableView* liste(Tfindform* form) { return form->findChild<QTableView*>("findis"); }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
    // The recording shell holds a pointer to this list and appends one entry per launch, so tests
    // read path, verb and arguments in call order.
    QList<OptagendeShell::Kald> kald;
    // Points into the shell that the platform owns after installation; it stays valid until
    // cleanup installs null.
    OptagendeShell* shell = nullptr;
    // b.txt is read until the search is stopped, as a large document would be.
    std::atomic_bool langsom = false;
    // Set by the reader the moment it starts holding b.txt, so a test can wait until a search is
    // surely running before stopping or closing it.
    std::atomic_bool iGang = false;
};

void FindtekstTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    kald.clear();
    auto fake = std::make_unique<OptagendeShell>(&kald);
    shell = fake.get();
    platform::install<platform::Shell>(std::move(fake));
    // Both flags are read by the reader lambda, so each test starts with the reader unblocked.
    langsom = false;
    iGang = false;
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    Tmainform& m = entry->mainform();
    // The factory captures this test and the main window; the second argument is true while the
    // option is 0, which keeps the form in the MDI area.
    m.vaerktoejsregister().registrer("findTekst", [this, &m] {
        return new Tfindform(m, m.opt.openTekstfiler == 0, [this](const QString& sti, const std::atomic_bool& stop) {
            // With langsom set, reading b.txt spins until the stop flag is raised by Stop, Escape
            // or closing; every other document is read at once.
            if (langsom && sti.endsWith("b.txt")) {
                iGang = true;
                while (!stop)
                    QThread::msleep(1);
            }
            return laesDokument(sti, stop);
        });
    }, {"Findoptions.txt", {20, 40, 576, 728}});
    m.opt.TryedBefore = true;
    entry->start();
    m.FormActivate();
    home->write("d/a.txt", "kaffe og kaffe\nte");
    home->write("d/b.txt", "mere kaffe");
    home->write("d/c.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Kaffe Sans;}}bl\\'e5b\\'e6r og kaffe\\par}");
    home->write("d/under/d.txt", "kaffe");
}

void FindtekstTest::cleanup()
{
    // The program goes first, while the recording shell is still installed; then the shell is
    // removed so the next test installs its own.
    entry.reset();
    platform::install<platform::Shell>(nullptr);
    boxes.reset();
    home.reset();
}

Tfindform* FindtekstTest::aabn(const QString& element)
{
    main().EditSti()->setText(element);
    main().hovedhandling("findTekst")->trigger();
    // With openTekstfiler at 1 the form is a top-level window; otherwise it lives in the MDI area
    // and is found as a child of the main window. Null results when neither holds.
    for (QWidget* vindue : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Tfindform*>(vindue))
            return form;
    return main().findChild<Tfindform*>();
}

void FindtekstTest::udfoer(Tfindform* form, const char* navn)
{
    // Polls with the event loop running and fails the test after its timeout if the action stays
    // disabled.
    QTRY_VERIFY(action(form, navn)->isEnabled());
    action(form, navn)->trigger();
}

void FindtekstTest::soeg(Tfindform* form, const QString& ord)
{
    form->findChild<QComboBox*>("EditFind")->setEditText(ord);
    udfoer(form, "AfindBib");
    // Waiting on soeger keeps the checks that follow from reading a half-filled list.
    QTRY_VERIFY(!form->soeger());
}

void FindtekstTest::takesUpTheCurrentElement()
{
    Tfindform* form = aabn(*home / "d/a.txt");
    QVERIFY(form);
    auto* sider = form->findChild<QTabWidget*>("sider");
    // The element's folder gets a trailing separator, and the filter is chosen from the element's
    // extension.
    QCOMPARE(form->findChild<QLineEdit*>("dirEdit")->text(), *home / "d/");
    QCOMPARE(sider->currentIndex(), 0);
    QCOMPARE(form->findChild<QComboBox*>("filterBoks")->currentText(), "Tekstfil (*.txt)");
    QVERIFY(boxes->shown.isEmpty());
    // The main window's option group for this tool stays disabled while the tool is open; it is
    // enabled again after closing.
    QVERIFY(!main().findChild<QGroupBox*>("openTekstfiler")->isEnabled());

    // Coming back to the window is no new request; the action is.
    home->write("d/e.xyz", "");
    main().EditSti()->setText(*home / "d/e.xyz");
    form->activateWindow();
    main().FormActivate();
    QCoreApplication::processEvents();
    QVERIFY(boxes->shown.isEmpty());
    main().hovedhandling("findTekst")->trigger();
    // The unregistered extension gives a message, and the tabs turn to index 1.
    QCOMPARE(boxes->texts(), QStringList{"Filtypen er ikke registreret.\nDu må selv registrere filtypen, hvis der er tale om en tekstfil."});
    QCOMPARE(sider->currentIndex(), 1);

    // A folder has no extension, so the tool asks for a type and stays on the first tab.
    aabn(*home / "d/under");
    QCOMPARE(boxes->texts().last(), "Der er ikke registreret en filtype.\nBestem hvilken filtype, der skal søges i.");
    QCOMPARE(form->findChild<QLineEdit*>("dirEdit")->text(), *home / "d/under/");
    QCOMPARE(sider->currentIndex(), 0);

    // The type of a file the main window asks for.
    main().EditSti()->setText(*home / "d/c.rtf");
    // visType matches the pattern regardless of case and selects its entry. An unknown pattern
    // returns false and shows no box, so the count stays at two.
    QVERIFY(form->visType("*.RTF"));
    QCOMPARE(form->findChild<QComboBox*>("filterBoks")->currentText(), "Rich Text (*.rtf)");
    QVERIFY(!form->visType("*.xyz"));
    QCOMPARE(boxes->shown.size(), 2);
}

void FindtekstTest::searchListsHits()
{
    Tfindform* form = aabn(*home / "d/a.txt");
    QVERIFY(!action(form, "AfindBib")->isEnabled() || form->findChild<QComboBox*>("EditFind")->currentText().isEmpty());
    soeg(form, "KAFFE");
    QTableView* findis = liste(form);
    // The search ignores case and does not enter d/under, and the text filter leaves out c.rtf.
    // a.txt gives two rows, one per hit, and b.txt gives one.
    QCOMPARE(findis->model()->rowCount(), 3);
    QCOMPARE(form->findChild<QLabel*>("countdis")->text(), "3");
    const auto celle = [findis](int r, int c) { return findis->model()->index(r, c).data().toString(); };
    QCOMPARE(celle(0, 0), *home / "d/a.txt");
    // Column 1 is the 0-based offset of the hit in its line: "kaffe " (6) plus "og " (3) puts the
    // second hit at 9. Column 2 is the whole line.
    QCOMPARE(celle(1, 1), "9");
    QCOMPARE(celle(1, 2), "kaffe og kaffe");
    QCOMPARE(celle(2, 0), *home / "d/b.txt");
    QCOMPARE(findis->model()->index(2, 0).data(Qt::ToolTipRole).toString(), *home / "d/b.txt");

    // The document and the line share the list's width as the window's width changes.
    auto* ramme = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ramme->showNormal();
    // The columns' widths and the list's, at a width of the window.
    const auto bredder = [findis, ramme](int bredde) {
        ramme->resize(bredde, 500);
        QCoreApplication::processEvents();
        return QList<int>{findis->columnWidth(0), findis->columnWidth(1), findis->columnWidth(2), findis->viewport()->width()};
    };
    const QList<int> smal = bredder(500);
    const QList<int> bred = bredder(900);
    for (const QList<int>& b : {smal, bred})
        QCOMPARE(b[0] + b[1] + b[2], b[3]);
    // Widening by 400 pixels gives at least 150 to both the document and line columns, so neither
    // keeps a fixed width.
    QVERIFY(bred[0] - smal[0] >= 150 && bred[2] - smal[2] >= 150);
    ramme->showMaximized();

    // RTF documents by their text; the history keeps each search text once.
    form->findChild<QComboBox*>("filterBoks")->setCurrentText("Rich Text (*.rtf)");
    soeg(form, "blåbær");
    QCOMPARE(findis->model()->rowCount(), 1);
    // The RTF document is matched on its plain text, and the list shows that text rather than the
    // markup.
    QCOMPARE(celle(0, 2), "blåbær og kaffe");
    form->findChild<QCheckBox*>("Check2")->setChecked(true);
    soeg(form, "Kaffe");
    // With Check2 ticked, "Kaffe" finds nothing, though the text holds "kaffe" and the font table
    // holds "Kaffe Sans".
    QCOMPARE(findis->model()->rowCount(), 0);
    soeg(form, "blåbær");
    // The history holds KAFFE, blåbær and Kaffe: texts that differ only in case are separate
    // entries, and the repeated blåbær adds none.
    QCOMPARE(form->findChild<QComboBox*>("EditFind")->count(), 3);

    // Removing rows: the row at the removed place is chosen next, or the one before the end.
    form->findChild<QCheckBox*>("Check2")->setChecked(false);
    form->findChild<QComboBox*>("filterBoks")->setCurrentText("Tekstfil (*.txt)");
    soeg(form, "kaffe");
    findis->selectRow(1);
    udfoer(form, "Afjern");
    QCOMPARE(findis->model()->rowCount(), 2);
    // Removing row 1 of three leaves two, and the former row 2, now at index 1, is selected;
    // removing that last row then selects row 0.
    QCOMPARE(findis->selectionModel()->selectedRows().value(0).row(), 1);
    udfoer(form, "Afjern");
    QCOMPARE(findis->selectionModel()->selectedRows().value(0).row(), 0);
    QCOMPARE(form->findChild<QLabel*>("countdis")->text(), "1");
    udfoer(form, "AsletAlt");
    QCOMPARE(findis->model()->rowCount(), 0);
    // Removing all rows also empties the search text.
    QCOMPARE(form->findChild<QComboBox*>("EditFind")->currentText(), QString());
}

void FindtekstTest::stopKeepsHitsAndClosingStops()
{
    // The reader now holds b.txt until the search is stopped.
    langsom = true;
    Tfindform* form = aabn(*home / "d/a.txt");
    QAction* findBib = action(form, "AfindBib");
    form->findChild<QComboBox*>("EditFind")->setEditText("kaffe");
    findBib->trigger();
    QTRY_VERIFY(iGang);
    QCOMPARE(findBib->text(), "Stop");
    QCOMPARE(findBib->toolTip(), "Stop søgningen");
    // Both hits of a.txt are listed while b.txt is still held.
    QTRY_COMPARE(form->findChild<QLabel*>("countdis")->text(), "2");
    // Escape raises the stop flag; the hits found so far stay, and no box explains the stop.
    QTest::keyClick(form, Qt::Key_Escape);
    QTRY_VERIFY(!form->soeger());
    QCOMPARE(findBib->text(), "Find i bibliotek");
    QCOMPARE(liste(form)->model()->rowCount(), 2);
    QVERIFY(boxes->shown.isEmpty());

    // Closing while a search runs stops it; the window goes at once.
    iGang = false;
    findBib->trigger();
    QTRY_VERIFY(iGang);
    QPointer<Tfindform> vindue = form;
    QElapsedTimer tid;
    tid.start();
    form->findChild<QPushButton*>("ButtonLuk")->click();
    QTRY_VERIFY(vindue.isNull());
    // The close does not wait on the reader, because the stop flag frees it within its 1 ms
    // sleeps.
    QVERIFY(tid.elapsed() < 1000);
    QVERIFY(main().findChild<QGroupBox*>("openTekstfiler")->isEnabled());
}

void FindtekstTest::openingRows()
{
    // The quotes and spaces in the name check that each path reaches the program as one argument.
    home->write("d/et \"citat\" dok.txt", "kaffe kaffe");
    const QString dok = *home / "d/et \"citat\" dok.txt";
    Tfindform* form = aabn(dok);
    soeg(form, "kaffe");
    QTableView* findis = liste(form);
    QCOMPARE(findis->model()->rowCount(), 5);  // a.txt twice, b.txt, the document twice

    // Open all: the chosen program gets the selected rows' documents in row order, each whole.
    main().opt.exeProgram = "/usr/bin/redigering";
    // Rows 3 and 4 are the two hits in the quoted document, as the arguments below show.
    findis->selectionModel()->select(QItemSelection(findis->model()->index(3, 0), findis->model()->index(4, 2)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    udfoer(form, "AopenAll");
    QCOMPARE(boxes->shown.last().text,
             "Der er 2 dokumenter i listen.\nDe forsøges åbnet med valgte program:\nredigering\nSkal de alle åbnes?");
    QVERIFY(!boxes->shown.last().alleCheckVisible);
    // The scripted box accepted, so one launch carries both paths; a document with two selected
    // rows is passed twice.
    QCOMPARE(kald.size(), 1);
    QCOMPARE(kald[0].sti, "/usr/bin/redigering");
    QCOMPARE(kald[0].argumenter, (QStringList{dok, dok}));
    // Scripts the next box as rejected, so the single-row question launches nothing and kald stays
    // at one.
    boxes->answer(QDialog::Rejected);
    findis->selectRow(2);
    udfoer(form, "AopenAll");
    QCOMPARE(boxes->shown.last().text, "Der er valgt et dokument i listen.\nSkal det åbnes med redigering");
    QCOMPARE(kald.size(), 1);

    // Open for editing, falling back on open; a failure of both is explained.
    shell->editSvar = platform::shellIngenTilknytning;
    const QPoint foersteRaekke = findis->visualRect(findis->model()->index(0, 0)).center();
    QTest::mouseClick(findis->viewport(), Qt::LeftButton, {}, foersteRaekke);
    QTest::mouseDClick(findis->viewport(), Qt::LeftButton, {}, foersteRaekke);
    QCOMPARE(kald.size(), 3);
    QCOMPARE(kald[1].verb, "edit");
    QCOMPARE(kald[2].verb, "open");
    QCOMPARE(kald[2].sti, *home / "d/a.txt");
    const int vist = int(boxes->shown.size());
    // Now open fails too, and showing the selected row adds exactly one explanatory box.
    shell->openSvar = platform::shellIngenTilknytning;
    udfoer(form, "AvisValgte");
    QCOMPARE(boxes->shown.size(), vist + 1);

    // Run, and a document that is gone.
    shell->openSvar = platform::shellStartet;
    findis->selectRow(2);
    udfoer(form, "ArunValgte");
    QCOMPARE(kald.last().sti, *home / "d/b.txt");
    QFile::remove(*home / "d/b.txt");
    // Once b.txt is deleted, both running and showing report it missing. The run message ends in a
    // newline and the show message does not.
    udfoer(form, "ArunValgte");
    QCOMPARE(boxes->texts().last(), "Filen blev ikke fundet.\n");
    udfoer(form, "AvisValgte");
    QCOMPARE(boxes->texts().last(), "Filen blev ikke fundet.");
}

void FindtekstTest::typePage()
{
    Tfindform* form = aabn(*home / "d/a.txt");
    const QString fil = main().folders.OptMappe + "Filtertyper.txt";
    // The file holds twelve types of three lines each (name, pattern and a ticked flag), as the
    // saved Markdown entry below shows.
    QCOMPARE(platform::readTextLines(fil)->size(), 36);
    auto* typeliste = form->findChild<QTreeWidget*>("typeliste");
    auto* gem = form->findChild<QPushButton*>("gemButton");
    auto* filterBoks = form->findChild<QComboBox*>("filterBoks");
    // The filter box holds 11 entries while the file describes 12 types, and nothing is unsaved
    // yet.
    QCOMPARE(filterBoks->count(), 11);
    QVERIFY(!gem->isEnabled());

    form->findChild<QLineEdit*>("tekstedit")->setText("Markdown");
    form->findChild<QLineEdit*>("typeedit")->setText("TXT");
    // Return adds the pair: the pattern gets "*." in front with its case kept and lands at index
    // 12, and the type field is emptied.
    QTest::keyClick(form->findChild<QLineEdit*>("typeedit"), Qt::Key_Return);
    QCOMPARE(typeliste->topLevelItem(12)->text(1), "*.TXT");
    QVERIFY(form->findChild<QLineEdit*>("typeedit")->text().isEmpty());
    // Both fields are now empty, so adding is refused with a message.
    form->findChild<QPushButton*>("indfoerButton")->click();
    QCOMPARE(boxes->texts().last(), "Både tekst og type skal udfyldes.");
    QTRY_VERIFY(gem->isEnabled());

    // Moving and removing, then saving: the file holds the list as it stands.
    typeliste->setCurrentItem(typeliste->topLevelItem(12));
    udfoer(form, "Aop");
    QCOMPARE(typeliste->topLevelItem(11)->text(0), "Markdown");
    typeliste->setCurrentItem(typeliste->topLevelItem(0));
    // The first deletion question is rejected and the list keeps 13 items; the second is accepted
    // and the item goes.
    boxes->answer(QDialog::Rejected);
    form->findChild<QPushButton*>("sletButton")->click();
    QCOMPARE(boxes->texts().last(), "Skal filtypen:\nHjemmeside\nslettes permanent?");
    QCOMPARE(typeliste->topLevelItemCount(), 13);
    form->findChild<QPushButton*>("sletButton")->click();
    QCOMPARE(typeliste->topLevelItemCount(), 12);
    gem->click();
    const QStringList linjer = *platform::readTextLines(fil);
    QCOMPARE(linjer.size(), 36);
    QCOMPARE(linjer.mid(30, 3), (QStringList{"Markdown", "*.TXT", "1"}));
    QCOMPARE(filterBoks->itemText(9), "Markdown (*.TXT)");
    QTRY_VERIFY(!gem->isEnabled());

    // No ticked type: an empty filter box that drops down nothing, and a search that says why.
    for (int i = 0; i < typeliste->topLevelItemCount(); ++i)
        typeliste->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    QTRY_VERIFY(gem->isEnabled());
    gem->click();
    // Saving with nothing ticked empties the box and its drop-down, so visType finds no type at
    // all.
    QCOMPARE(filterBoks->count(), 0);
    QCOMPARE(filterBoks->maxVisibleItems(), 0);
    QVERIFY(!form->visType("*.txt"));
    form->findChild<QComboBox*>("EditFind")->setEditText("kaffe");
    udfoer(form, "AfindBib");
    QCOMPARE(boxes->texts().last(), "Der er ikke registreret en filtype.\nBestem hvilken filtype, der skal søges i.");

    form->findChild<QPushButton*>("standardButton")->click();
    // The standard button rewrites the file from the built-in list and reloads the box.
    QCOMPARE(*platform::readTextLines(fil), linjerFraFiltertyper(standardFiltertyper()));
    QCOMPARE(filterBoks->count(), 11);
    QTRY_VERIFY(!gem->isEnabled());
}

void FindtekstTest::malformedTypeFileIsKept()
{
    home->make({".qvm/"});
    const QString fil = main().folders.OptMappe + "Filtertyper.txt";
    // Four lines do not fill whole three-line entries. The tool shows 12 types, and after closing
    // the file still holds these lines untouched.
    QVERIFY(platform::writeTextLines(fil, {"Tekst", "*.txt", "1", "halv"}));
    Tfindform* form = aabn(*home / "d/a.txt");
    QCOMPARE(form->findChild<QTreeWidget*>("typeliste")->topLevelItemCount(), 12);
    lukVindue(form);
    QCOMPARE(*platform::readTextLines(fil), (QStringList{"Tekst", "*.txt", "1", "halv"}));
}

void FindtekstTest::fileFromDisk()
{
    Tfindform* form = aabn(*home / "d/under");
    QString valgt = *home / "d/c.rtf";
    // The scripted boxes are gone while this handler is installed, and they are made anew once it
    // is cleared.
    boxes.reset();
    // Answers any file dialog by choosing c.rtf, and accepts every other dialog unchanged.
    modalseam::install([&valgt](QDialog& box) {
        auto* dialog = qobject_cast<QFileDialog*>(&box);
        if (!dialog)
            return int(QDialog::Accepted);
        dialog->selectFile(valgt);
        return int(QDialog::Accepted);
    });
    form->findChild<QPushButton*>("vaelgFilButton")->click();
    modalseam::install({});
    boxes = std::make_unique<ScriptedBoxes>();
    // Picking a file sets the folder to its directory and the filter to its type, as taking up an
    // element does.
    QCOMPARE(form->findChild<QLineEdit*>("dirEdit")->text(), *home / "d/");
    QCOMPARE(form->findChild<QComboBox*>("filterBoks")->currentText(), "Rich Text (*.rtf)");
}

void FindtekstTest::ownWindowPlace()
{
    main().opt.openTekstfiler = 1;
    const QString fil = main().folders.OptMappe + "Findoptions.txt";
    // The lines are left, top, height and width, then the filter index; 99 lies past the box's
    // entries.
    QVERIFY(platform::writeTextLines(fil, {"30", "50", "500", "700", "99"}));
    Tfindform* form = aabn(*home / "d/under");
    QVERIFY(form->isWindow());
    // QRect takes width before height, so 500 and 700 swap places here.
    QCOMPARE(form->geometry(), QRect(30, 50, 700, 500));
    QCOMPARE(form->findChild<QComboBox*>("filterBoks")->currentIndex(), 0);  // past the box
    QVERIFY(form->findChild<QPushButton*>("infoButton")->isVisibleTo(form));
    form->findChild<QComboBox*>("filterBoks")->setCurrentIndex(3);
    form->close();
    // Closing writes the chosen index back as the fifth line, and the file keeps five lines.
    QTRY_COMPARE(platform::readTextLines(fil)->value(4), "3");
    QCOMPARE(platform::readTextLines(fil)->size(), 5);
}

QTEST_MAIN(FindtekstTest)
#include "test_findtekst.moc"
