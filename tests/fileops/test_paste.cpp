/*
 * Drives the paste and cut-paste operations of TPasteObjekt through the Indsaetning fixture
 * against real folders made by TestHome, checking return values, the Bruger fields the tests read
 * back, the progress and delete windows, and what ends up on disk. Several tests need a second
 * file system from andetDrev and skip without it, because only a move across file systems goes
 * through copy and then delete; moves within one file system are checked by inode. Failures, stops
 * and pauses are produced through platform::installKopiFejl, whose hook receives a source path and
 * a byte offset and returns an errno to inject, or 0. cleanup() clears the hook after every test
 * function so none carries into the next.
 */
#include "fileops/tdeleteform.h"
#include "fileops/tprogressform.h"
#include "platform/filecopy.h"
#include "platform/filedelete.h"
#include "tests/common/testhome.h"
#include "tests/fileops/pastefixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the inode of path itself, not of a symlink's target, because lstat is used, and 0 when
// lstat fails. Tests compare it before and after a move to tell a rename, which keeps the inode,
// from a copy.
ino_t inode(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

class PasteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { platform::installKopiFejl({}); }
    void eventsAndQuestionModes_data();
    void eventsAndQuestionModes();
    void overwriteNoneFromTheDialogSticks();
    void folderMergesIntoExistingFolder();
    void countsAndPercentages();
    void sameDriveMoveRenames();
    void crossDriveMoveCopiesThenDeletes();
    void declinedFolderStaysWhereItWas();
    void keptAndFailedCopiesAreNeverDeleted_data();
    void keptAndFailedCopiesAreNeverDeleted();
    void stopEndsTheCopyAndIsReported();
    void failureOnTheThirdOfFiveFiles();
    void sourceVanishingAfterCounting();
    void destinationInsideSourceIsRefused();
    void awkwardNamesAndLinkLoops();
    void pauseHoldsTheCopyUntilContinuedOrStopped_data();
    void pauseHoldsTheCopyUntilContinuedOrStopped();
};

// Each row runs the same paste twice, once as copy and once as move: spm goes to IntSpm, ja to
// bruger.bekraeft, medDest decides whether a destination is set, and haendelser is the list
// expected in ind.haendelser after each pass.
void PasteTest::eventsAndQuestionModes_data()
{
    QTest::addColumn<int>("spm");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("medDest");
    QTest::addColumn<QStringList>("haendelser");
    QTest::addColumn<bool>("kopieret");  // also the operation's result
    QTest::newRow("spørg altid, ja") << 0 << true << true << QStringList{"load", "ja"} << true;
    QTest::newRow("spørg altid, nej") << 0 << false << true << QStringList{"load", "nej"} << false;
    QTest::newRow("kun før slet") << 1 << false << true << QStringList{"load"} << true;
    QTest::newRow("spørg aldrig") << 2 << false << true << QStringList{"load"} << true;
    // Without a destination the operation records "nej" and pastes nothing, even though spm is 2
    // and ja is true.
    QTest::newRow("ingen destination") << 2 << true << false << QStringList{"load", "nej"} << false;
}

void PasteTest::eventsAndQuestionModes()
{
    QFETCH(int, spm);
    QFETCH(bool, ja);
    QFETCH(bool, medDest);
    TestHome home;
    home.make({"k/a.txt", "m/"});
    Bruger bruger;
    bruger.bekraeft = ja;
    // The copy pass runs first; after each pass the copy is removed and k/a.txt is remade, so the
    // move pass starts from the same state.
    for (const bool flyt : {false, true}) {
        Indsaetning ind(home.path() + "/");
        ind.paste.IntSpm = spm;
        ind.filer = {home / "k/a.txt"};
        ind.dest = medDest ? home / "m" : QString();
        QTEST(flyt ? ind.paste.PasteCutElementer() : ind.paste.PasteElementer(), "kopieret");
        QTEST(ind.haendelser, "haendelser");
        QTEST(QFile::exists(home / "m/a.txt"), "kopieret");
        // The source disappears only on the move pass, and only when the file arrived at m.
        QCOMPARE(QFile::exists(home / "k/a.txt"), !(flyt && QFile::exists(home / "m/a.txt")));
        QFile::remove(home / "m/a.txt");
        home.make({"k/a.txt"});
    }
    // Only spm 0 with a destination records confirmations, one per pass, two in all, in the order
    // copy then move.
    QCOMPARE(bruger.bekraeftelser.size(), spm == 0 && medDest ? 2 : 0);
    if (!bruger.bekraeftelser.isEmpty())
        QCOMPARE(bruger.bekraeftelser, QStringList({"Kopiering af elementer", "Flytning af elementer"}));
}

