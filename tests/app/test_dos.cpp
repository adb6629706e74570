/*
 * Tests the command page Dosside through its widgets and actions, looked up by object name, and
 * checks the files it leaves in the command folder and in the list file. Each test gets a fresh
 * TestHome, ScriptedBoxes and TestProgramkontekst in init, then a page made and loaded by start().
 * A test may call start() again to see what a new start of the program reads back. Actions go
 * through udfoer, which applies the page's enable rules first, so a disabled action reports false
 * instead of firing. ScriptedBoxes answers the boxes and records their texts for comparison.
 */
#include "app/handlingsregler.h"
#include "app/sider/dosside.h"
#include "platform/textfile.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/taste.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// The box texts the page shows for a caption that cannot be a file name and for a caption whose
// file already exists. The overwrite text names "dir", the command stored before each row of
// gemKommando.
const QString ikkeFilnavn = QStringLiteral("Teksten kan ikke bruges som filnavn.");
const QString overskriv = QStringLiteral("Filen dir eksisterer allerede.\nSkal den overskrives?");
}  // namespace

// The command list of the page "Dos": commands stored as files in dosMappe, listed in
// "dosfiler.txt", edited, moved, sorted and deleted.
class DosTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gemKommando_data();
    void gemKommando();
    void femogtyvende();
    void redigerOgNy();
    void sletOgFlyt();
    void sortering();
    void foersteStart();

private:
    Dosside& side() const { return *dosside; }
    QString mappe() const { return program->folders.dosMappe; }
    QString listefil() const { return program->folders.OptMappe + "dosfiler.txt"; }
    // The page as made at a start of the program, its list loaded.
    void start();
    // The widgets are looked up again on each call, so they stay valid after start() replaces the
    // page with a new one.
    QLineEdit* kommando() const { return side().findChild<QLineEdit*>(QStringLiteral("dosEdit")); }
    QPlainTextEdit* beskrivelse() const { return side().findChild<QPlainTextEdit*>(QStringLiteral("dosMemo")); }
    QListWidget* liste() const { return side().findChild<QListWidget*>(QStringLiteral("dosBoxen")); }
    QPushButton* gemListe() const { return side().findChild<QPushButton*>(QStringLiteral("gemDosKnap")); }
    // A file that cannot be read comes back as the single line "<ingen>", so it never equals an
    // expected list, not even an empty one.
    QStringList linjer(const QString& fil) const { return platform::readTextLines(fil).value_or(QStringList{"<ingen>"}); }
    // Folders count too, so the folder "du.txt" made by gemKommando shows among the names, sorted
    // by name.
    QStringList filer() const { return QDir(mappe()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }
    QStringList viste() const;
    // Runs an action of the page after its enable rules, as a click on its button does;
    // false when it is disabled.
    bool udfoer(const char* navn) const;
    // Types a command and its description as the user does, and stores it.
    void gem(const QString& tekst, const QString& beskrivelsen) const;
    // A list of commands with these captions, in this order, and their files.
    void liste(const QStringList& kommandoer) const;

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> program;
    std::unique_ptr<Dosside> dosside;
};

void DosTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    // Only files are removed, so every test but foersteStart starts with an empty command folder.
    // foersteStart rebuilds the fixture without this step, to see the files the program context
    // leaves there.
    for (const QString& fil : QDir(mappe()).entryList(QDir::Files))
        QFile::remove(mappe() + fil);
    start();
}

void DosTest::cleanup()
{
    // The page was made with a reference to *program, so it is destroyed first, and the rest
    // follow in the reverse order of init.
    dosside.reset();
    program.reset();
    boxes.reset();
    home.reset();
}

void DosTest::start()
{
    dosside = std::make_unique<Dosside>(*program, nullptr);
    dosside->setBeskeder(program->beskeder());
    dosside->hentDosFiler();
}

