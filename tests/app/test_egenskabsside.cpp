/*
 * Tests the property pages through their buttons and the settings they change in program->opt. One
 * IndstillingsBinder<MainSettings> over program->opt is shared by every page made here. The pages
 * write the settings when a control is clicked. Some of them also tell the program at once,
 * through Programsignaler or their own signal, and QSignalSpy counts these. The clipboard page is
 * tested alone, with a QAction it mirrors.
 */
#include "app/indstillingsbinder.h"
#include "app/sider/aabningsside.h"
#include "app/sider/egenskabsside.h"
#include "app/sider/klipbordsside.h"
#include "app/sider/panelindholdsside.h"
#include "app/sider/sikkerhedsside.h"
#include "app/sider/strukturside.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The properties pages: the maximum's buttons and the window's size on "Egenskaber", the settings
// the small pages set and what they tell at once, and the clipboard choice following its action.
class EgenskabssideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void maximumButtons();
    void stoerrelse_data();
    void stoerrelse();
    void smaaSider_data();
    void smaaSider();
    void klipbordFoelgerHandlingen();

private:
    // Finds a child of the page by object name; null if there is none.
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
    // The page holds references to program and binder, and the binder holds one to program->opt,
    // so they go in the reverse order of init.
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
    // Starting from 15, one step down gives 10, and another step stays at 10. From the value
    // max480Knap sets, three steps up must reach 510.
    program->opt.maxElementer = 15;
    ned->click();
    QCOMPARE(program->opt.maxElementer, 10);
    ned->click();
    QCOMPARE(program->opt.maxElementer, 10);
    felt<QPushButton>("max480Knap")->click();
    for (int i = 0; i < 3; ++i)
        op->click();
    QCOMPARE(program->opt.maxElementer, 510);
    // The line edit shows the value as it changes.
    QCOMPARE(felt<QLineEdit>("maxFindEdit")->text(), QStringLiteral("510"));
}

void EgenskabssideTest::stoerrelse_data()
{
    QTest::addColumn<QSize>("stoerrelse");
    QTest::addColumn<bool>("standardMulig");
    // 1270 by 870 is the standard size. The standard button is offered only when the shown size
    // differs from it, in width or in height.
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
    // Enabled by hand, so the click is delivered in the first row too, since a disabled button
    // ignores clicks.
    standard->setEnabled(true);
    standard->click();
    QCOMPARE(oensket.size(), 1);
    // Whatever size was shown, the click asks once for 1270 by 870 through stoerrelseOensket.
    QCOMPARE(oensket.at(0).at(0).toSize(), QSize(1270, 870));
}

void EgenskabssideTest::smaaSider_data()
{
    QTest::addColumn<QString>("kontrol");
    QTest::addColumn<QString>("signal");  // what the program is told at once; empty: nothing
    QTest::newRow("Strukturer: points") << "FremFormCheck1" << "fremForm";
    QTest::newRow("Sikkerhed: ask first") << "sikkerhedsCheck" << "";
    QTest::newRow("Sikkerhed: block") << "blokerCheck" << "bloker";
    // The hints check tells the program through blokerAendret, as the block check does.
    QTest::newRow("Sikkerhed: hints") << "vhaFunkCheck" << "bloker";
    QTest::newRow("Sikkerhed: message centre") << "beskedCheck" << "";
    QTest::newRow("Panel: notes") << "tabVisCheck2" << "panel";
    QTest::newRow("Åbning: information") << "openInfo1" << "";
}

void EgenskabssideTest::smaaSider()
{
    QFETCH(QString, kontrol);
    QFETCH(QString, signal);
    // The pages are made with vindue as parent, which deletes them when the test returns; they
    // share the one binder.
    QWidget vindue;
    new Strukturside(*program, *binder, &vindue);
    new Sikkerhedsside(*program, *binder, &vindue);
    auto* panel = new Panelindholdsside(*binder, &vindue);
    new Aabningsside(*binder, &vindue);
    // Loads the settings into the controls before the spies start, so only the click is counted.
    binder->vis();
    QSignalSpy fremForm(&program->signaler, &Programsignaler::fremFormAendret);
    QSignalSpy bloker(&program->signaler, &Programsignaler::blokerAendret);
    QSignalSpy panelAendret(panel, &Panelindholdsside::valgAendret);
    const MainSettings foer = program->opt;
    auto* knap = vindue.findChild<QAbstractButton*>(kontrol);
    QVERIFY(knap);
    // A radio button is checked after any click, while a check box flips.
    const bool varValgt = knap->isChecked();
    knap->click();
    QCOMPARE(knap->isChecked(), qobject_cast<QRadioButton*>(knap) ? true : !varValgt);
    // Every control must change some setting.
    QVERIFY(!(program->opt == foer));
    QCOMPARE(fremForm.size(), int(signal == "fremForm"));
    QCOMPARE(bloker.size(), int(signal == "bloker"));
    // blokerAendret carries the new value of blokerCheck.
    if (signal == "bloker")
        QCOMPARE(bloker.at(0).at(0).toBool(), program->opt.blokerCheck);
    QCOMPARE(panelAendret.size(), int(signal == "panel"));
}

void EgenskabssideTest::klipbordFoelgerHandlingen()
{
    QAction samme(QStringLiteral("Anvend samme klipbord"));
    samme.setCheckable(true);
    samme.setToolTip(QStringLiteral("hint"));
    // The page is given the action. Its check box takes the action's text, tooltip, enabled state
    // and checked state, and a click on it triggers the action once.
    Klipbordsside klipbord(&samme, nullptr);
    auto* check = klipbord.findChild<QCheckBox*>(QStringLiteral("KlipbordsCheck"));
    QCOMPARE(check->text(), samme.text());
    QSignalSpy udloest(&samme, &QAction::triggered);
    check->click();
    QCOMPARE(udloest.size(), 1);
    QVERIFY(samme.isChecked());
    // Disabling the action disables the box but keeps its check.
    samme.setEnabled(false);
    QVERIFY(!check->isEnabled());
    QVERIFY(check->isChecked());
    QCOMPARE(check->toolTip(), QStringLiteral("hint"));
    samme.setChecked(false);
    QVERIFY(!check->isChecked());
}

QTEST_MAIN(EgenskabssideTest)
#include "test_egenskabsside.moc"
