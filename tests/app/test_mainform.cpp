/*
 * Tests the main window and the program's start and close: reading and writing the settings file,
 * the closing rules, the start folder argument and termination signals. Most tests make a
 * ProgramEntry in-process over a fresh TestHome, with ScriptedBoxes answering and recording boxes.
 * The signal tests start the real program, or this test binary again, as a child process. main
 * picks a child mode by environment variable before running any test, and the child prints what it
 * saw for the parent to check.
 */
#include "app/programentry.h"
#include "app/tmainform.h"
#include "app/opstart.h"
#include "app/lukning.h"
#include "boxes/modalseam.h"
#include "boxes/tinfform.h"
#include "platform/terminationsignals.h"
#include "platform/textfile.h"
#include "platform/useraccount.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QtTest>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The shipped content folder that every ProgramEntry here is started with.
const QString shipped = QStringLiteral(QVM_CONTENT_DIR);

// Each line is UTF-8 ended by CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n".
QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The current user's settings file under the test home:
// <home>/qvmMirvel/<user>/Egenskaber/MainEgenskaber.txt.
QString settingsPath(const TestHome& home)
{
    return home / (QStringLiteral("qvmMirvel/") + GetUserFromWindows() + QStringLiteral("/Egenskaber/MainEgenskaber.txt"));
}

