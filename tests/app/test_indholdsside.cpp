/*
 * Tests the content page through its tree list. A click on a line emits linjeValgt with a page
 * index of the panel, or -1 when the line has none. A line tied to a help page also calls the
 * program with "InfoHelp: <page>". The two fold buttons expand or collapse every group.
 */
#include "app/sider/indholdsside.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

// The page "Indhold": a line turns to a page of the panel or opens its help page, and the groups
// fold out and in together.
class IndholdssideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void linjer_data();
    void linjer();
    void foldning();

private:
    QTreeWidget* liste() const { return side->findChild<QTreeWidget*>(QStringLiteral("indholdsListe")); }
    QTreeWidgetItem* linje(const QString& tekst) const
    {
        // MatchRecursive also searches the lines inside the groups; value(0) is null when nothing
        // matches.
        return liste()->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    std::unique_ptr<Indholdsside> side;
};

void IndholdssideTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    side = std::make_unique<Indholdsside>(*program, nullptr);
}

void IndholdssideTest::cleanup()
{
    side.reset();
    program.reset();
    boxes.reset();
    home.reset();
}

void IndholdssideTest::linjer_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("side");  // -1: no page of the panel
    QTest::addColumn<QStringList>("kald");
    QTest::newRow("a page of the panel") << "Skriv notater" << 3 << QStringList{};
    QTest::newRow("the first page") << "Programmer med funktioner" << 0 << QStringList{};
    QTest::newRow("a help page") << "Til smånotater og beskeder" << -1 << QStringList{"InfoHelp: Notater.html"};
    QTest::newRow("a line of neither") << "Hele informationsstrukturen" << -1 << QStringList{};
    // A group line itself leads nowhere: -1 and no call.
    QTest::newRow("a group") << "Side 4: Notater" << -1 << QStringList{};
}

void IndholdssideTest::linjer()
{
    QFETCH(QString, tekst);
    QFETCH(int, side);
    QFETCH(QStringList, kald);
    QSignalSpy valgt(this->side.get(), &Indholdsside::linjeValgt);
    QTreeWidgetItem* item = linje(tekst);
    QVERIFY(item);
    // Made current first, as a real click makes it.
    liste()->setCurrentItem(item);
    Q_EMIT liste()->itemClicked(item, 0);
    QCOMPARE(valgt.size(), 1);
    // Each click emits exactly one linjeValgt, even for a line that leads nowhere, and then
    // carries -1.
    QCOMPARE(valgt.at(0).at(0).toInt(), side);
    QCOMPARE(program->kald, kald);
    // The selection is cleared after the click.
    QVERIFY(liste()->selectedItems().isEmpty());
}

void IndholdssideTest::foldning()
{
    const auto udfoldede = [this] {
        int antal = 0;
        for (int i = 0; i < liste()->topLevelItemCount(); ++i)
            antal += liste()->topLevelItem(i)->isExpanded();
        return antal;
    };
    // Seven groups, all folded at start.
    QCOMPARE(liste()->topLevelItemCount(), 7);
    QCOMPARE(udfoldede(), 0);
    side->findChild<QPushButton*>(QStringLiteral("foldUdButton"))->click();
    QCOMPARE(udfoldede(), 7);
    side->findChild<QPushButton*>(QStringLiteral("foldSammenButton"))->click();
    QCOMPARE(udfoldede(), 0);
}

QTEST_MAIN(IndholdssideTest)
#include "test_indholdsside.moc"
