/*
 * Drives the explorer's search page and its page of known folders and shortcuts in "Stifinder 1"
 * through named actions and buttons, then checks the file tree, the main form's path edit, its
 * status text and the scripted message boxes. init gives each test a fresh home with files and a
 * user-dirs file, scripted boxes and a started program. cleanup removes them in the reverse order.
 * The helpers explorer(), felt<T>() and udfoer() find the window, its widgets and its actions by
 * title or object name.
 */
#include "app/programentry.h"
#include "app/tmainform.h"
#include "explorer/twinform.h"
#include "platform/registry.h"
#include "tests/common/medstifindere.h"
#include "tests/common/optagendeshell.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThreadPool>
#include <QTreeWidget>
#include <QtTest>

// The explorer's search page and its page of known folders and shortcuts in the window, used as the
// user does.
class SoegesideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void filtype();
    void kendteMapper_data();
    void kendteMapper();
    void genveje();

private:
    // Looks the window up by its title on each call; the dynamic_cast gives null if that window is
    // not a Twinform.
    Twinform* explorer() const { return dynamic_cast<Twinform*>(entry->mainform().getWinform("Stifinder 1")); }
    template <class T>
    T* felt(const char* navn) const
    {
        // Searches all descendants of the explorer by object name and gives null when no child of
        // type T has that name.
        return explorer()->findChild<T*>(QLatin1String(navn));
    }
    void udfoer(const char* navn) const;

    // Created in this order in init and reset in the reverse order in cleanup, so the program goes
    // before the boxes and the home it runs on.
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
};

void SoegesideTest::init()
{
    home = std::make_unique<TestHome>();
    // Four files at the top of "s" have the txt extension in some case: xabcx.txt, Rapport.txt,
    // rapport.txt and noter.TXT. "indre abc.md" lies one level down, in the folder Abc.
    home->make({"s/xabcx.txt", "s/Abc/indre abc.md", "s/Rapport.txt", "s/rapport.txt", "s/noter.TXT", "tom/"});
    // Maps the desktop, documents, pictures and public share to folders under the home. Offentlig
    // is never created, which gives the "public share missing" row.
    home->write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n"
                                          "XDG_PICTURES_DIR=\"$HOME/Billeder\"\nXDG_PUBLICSHARE_DIR=\"$HOME/Offentlig\"\n");
    // Contacts and Musik exist but have no entry in user-dirs.dirs. Only Dokumenter holds a file.
    home->make({"Skrivebord/", "Dokumenter/brev.txt", "Billeder/", "Contacts/", "Musik/"});
    boxes = std::make_unique<ScriptedBoxes>();
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    QVERIFY(startMedStifinder(*entry));
}

void SoegesideTest::cleanup()
{
    entry.reset();
    // Waits for work queued on the global thread pool to end after the program is gone and before
    // the boxes and home are removed.
    QThreadPool::globalInstance()->waitForDone();
    boxes.reset();
    home.reset();
}

void SoegesideTest::udfoer(const char* navn) const
{
    // Lets queued events run so the enable rules have updated the action before it is checked.
    QTest::qWait(1);  // the rules have run
    QAction* action = explorer()->findChild<QAction*>(QLatin1String(navn));
    // On a missing or disabled action this records a failure, with the name as its message, and
    // leaves this helper without triggering anything.
    QVERIFY2(action && action->isEnabled(), navn);
    action->trigger();
}

// The files of one extension highlighted, or alone, in the folder-and-file tree.
void SoegesideTest::filtype()
{
    explorer()->gaaTilMappe(*home / "s");
    auto* tree = felt<QTreeWidget>("FilStruktur");
    const int alle = tree->topLevelItemCount();
    // The extension counts the same with or without its dot and in any case: "txt" and ".TXT" both
    // find the 4 files.
    for (const QString& ext : {QStringLiteral("txt"), QStringLiteral(".TXT")}) {
        felt<QLineEdit>("extEdit")->setText(ext);
        udfoer("aExtType1");
        QCOMPARE(felt<QLineEdit>("antalExtEdit")->text(), QStringLiteral("4"));
        // The status text repeats the extension exactly as it was typed, dot and case included.
        QCOMPARE(entry->mainform().statusTekst(), "Der blev fundte 4 filer af typen " + ext);
    }
    // aExtType2 keeps only the matching files in the tree, leaving 4 of the top-level items.
    // opdater2 brings back the full listing counted before.
    udfoer("aExtType2");
    QCOMPARE(tree->topLevelItemCount(), 4);
    udfoer("opdater2");
    QCOMPARE(tree->topLevelItemCount(), alle);
}