// Started as a child process under another user: starts and closes the main window and prints
// the texts of the boxes shown.
int startAndCloseAsChild()
{
    // Made before the program and outliving it, so boxes shown while closing are recorded too.
    ScriptedBoxes boxes;
    {
        // The inner scope destroys the program before the texts are printed.
        ProgramEntry entry(shipped, {});
        entry.mainform().show();
        entry.mainform().FormActivate();
        entry.mainform().close();
    }
    for (const QString& text : boxes.texts())
        printf("BOKS: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
    return 0;
}

// Started as a child process: a termination signal arrives while a box is open. The program
// closes only once the box has returned, then as it always closes. Prints what it saw.
int sigtermInABoxAsChild()
{
    std::unique_ptr<ProgramEntry> entry;
    // The handler reads entry when a signal arrives; before entry is made it does nothing.
    platform::installTerminationHandler([&entry] {
        if (entry)
            entry->mainform().lukning().lukEfterSignal();
    });
    entry = std::make_unique<ProgramEntry>(shipped, QStringList());
    Tmainform& main = entry->mainform();
    main.show();
    main.FormActivate();
    bool aabenIBoksen = false;
    // modalseam::install replaces the running of a box. While it runs the box, the program's own
    // process gets SIGTERM.
    modalseam::install([&main, &aabenIBoksen](QDialog&) {
        ::kill(::getpid(), SIGTERM);
        // The box's own event loop runs while it is open, and takes in the signal.
        QElapsedTimer open;
        open.start();
        while (open.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Records whether the window was still open after half a second of events with the box
        // open.
        aabenIBoksen = main.isVisible();
        return int(QDialog::Accepted);
    });
    main.infform()->sig(QStringLiteral("En boks"));
    // Removes the hook again, so later boxes run normally.
    modalseam::install({});
    const bool aabenEfterBoksen = main.isVisible();
    QElapsedTimer efter;
    efter.start();
    // Waits up to 10 seconds for the closing the signal asked for.
    while (main.isVisible() && efter.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The parent expects "i boksen 1, efter boksen 1, lukket 1": open during the box and just
    // after it, closed later.
    printf("i boksen %d, efter boksen %d, lukket %d\n", aabenIBoksen, aabenEfterBoksen, !main.isVisible());
    return 0;
}

}  // namespace

class MainformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsFile_data();
    void settingsFile();
    void firstStartThenClose();
    void closingRules();
    void startFolderArgument_data();
    void startFolderArgument();
    void sigtermClosesThroughTheClosingRules();
    void sigtermWhileABoxIsOpenWaitsForIt();
    void sigtermEndsARealBoxAndTellsUnsavedSettingsNextTime();
    void unwritableHomeOrUnreadableSettings_data();
    void unwritableHomeOrUnreadableSettings();
};

void MainformTest::settingsFile_data()
{
    MainSettings stored;
    stored.designName = QStringLiteral("Zircon");
    stored.mainLeft = 40;
    stored.OnClickCaption = QStringLiteral("Æbler og pærer");
    stored.TryedBefore = true;
    // The settings written as the program writes them, so each row can cut, extend or recode real
    // lines.
    const QStringList lines = mainSettingsLines(stored);

    QTest::addColumn<QByteArray>("bytes");  // empty: no file
    QTest::addColumn<QString>("designName");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("kopi");  // a file that could not be read whole is kept as ".fejl"
    // A missing file gives the defaults "Sky" and 250 with an empty caption. A file of 44 or 46
    // lines is rejected as a whole, gets the defaults, and its bytes are kept as ".fejl".
    QTest::newRow("missing") << QByteArray() << "Sky" << 250 << "" << false;
    QTest::newRow("45 lines") << crlfLines(lines) << "Zircon" << 40 << "Æbler og pærer" << false;
    QTest::newRow("44 lines") << crlfLines(lines.mid(0, 44)) << "Sky" << 250 << "" << true;
    QTest::newRow("46 lines") << crlfLines(lines + QStringList{QStringLiteral("0")}) << "Sky" << 250 << "" << true;
    // A UTF-8 byte order mark and LF-only line ends are read as the same 45 lines.
    QTest::newRow("utf-8 with mark, lf alone") << QByteArray("\xEF\xBB\xBF") + crlfLines(lines).replace("\r\n", "\n")
                                               << "Zircon" << 40 << "Æbler og pærer" << false;
    QByteArray windows1252 = crlfLines(lines);
    // The UTF-8 bytes of Æ and æ in the caption become their single Windows-1252 bytes, and the
    // caption must still read "Æbler og pærer".
    windows1252.replace("\xC3\x86", "\xC6").replace("\xC3\xA6", "\xE6");
    QTest::newRow("windows-1252") << windows1252 << "Zircon" << 40 << "Æbler og pærer" << false;
    QByteArray noise(20000, '\0');
    // A fixed seed makes the 20000 bytes the same on every run. Each step of a linear congruential
    // sequence gives one byte, taken from bits 16 to 23 of its state.
    quint32 seed = 7;
    for (char& c : noise)
        c = char((seed = seed * 1103515245u + 12345u) >> 16);
    QTest::newRow("random bytes") << noise << "Sky" << 250 << "" << true;
}

void MainformTest::settingsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, designName);
    QFETCH(int, left);
    QFETCH(QString, caption);
    TestHome home;
    if (!bytes.isEmpty())
        home.write(settingsPath(home).mid(home.path().size() + 1), bytes);
    ProgramEntry entry(shipped, {});
    const Tmainform& main = entry.mainform();
    QCOMPARE(main.opt.designName, designName);
    QCOMPARE(main.opt.mainLeft, left);
    QCOMPARE(main.opt.OnClickCaption, caption);
    // The window is placed at the left edge that was read.
    QCOMPARE(main.pos().x(), left);
    const QString kopi = settingsPath(home) + QStringLiteral(".fejl");
    // QTEST compares with the row's "kopi" column; a kept copy must hold the file's exact bytes.
    QTEST(QFileInfo::exists(kopi), "kopi");
    if (QFileInfo::exists(kopi)) {
        QFile gemt(kopi);
        QVERIFY(gemt.open(QIODevice::ReadOnly));
        QCOMPARE(gemt.readAll(), bytes);
    }
}

