/*
 * Drives the notes page on its own, with a test context whose notes folder is seeded before each
 * test, and checks listing, saving, loading and the confirmation boxes. init writes three note
 * files and a folder named like a note, then loads the list. Each test works the page through
 * widgets and actions found by object name, while ScriptedBoxes supplies the answer to the next
 * box and gives back the box texts for comparison. The helpers type as the user does, so the
 * document's modified flag is set, and read files back through the platform text reader.
 */
#include "app/handlingsregler.h"
#include "app/sider/notatside.h"
#include "platform/textfile.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/taste.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {
// Box text expected whenever a heading cannot become a file name; overskriftSomFilnavn compares it
// for the refused rows.
const QString ikkeFilnavn = QStringLiteral("Teksten kan ikke bruges som filnavn.");
}

// The page "Notater": notes saved, listed and loaded from NotatMappe, and the questions before
// anything typed is overwritten or left.
class NotaterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void listeFraMappen();
    void overskrivning_data();
    void overskrivning();
    void ugemtForHentOgNyt_data();
    void ugemtForHentOgNyt();
    void forsvundetNotat();
    void overskriftSomFilnavn_data();
    void overskriftSomFilnavn();

private:
    // Widgets and actions are looked up by object name on each call, so a renamed object makes
    // these return null.
    QLineEdit* overskrift() const { return side->findChild<QLineEdit*>(QStringLiteral("notatEdit")); }
    QPlainTextEdit* notat() const { return side->findChild<QPlainTextEdit*>(QStringLiteral("notatMemo")); }
    QListWidget* liste() const { return side->findChild<QListWidget*>(QStringLiteral("notatBox")); }
    QAction* handling(const char* navn) const { return side->findChild<QAction*>(QLatin1String(navn)); }
    QString mappe() const { return program->folders.NotatMappe; }
    // Types a heading and a text as the user does.
    void skriv(const QString& tekst, const QString& noteTekst) const;
    // findItems gives an empty list for a name that isn't shown, and value(0) then gives null,
    // which clears the current item.
    void vaelg(const QString& navn) const { liste()->setCurrentItem(liste()->findItems(navn, Qt::MatchExactly).value(0)); }
    // A missing or unreadable file yields the single line "<ingen>", so a comparison shows the
    // absence instead of an empty list.
    QStringList filensLinjer(const QString& navn) const { return platform::readTextLines(mappe() + navn).value_or(QStringList{"<ingen>"}); }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    std::unique_ptr<Notatside> side;
};

void NotaterTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    side = std::make_unique<Notatside>(*program, [] { return nullptr; }, nullptr);
    // Seeds the folder with an ordinary note, a hidden name, a name with a division slash that the
    // page shows as a slash, and a folder ending in .txt that must not be listed.
    platform::writeTextLines(mappe() + "Indkøb.txt", {"mælk", "brød"});
    platform::writeTextLines(mappe() + ".skjult.txt", {"x"});
    platform::writeTextLines(mappe() + "b∕c.txt", {"y"});
    QDir().mkpath(mappe() + "mappe.txt");
    // The list is loaded only after the files exist, so it shows exactly these.
    side->loadNotater();
}

void NotaterTest::cleanup()
{
    // Torn down in reverse order of init, so the page goes before the context it was built from
    // and the home goes last.
    side.reset();
    program.reset();
    boxes.reset();
    home.reset();
}

void NotaterTest::skriv(const QString& tekst, const QString& noteTekst) const
{
    // The heading is cleared but the note text is selected, so typing replaces whatever was there
    // and both edits arrive as key events.
    overskrift()->clear();
    taste(overskrift(), tekst);
    notat()->selectAll();
    taste(notat(), noteTekst);
}