QStringList DosTest::viste() const
{
    QStringList tekster;
    for (int i = 0; i < liste()->count(); ++i)
        tekster << liste()->item(i)->text();
    return tekster;
}

bool DosTest::udfoer(const char* navn) const
{
    // The enable rules are applied on demand here. Without this the action could still carry its
    // state from before the last change to the fields or the list.
    side().findChild<Handlingsregler*>(QString(), Qt::FindDirectChildrenOnly)->opdaterNu();
    QAction* action = side().findChild<QAction*>(QLatin1String(navn));
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void DosTest::gem(const QString& tekst, const QString& beskrivelsen) const
{
    kommando()->clear();
    // taste types key by key, so the line edit's modified flag is set as a user's typing sets it,
    // and gemKommando checks that flag afterwards.
    taste(kommando(), tekst);
    // Selecting all first makes the typed text replace the old description instead of adding to
    // it.
    beskrivelse()->selectAll();
    taste(beskrivelse(), beskrivelsen);
    QVERIFY(udfoer("aInsertDos"));
}

void DosTest::liste(const QStringList& kommandoer) const
{
    QStringList par;
    for (const QString& k : kommandoer) {
        // Each command file holds the one line "om <caption>". The list file holds pairs: the
        // caption on one line, then the full path of its file, so {"a"} gives "a" and
        // mappe()+"a.txt".
        platform::writeTextLines(mappe() + k + ".txt", {"om " + k});
        par << k << mappe() + k + ".txt";
    }
    platform::writeTextLines(listefil(), par);
    // Reloads the page from the list file just written.
    side().hentDosFiler();
}

void DosTest::gemKommando_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("beskrivelsen");
    QTest::addColumn<int>("svar");
    QTest::addColumn<QStringList>("spurgt");
    QTest::addColumn<QStringList>("listen");
    QTest::addColumn<QString>("fil");  // the file holding the description; empty: nothing written
    const QStringList dir{"dir"};
    const int ja = QDialog::Accepted;
    // Each row first stores "dir" with "gammel", then stores the row's caption with svar as the
    // answer to any box. "spurgt" holds the box texts expected, "listen" the captions listed
    // afterwards.
    QTest::newRow("new") << "pwd" << "mappen" << ja << QStringList{} << QStringList{"dir", "pwd"} << "pwd.txt";
    // Spaces around the caption are dropped: "  pwd " is listed and stored as "pwd".
    QTest::newRow("trimmed") << "  pwd " << "mappen" << ja << QStringList{} << QStringList{"dir", "pwd"} << "pwd.txt";
    QTest::newRow("same, Ja") << "dir" << "ny" << ja << QStringList{overskriv} << dir << "dir.txt";
    QTest::newRow("same, Nej") << "dir" << "ny" << int(QDialog::Rejected) << QStringList{overskriv} << dir << "";
    // Captions are matched without regard to case: "Dir" asks to overwrite, keeps the caption
    // "dir" and writes into dir.txt.
    QTest::newRow("Dir after dir") << "Dir" << "ny" << ja << QStringList{overskriv} << dir << "dir.txt";
    // A slash cannot be part of a file name, so each "/" in the caption becomes the look-alike
    // character "∕" in the file name, while the caption keeps its slash.
    QTest::newRow("a path") << "ls -la /tmp" << "vis /tmp" << ja << QStringList{} << QStringList{"dir", "ls -la /tmp"}
                            << "ls -la ∕tmp.txt";
    QTest::newRow("æøå, lines") << "wc -l" << "tæller æøå\nlinje to" << ja << QStringList{}
                                << QStringList{"dir", "wc -l"} << "wc -l.txt";
    QTest::newRow("..") << ".." << "x" << ja << QStringList{ikkeFilnavn} << dir << "";
    // 126 times "ø" is 252 bytes in UTF-8, and with ".txt" the name is 256 bytes, one more than
    // the 255 a file name may have.
    QTest::newRow("over 255 bytes") << QString(126, u'ø') << "x" << ja << QStringList{ikkeFilnavn} << dir << "";
    // The folder "du.txt" makes the name exist, so the overwrite question comes first; after "Ja"
    // the write fails with the second box. %1 stands for the command folder and is filled in by
    // gemKommando.
    QTest::newRow("a folder in the way") << "du" << "x" << ja
                                         << QStringList{"Filen du eksisterer allerede.\nSkal den overskrives?",
                                                        "Filen kunne ikke gemmes:\n%1du.txt"}
                                         << dir << "";
}