void MainformTest::firstStartThenClose()
{
    TestHome home;
    ScriptedBoxes boxes;
    {
        ProgramEntry entry(shipped, {});
        Tmainform& main = entry.mainform();
        QCOMPARE(main.windowTitle(), QStringLiteral("qvmMirvel: ") + GetUserFromWindows());
        // A first start uses the default place 250,50 and size 1270×870, and makes the placements
        // folder under the user's folder.
        QCOMPARE(main.geometry().topLeft(), QPoint(250, 50));
        QCOMPARE(main.size(), QSize(1270, 870));
        QVERIFY(QFileInfo(main.opt.PlaceringsMappe).isDir());
        QCOMPARE(main.opt.PlaceringsMappe, main.folders.BrugerMappe + QStringLiteral("/Genveje"));
        entry.start();
        main.FormActivate();
        // The first start shows page 4 of the main book.
        QCOMPARE(main.findChild<QTabWidget*>(QStringLiteral("Hovedbog"))->currentIndex(), 4);
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("informationsKnappenL"))->text(), QStringLiteral("Egenskaber"));
        QVERIFY(main.close());
    }
    // A first start and close shows no box.
    QVERIFY(boxes.shown.isEmpty());
    QFile file(settingsPath(home));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Saved as 45 lines, each ended by CR LF. The first five match the design name and the
    // window's top, left, width and height.
    QCOMPARE(bytes.count("\r\n"), 45);
    QVERIFY(bytes.endsWith("\r\n"));
    const QStringList lines = platform::splitLines(QString::fromUtf8(bytes));
    QCOMPARE(lines.size(), 45);
    QCOMPARE(lines[31], QStringLiteral("1"));
    QCOMPARE(lines[22], QStringLiteral("4"));
    QCOMPARE(lines.mid(0, 5), QStringList({"Sky", "50", "250", "1270", "870"}));

    // The next start is no first start: the pages stay as they were left.
    ProgramEntry again(shipped, {});
    QVERIFY(again.mainform().opt.TryedBefore);
}

void MainformTest::closingRules()
{
    TestHome home;
    ScriptedBoxes boxes;
    ProgramEntry entry(shipped, {});
    Tmainform& main = entry.mainform();
    entry.start();
    main.FormActivate();

    // An edit in progress blocks closing without any box.
    main.MsRedigeret = true;
    QVERIFY(!main.close());
    QVERIFY(boxes.shown.isEmpty());
    main.MsRedigeret = false;

    // A running function makes closing ask. "Nej" keeps the window open and writes no settings.
    main.processCount = 1;
    boxes.answer(QDialog::Rejected);
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QVERIFY(!QFileInfo::exists(main.folders.optFilnavn));
    boxes.answer(QDialog::Accepted);
    // "Ja" closes and saves the settings; the same question was asked both times.
    QVERIFY(main.close());
    QCOMPARE(boxes.texts(), QStringList(2, QStringLiteral("Der er en funktion kørende.\nSkal programmet lukkes "
                                                          "alligevel med risiko for fejl ved lukning?")));
    QVERIFY(QFileInfo::exists(main.folders.optFilnavn));
}

void MainformTest::startFolderArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    // Only a single argument naming an existing folder, relative to the current folder, gives a
    // start folder, as an absolute path. A file, two arguments, a missing name or no argument give
    // an empty one.
    QTest::newRow("one folder") << QStringList{"mappe med blanke"} << true;
    QTest::newRow("a file") << QStringList{"fil.txt"} << false;
    QTest::newRow("two folders") << QStringList{"mappe med blanke", "mappe med blanke"} << false;
    QTest::newRow("missing") << QStringList{"findes ikke"} << false;
    QTest::newRow("none") << QStringList{} << false;
}

void MainformTest::startFolderArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    TestHome home;
    home.write(QStringLiteral("mappe med blanke/fil.txt"), "x");
    home.write(QStringLiteral("fil.txt"), "x");
    const QString before = QDir::currentPath();
    QDir::setCurrent(home.path());
    const QString folder = Opstart::startMappeFraArgumenter(arguments);
    // The current folder is restored before comparing, so a failing comparison cannot leave it
    // changed for later tests.
    QDir::setCurrent(before);
    QCOMPARE(folder, shown ? home / QStringLiteral("mappe med blanke") : QString());
}