void PasteTest::overwriteNoneFromTheDialogSticks()
{
    TestHome home;
    home.make({"k/a", "k/b", "k/c", "k/d", "m/a", "m/b", "m/c"});
    Indsaetning ind(home.path() + "/", TPasteCompo::Spoerg);
    ind.filer = {home / "k/a", home / "k/b", home / "k/c", home / "k/d"};
    ind.dest = home / "m";
    Bruger bruger;
    // One queued answer, OverskrivIngen with the box unchecked: the dialog must appear once
    // although a, b and c all exist in m, and the choice must turn IntPasteMetode into
    // OverskrivIkke, so none of the three is overwritten while d, with no twin in m, is pasted.
    bruger.konflikter = {{TExistsForm::OverskrivIngen, false}};
    QVERIFY(ind.paste.PasteElementer());
    QCOMPARE(bruger.konfliktVist, 1);
    QCOMPARE(ind.paste.ikkePastede(), 3);
    QCOMPARE(ind.paste.IntPasteMetode, int(TPasteCompo::OverskrivIkke));
    QVERIFY(QFile::exists(home / "m/d"));
    QCOMPARE(ind.paste.ProgressBox()->infoLabel->text(), QString("3 filer blev ikke overskrevede."));

    // "Spørg hver gang" keeps asking, and its check box decides each element.
    home.write("k/a", "ny");
    Indsaetning igen(home.path() + "/", TPasteCompo::Spoerg);
    igen.filer = {home / "k/a", home / "k/b"};
    igen.dest = home / "m";
    bruger.konfliktVist = 0;
    bruger.konflikter = {{TExistsForm::SpoergHverGang, true}, {TExistsForm::SpoergHverGang, false}};
    QVERIFY(igen.paste.PasteElementer());
    QCOMPARE(bruger.konfliktVist, 2);
    // a was answered with the box checked and now holds the new content; b, answered unchecked, is
    // the one element not pasted.
    QCOMPARE(indhold(home / "m/a"), QByteArray("ny"));
    QCOMPARE(igen.paste.ikkePastede(), 1);
}

void PasteTest::folderMergesIntoExistingFolder()
{
    TestHome home;
    home.write("k/d/a", "ny a");
    home.write("k/d/sub/b", "b");
    home.write("m/d/a", "gammel a");
    home.write("m/d/c", "c");
    // No paste method is given here, and the existing m/d/a keeps its content: the folder is
    // merged, new entries are added and clashing files stay as they were.
    Indsaetning ind(home.path() + "/");
    ind.mapper = {home / "k/d"};
    ind.dest = home / "m";
    Bruger bruger;
    QVERIFY(ind.paste.PasteElementer());
    QCOMPARE(indhold(home / "m/d/a"), QByteArray("gammel a"));
    QCOMPARE(indhold(home / "m/d/sub/b"), QByteArray("b"));
    QCOMPARE(indhold(home / "m/d/c"), QByteArray("c"));
    // The one element not pasted is m/d/a; m/d/c, which exists only at the destination, is kept.
    QCOMPARE(ind.paste.ikkePastede(), 1);
    QVERIFY(ind.paste.ProgressBox()->erAfkrydset(0));
    QCOMPARE(ind.paste.ProgressBox()->kildeLabel->text(), QString("Der kopieres 1 mappe:"));
    QCOMPARE(ind.paste.PasteMapper, QStringList{home / "k/d"});  // kept for restoring the clipboard
}

