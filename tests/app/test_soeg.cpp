/*
 * Tests the web-search page against a recording shell that init installs, which appends each
 * hand-over to kald as a verb and a path. The last test, and part of the one before it, use the
 * desktop's own shell instead, with a browser script that initTestCase sets up once. Each test
 * fills the three inputs, checks one radio button and makes the action rules recompute. It then
 * checks which actions are enabled, which address is opened and which boxes are shown. cleanup
 * removes the installed shell, so every test starts from init's recorder.
 */
#include "app/errorinfo.h"
#include "app/handlingsregler.h"
#include "app/sider/soegeside.h"
#include "core/soegeadresse.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "tests/common/optagendeshell.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

// The web searches of the page "Søg på nettet": the addresses they open, when their actions are
// enabled, and a real hand-over to the desktop's browser.
class SoegTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void adresser_data();
    void adresser();
    void regler_data();
    void regler();
    void valgetGaarTilSitFelt();
    void ingenBrowserNaevnesSomAarsagen();
    void rigtigBrowserFaarAdressen();

private:
    template <class T>
    T* felt(const char* navn) const { return side->findChild<T*>(QLatin1String(navn)); }
    // qPrintable's buffer lives until the end of this full expression, long enough for felt to
    // finish its search.
    QAction* handling(const QString& navn) const { return felt<QAction>(qPrintable(navn)); }
    void opdater() const { side->findChild<Handlingsregler*>(QString(), Qt::FindDirectChildrenOnly)->opdaterNu(); }
    // Fills the fields and checks the radio button: "Find", "Memo" or "Tube".
    void udfyld(const QString& find, const QString& memo, const QString& tube, const QString& valgt) const;

    // The script writes its arguments to this file, so the file's presence shows whether the real
    // browser was launched.
    QString browserRecord() const { return desktop.filePath(QStringLiteral("record")); }

    QTemporaryDir desktop;
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    std::unique_ptr<Soegeside> side;
    QList<OptagendeShell::Kald> kald;
    OptagendeShell* shell = nullptr;
};

void SoegTest::initTestCase()
{
    // A browser of the test's own, the default for https addresses, records its arguments. The
    // desktop's folders are read once per process: they are set before anything asks for them.
    QVERIFY(desktop.isValid());
    const QByteArray xdg = QFile::encodeName(desktop.path());
    const QByteArray to = QFile::encodeName(browserRecord());
    const auto skriv = [&](const QString& navn, const QByteArray& indhold) {
        QDir().mkpath(QFileInfo(desktop.filePath(navn)).absolutePath());
        QFile fil(desktop.filePath(navn));
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(indhold);
    };
    // Each argument is written followed by a NUL to a temporary file named with the shell's
    // process id, then renamed. This means the test never reads a half-written record.
    skriv("browser.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + to + ".'$$ && mv '" + to
                            + ".'$$ '" + to + "'\n");
    // Owner execute permission is added so the desktop entry can start the script.
    QFile::setPermissions(desktop.filePath("browser.sh"), QFile::permissions(desktop.filePath("browser.sh")) | QFile::ExeOwner);
    // "%u" passes the address as one argument, and the handler registers for https only.
    skriv("data/applications/qvmbrowser.desktop",
          "[Desktop Entry]\nType=Application\nName=QVM browser\nExec=" + xdg + "/browser.sh %u\nMimeType=x-scheme-handler/https;\n");
    // This makes the script the default handler for https addresses.
    skriv("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=qvmbrowser.desktop\n");
    qputenv("XDG_DATA_HOME", xdg + "/data");
    qputenv("XDG_CONFIG_HOME", xdg + "/config");
    // The system data folders are replaced by the same folder, so handlers installed on the
    // machine take no part.
    qputenv("XDG_DATA_DIRS", xdg + "/data");
    // Before any recorder is installed, the real shell reports no association for an unknown
    // scheme.
    QCOMPARE(platform::get<platform::Shell>().openUri(QStringLiteral("qvm-ingen-kender-mig:x")),
             int(platform::shellIngenTilknytning));
}

void SoegTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    kald.clear();
    // kald is cleared so each test sees only its own calls. shell keeps a raw pointer, so tests
    // can set the recorder's answer after install takes ownership.
    auto fake = std::make_unique<OptagendeShell>(&kald);
    shell = fake.get();
    platform::install<platform::Shell>(std::move(fake));
    program = std::make_unique<TestProgramkontekst>();
    side = std::make_unique<Soegeside>(*program, nullptr);
}