void MainformTest::sigtermClosesThroughTheClosingRules()
{
    TestHome home;
    QProcess program;
    // The real program, not this test binary; the checks below find its settings under the test
    // home.
    program.setProgram(QStringLiteral(QVM_EXECUTABLE));
    program.start();
    QVERIFY(program.waitForStarted());
    // The user's folders exist once the main window is made; its handler of the signal is then in place.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settingsPath(home)).dir().exists(), 20000);
    // terminate sends SIGTERM. The program must close through its closing rules, exit with code 0
    // and save a 45-line settings file.
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const auto lines = platform::readTextLines(settingsPath(home));
    QVERIFY(lines);
    QCOMPARE(lines->size(), 45);
}

void MainformTest::sigtermWhileABoxIsOpenWaitsForIt()
{
    TestHome home;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QVM_SIGTERM_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The child is this test binary; the variable makes main run sigtermInABoxAsChild instead of
    // the tests.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output + QString::fromUtf8(child.readAllStandardError())));
    QVERIFY2(output.contains(QStringLiteral("i boksen 1, efter boksen 1, lukket 1")), qPrintable(output));
    // Closed as always: the settings were saved.
    QCOMPARE(platform::readTextLines(settingsPath(home)).value_or(QStringList()).size(), 45);
}

void MainformTest::sigtermEndsARealBoxAndTellsUnsavedSettingsNextTime()
{
    // The settings file is a folder: the start says in a box that it cannot be read, and nothing
    // can be saved. A signal with nobody at the box ends the program at once all the same.
    TestHome home;
    // A folder at the settings path: it can be neither read as a file nor replaced by one.
    QVERIFY(QDir().mkpath(settingsPath(home)));
    QProcess program;
    program.setProgram(QStringLiteral(QVM_EXECUTABLE));
    program.start();
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settingsPath(home)).dir().exists(), 20000);
    // The box is open when the started program waits: its processor time stands still.
    const auto processortid = [&program] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(program.processId()));
        // In /proc/<pid>/stat the text after ")" starts with a space, so element 0 is empty and
        // element k is field k+2. Elements 12 and 13 are therefore fields 14 and 15.
        const QList<QByteArray> felter = stat.open(QIODevice::ReadOnly) ? stat.readAll().split(')').value(1).split(' ')
                                                                        : QList<QByteArray>();
        return felter.value(12).toLongLong() + felter.value(13).toLongLong();  // utime and stime
    };
    // Waits until the processor time stays the same for three samples in a row, 200 ms apart,
    // taking at most 100 samples, about 20 seconds.
    for (int stille = 0, forsoeg = 0; stille < 3 && forsoeg < 100; ++forsoeg) {
        const qint64 foer = processortid();
        QTest::qWait(200);
        stille = processortid() == foer ? stille + 1 : 0;
    }
    QElapsedTimer lukning;
    lukning.start();
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    // With the box open and nobody answering, the program must end within 2 seconds of the signal,
    // normally and with code 0. It must also say on standard error that the settings could not be
    // saved.
    QVERIFY2(lukning.elapsed() < 2000, qPrintable(QString::number(lukning.elapsed())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QString::fromUtf8(program.readAllStandardError()).contains("Indstillingerne kunne ikke gemmes i filen"));

    // A later start in this process, as no first start, must show a box saying the last close by
    // the system did not save the settings. No ".ikke-gemt" file may be left next to the settings
    // path.
    ScriptedBoxes boxes;
    ProgramEntry entry(shipped, QStringList());
    entry.mainform().opt.TryedBefore = true;
    entry.mainform().FormActivate();
    QVERIFY2(boxes.texts().join('|').contains("Indstillingerne blev ikke gemt, da programmet blev lukket af systemet "),
             qPrintable(boxes.texts().join('|')));
    QVERIFY(!QFile::exists(settingsPath(home) + ".ikke-gemt"));
}

