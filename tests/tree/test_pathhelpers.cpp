/*
 * Tests the path helpers against real folders: splitting a path into its delimited form, last part
 * and extension; choosing a free name for a new folder, a renamed file or a copy; the image and
 * text type checks; renaming every file of one extension in a folder tree; and the notice about
 * that rename. Each test has a _data method that builds rows, and the test fetches them one row at
 * a time. Each row makes its own TestHome holding the listed entries, where a closing slash makes
 * a folder, so no row sees another row's files. Only the file-name test has a question box, which
 * ScriptedBoxes answers.
 */
#include "boxes/boksbeskeder.h"
#include "boxes/tinfform.h"
#include "boxes/tspform.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "core/pathhelpers.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QtTest>

class PathHelpersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathParts_data();
    void pathParts();
    void newDirectoryName_data();
    void newDirectoryName();
    void newFilename_data();
    void newFilename();
    void copyName_data();
    void copyName();
    void fileTypes();
    void renameExtensions_data();
    void renameExtensions();
    void extensionRenameNoticeTellsWhatWasNotRenamed();
};

void PathHelpersTest::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("delimited");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("ext");
    // The extension keeps its dot and its case, and only the last dot of the last part counts. A
    // name that starts with a dot, as in .bashrc, has no extension, and a dot in a parent folder
    // is never read as one.
    QTest::newRow("folder") << "/a/b" << "/a/b/" << "b" << "";
    QTest::newRow("closing slash") << "/a/b/" << "/a/b/" << "" << "";
    // The root is its own last part, and an empty path delimits to a lone slash.
    QTest::newRow("root") << "/" << "/" << "/" << "";
    QTest::newRow("empty") << "" << "/" << "" << "";
    QTest::newRow("no slash") << "abc" << "abc/" << "abc" << "";
    QTest::newRow("file") << "/a/b.Txt" << "/a/b.Txt/" << "b.Txt" << ".Txt";
    QTest::newRow("two dots") << "/a/b.tar.gz" << "/a/b.tar.gz/" << "b.tar.gz" << ".gz";
    QTest::newRow("dot name") << "/a/.bashrc" << "/a/.bashrc/" << ".bashrc" << "";
    QTest::newRow("dot in folder") << "/a.d/b" << "/a.d/b/" << "b" << "";
}

void PathHelpersTest::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, delimited);
    QFETCH(QString, last);
    QFETCH(QString, ext);
    QCOMPARE(delimKon(path), delimited);
    QCOMPARE(getLastDirectory(path), last);
    QCOMPARE(filExt(path), ext);
}

void PathHelpersTest::newDirectoryName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("result");
    QTest::newRow("free name") << QStringList{} << "Fri" << "Kopi" << "Fri";
    QTest::newRow("closing blanks trimmed") << QStringList{} << "Fri  " << "Kopi" << "Fri";
    // A taken name gets a blank, the marker and a counter that starts at 1.
    QTest::newRow("taken") << QStringList{"Ny mappe/"} << "Ny mappe" << "Kopi" << "Ny mappe Kopi (1)";
    QTest::newRow("taken twice") << QStringList{"Ny mappe/", "Ny mappe Kopi (1)/"} << "Ny mappe" << "Kopi"
                                 << "Ny mappe Kopi (2)";
    // When the wanted name already ends in the marker and a counter, that ending is cut off first,
    // so counting goes on from the base name: (1) and (2) are taken, so the result is (3).
    QTest::newRow("old marker cut") << QStringList{"Ny mappe/", "Ny mappe Kopi (1)/", "Ny mappe Kopi (2)/"}
                                    << "Ny mappe Kopi (1)" << "Kopi" << "Ny mappe Kopi (3)";
    // The marker is matched without regard to case, and the old counter 4 is not kept: counting
    // starts again from the first free number.
    QTest::newRow("marker in other case") << QStringList{"Ny mappe/"} << "Ny mappe KOPI (4)" << "Kopi"
                                          << "Ny mappe Kopi (1)";
    // With an empty marker the blank before it stays, so the name gets two blanks before the
    // counter.
    QTest::newRow("rename, empty marker") << QStringList{"Data/"} << "Data" << "" << "Data  (1)";
    QTest::newRow("empty marker cut again") << QStringList{"Data/", "Data  (1)/"} << "Data  (1)" << ""
                                            << "Data  (2)";
    // Only the last part of the path is looked at, so the two blanks in the parent folder are
    // never taken for an empty marker.
    QTest::newRow("parent with two blanks") << QStringList{"a  b/"} << "a  b/Ny" << "" << "a  b/Ny";
    // Only a folder makes a folder name taken; a file of the same name does not.
    QTest::newRow("a file does not count") << QStringList{"Fil"} << "Fil" << "Kopi" << "Fil";
    QTest::newRow("marker first is not cut") << QStringList{"Kopi af x/"} << "Kopi af x" << "Kopi"
                                             << "Kopi af x Kopi (1)";
}