void SoegTest::cleanup()
{
    side.reset();
    program.reset();
    // Installing nullptr puts the desktop's own shell back, as the last two tests rely on.
    platform::install<platform::Shell>(nullptr);
    boxes.reset();
    home.reset();
}

void SoegTest::udfyld(const QString& find, const QString& memo, const QString& tube, const QString& valgt) const
{
    felt<QLineEdit>("findEditX")->setText(find);
    felt<QPlainTextEdit>("findMemo")->setPlainText(memo);
    felt<QLineEdit>("tubeEdit")->setText(tube);
    // The radio buttons are named "Check" plus the choice, for example "CheckMemo".
    felt<QRadioButton>(qPrintable(QStringLiteral("Check") + valgt))->setChecked(true);
    opdater();
}

void SoegTest::adresser_data()
{
    QTest::addColumn<QString>("handling");
    QTest::addColumn<QString>("valgt");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("tube");
    QTest::addColumn<QString>("adresse");
    const QString google = QStringLiteral("https://www.google.com/search?q=");
    const QString bing = QStringLiteral("https://www.bing.com/search?q=");
    const QString tube = QStringLiteral("https://www.youtube.com/results?search_query=");
    // Addresses are percent-encoded UTF-8: "+" becomes %2B, a space %20, "&" %26 and "#" %23, and
    // "æ" becomes its two bytes %C3%A6. Unreserved characters stay as they are.
    QTest::newRow("Google, C++ & C#") << "googleUrlen" << "Find" << "C++ & C#" << "" << ""
                                      << google + "C%2B%2B%20%26%20C%23";
    QTest::newRow("Bing, æøå") << "bingUrl" << "Find" << "æøå" << "" << "" << bing + "%C3%A6%C3%B8%C3%A5";
    QTest::newRow("YouTube, a#b?c=d") << "tubeUrl" << "Tube" << "" << "" << "a#b?c=d" << tube + "a%23b%3Fc%3Dd";
    // With Memo chosen, the box's text is searched instead of the field's, and the newline becomes
    // %0A.
    QTest::newRow("Google, two lines of the box") << "googleUrlen" << "Memo" << "felt" << "linje 1\nlinje 2" << ""
                                                  << google + "linje%201%0Alinje%202";
    QTest::newRow("Bing, unreserved characters") << "bingUrl" << "Find" << "Az09-._~" << "" << "" << bing + "Az09-._~";
    // With the chosen field empty but the box filled, Google stays enabled and the address
    // searches the fixed text "Der mangler et søgeord".
    QTest::newRow("Google, chosen field empty") << "googleUrlen" << "Find" << "" << "boks" << ""
                                                << google + "Der%20mangler%20et%20s%C3%B8geord";
}

void SoegTest::adresser()
{
    QFETCH(QString, handling);
    QFETCH(QString, valgt);
    QFETCH(QString, find);
    QFETCH(QString, memo);
    QFETCH(QString, tube);
    QFETCH(QString, adresse);
    udfyld(find, memo, tube, valgt);
    QAction* action = this->handling(handling);
    QVERIFY(action->isEnabled());
    action->trigger();
    // Exactly one hand-over of kind "uri" is expected, and no box may be shown.
    QCOMPARE(kald.size(), 1);
    QCOMPARE(kald[0].verb, QStringLiteral("uri"));
    QCOMPARE(kald[0].sti, adresse);
    QVERIFY(boxes->shown.isEmpty());
}

void SoegTest::regler_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("tube");
    QTest::addColumn<QString>("valgt");
    QTest::addColumn<bool>("googleBing");
    QTest::addColumn<bool>("youtube");
    QTest::addColumn<bool>("rens");
    // Google and Bing are enabled when the field or box has text and YouTube is not chosen.
    // YouTube is enabled only when its field has text and it is chosen. The clear action is
    // enabled whenever the box has text.
    QTest::newRow("all empty") << "" << "" << "" << "Find" << false << false << false;
    QTest::newRow("field, its choice") << "x" << "" << "" << "Find" << true << false << false;
    QTest::newRow("box only, field chosen") << "" << "x" << "" << "Find" << true << false << true;
    QTest::newRow("box, its choice") << "" << "x" << "" << "Memo" << true << false << true;
    QTest::newRow("field, YouTube chosen") << "x" << "x" << "" << "Tube" << false << false << true;
    QTest::newRow("YouTube field, its choice") << "" << "" << "x" << "Tube" << false << true << false;
    QTest::newRow("YouTube field, other choice") << "" << "" << "x" << "Find" << false << false << false;
}

