/*
 * Tests the start-up program toggle. A click shows an intro, links the running executable into the
 * settings' link folder and starts a timer. Each timer tick, called here by hand, checks for the
 * link before writing or removing the autostart desktop entry in the test home. Each test builds
 * its own temporary home, scripted boxes and settings, so the two tests share no state. A tick
 * that finds the link stops the timer and resets SPtimerCount. A tenth tick without the link gives
 * up with a failure notice.
 */
#include "app/opstartsprogram.h"
#include "platform/textfile.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
const QString added = QStringLiteral("Programmet er indført som StartUp-program.");
const QString removed = QStringLiteral("Programmet blev fjernet som StartUp-program.");
const QString failed = QStringLiteral("Det lykkedes ikke at indføre programmet som startprogram.");
// The program's settings with a folder for the link, as the main window makes sure of.
void medPlaceringsmappe(TestProgramkontekst& program, const TestHome& home)
{
    program.opt.PlaceringsMappe = home / QStringLiteral("Genveje");
    QDir().mkpath(program.opt.PlaceringsMappe);
}

const QString intro = QStringLiteral("Det kan tage lidt tid.\nTryk OK-Knappen for at starte funktionen.\n"
                                     "Der bringes en information, når funktionen er gennemført.");
}  // namespace

class StartProgTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addThenRemove();
    void noLinkAfterTenTicks();
};

void StartProgTest::addThenRemove()
{
    TestHome home;
    ScriptedBoxes boxes;
    TestProgramkontekst program;
    medPlaceringsmappe(program, home);
    Opstartsprogram opstart(program, nullptr);
    QSignalSpy mappe(&opstart, &Opstartsprogram::opstartsmappeAendret);
    const QString link = program.opt.PlaceringsMappe + QStringLiteral("/qvmMirvel.lnk");
    const QString startEntry = home / QStringLiteral(".config/autostart/qvmMirvel.desktop");

    opstart.startProgDoButtonClick();
    // The timer is running and the symlink already points at the executable before any tick.
    QVERIFY(opstart.startProgTimer()->isActive());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QCoreApplication::applicationFilePath());
    // One tick is enough when the link exists: the timer stops, the counter resets and the entry
    // is written.
    opstart.startProgTimerTimer();
    QVERIFY(!opstart.startProgTimer()->isActive());
    QCOMPARE(opstart.SPtimerCount, 0);
    const auto desktopEntry = platform::readTextLines(startEntry);
    QVERIFY(desktopEntry);
    QVERIFY(desktopEntry->contains(QStringLiteral("Type=Application")));
    QVERIFY(desktopEntry->contains(QStringLiteral("Icon=dk.qvmmirvel.qvmMirvel")));
    QVERIFY(desktopEntry->contains(QStringLiteral("Exec=\"%1\"").arg(QCoreApplication::applicationFilePath())));

    // A second click while the entry exists removes it on the next tick.
    opstart.startProgDoButtonClick();
    opstart.startProgTimerTimer();
    QVERIFY(!QFileInfo::exists(startEntry));
    QVERIFY(!opstart.startProgTimer()->isActive());
    QCOMPARE(boxes.texts(), QStringList({intro, added, intro, removed}));
    // opstartsmappeAendret fires once per toggle, and the second signal carries the autostart
    // folder.
    QCOMPARE(mappe.size(), 2);
    QCOMPARE(mappe.at(1).at(0).toString(), home / QStringLiteral(".config/autostart"));
}

void StartProgTest::noLinkAfterTenTicks()
{
    TestHome home;
    ScriptedBoxes boxes;
    TestProgramkontekst program;
    medPlaceringsmappe(program, home);
    Opstartsprogram opstart(program, nullptr);
    // A real file in the link's place is never replaced, so no link appears.
    home.write((program.opt.PlaceringsMappe + QStringLiteral("/qvmMirvel.lnk")).mid(home.path().size() + 1), "brugerens");
    // makeOpstartProg is called directly, so no intro is shown and the boxes stay empty until the
    // failure.
    opstart.makeOpstartProg();
    for (int tick = 1; tick <= 9; ++tick)
        opstart.startProgTimerTimer();
    QVERIFY(opstart.startProgTimer()->isActive());
    QVERIFY(boxes.shown.isEmpty());
    // The tenth tick gives up: the timer stops, the counter resets and only the failure notice is
    // shown.
    opstart.startProgTimerTimer();
    QVERIFY(!opstart.startProgTimer()->isActive());
    QCOMPARE(opstart.SPtimerCount, 0);
    QCOMPARE(boxes.texts(), QStringList{failed});
    QVERIFY(!QFileInfo::exists(home / QStringLiteral(".config/autostart/qvmMirvel.desktop")));
}

QTEST_MAIN(StartProgTest)
#include "test_startprog.moc"