void DosTest::gemKommando()
{
    QFETCH(QString, tekst);
    QFETCH(QString, beskrivelsen);
    QFETCH(int, svar);
    QFETCH(QStringList, spurgt);
    QFETCH(QStringList, listen);
    QFETCH(QString, fil);
    // A folder with the name of the file of the command "du", so storing "du" meets a name that
    // exists but cannot be written as a file; the other rows never touch it.
    QDir().mkpath(mappe() + "du.txt");
    // The command present before each row: "dir" with the description "gammel", stored without any
    // box.
    gem("dir", "gammel");
    QVERIFY(boxes->shown.isEmpty());
    const QStringList foer = filer();
    // The answer is set only after that first store, so only the row's own store uses it.
    boxes->answer(svar);
    gem(tekst, beskrivelsen);
    QCOMPARE(boxes->texts(), QStringList(spurgt).replaceInStrings("%1", mappe()));
    QCOMPARE(viste(), listen);
    QStringList par;
    // The list file must hold exactly the listed captions with their paths, with slashes in the
    // file names replaced as in the row "a path".
    for (const QString& k : listen)
        par << k << mappe() + QString(k).replace(u'/', u'∕') + ".txt";
    QCOMPARE(linjer(listefil()), par);
    // For rows where nothing is written, no file was added or removed, dir.txt still holds
    // "gammel", and the caption field stays modified.
    if (fil.isEmpty()) {
        QCOMPARE(filer(), foer);
        QCOMPARE(linjer(mappe() + "dir.txt"), QStringList{"gammel"});
        QVERIFY(kommando()->isModified());
        return;
    }
    QCOMPARE(linjer(mappe() + fil), beskrivelsen.split(u'\n'));
    // After a store both fields count as unmodified, and the store action stays disabled until
    // something is typed again.
    QVERIFY(!kommando()->isModified() && !beskrivelse()->document()->isModified());
    QVERIFY(!udfoer("aInsertDos"));
    // Listed again after a restart.
    start();
    // start() made a new page that read the list file back, and the order must be the same as
    // before.
    QCOMPARE(viste(), listen);
}

void DosTest::femogtyvende()
{
    // Captions "k00" to "k23", 24 commands in all.
    QStringList kommandoer;
    for (int i = 0; i < 24; ++i)
        kommandoer << QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
    liste(kommandoer);
    // With 24 listed, storing a 25th keeps the count at 24. The new command takes the last place,
    // row 23, and "k23" leaves the list while its file stays. The list file then has 48 lines, two
    // per command.
    gem("ny", "den 25.");
    QCOMPARE(viste().size(), 24);
    QCOMPARE(viste().last(), QStringLiteral("ny"));
    QCOMPARE(liste()->currentRow(), 23);
    QVERIFY(!viste().contains("k23"));
    QCOMPARE(linjer(mappe() + "k23.txt"), QStringList{"om k23"});
    QCOMPARE(linjer(listefil()).size(), 48);
}