void SoegTest::regler()
{
    QFETCH(QString, find);
    QFETCH(QString, memo);
    QFETCH(QString, tube);
    QFETCH(QString, valgt);
    QFETCH(bool, googleBing);
    QFETCH(bool, youtube);
    QFETCH(bool, rens);
    udfyld(find, memo, tube, valgt);
    QCOMPARE(handling("googleUrlen")->isEnabled(), googleBing);
    QCOMPARE(handling("bingUrl")->isEnabled(), googleBing);
    QCOMPARE(handling("tubeUrl")->isEnabled(), youtube);
    QCOMPARE(handling("aClearMemo")->isEnabled(), rens);
    if (rens) {
        handling("aClearMemo")->trigger();
        QVERIFY(felt<QPlainTextEdit>("findMemo")->toPlainText().isEmpty());
    }
}

void SoegTest::valgetGaarTilSitFelt()
{
    // The page must be shown and exposed before focus can move to a field.
    side->show();
    QVERIFY(QTest::qWaitForWindowExposed(side.get()));
    QVERIFY(felt<QRadioButton>("CheckFind")->isChecked());
    // The order moves away from the default "Find" and back to it.
    const std::pair<const char*, const char*> par[] = {{"CheckTube", "tubeEdit"}, {"CheckMemo", "findMemo"}, {"CheckFind", "findEditX"}};
    for (const auto& [knap, feltet] : par) {
        felt<QRadioButton>(knap)->click();
        QVERIFY(felt<QRadioButton>(knap)->isChecked());
        // Counting the checked buttons confirms they stay mutually exclusive.
        int valgte = 0;
        for (const char* k : {"CheckFind", "CheckMemo", "CheckTube"})
            valgte += felt<QRadioButton>(k)->isChecked();
        QCOMPARE(valgte, 1);
        QCOMPARE(QApplication::focusWidget(), felt<QWidget>(feltet));
    }
}

void SoegTest::ingenBrowserNaevnesSomAarsagen()
{
    // The recorder answers that there is no browser, and the page shows that error's text followed
    // by a newline.
    shell->uriSvar = platform::shellIngenBrowser;
    udfyld(QStringLiteral("x"), {}, {}, QStringLiteral("Find"));
    handling("bingUrl")->trigger();
    QCOMPARE(boxes->texts(), QStringList{errorTekst(platform::shellIngenBrowser) + "\n"});
    // The desktop's own answers: a web address nobody handles (this desktop has a browser for
    // https alone) wants a browser; another scheme has no program.
    platform::install<platform::Shell>(nullptr);
    QCOMPARE(platform::get<platform::Shell>().openUri(QStringLiteral("http://eksempel.dk/")),
             int(platform::shellIngenBrowser));
    QCOMPARE(platform::get<platform::Shell>().openUri(QStringLiteral("qvm-ingen-kender-mig:x")),
             int(platform::shellIngenTilknytning));
    QVERIFY(!QFile::exists(browserRecord()));
}

void SoegTest::rigtigBrowserFaarAdressen()
{
    QFile::remove(browserRecord());
    platform::install<platform::Shell>(nullptr);
    // Quotes, a semicolon and a command substitution must reach the browser unchanged, as the
    // single argument the script records.
    const QString tekst = QStringLiteral("Tom & \"Jerry\" 'x'; $(touch pwned)");
    udfyld(tekst, {}, {}, QStringLiteral("Find"));
    handling("googleUrlen")->trigger();
    // The launch is asynchronous, so the test polls for the record for up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserRecord()), 15000);
    QFile file(browserRecord());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The record must be exactly the address soegeadresse builds for Google, followed by the
    // script's NUL.
    QCOMPARE(file.readAll(), soegeadresse(Soegetjeneste::Google, tekst).toUtf8() + '\0');
    QVERIFY(boxes->shown.isEmpty());
}

QTEST_MAIN(SoegTest)
#include "test_soeg.moc"