void PasteTest::countsAndPercentages()
{
    TestHome home;
    // k/tom holds only x, and the expected label counts it as 1 file of 0 bytes.
    home.make({"k/tom/x", "m/"});
    home.write("k/tusind", QByteArray(1000, 'x'));
    Bruger bruger;
    Indsaetning nul(home.path() + "/");
    nul.mapper = {home / "k/tom"};
    nul.dest = home / "m";
    QVERIFY(nul.paste.PasteElementer());
    QCOMPARE(nul.paste.ProgressBox()->LabelInfo->text(), QString("Der kopieres 1 fil: 0 bytes"));
    // A finished copy of 0 bytes shows 100%, unlike the delete pass checked below.
    QCOMPARE(nul.paste.ProgressBox()->LabelProcent->text(), QString("100%"));
    QCOMPARE(nul.paste.getResult(), QString("1 fil: 0 bytes"));
    QVERIFY(nul.paste.ProgressBox()->isHidden());  // closed after the operation

    Indsaetning tusind(home.path() + "/");
    tusind.filer = {home / "k/tusind"};
    tusind.dest = home / "m";
    QVERIFY(tusind.paste.PasteElementer());
    // 1000 bytes are shown in KB with a decimal comma: 1000 / 1024 = 0.977, rounded to two
    // decimals gives 0,98.
    QCOMPARE(tusind.paste.ProgressBox()->LabelInfo->text(), QString("Der kopieres 1 fil: 0,98 KB"));
    // Once the copy has finished, the remaining count shows nothing left.
    QCOMPARE(tusind.paste.ProgressBox()->LabelResterende->text(), QString("0 (0 bytes)"));
    QCOMPARE(tusind.paste.getResult(), QString("1 fil: 0,98 KB"));

    // The delete pass of a move whose total is 0 bytes shows 0%.
    auto andet = andetDrev(home.path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    Indsaetning flyt(home.path() + "/");
    flyt.mapper = {home / "k/tom"};
    // The destination is on the other file system, so this move copies and then runs the delete
    // pass whose window is checked below.
    flyt.dest = andet->path();
    QVERIFY(flyt.paste.PasteCutElementer());
    QCOMPARE(flyt.paste.DeleteBox()->LabelProcent->text(), QString("0%"));
    QVERIFY(flyt.paste.ProgressBox()->isHidden() && flyt.paste.DeleteBox()->isHidden());
    QVERIFY(QFile::exists(andet->path() + "/tom/x"));
    QVERIFY(!QFile::exists(home / "k/tom"));
}

void PasteTest::sameDriveMoveRenames()
{
    TestHome home;
    home.make({"k/d/x", "k/f.txt", "m/"});
    // Inodes are taken before the move; equal inodes afterwards show that both the folder and the
    // file were renamed, not copied.
    const ino_t mappe = inode(home / "k/d");
    const ino_t fil = inode(home / "k/f.txt");
    Indsaetning ind(home.path() + "/");
    ind.mapper = {home / "k/d"};
    ind.filer = {home / "k/f.txt"};
    ind.dest = home / "m";
    Bruger bruger;
    QVERIFY(ind.paste.PasteCutElementer());
    QCOMPARE(inode(home / "m/d"), mappe);
    QCOMPARE(inode(home / "m/f.txt"), fil);
    QVERIFY(QFile::exists(home / "m/d/x"));
    QVERIFY(!QFile::exists(home / "k/d") && !QFile::exists(home / "k/f.txt"));
    // Both lists end empty because nothing here was copied; compare the cross-drive test, where
    // the copied file stays in PasteFiler.
    QVERIFY(ind.paste.PasteMapper.isEmpty() && ind.paste.PasteFiler.isEmpty());
    QVERIFY(ind.paste.ProgressBox()->isHidden() && ind.paste.DeleteBox()->isHidden());

    // Moving an element onto itself leaves it alone, also under "Overskriv".
    Indsaetning selv(home.path() + "/", TPasteCompo::Overskriv);
    selv.filer = {home / "m/f.txt"};
    selv.dest = home / "m";
    QVERIFY(selv.paste.PasteCutElementer());
    // Same inode and no message: the file was neither replaced nor reported as clashing with
    // itself.
    QCOMPARE(inode(home / "m/f.txt"), fil);
    QVERIFY(bruger.beskeder.isEmpty());
}

void PasteTest::crossDriveMoveCopiesThenDeletes()
{
    TestHome home;
    auto andet = andetDrev(home.path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    home.write("k/d/a", "a");
    home.write("k/d/sub/b", "bb");
    home.write("k/f.txt", "f");
    // hjemme is the destination on the second file system; andet.txt lies on that same file
    // system, so it can be renamed into place.
    QDir().mkpath(andet->path() + "/hjemme");
    home.write("m/samme.txt", "samme");
    const QString paaAndet = andet->path() + "/andet.txt";
    QFile skriv(paaAndet);
    // The write must report all 5 bytes, so andet.txt exists with known content before the move.
    QVERIFY(skriv.open(QIODevice::WriteOnly) && skriv.write("andet") == 5);
    skriv.close();

    // Mixed sources: the one on the destination's file system is moved first, by renaming.
    Indsaetning ind(home.path() + "/");
    // Keeps the progress window open after the operation, so its visibility and the delete
    // window's labels can be checked.
    ind.paste.CloseBoxAfter = false;
    ind.mapper = {home / "k/d"};
    ind.filer = {home / "k/f.txt", paaAndet};
    ind.dest = andet->path() + "/hjemme";
    Bruger bruger;
    QVERIFY(ind.paste.PasteCutElementer());
    // Folders carry a trailing slash in the expected tree; the renamed andet.txt, the copied
    // folder with its subfolder, and the copied f.txt all end up at the destination.
    QCOMPARE(traeAf(QFile::encodeName(ind.dest)),
             QList<QByteArray>({"/andet.txt", "/d/", "/d/a", "/d/sub/", "/d/sub/b", "/f.txt"}));
    QCOMPARE(indhold(ind.dest + "/d/sub/b"), QByteArray("bb"));
    QVERIFY(!QFile::exists(home / "k/d") && !QFile::exists(home / "k/f.txt") && !QFile::exists(paaAndet));
    QCOMPARE(ind.paste.PasteFiler, QStringList{home / "k/f.txt"});  // only what went through copy and delete
    QVERIFY(ind.paste.ProgressBox()->isVisible());
    // 4 bytes is a (1) + sub/b (2) + f.txt (1): only sources that were copied are counted for
    // deletion, and andet.txt, moved by rename, is not.
    QCOMPARE(ind.paste.DeleteBox()->destLabel->text(), QString("Sletningen er permanent: 4 bytes"));
    QCOMPARE(ind.paste.DeleteBox()->mapperLabel->text(), QString("Følgende 1 mappe slettes:"));
    QVERIFY(ind.paste.DeleteBox()->erAfkrydset(0));
    QCOMPARE(ind.paste.DeleteBox()->LabelProcent->text(), QString("100%"));
    QVERIFY(bruger.beskeder.isEmpty());
}

void PasteTest::declinedFolderStaysWhereItWas()
{
    TestHome home;
    auto andet = andetDrev(home.path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    // k/d and k/e both clash with folders already in m; the folder f on the second drive has no
    // twin in m.
    home.make({"k/d/ny", "m/d/gammel", "k/e/x", "m/e/y"});
    const QString fjern = andet->path() + "/f";
    QDir().mkpath(fjern);
    // Creates f/z empty; the temporary QFile closes when it is destroyed at the end of the
    // statement.
    QFile(fjern + "/z").open(QIODevice::WriteOnly);
    Indsaetning ind(home.path() + "/", TPasteCompo::Overskriv);
    ind.mapper = {fjern, home / "k/d", home / "k/e"};
    ind.dest = home / "m";
    Bruger bruger;
    // k/e is asked first (last entry first): no; k/d: yes.
    bruger.svar = {{false, false}, {true, false}};
    QVERIFY(ind.paste.PasteCutElementer());
    // One question per clashing folder, k/e and k/d; f needs none.
    QCOMPARE(bruger.beskeder.size(), 2);
    QVERIFY(bruger.beskeder.first().startsWith("Der eksisterer allerede en mappe med navnet:\r" + home / "m/e"));
    QVERIFY(QFile::exists(home / "k/e/x") && QFile::exists(home / "m/e/y"));
    // Under Overskriv an accepted folder replaces the old one instead of merging with it, so
    // m/d/gammel is gone.
    QVERIFY(QFile::exists(home / "m/d/ny") && !QFile::exists(home / "m/d/gammel") && !QFile::exists(home / "k/d"));
    // f came from the second drive, so it was copied and its source deleted.
    QVERIFY(QFile::exists(home / "m/f/z") && !QFile::exists(fjern));
    // No replaced folder is left behind.
    QCOMPARE(traeAf(QFile::encodeName(home / "m")),
             QList<QByteArray>({"/d/", "/d/ny", "/e/", "/e/y", "/f/", "/f/z"}));

    // "Nej" with "Gør det samme med alle" leaves every later folder out, asking no more.
    home.make({"k/p/", "k/q/", "m/p/", "m/q/"});
    Indsaetning alle(home.path() + "/", TPasteCompo::Overskriv);
    alle.mapper = {home / "k/p", home / "k/q"};
    alle.dest = home / "m";
    bruger.beskeder.clear();
    // Only one answer is queued although both p and q clash; the test expects one message and both
    // sources left in k.
    bruger.svar = {{false, true}};
    QVERIFY(alle.paste.PasteCutElementer());
    QCOMPARE(bruger.beskeder.size(), 1);
    QVERIFY(QFile::exists(home / "k/p") && QFile::exists(home / "k/q"));
}

void PasteTest::keptAndFailedCopiesAreNeverDeleted_data()
{
    QTest::addColumn<int>("fejl");  // errno injected in the middle of k/d/b, 0 for none
    QTest::addColumn<int>("metode");
    QTest::addColumn<QStringList>("beskeder");  // "%1" stands for the file that did not arrive
    QTest::addColumn<bool>("fuldfoert");
    QTest::newRow("overskriv ikke")
        << 0 << 0
        << QStringList{"Der var mapper eller filer, der ikke blev kopierede til destinationen.",
                       "Der var mapper eller filer, der ikke blev slettede.",
                       "1 element blev ikke flyttede på grund af den valgte indstilling \"Overskriv ikke\"."}
        << false;
    QTest::newRow("fejl midt i en fil")
        << int(EIO) << 1
        << QStringList{"Følgende elementer blev ikke kopieret:\r%1: Drevet kunne ikke læses eller skrives (I/O-fejl).",
                       "Der var mapper eller filer, der ikke blev kopierede til destinationen.",
                       "Der var mapper eller filer, der ikke blev slettede."}
        << false;
    QTest::newRow("disken er fuld")
        << int(ENOSPC) << 1
        << QStringList{"Følgende elementer blev ikke kopieret:\r%1: Der er ikke mere plads på drevet.",
                       "Der var mapper eller filer, der ikke blev kopierede til destinationen.",
                       "Der var mapper eller filer, der ikke blev slettede."}
        << false;
}

void PasteTest::keptAndFailedCopiesAreNeverDeleted()
{
    QFETCH(int, fejl);
    QFETCH(int, metode);
    TestHome home;
    auto andet = andetDrev(home.path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    home.write("k/d/a", "a");
    // 3 MiB = 3 145 728 bytes, so the copy of b reaches a non-zero offset, where the hook injects
    // the error.
    home.write("k/d/b", QByteArray(3 * 1024 * 1024, 'b'));
    home.write("k/d/c", "c");
    const QString dest = andet->path();
    // In the row with no error an empty d/b already exists at the destination, and that row's
    // method is expected to keep it, so b is never copied.
    QDir().mkpath(dest + "/d");
    if (!fejl) {
        QFile eksisterer(dest + "/d/b");
        QVERIFY(eksisterer.open(QIODevice::WriteOnly));
    }
    platform::installKopiFejl([fejl](const QString& kilde, qint64 offset) {
        // Only b fails, and only at a non-zero offset, so the error hits a copy already in
        // progress; a and c copy normally.
        return kilde.endsWith("/d/b") && offset > 0 ? fejl : 0;
    });
    Indsaetning ind(home.path() + "/", metode);
    ind.mapper = {home / "k/d"};
    ind.dest = dest;
    Bruger bruger;
    QTEST(ind.paste.PasteCutElementer(), "fuldfoert");
    // Fetched only here so that %1 can be filled with the path of b in this run's home.
    QFETCH(QStringList, beskeder);
    beskeder.replaceInStrings("%1", home / "k/d/b");
    QCOMPARE(bruger.beskeder, beskeder);
    // The file whose copy did not arrive stays, and with it its folder; the others moved.
    QCOMPARE(traeAf(QFile::encodeName(home / "k")), QList<QByteArray>({"/d/", "/d/b"}));
    QCOMPARE(indhold(home / "k/d/b").size(), 3 * 1024 * 1024);
    QCOMPARE(indhold(dest + "/d/a"), QByteArray("a"));
    QCOMPARE(QFileInfo(dest + "/d/b").size(), 0);  // the old one, or none at all
    if (fejl)
        QVERIFY(!QFile::exists(dest + "/d/b"));
    // At the destination, d/, d/a and d/c make 3 entries; in the no-error row the pre-made empty
    // d/b makes 4.
    QCOMPARE(traeAf(QFile::encodeName(dest)).size(), fejl ? 3 : 4);  // no temporary copy remains
}

void PasteTest::stopEndsTheCopyAndIsReported()
{
    TestHome home;
    auto andet = andetDrev(home.path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    // 20 MiB, so the copy of stor.bin reaches a non-zero offset, where the hook presses Stop; the
    // hook itself injects no error.
    home.write("k/stor.bin", QByteArray(20 * 1024 * 1024, 's'));
    home.write("k/efter.txt", "efter");
    Indsaetning ind(home.path() + "/");
    ind.filer = {home / "k/stor.bin", home / "k/efter.txt"};
    ind.dest = andet->path();
    // The hook captures this reference so it can reach the paste object's progress window while
    // the copy runs.
    TPasteObjekt& paste = ind.paste;
    platform::installKopiFejl([&paste](const QString& kilde, qint64 offset) {
        if (kilde.endsWith("stor.bin") && offset > 0)
            paste.ProgressBox()->stopButton->click();
        return 0;
    });
    Bruger bruger;
    QVERIFY(!paste.PasteCutElementer());
    // A stopped operation reports an unknown byte count in place of a size.
    QCOMPARE(paste.getResult(), QString("ukendt antal bytes, da kopieringsfunktionen blev afbrudt."));
    // Neither the stopped file nor the later one was copied, so both stay at the source.
    QVERIFY(QFile::exists(home / "k/stor.bin") && QFile::exists(home / "k/efter.txt"));
    QCOMPARE(traeAf(QFile::encodeName(andet->path())), QList<QByteArray>());
    QCOMPARE(bruger.beskeder.filter("Der opstod en fejl. Filen: ").size(), 2);
}

void PasteTest::failureOnTheThirdOfFiveFiles()
{
    TestHome home;
    Indsaetning ind(home.path() + "/");
    // Five files of 100 bytes each, named 1 to 5, filled with their own digit and listed in that
    // order.
    for (const char* navn : {"1", "2", "3", "4", "5"}) {
        home.write(QString("k/") + navn, QByteArray(100, navn[0]));
        ind.filer << home / (QString("k/") + navn);
    }
    home.make({"m/"});
    ind.dest = home / "m";
    // Every call for file 3 returns EACCES whatever the offset, so 3 fails from its first block;
    // the other files get no error.
    platform::installKopiFejl([](const QString& kilde, qint64) { return kilde.endsWith("/3") ? EACCES : 0; });
    Bruger bruger;
    QVERIFY(!ind.paste.PasteElementer());
    // Exactly one message, naming source and target: the failure on 3 does not keep 4 and 5 from
    // being copied.
    QCOMPARE(bruger.beskeder, QStringList{"Der opstod en fejl. Filen: \r" + home / "k/3" + "\rblev ikke kopieret til: \r"
                                          + home / "m/3" + "\rMåske mangler der rettigheder dertil."});
    QCOMPARE(QDir(home / "m").entryList(QDir::Files | QDir::Hidden), QStringList({"1", "2", "4", "5"}));
    // The window still ends at 100% after the failure.
    QCOMPARE(ind.paste.ProgressBox()->LabelProcent->text(), QString("100%"));
}

void PasteTest::sourceVanishingAfterCounting()
{
    TestHome home;
    home.make({"k/a", "k/b", "k/d/x", "m/"});
    Indsaetning ind(home.path() + "/");
    ind.mapper = {home / "k/d"};
    ind.filer = {home / "k/a", home / "k/b"};
    ind.dest = home / "m";
    // While the first element is copied, the others disappear.
    platform::installKopiFejl([&home](const QString& kilde, qint64) {
        if (kilde.endsWith("/d/x"))
            QFile::remove(home / "k/b");
        return 0;
    });
    Bruger bruger;
    // Returns false because b could not be copied; a and the folder still arrive.
    QVERIFY(!ind.paste.PasteElementer());
    QCOMPARE(bruger.beskeder.size(), 1);
    QVERIFY(bruger.beskeder.first().startsWith("Der opstod en fejl. Filen: \r" + home / "k/b"));
    QVERIFY(bruger.beskeder.first().endsWith("\rElementet eksisterer ikke."));
    QVERIFY(QFile::exists(home / "m/a") && QFile::exists(home / "m/d/x") && !QFile::exists(home / "m/b"));
}

void PasteTest::destinationInsideSourceIsRefused()
{
    TestHome home;
    home.make({"k/d/inde/", "k/d/x", "k/f"});
    // Runs once as copy and once as move; removing the pasted file at the end of each pass resets
    // the destination.
    for (const bool flyt : {false, true}) {
        Indsaetning ind(home.path() + "/");
        ind.mapper = {home / "k/d"};
        ind.filer = {home / "k/f"};
        // The destination lies inside k/d, so pasting k/d there is refused while k/f still goes
        // in.
        ind.dest = home / "k/d/inde";
        Bruger bruger;
        // The operation still returns true: the refusal is reported as a message and the other
        // element is pasted.
        QVERIFY(flyt ? ind.paste.PasteCutElementer() : ind.paste.PasteElementer());
        QCOMPARE(bruger.beskeder, QStringList{"Mappen\r" + home / "k/d"
                                              + "\rkan ikke kopieres eller flyttes ind i sig selv, da destinationen ligger i den."});
        // The folder stays as it was; the file next to it went in.
        QCOMPARE(traeAf(QFile::encodeName(home / "k/d")), QList<QByteArray>({"/inde/", "/inde/f", "/x"}));
        // k/f remains after the copy pass and is gone after the move pass.
        QCOMPARE(QFile::exists(home / "k/f"), !flyt);
        QFile::remove(home / "k/d/inde/f");
    }
}

void PasteTest::awkwardNamesAndLinkLoops()
{
    TestHome home;
    auto andet = andetDrev(home.path());
    if (!andet)
        QSKIP("no second file system at /dev/shm");
    const QByteArray kilde = QFile::encodeName(home / "k/d");
    QDir().mkpath(home / "k/d/loop");
    // Names with blanks, quotes, a newline, leading dots, 255 bytes (the usual Linux limit for one
    // name), bytes that are not valid UTF-8, and non-ASCII letters.
    const QList<QByteArray> navne{"med blanke", "\"citat\" og 'enkelt'", "ny\nlinje", ".skjult", "..to punktummer",
                                  QByteArray(255, 'x'), "ugyldig-\xff\xfe-utf8", "æøå"};
    for (const QByteArray& navn : navne) {
        const QByteArray sti = kilde + '/' + navn;
        // Created with fopen on raw bytes so no QString conversion can alter the name; each file
        // holds its own name as content.
        FILE* f = ::fopen(sti.constData(), "w");
        QVERIFY2(f, navn.constData());
        ::fputs(navn.constData(), f);
        ::fclose(f);
    }
    // loop/op points back up to d and ring points to loop, so following links would cycle without
    // end.
    QVERIFY(::symlink("..", (kilde + "/loop/op").constData()) == 0);
    QVERIFY(::symlink("loop", (kilde + "/ring").constData()) == 0);
    // Tree of the source before the move, compared with the tree at the destination afterwards.
    const QList<QByteArray> foer = traeAf(kilde);

    Indsaetning ind(home.path() + "/");
    ind.mapper = {home / "k/d"};
    ind.dest = andet->path();
    Bruger bruger;
    QVERIFY(ind.paste.PasteCutElementer());
    QVERIFY(bruger.beskeder.isEmpty());
    const QByteArray maal = QFile::encodeName(andet->path() + "/d");
    // An identical tree shows that the links were copied as links and every name arrived
    // unchanged.
    QCOMPARE(traeAf(maal), foer);
    char maalTekst[64] = {};
    // readlink returns the length of the link text: 2 for "..", so op was copied as a relative
    // link, not resolved.
    QCOMPARE(::readlink((maal + "/loop/op").constData(), maalTekst, sizeof maalTekst - 1), 2);
    for (const QByteArray& navn : navne) {
        // 300 bytes exceeds the longest name, 255, so one fread takes a whole file.
        char laest[300] = {};
        FILE* f = ::fopen((maal + '/' + navn).constData(), "r");
        QVERIFY2(f, navn.constData());
        const size_t n = ::fread(laest, 1, sizeof laest, f);
        ::fclose(f);
        // Content equal to the name shows each file arrived under its own name, with no two
        // swapped.
        QCOMPARE(QByteArray(laest, qsizetype(n)), navn);
    }
    QVERIFY(!QFile::exists(home / "k/d"));
}

void PasteTest::pauseHoldsTheCopyUntilContinuedOrStopped_data()
{
    QTest::addColumn<QString>("slut");  // how the pause ends
    QTest::newRow("continued") << "Fortsæt";
    QTest::newRow("stopped while held") << "Stop";
    QTest::newRow("window closed while held") << "luk";
}

void PasteTest::pauseHoldsTheCopyUntilContinuedOrStopped()
{
    // Pause is clicked midway through a big file: the copy holds between two blocks (no block is
    // written while it is held), the window says so, and "Fortsæt" (or closing the window, which
    // leaves nothing to continue with) ends it whole, or Stop ends it with nothing left behind.
    QFETCH(QString, slut);
    const bool stop = slut == "Stop";
    TestHome home;
    // 24 MiB of zeros where the first byte of each 4096-byte block holds the block number as a
    // char, wrapping every 256 blocks, so a missing, repeated or shifted block changes the content
    // compared at the end.
    QByteArray data(24 * 1024 * 1024, '\0');
    for (int i = 0; i < data.size(); i += 4096)
        data[i] = char(i / 4096);
    home.write("k/stor.bin", data);
    home.make({"m/"});
    Indsaetning ind(home.path() + "/");
    ind.filer = {home / "k/stor.bin"};
    ind.dest = home / "m";
    TPasteObjekt& paste = ind.paste;
    Tprogressform* box = paste.ProgressBox();
    int skrevetHoldt = 0;
    QStringList setUnderPause;
    platform::installKopiFejl([&](const QString&, qint64 offset) {
        // paaPause() counts as 1 when true, so skrevetHoldt counts hook calls made during a pause.
        skrevetHoldt += paste.paaPause();
        // Pause is pressed only once: at the first non-zero offset, while the button still reads
        // Pause and nothing has been recorded.
        if (offset == 0 || box->pauseButton->text() != "Pause" || !setUnderPause.isEmpty())
            return 0;
        box->pauseButton->click();
        // These timers fire only if the held copy keeps processing events; 50 ms in, the label and
        // button text are recorded, and 150 ms later the row's action ends the pause.
        QTimer::singleShot(50, [&] {
            setUnderPause << box->LabelInfo->text() << box->pauseButton->text();
            QTimer::singleShot(150, [&] {
                if (slut == "luk")
                    box->close();
                else
                    (stop ? box->stopButton : box->pauseButton)->click();
            });
        });
        return 0;
    });
    Bruger bruger;
    // Expected true for Fortsæt and luk, false for Stop.
    QCOMPARE(paste.PasteElementer(), !stop);
    QCOMPARE(setUnderPause, QStringList({"Sat på pause", "Fortsæt"}));
    QCOMPARE(skrevetHoldt, 0);
    // The button reads Pause again however the pause ended.
    QCOMPARE(box->pauseButton->text(), QString("Pause"));
    if (stop)
        QCOMPARE(traeAf(QFile::encodeName(home / "m")), QList<QByteArray>());
    else
        QVERIFY(indhold(home / "m/stor.bin") == data);
}

QTEST_MAIN(PasteTest)
#include "test_paste.moc"
