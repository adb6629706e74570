/*
 * Runs the notes page inside the full main window that ProgramEntry builds, with the notes folder
 * seeded with one note. One test clicks the button that shows the notes folder, first with no
 * explorer window and then with one, and checks the path put into the main window's path field.
 * The other checks that Ctrl+G saves the note while the note has focus and triggers the explorer's
 * gemStruktur action while the explorer's tree has focus. Both tests open an explorer through a
 * factory set on elementstyring before entry->start().
 */
#include "app/handlingsregler.h"
#include "app/programentry.h"
#include "app/sider/notatside.h"
#include "app/tmainform.h"
#include "explorer/twinform.h"
#include "platform/textfile.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/taste.h"
#include "tests/common/testhome.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

// The page "Notater" in the main window beside an explorer: the notes folder shown in the explorer,
// and Ctrl+G acting where the focus is.
class NotaterVindueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void visNotatmappe();
    void ctrlGVirkerHvorFokus();

private:
    // Every widget is found through the main window, since the page lives inside it.
    Tmainform& main() const { return entry->mainform(); }
    Notatside& side() const { return *main().findChild<Notatside*>(); }
    QLineEdit* overskrift() const { return main().findChild<QLineEdit*>(QStringLiteral("notatEdit")); }
    QPlainTextEdit* notat() const { return main().findChild<QPlainTextEdit*>(QStringLiteral("notatMemo")); }
    QListWidget* liste() const { return main().findChild<QListWidget*>(QStringLiteral("notatBox")); }
    QString mappe() const { return main().folders.NotatMappe; }
    void vaelg(const QString& navn) const { liste()->setCurrentItem(liste()->findItems(navn, Qt::MatchExactly).value(0)); }
    QStringList filensLinjer(const QString& navn) const { return platform::readTextLines(mappe() + navn).value_or(QStringList{"<ingen>"}); }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
};

void NotaterVindueTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    // A whole program is built for each test, so each one starts from a fresh main window in a
    // fresh home.
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    platform::writeTextLines(mappe() + "Indkøb.txt", {"mælk", "brød"});
    side().loadNotater();
}

void NotaterVindueTest::cleanup()
{
    // The program goes before the boxes and the home it was created under.
    entry.reset();
    boxes.reset();
    home.reset();
}

void NotaterVindueTest::visNotatmappe()
{
    auto* knap = main().findChild<QPushButton*>(QStringLiteral("notatMappeVisKnap"));
    knap->click();
    // Without an explorer, the button refuses with this single box.
    QCOMPARE(boxes->texts(),
             QStringList{"Der skal være en Stifinder aktiv for denne funktion.\nAktiver en Stifinder og prøv igen!"});
    // Set before entry->start() so that start opens the explorer "Stifinder 1", which is checked
    // just after.
    main().elementstyring().setStifinderFabrik([](Tmainform& m) { return new Twinform(m); });
    main().opt.TryedBefore = true;
    entry->start();
    main().FormActivate();
    QVERIFY(main().getWinform("Stifinder 1"));
    side().loadNotater();
    knap->click();
    // With no note selected, the folder itself is shown without its trailing slash; with Indkøb
    // selected, the note's file is shown.
    QCOMPARE(main().EditSti()->text(), QDir::cleanPath(mappe()));
    vaelg("Indkøb");
    knap->click();
    QCOMPARE(main().EditSti()->text(), mappe() + "Indkøb.txt");
    // Only the first, refused click showed a box.
    QCOMPARE(boxes->shown.size(), 1);
}

void NotaterVindueTest::ctrlGVirkerHvorFokus()
{
    main().elementstyring().setStifinderFabrik([](Tmainform& m) { return new Twinform(m); });
    main().opt.TryedBefore = true;
    entry->start();
    main().FormActivate();
    auto* explorer = qobject_cast<Twinform*>(main().getWinform("Stifinder 1"));
    QVERIFY(explorer);
    main().findChild<QTabWidget*>(QStringLiteral("Hovedbog"))->setCurrentIndex(3);
    main().activateWindow();
    // Keys are sent only once the window is active, so that Ctrl+G reaches the shortcuts of the
    // focused widget.
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QAction* gemStruktur = explorer->findChild<QAction*>(QStringLiteral("gemStruktur"));
    QSignalSpy struktur(gemStruktur, &QAction::triggered);
    taste(overskrift(), "Fokus");
    taste(notat(), "gemt med Ctrl+G");
    notat()->setFocus();
    // The rules are updated after focus moves to the memo, so the save action is enabled for the
    // key press.
    side().findChild<Handlingsregler*>(QString(), Qt::FindDirectChildrenOnly)->opdaterNu();
    QTest::keyClick(notat(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(filensLinjer("Fokus.txt"), QStringList{"gemt med Ctrl+G"});
    // The explorer's action stayed silent while the note had focus.
    QCOMPARE(struktur.size(), 0);
    // Enabled explicitly, since a disabled action would not fire and the last check would then say
    // nothing about focus.
    gemStruktur->setEnabled(true);
    QWidget* tree = explorer->findChild<QWidget*>(QStringLiteral("MappeStruktur"));
    QVERIFY(tree);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(struktur.size(), 1);
}

QTEST_MAIN(NotaterVindueTest)
#include "test_notater_vindue.moc"
