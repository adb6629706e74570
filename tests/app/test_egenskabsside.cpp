#include "app/indstillingsbinder.h"
#include "app/sider/egenskabsside.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The properties page "Egenskaber": the maximum's buttons and the window's size.
class EgenskabssideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void maximumButtons();
    void stoerrelse_data();
    void stoerrelse();

private:
    template <class T>
    T* felt(const char* navn) const { return side->findChild<T*>(QLatin1String(navn)); }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    std::unique_ptr<IndstillingsBinder<MainSettings>> binder;
    std::unique_ptr<Egenskabsside> side;
};

void EgenskabssideTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    binder = std::make_unique<IndstillingsBinder<MainSettings>>(program->opt);
    side = std::make_unique<Egenskabsside>(*program, *binder, nullptr);
}

void EgenskabssideTest::cleanup()
{
    side.reset();
    binder.reset();
    program.reset();
    boxes.reset();
    home.reset();
}

void EgenskabssideTest::maximumButtons()
{
    auto* ned = felt<QPushButton>("maxNedKnap");
    auto* op = felt<QPushButton>("maxOpKnap");
    program->opt.maxElementer = 15;
    ned->click();
    QCOMPARE(program->opt.maxElementer, 10);
    ned->click();
    QCOMPARE(program->opt.maxElementer, 10);
    felt<QPushButton>("max480Knap")->click();
    for (int i = 0; i < 3; ++i)
        op->click();
    QCOMPARE(program->opt.maxElementer, 510);
    QCOMPARE(felt<QLineEdit>("maxFindEdit")->text(), QStringLiteral("510"));
}

void EgenskabssideTest::stoerrelse_data()
{
    QTest::addColumn<QSize>("stoerrelse");
    QTest::addColumn<bool>("standardMulig");
    QTest::newRow("the standard size") << QSize(1270, 870) << false;
    QTest::newRow("wider") << QSize(1300, 870) << true;
    QTest::newRow("lower") << QSize(1270, 800) << true;
}

void EgenskabssideTest::stoerrelse()
{
    QFETCH(QSize, stoerrelse);
    QFETCH(bool, standardMulig);
    side->visStoerrelse(stoerrelse);
    QStringList tekster;
    for (QLabel* label : side->findChildren<QLabel*>())
        tekster.append(label->text());
    QVERIFY(tekster.contains(QStringLiteral("Bredde: %1").arg(stoerrelse.width())));
    QVERIFY(tekster.contains(QStringLiteral("Højde: %1").arg(stoerrelse.height())));
    auto* standard = felt<QPushButton>("standardSize");
    QCOMPARE(standard->isEnabled(), standardMulig);
    QSignalSpy oensket(side.get(), &Egenskabsside::stoerrelseOensket);
    standard->setEnabled(true);
    standard->click();
    QCOMPARE(oensket.size(), 1);
    QCOMPARE(oensket.at(0).at(0).toSize(), QSize(1270, 870));
}

QTEST_MAIN(EgenskabssideTest)
#include "test_egenskabsside.moc"