void NotaterTest::listeFraMappen()
{
    QStringList navne;
    for (int i = 0; i < liste()->count(); ++i)
        navne << liste()->item(i)->text();
    // Three entries: the hidden note counts, b∕c appears with an ordinary slash, and the folder
    // mappe.txt is left out.
    QCOMPARE(navne, QStringList({".skjult", "b/c", "Indkøb"}));
    QCOMPARE(side->findChild<QLabel*>(QStringLiteral("NotatLabel"))->text(), QStringLiteral("Eksisterende notater: 3"));
    // The rules object is a direct child of the page; opdaterNu applies the enabled states at
    // once, before they are checked.
    auto* regler = side->findChild<Handlingsregler*>(QString(), Qt::FindDirectChildrenOnly);
    regler->opdaterNu();
    // With nothing selected and no heading typed, neither loading nor saving is offered.
    QVERIFY(!handling("aHentNotat")->isEnabled());
    QVERIFY(!handling("aGemNotat")->isEnabled());
    vaelg("b/c");
    regler->opdaterNu();
    QVERIFY(handling("aHentNotat")->isEnabled());
}

void NotaterTest::overskrivning_data()
{
    QTest::addColumn<bool>("hentetFoerst");
    QTest::addColumn<int>("svar");
    QTest::addColumn<QStringList>("spurgt");
    QTest::addColumn<QStringList>("iFilen");
    // %1 is filled with the notes folder at the comparison, since the folder is only known once a
    // test runs.
    const QString spm = QStringLiteral("Filnavn:\n%1Indkøb.txt\nSkal denne fil overskrives?");
    QTest::newRow("typed heading, Ja") << false << int(QDialog::Accepted) << QStringList{spm} << QStringList{"ost"};
    QTest::newRow("typed heading, Nej") << false << int(QDialog::Rejected) << QStringList{spm} << QStringList{"mælk", "brød"};
    // A heading that came from loading the file is saved over it without a question.
    QTest::newRow("loaded heading") << true << int(QDialog::Rejected) << QStringList{} << QStringList{"ost"};
}

void NotaterTest::overskrivning()
{
    QFETCH(bool, hentetFoerst);
    QFETCH(int, svar);
    QFETCH(QStringList, spurgt);
    QFETCH(QStringList, iFilen);
    if (hentetFoerst) {
        vaelg("Indkøb");
        handling("aHentNotat")->trigger();
        QCOMPARE(notat()->toPlainText(), QStringLiteral("mælk\nbrød"));
        notat()->selectAll();
        taste(notat(), "ost");
    } else {
        skriv("Indkøb", "ost");
    }
    // The answer is set before triggering, since the box appears during the save.
    boxes->answer(svar);
    handling("aGemNotat")->trigger();
    QCOMPARE(boxes->texts(), QStringList(spurgt).replaceInStrings("%1", mappe()));
    QCOMPARE(filensLinjer("Indkøb.txt"), iFilen);
    // Saving over an existing note must not add a second list entry.
    QCOMPARE(liste()->findItems("Indkøb", Qt::MatchExactly).size(), 1);
    // The text stays marked modified exactly when it did not reach the file, which is only the Nej
    // row.
    QCOMPARE(notat()->document()->isModified(), iFilen != QStringList{"ost"});
}

void NotaterTest::ugemtForHentOgNyt_data()
{
    QTest::addColumn<QString>("knap");
    QTest::addColumn<QString>("spoergsmaal");
    QTest::addColumn<int>("svar");
    QTest::addColumn<QString>("bagefter");
    // Load and New ask with different wording, and each row checks that the right one appears.
    const QString hent = QStringLiteral("Nuværende notat er ikke gemt.\nSkal der åbnes et nyt notat alligevel?");
    const QString nyt = QStringLiteral("Nuværende notat er redigeret men ikke gemt.\nSkal der startes et nyt notat alligevel?");
    QTest::newRow("Hent, Nej") << "aHentNotat" << hent << int(QDialog::Rejected) << "utrykt";
    QTest::newRow("Hent, Ja") << "aHentNotat" << hent << int(QDialog::Accepted) << "mælk\nbrød";
    QTest::newRow("Ny, Nej") << "nytNotatButton" << nyt << int(QDialog::Rejected) << "utrykt";
    QTest::newRow("Ny, Ja") << "nytNotatButton" << nyt << int(QDialog::Accepted) << "";
}