// "Rediger" brings a command back exactly as stored; "Ny" empties the fields, and with
// "Klargør til ny efter gem" a store does so too.
void DosTest::redigerOgNy()
{
    // A caption with a slash and a two-line description with æøå, to see that Rediger brings both
    // back unchanged.
    gem("ls -la /tmp", "tæller æøå\nlinje to");
    QVERIFY(udfoer("aNyDos"));
    QVERIFY(kommando()->text().isEmpty() && beskrivelse()->toPlainText().isEmpty());
    QCOMPARE(kommando()->placeholderText(), QStringLiteral("Indfør ny kommando"));
    // With both fields empty there is nothing to clear, so "Ny" is disabled.
    QVERIFY(!udfoer("aNyDos"));
    auto* bog = side().findChild<QTabWidget*>(QStringLiteral("dosBog"));
    bog->setCurrentIndex(0);
    // Rediger needs a selected row; with none it is disabled.
    liste()->setCurrentRow(-1);
    QVERIFY(!udfoer("aRediger"));
    liste()->setCurrentRow(0);
    QVERIFY(udfoer("aRediger"));
    // Rediger switches dosBog to its second tab, where the fields are.
    QCOMPARE(bog->currentIndex(), 1);
    QCOMPARE(kommando()->text(), QStringLiteral("ls -la /tmp"));
    QCOMPARE(beskrivelse()->toPlainText(), QStringLiteral("tæller æøå\nlinje to"));
    // Fields just filled by Rediger count as unmodified, so storing is not offered.
    QVERIFY(!udfoer("aInsertDos"));
    // With dosCheck set, a store empties both fields afterwards. The new command goes after the
    // existing one.
    side().findChild<QCheckBox*>(QStringLiteral("dosCheck"))->setChecked(true);
    gem("df -h", "plads");
    QVERIFY(kommando()->text().isEmpty() && beskrivelse()->toPlainText().isEmpty());
    QCOMPARE(viste(), QStringList({"ls -la /tmp", "df -h"}));
}

void DosTest::sletOgFlyt()
{
    liste({"a", "b", "c", "d"});
    // Right after loading, the order on screen equals the list file, so "Gem" is disabled.
    QVERIFY(!gemListe()->isEnabled());
    // Moving: the selection follows and "Gem" may store the new order.
    liste()->setCurrentRow(0);
    // Row 0 cannot move up.
    QVERIFY(!udfoer("aDosOp"));
    QVERIFY(udfoer("aDosNed"));
    QCOMPARE(viste(), QStringList({"b", "a", "c", "d"}));
    QCOMPARE(liste()->currentRow(), 1);
    QVERIFY(gemListe()->isEnabled());
    gemListe()->click();
    QVERIFY(!gemListe()->isEnabled());
    // The first four lines, the pairs of b and a, show the stored order. The whole file is kept in
    // flyttet for the comparison below.
    QCOMPARE(linjer(listefil()).mid(0, 4), QStringList({"b", mappe() + "b.txt", "a", mappe() + "a.txt"}));
    const QStringList flyttet = linjer(listefil());
    // "Nej" keeps the command; the last one removed moves the selection back, another keeps it.
    liste()->setCurrentRow(3);
    boxes->answer(QDialog::Rejected);
    // The question names the selected command; with "Nej" the list keeps all four.
    QVERIFY(udfoer("aSletDos"));
    QCOMPARE(boxes->texts(), QStringList{"Skal kommandoen d slettes?"});
    QCOMPARE(viste().size(), 4);
    // "d" was the last row, so the selection moves back to row 2, the new last one.
    QVERIFY(udfoer("aSletDos"));
    QCOMPARE(viste(), QStringList({"b", "a", "c"}));
    QCOMPARE(liste()->currentRow(), 2);
    // "c" is deleted from row 2, then "b" from row 0, and the selection stays at row 0 on "a".
    QVERIFY(udfoer("aSletDos"));
    liste()->setCurrentRow(0);
    QVERIFY(udfoer("aSletDos"));
    QCOMPARE(viste(), QStringList{"a"});
    QCOMPARE(liste()->currentRow(), 0);
    QVERIFY(gemListe()->isEnabled());
    // Deleting changes only the list on screen. The list file keeps the moved order until "Gem",
    // and no command file is removed.
    QCOMPARE(linjer(listefil()), flyttet);
    QCOMPARE(filer(), QStringList({"a.txt", "b.txt", "c.txt", "d.txt"}));
    // Deleting all asks once more and leaves the list empty. With nothing listed, the action is
    // disabled.
    QVERIFY(udfoer("aSletAltDos"));
    QCOMPARE(boxes->texts().last(), QStringLiteral("Skal alle indførte elementer i listen slettes?"));
    QVERIFY(viste().isEmpty());
    QVERIFY(!udfoer("aSletAltDos"));
    // Storing the empty list writes an empty list file, while the four command files stay.
    gemListe()->click();
    QVERIFY(linjer(listefil()).isEmpty());
    QCOMPARE(filer().size(), 4);
}