void PathHelpersTest::newDirectoryName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, wanted);
    QFETCH(QString, marker);
    QFETCH(QString, result);
    TestHome home;
    home.make(existing);
    // The / operator of TestHome joins a relative name to its folder, so both sides are absolute
    // paths.
    QCOMPARE(getNewDirectoryName(home / wanted, marker), home / result);
}

void PathHelpersTest::newFilename_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("question");
    // This question comes only when the new name has another extension than the old one.
    const QString txtToDoc = QStringLiteral("Filen var af type: .txt\nSkal den omdøbes til at være af type .doc?");
    QTest::newRow("new type, yes") << QStringList{"a.txt"} << "a.txt" << "b.doc" << int(QDialog::Accepted) << "b.doc"
                                   << txtToDoc;
    // A refused change of type keeps the new base name but puts the old extension back on it.
    QTest::newRow("new type, no") << QStringList{"a.txt"} << "a.txt" << "b.doc" << int(QDialog::Rejected) << "b.txt"
                                  << txtToDoc;
    // A new name without an extension takes the old one, and a taken name gets a counter with no
    // marker before the extension.
    QTest::newRow("no new type, taken") << QStringList{"a.txt", "b.txt"} << "a.txt" << "b" << 0 << "b (1).txt" << "";
    // Extensions that differ only in case cause no question, and the result keeps the old
    // extension's case. The file being renamed counts as taken, so the counter is added.
    QTest::newRow("same type in other case") << QStringList{"report.TXT"} << "report.TXT" << "report.txt" << 0
                                             << "report (1).TXT" << "";
    // For a file name, a folder of the same name counts as taken.
    QTest::newRow("taken by a folder") << QStringList{"a.txt", "b.txt/"} << "a.txt" << "b.txt" << 0 << "b (1).txt"
                                       << "";
}

void PathHelpersTest::newFilename()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(int, answer);
    QFETCH(QString, result);
    QFETCH(QString, question);
    TestHome home;
    home.make(existing);
    QMainWindow main;
    Tinfform info(&main);
    Tspform spoergsmaal(&main);
    // The check box is made visible beforehand so the test can see that the question hides it.
    spoergsmaal.alleCheck()->setVisible(true);
    BoksBeskeder beskeder(&info, &spoergsmaal);
    ScriptedBoxes boxes;
    boxes.answer(answer);
    QCOMPARE(getNewFilename(home / oldName, newName, QString(), beskeder), home / result);
    QCOMPARE(boxes.texts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty())
        QVERIFY(!boxes.shown.first().alleCheckVisible);
}

void PathHelpersTest::copyName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("result");
    QTest::newRow("taken") << QStringList{"Rapport.docx"} << "Rapport.docx" << "Rapport Kopi (1).docx";
    QTest::newRow("taken twice") << QStringList{"Rapport.docx", "Rapport Kopi (1).docx"} << "Rapport.docx"
                                 << "Rapport Kopi (2).docx";
    // A copy of a copy whose original name is free gets that original name back.
    QTest::newRow("copy of a copy, original free") << QStringList{"Rapport Kopi (1).docx"} << "Rapport Kopi (1).docx"
                                                   << "Rapport.docx";
    QTest::newRow("copy of a copy, original taken") << QStringList{"Rapport.docx", "Rapport Kopi (1).docx"}
                                                    << "Rapport Kopi (1).docx" << "Rapport Kopi (2).docx";
    QTest::newRow("single word free") << QStringList{} << "Rapport.docx" << "Rapport.docx";
    // A name with no extension gets the marker and the counter at its very end.
    QTest::newRow("dot name") << QStringList{".bashrc"} << ".bashrc" << ".bashrc Kopi (1)";
}

void PathHelpersTest::copyName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, source);
    QFETCH(QString, result);
    TestHome home;
    home.make(existing);
    QCOMPARE(getNewFilnavn(home / source, QStringLiteral("Kopi")), home / result);
}