void NotaterTest::ugemtForHentOgNyt()
{
    QFETCH(QString, knap);
    QFETCH(QString, spoergsmaal);
    QFETCH(int, svar);
    QFETCH(QString, bagefter);
    // Unsaved edits under a new heading, then Indkøb selected, so the action has something to
    // replace them with.
    skriv("Ny idé", "utrykt");
    vaelg("Indkøb");
    boxes->answer(svar);
    if (knap == "aHentNotat")
        side->findChild<QAction*>(knap)->trigger();
    else
        side->findChild<QPushButton*>(knap)->click();
    QCOMPARE(boxes->texts(), QStringList{spoergsmaal});
    QCOMPARE(notat()->toPlainText(), bagefter);
    // Declining keeps the edits and their modified flag; accepting replaces the text with the
    // loaded note or an empty one.
    QCOMPARE(notat()->document()->isModified(), svar == QDialog::Rejected);
    // Neither path saves the pending note on the way.
    QVERIFY(!QFile::exists(mappe() + "Ny idé.txt"));
}

void NotaterTest::forsvundetNotat()
{
    // Saved first so the page holds no unsaved edits and the only box can be the not-found one.
    skriv("Andet", "behold mig");
    handling("aGemNotat")->trigger();
    // The file disappears while it is still listed, as if removed outside the program.
    QVERIFY(QFile::remove(mappe() + "Indkøb.txt"));
    vaelg("Indkøb");
    handling("aHentNotat")->trigger();
    QCOMPARE(boxes->texts(), QStringList{"Filen blev ikke fundet.\n"});
    // A failed load leaves the current heading and text untouched.
    QCOMPARE(overskrift()->text(), QStringLiteral("Andet"));
    QCOMPARE(notat()->toPlainText(), QStringLiteral("behold mig"));
}

void NotaterTest::overskriftSomFilnavn_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("fil");  // empty: refused
    // A slash in the heading becomes a division slash in the file name, so ../x stays inside the
    // notes folder.
    QTest::newRow("../x stays in the folder") << "../x" << "..∕x.txt";
    QTest::newRow("a path") << "/tmp/y" << "∕tmp∕y.txt";
    QTest::newRow("..") << ".." << "";
    QTest::newRow(".") << "." << "";
    // 126 times ø is 252 bytes in UTF-8; with the 4 bytes of .txt that makes 256, one past 255.
    QTest::newRow("over 255 bytes") << QString(126, u'ø') << "";
    QTest::newRow("a byte-order mark the file name would lose") << QStringLiteral("\uFEFFx") << "";
}

void NotaterTest::overskriftSomFilnavn()
{
    QFETCH(QString, tekst);
    QFETCH(QString, fil);
    // Snapshots of the notes folder and its parent, hidden entries included, to show that a save
    // wrote nowhere else.
    const QStringList foer = QDir(mappe()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList ovenover = QDir(mappe() + "..").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    skriv(tekst, "indhold");
    handling("aGemNotat")->trigger();
    QCOMPARE(QDir(mappe() + "..").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), ovenover);
    // For accepted headings, the absolute path in the heading must not have been followed out to
    // /tmp.
    QVERIFY(!QFile::exists("/tmp/y.txt") || fil.isEmpty());
    // Refused headings: one box, the folder unchanged, and the text still marked modified so
    // nothing is lost.
    if (fil.isEmpty()) {
        QCOMPARE(boxes->texts(), QStringList{ikkeFilnavn});
        QCOMPARE(QDir(mappe()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), foer);
        QVERIFY(notat()->document()->isModified());
        return;
    }
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(filensLinjer(fil), QStringList{"indhold"});
    // Listed and loaded back as typed.
    side->loadNotater();
    vaelg(tekst);
    handling("aHentNotat")->trigger();
    QCOMPARE(overskrift()->text(), tekst);
    QCOMPARE(notat()->toPlainText(), QStringLiteral("indhold"));
}

QTEST_MAIN(NotaterTest)
#include "test_notater.moc"
