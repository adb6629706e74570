/*
 * Tests the programs page, which is built over a settings context, a settings binder and a program
 * list holding two entries whose files are written into a temporary home. The tests drive the
 * page's list box and radio button as a user would. init builds the pieces in dependency order and
 * cleanup removes them in reverse. The helpers find the page's children by object name, and
 * opdater makes the page's action rules recompute at once, so enabled states can be checked
 * straight after a change.
 */
#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "app/sider/programside.h"
#include "app/tmenuexefiler.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

// The page of programs: the list shown in either view, a click making a program the current one,
// a double click running it, and "Program" enabled only with a current program.
class ProgramsideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void visningstyper();
    void klikOgDobbeltklik();

private:
    QListWidget* boks() const { return side->findChild<QListWidget*>(QStringLiteral("programBox")); }
    QAction* aabn() const { return side->findChild<QAction*>(QStringLiteral("progOpen2")); }
    // Only the page's direct children are searched, so a rules object deeper in the widget tree is
    // not picked up.
    void opdater() const { side->findChild<Handlingsregler*>(QString(), Qt::FindDirectChildrenOnly)->opdaterNu(); }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    std::unique_ptr<IndstillingsBinder<MainSettings>> binder;
    std::unique_ptr<TMenuExeFiler> liste;
    std::unique_ptr<Programside> side;
};

void ProgramsideTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    binder = std::make_unique<IndstillingsBinder<MainSettings>>(program->opt);
    liste = std::make_unique<TMenuExeFiler>();
    liste->IconList = {QIcon(), QIcon(), QIcon()};
    // The files are really written because InsertItem's result is checked. Captions are
    // upper-cased, so row 1 reads "B" while its path ends in "b".
    for (const char* navn : {"a", "b"}) {
        home->write(navn, "x");
        QVERIFY(liste->InsertItem(*home / navn, QString::fromLatin1(navn).toUpper(), QString(), 1));
    }
    // The test owns the page through unique_ptr, so no parent widget is given.
    side = std::make_unique<Programside>(*program, *binder, nullptr);
    // The page is handed a pointer to a list the test owns, which is why cleanup resets side
    // before liste.
    side->setProgramliste(liste.get());
}

void ProgramsideTest::cleanup()
{
    // Reverse of init: the page goes before the list and binder it uses, and the binder before the
    // context whose opt it was made from.
    side.reset();
    liste.reset();
    binder.reset();
    program.reset();
    boxes.reset();
    home.reset();
}

void ProgramsideTest::visningstyper()
{
    QCOMPARE(boks()->count(), 2);
    QCOMPARE(boks()->item(1)->text(), QStringLiteral("B"));
    QCOMPARE(boks()->viewMode(), QListView::ListMode);
    // The list view starts in ListMode on a 130x36 grid. Clicking the second view button stores 1
    // in visProgrammer and switches to IconMode with 32x32 icons.
    QCOMPARE(boks()->gridSize(), QSize(130, 36));
    side->findChild<QRadioButton*>(QStringLiteral("visProgrammer1"))->click();
    QCOMPARE(program->opt.visProgrammer, 1);
    QCOMPARE(boks()->viewMode(), QListView::IconMode);
    QCOMPARE(boks()->iconSize(), QSize(32, 32));
    QCOMPARE(boks()->count(), 2);  // filled again in the new view
}

void ProgramsideTest::klikOgDobbeltklik()
{
    QSignalSpy valgt(side.get(), &Programside::programValgt);
    QSignalSpy koeres(side.get(), &Programside::programKoeres);
    // With exeProgram empty and the rules recomputed, the "Program" action starts disabled.
    program->opt.exeProgram.clear();
    opdater();
    QVERIFY(!aabn()->isEnabled());
    // Emitting the signal directly exercises the page's slot without showing the window. A single
    // click stores the item's path and emits programValgt with caption "B", but runs nothing.
    Q_EMIT boks()->itemClicked(boks()->item(1));
    QCOMPARE(program->opt.exeProgram, *home / "b");
    QCOMPARE(valgt.size(), 1);
    QCOMPARE(valgt.at(0).at(0).toString(), QStringLiteral("B"));
    QCOMPARE(koeres.size(), 0);
    // The rules are recomputed by hand; the action now follows the non-empty exeProgram.
    opdater();
    QVERIFY(aabn()->isEnabled());
    // A double click on row 0 both makes "a" current and runs it, so programKoeres fires once.
    Q_EMIT boks()->itemDoubleClicked(boks()->item(0));
    QCOMPARE(program->opt.exeProgram, *home / "a");
    QCOMPARE(koeres.size(), 1);
    // An empty caption shows the label's default text "Valgt program" rather than a blank.
    side->visValgtProgram(QString());
    QCOMPARE(side->findChild<QLabel*>(QStringLiteral("programLabel"))->text(), QStringLiteral("Valgt program"));
    side->visValgtProgram(QStringLiteral("B"));
    QCOMPARE(side->findChild<QLabel*>(QStringLiteral("programLabel"))->text(), QStringLiteral("B"));
}

QTEST_MAIN(ProgramsideTest)
#include "test_programside.moc"