void SoegesideTest::kendteMapper_data()
{
    QTest::addColumn<QString>("knap");
    QTest::addColumn<int>("mappeBox");
    QTest::addColumn<QString>("mappe");  // empty: the message
    QTest::addColumn<QString>("besked");
    // Shared by the two rows whose folder does not exist. The start-up row expects another text,
    // ending in "\r".
    const QString ikkeFundet = QStringLiteral("Mappen blev ikke fundet.");
    QTest::newRow("documents, file tree") << "Adokudir" << 1 << "Dokumenter" << "";
    QTest::newRow("documents, folder tree") << "Adokudir" << 0 << "Dokumenter" << "";
    QTest::newRow("contacts") << "aKontakter" << 1 << "Contacts" << "";
    QTest::newRow("contacts, folder tree") << "aKontakter" << 0 << "Contacts" << "";
    QTest::newRow("OneDrive missing") << "aOneDrev" << 1 << "" << ikkeFundet;
    QTest::newRow("public share missing") << "AallUsers" << 1 << "" << ikkeFundet;
    QTest::newRow("start-up folder missing") << "startProgButton" << 1 << "" << "Mappen kunne ikke findes.\r";
}

void SoegesideTest::kendteMapper()
{
    QFETCH(QString, knap);
    QFETCH(int, mappeBox);
    QFETCH(QString, mappe);
    QFETCH(QString, besked);
    // Rows set mappeBox to 1 for the file tree and 0 for the folder tree. Only mode 0 checks the
    // selection in MappeStruktur.
    explorer()->opt.mappeBox = mappeBox;
    const QString foer = entry->mainform().EditSti()->text();
    // A name may belong to a push button or to an action. The button is tried first, and the
    // action is used only when no such button exists.
    if (auto* button = felt<QPushButton>(knap.toLatin1().constData()))
        button->click();
    else
        udfoer(knap.toLatin1().constData());
    if (mappe.isEmpty()) {
        // For a missing folder the only message is the expected one, and the path edit keeps its
        // old text.
        QCOMPARE(boxes->texts(), QStringList{besked});
        QCOMPARE(entry->mainform().EditSti()->text(), foer);
        return;
    }
    QVERIFY(boxes->shown.isEmpty());
    // In both modes the folder-and-file tree and the current element follow the folder.
    QCOMPARE(entry->mainform().EditSti()->text(), *home / mappe);
    // Dokumenter holds brev.txt and gives 1 item; Contacts is empty and gives 0.
    QCOMPARE(felt<QTreeWidget>("FilStruktur")->topLevelItemCount(), mappe == "Dokumenter" ? 1 : 0);
    if (mappeBox == 0) {
        const QTreeWidgetItem* valgt = felt<QTreeWidget>("MappeStruktur")->currentItem();
        QVERIFY(valgt);
        QCOMPARE(valgt->text(0), mappe);
    }
}

void SoegesideTest::genveje()
{
    // Shortcuts are read from this folder of the main form's options.
    const QString sted = entry->mainform().opt.PlaceringsMappe;
    QVERIFY(felt<QWidget>("genvejsPanel")->isVisibleTo(explorer()));
    udfoer("hentGenveje");
    // With no shortcuts in the folder, the action shows this message instead of a list.
    QCOMPARE(boxes->texts(), QStringList{"Der blev ikke fundet nogen genveje i mappen til \"Fast placering\"."});

    home->make({"mål/brev.txt", "fast/"});
    // Editor.lnk points to an existing file and Død.lnk to a path that does not exist. "Editorlnk"
    // has no dot and x.lnk is a folder, and only the two links are listed.
    QVERIFY(QFile::link(*home / "mål/brev.txt", sted + "/Editor.lnk"));
    QVERIFY(QFile::link(*home / "væk", sted + "/Død.lnk"));
    QFile(sted + "/Editorlnk").open(QIODevice::WriteOnly);
    QDir().mkpath(sted + "/x.lnk");
    udfoer("hentGenveje");
    auto* liste = felt<QListWidget>("genvejsListe");
    QStringList navne;
    for (int i = 0; i < liste->count(); ++i)
        navne << liste->item(i)->text();
    // Names appear without ".lnk" and in sorted order, and a link whose target is missing is still
    // listed.
    QCOMPARE(navne, QStringList({"Død", "Editor"}));

    QList<OptagendeShell::Kald> kald;
    // Routes shell calls into kald until the null install below removes the recorder again.
    platform::install<platform::Shell>(std::make_unique<OptagendeShell>(&kald));
    // Row 1 (Editor) opens its target, which gives one "open" call. Row 0 (Død) only shows "Filen
    // blev ikke fundet.", so kald ends with one entry.
    liste->setCurrentRow(1);
    udfoer("runGenvej");
    liste->setCurrentRow(0);
    udfoer("runGenvej");
    platform::install<platform::Shell>(nullptr);
    QCOMPARE(kald.size(), 1);
    QCOMPARE(kald[0].verb, QStringLiteral("open"));
    QCOMPARE(kald[0].sti, *home / "mål/brev.txt");
    QCOMPARE(boxes->texts().last(), QStringLiteral("Filen blev ikke fundet."));
}

QTEST_MAIN(SoegesideTest)
#include "test_soegeside.moc"