void DosTest::sortering()
{
    const QString sorteret = QStringLiteral("Listen var sorteret i forvejen.\nDer blev altså ikke flyttet nogen elementer.");
    liste({"b", "A", "c"});
    const QStringList gemt = linjer(listefil());
    auto* sorter = side().findChild<QPushButton*>(QStringLiteral("sorterButton"));
    // "b" is selected at row 0. After sorting it is at row 1 and still selected, so the selection
    // follows the command.
    liste()->setCurrentRow(0);
    sorter->click();
    QCOMPARE(viste(), QStringList({"A", "b", "c"}));
    QCOMPARE(liste()->currentRow(), 1);
    QVERIFY(gemListe()->isEnabled());
    // Sorting changes only the list on screen. The list file stays as written until "Gem", and no
    // box is shown when something moved.
    QCOMPARE(linjer(listefil()), gemt);
    QVERIFY(boxes->shown.isEmpty());
    // Sorted already: said, and "Gem" as it was, enabled or not.
    sorter->click();
    QVERIFY(gemListe()->isEnabled());
    gemListe()->click();
    sorter->click();
    // After "Gem" the list file matches the screen, so sorting an already sorted list leaves "Gem"
    // disabled.
    QVERIFY(!gemListe()->isEnabled());
    QCOMPARE(boxes->texts(), QStringList({sorteret, sorteret}));
    QCOMPARE(linjer(listefil()), QStringList({"A", mappe() + "A.txt", "b", mappe() + "b.txt", "c", mappe() + "c.txt"}));
}

// Without a list file the command files there are make the list, in name order, and it is kept.
void DosTest::foersteStart()
{
    // Redoes init without emptying the command folder, so start() meets the files the program
    // context put there, with no list file.
    cleanup();
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    program = std::make_unique<TestProgramkontekst>();
    QVERIFY(!QFile::exists(listefil()));
    start();
    QStringList leveret;
    // The expected captions are the names, less ".txt", of the .txt files in the shipped Dos
    // folder, sorted by name without regard to case.
    for (const QString& fil :
         QDir(QStringLiteral(QVM_CONTENT_DIR) + "/Dos").entryList({"*.txt"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        leveret << QFileInfo(fil).completeBaseName();
    QVERIFY(leveret.contains("df -h"));
    QCOMPARE(viste(), leveret);
    // No row is selected after a first start, and the list file is written at once, two lines per
    // command.
    QCOMPARE(liste()->currentRow(), -1);
    QCOMPARE(linjer(listefil()).size(), 2 * leveret.size());
    // Selecting a command, by mouse or by keys, shows its description.
    liste()->setCurrentRow(0);
    // MemoDos, a different field from the edit field dosMemo, shows the selected command's file
    // with its lines joined by newlines.
    QCOMPARE(side().findChild<QPlainTextEdit*>(QStringLiteral("MemoDos"))->toPlainText(),
             linjer(mappe() + leveret[0] + ".txt").join(u'\n'));
}

QTEST_MAIN(DosTest)
#include "test_dos.moc"