void MainformTest::unwritableHomeOrUnreadableSettings_data()
{
    QTest::addColumn<bool>("homeWritable");
    QTest::addColumn<QStringList>("messages");
    // A home folder the child cannot write to: one box, and nothing is made in it.
    QTest::newRow("home without write permission") << false << QStringList{"Programmets data kan ikke gemmes"};
    // The start says the file could not be read (no copy of it can be made either); at close
    // the file is not replaced behind the user's back.
    QTest::newRow("unreadable settings file")
        << true
        << QStringList{"Indstillingsfilen kunne ikke læses helt; standardværdier bruges. Der kunne ikke gemmes en kopi af den.",
                       "Indstillingerne kunne ikke gemmes i filen"};
}

void MainformTest::unwritableHomeOrUnreadableSettings()
{
    QFETCH(bool, homeWritable);
    QFETCH(QStringList, messages);
    // Root reads and writes everything: the check runs as the user "nobody".
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody)
        QSKIP("needs root and the user nobody to run a check without write permission");
    QTemporaryDir place;
    QVERIFY(place.isValid());
    // QTemporaryDir makes its folder for its owner only. Opening it lets the user nobody reach the
    // copied binary.
    chmod(QFile::encodeName(place.path()), 0755);
    const QString binary = place.path() + QStringLiteral("/mainform-child");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), binary));
    chmod(QFile::encodeName(binary), 0755);
    const QString childHome = place.path() + QStringLiteral("/home");
    const QString settings = childHome + QStringLiteral("/qvmMirvel/nobody/Egenskaber/MainEgenskaber.txt");
    if (homeWritable) {
        QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
        // A settings file with one line, then mode 0, so the user nobody owns it but cannot read
        // it.
        QVERIFY(platform::writeTextLines(settings, {QStringLiteral("hemmelig")}));
        chmod(QFile::encodeName(settings), 0);
        // Every folder from the settings folder up to and including childHome goes to nobody, so
        // the child could write there.
        for (QString folder = QFileInfo(settings).path(); folder.startsWith(childHome); folder = QFileInfo(folder).path())
            QVERIFY(chown(QFile::encodeName(folder), nobody->pw_uid, nobody->pw_gid) == 0);
    } else {
        QVERIFY(QDir().mkpath(childHome));
        // The child may read and enter the home but not write in it.
        chmod(QFile::encodeName(childHome), 0555);
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), childHome);
    environment.insert(QStringLiteral("QVM_START_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // setpriv runs the copy with nobody's real and effective user and group and no extra groups.
    // HOME points the program at childHome, and QVM_START_CHILD makes the copy run
    // startAndCloseAsChild.
    child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                             QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                             QStringLiteral("--clear-groups"), binary});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output + QString::fromUtf8(child.readAllStandardError())));
    // The output must have one "BOKS:" line per expected message, and each message must be found
    // in it.
    QCOMPARE(output.count(QStringLiteral("BOKS:")), messages.size());
    for (const QString& message : messages)
        QVERIFY2(output.contains(message), qPrintable(output));
    // The unreadable file keeps its one line after the close, so it was not replaced. In the
    // read-only home nothing could be made.
    if (homeWritable)
        QCOMPARE(platform::readTextLines(settings), std::optional<QStringList>(QStringList{QStringLiteral("hemmelig")}));
    else
        QVERIFY(!QFileInfo::exists(childHome + QStringLiteral("/qvmMirvel")));
}

int main(int argc, char** argv)
{
    // Widgets need a QApplication, so it is made before any child mode or test runs.
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("QVM_START_CHILD"))
        return startAndCloseAsChild();
    if (qEnvironmentVariableIsSet("QVM_SIGTERM_CHILD"))
        return sigtermInABoxAsChild();
    MainformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainform.moc"
