/*
 * Tests the functions page through its button grid and its info list. The actions handed to the
 * page are made in init, with the program's window as parent, and the page places one tool button
 * per action. A double click or Return on the current line reaches the program as an "InfoHelp:
 * <page>" call in program->kald.
 */
#include "app/sider/funktionsside.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// The page "Programmer" of the functions: the buttons carry the window's actions two to a row, and
// the list opens the help page of its line.
class FunktionssideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void knapperBaererHandlingerne();
    void listenAabnerHjaelp_data();
    void listenAabnerHjaelp();

private:
    QTreeWidget* liste() const { return side->findChild<QTreeWidget*>(QStringLiteral("progInfoListe")); }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    QList<QAction*> funktioner;
    std::unique_ptr<Funktionsside> side;
};

void FunktionssideTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    // The window owns the actions, so they are deleted with program.
    for (const char* tekst : {"Stifinder", "Klipbord", "Søg"})
        funktioner.append(new QAction(QString::fromUtf8(tekst), &program->vindue));
    side = std::make_unique<Funktionsside>(*program, funktioner, nullptr);
}

void FunktionssideTest::cleanup()
{
    side.reset();
    // Cleared before program is reset, so the list holds no pointers to the deleted actions.
    funktioner.clear();
    program.reset();
    boxes.reset();
    home.reset();
}

void FunktionssideTest::knapperBaererHandlingerne()
{
    auto* gitter = qobject_cast<QGridLayout*>(side->findChild<QGroupBox*>(QStringLiteral("nemFunktioner"))->layout());
    QVERIFY(gitter);
    // The (row, column) of each button, with x as the row. Two buttons go to a row, so the third
    // action starts row 1.
    const QPoint pladser[] = {{0, 0}, {0, 1}, {1, 0}};
    for (int i = 0; i < funktioner.size(); ++i) {
        auto* knap = qobject_cast<QToolButton*>(gitter->itemAtPosition(pladser[i].x(), pladser[i].y())->widget());
        QVERIFY(knap);
        QCOMPARE(knap->defaultAction(), funktioner[i]);
        QCOMPARE(knap->text(), funktioner[i]->text());
    }
}

void FunktionssideTest::listenAabnerHjaelp_data()
{
    QTest::addColumn<QString>("linje");
    QTest::addColumn<QString>("side");
    QTest::newRow("first") << "Klipbord" << "Klipbordet.html";
    // A line's help page can differ from its text: this line opens Stifinderen.html.
    QTest::newRow("explorer") << "Filfinder med Klipbord" << "Stifinderen.html";
    QTest::newRow("last") << "Window applets" << "Applets.html";
}

void FunktionssideTest::listenAabnerHjaelp()
{
    QFETCH(QString, linje);
    QFETCH(QString, side);
    // value(0) gives null when no line has the text, and QVERIFY catches that.
    QTreeWidgetItem* item = liste()->findItems(linje, Qt::MatchExactly).value(0);
    QVERIFY(item);
    Q_EMIT liste()->itemDoubleClicked(item, 0);
    QVERIFY(program->kald.isEmpty());  // a line must be the current one
    liste()->setCurrentItem(item);
    Q_EMIT liste()->itemDoubleClicked(item, 0);
    QCOMPARE(program->kald, QStringList{QStringLiteral("InfoHelp: ") + side});
    // Return on the current line opens the same page again, as a second call.
    QTest::keyClick(liste(), Qt::Key_Return);
    QCOMPARE(program->kald.size(), 2);
}

QTEST_MAIN(FunktionssideTest)
#include "test_funktionsside.moc"