void PathHelpersTest::fileTypes()
{
    // Case does not matter, but the dot is needed: "jpg" without it is refused, and .jpeg and .tif
    // are not in the list.
    for (const char* ext : {".jpg", ".PNG", ".bmp", ".ico", ".Gif"})
        QVERIFY2(erDetEnBilledfil(QLatin1String(ext)), ext);
    for (const char* ext : {".jpeg", ".tif", "", "jpg"})
        QVERIFY2(!erDetEnBilledfil(QLatin1String(ext)), ext);
    for (const char* ext : {".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css", ".TXT", ".wsf", ".xml", ".rtf",
                            ".asa", ".ps1"})
        QVERIFY2(erDetEnTekstfil(QLatin1String(ext)), ext);
    // .html is a text type but .htm is not.
    for (const char* ext : {".htm", ".md", ".doc", ""})
        QVERIFY2(!erDetEnTekstfil(QLatin1String(ext)), ext);
}

void PathHelpersTest::renameExtensions_data()
{
    QTest::addColumn<bool>("alleMapper");
    QTest::addColumn<int>("found");
    QTest::addColumn<QStringList>("after");
    // Without subfolders two files match, a.txt and b.TXT, since case does not count. b.TXT
    // becomes b.md, while a.txt stays because a.md exists. With subfolders c.txt and the hidden
    // .skjult.txt are found too, which makes 4.
    QTest::newRow("one folder") << false << 2
                                << QStringList{"a.md", "a.txt", "b.md", "sub/", "sub/c.txt", "sub/.skjult.txt"};
    QTest::newRow("with subfolders") << true << 4
                                     << QStringList{"a.md", "a.txt", "b.md", "sub/", "sub/.skjult.md", "sub/c.md"};
}

void PathHelpersTest::renameExtensions()
{
    QFETCH(bool, alleMapper);
    QFETCH(int, found);
    QFETCH(QStringList, after);
    TestHome home;
    home.make({"x/a.txt", "x/a.md", "x/b.TXT", "x/sub/c.txt", "x/sub/.skjult.txt"});
    QList<QPair<QString, QString>> omdoebte;
    // The return value counts the files found, not the ones renamed; each rename is added to the
    // list as a pair of old and new path.
    QCOMPARE(renameFilExtIn(home / QStringLiteral("x"), QStringLiteral(".txt"), QStringLiteral(".md"), alleMapper, &omdoebte),
             found);
    // Every file found but a.txt, whose new name a.md was taken, and only those.
    QCOMPARE(omdoebte.size(), found - 1);
    for (const auto& [fra, til] : omdoebte)
        QVERIFY2(!QFile::exists(fra) && QFile::exists(til) && fra != home / QStringLiteral("x/a.txt"), qPrintable(fra));
    QStringList names;
    // QDir::Hidden is needed, or the hidden .skjult files would be missing from the listing.
    QDirIterator walk(home / QStringLiteral("x"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // Folders get a closing slash so the names match the way the rows write them.
        names.append(QDir(home / QStringLiteral("x")).relativeFilePath(path) + (walk.fileInfo().isDir() ? "/" : ""));
    }
    names.sort();
    after.sort();
    QCOMPARE(names, after);
    // A folder that does not exist gives -1, here called without the list of renames.
    QCOMPARE(renameFilExtIn(home / QStringLiteral("findes ikke"), QStringLiteral(".txt"), QStringLiteral(".md"), false),
             -1);
}

void PathHelpersTest::extensionRenameNoticeTellsWhatWasNotRenamed()
{
    const struct {
        int fundne, omdoebte;
        const char* besked;
    } raekker[] = {
        {0, 0, "Der blev omdøbt 0 filer."},
        {1, 1, "Der blev omdøbt 1 fil."},
        {3, 2, "Der blev omdøbt 2 filer.\r1 fil kunne ikke omdøbes, fordi det nye navn var taget eller ikke kunne skrives."},
        {5, 0, "Der blev omdøbt 0 filer.\r5 filer kunne ikke omdøbes, fordi det nye navn var taget eller ikke kunne skrives."},
    };
    // The word "fil" is used for exactly 1 and "filer" otherwise. A second line, joined with \r,
    // counts the found files that were not renamed, as in 3 found and 2 renamed giving 1; it is
    // left out when none are missing.
    for (const auto& r : raekker)
        QCOMPARE(endelsesomdoebning(r.fundne, r.omdoebte), QString::fromUtf8(r.besked));
}

QTEST_MAIN(PathHelpersTest)
#include "test_pathhelpers.moc"
