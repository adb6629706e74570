/*
 * Qt Test suite for the main form that ProgramEntry builds. Before each test, init creates a
 * temporary home, scripted message boxes and a started entry whose explorer factory makes
 * TestStifinder doubles. Each test then drives the form's actions, tabs, MDI sub-windows, options
 * file and tool-window register. It checks tab captions, NewCount, the calls recorded on the
 * doubles and the box texts that ScriptedBoxes collected. The helpers in the anonymous namespace
 * read tabs, close windows by caption and find actions by object name, so the tests can use
 * captions and names rather than widget pointers.
 */
#include "app/designs.h"
#include "app/programentry.h"
#include "app/sider/egenskabsside.h"
#include "app/elementvinduer.h"
#include "app/tmainform.h"
#include "app/elementhandlinger.h"
#include "app/strukturmenu.h"
#include "platform/textfile.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QResource>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// An explorer window as the main window sees one: it names itself by the count and lowers the
// count as it closes.
class TestStifinder : public QWidget, public StifinderVindue, public StifinderKlipbord, public StifinderSletning {
public:
    // The title takes whatever NewCount holds when the factory builds the window. After one of
    // three explorers is closed the count is 2, so the next one is titled Stifinder 3 again and
    // two tabs share that caption.
    explicit TestStifinder(Tmainform& main) : main(main)
    {
        setWindowTitle(QStringLiteral("Stifinder %1").arg(main.NewCount));
        // Both trees are attached so that loading a structure leaves items that tests can read
        // from struktur1.
        compo.setStruktur1(&struktur1);
        compo.setStruktur2(&struktur2);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // Lowering the count here is what lets the tests see NewCount fall, from 3 to 2 after one
        // close and to 0 after all are closed.
        --main.NewCount;
        QWidget::closeEvent(event);
    }
    TStrukturCompo& strukturCompo() override { return compo; }
    // Folder visits, file visits, structure info and deletions all go into besoegt, so a single
    // list keeps their relative order for the gallery test.
    void gaaTilMappe(const QString& folder) override { besoegt.append(folder); }
    void visStruktur1() override { compo.setAktiveStruktur(1); }
    void opdater() override { ++opdateringer; }
    // The clipboard widget is only pointed to, never deleted here; clipboardSide hands in a widget
    // that lives on the stack.
    QWidget* klipbord() const override { return eget; }
    void brugKlipbord(QWidget* klipbord) override { eget = klipbord; }
    void modtagKlipbordsdata(const QStringList& mapper, const QStringList& filer) override
    {
        modtaget.append(mapper + filer);
    }
    // Each call replaces the pair, so only the latest folder and file counts are kept.
    void visKlipbordAntal(const QString& mapper, const QString& filer) override { antal = {mapper, filer}; }
    void registrerElement(const QString& element) override { registreret.append(element); }
    // Size calculation and continued copying are accepted and ignored.
    void beregnKlipbordStoerrelse() override {}
    void fortsaetKopiering(const QString&) override {}
    void gaaTilFil(const QString& fil) override { besoegt.append(fil); }
    void FormActivate() override { ++aktiveringer; }
    void showStrukturInfo() override { besoegt.append("strukturinfo"); }
    void sletTilPapirkurv() override { besoegt.append("slettet"); }

    // Held by reference, so the main form must outlive the window for closeEvent to be able to
    // lower its count.
    Tmainform& main;
    QTreeWidget struktur1;
    QTreeWidget struktur2;
    TStrukturCompo compo;
    QStringList besoegt;
    int opdateringer = 0;
    int aktiveringer = 0;
    QWidget* eget = nullptr;
    QStringList modtaget;
    QStringList antal;
    QStringList registreret;
};

// The tool windows that take the current element, recording what they were given.
class TestVaerktoej : public QWidget, public StrukturVindue, public TekstSoegVindue, public GenvejsVindue {
public:
    explicit TestVaerktoej(QStringList& modtaget) : modtaget(modtaget) {}
    void tilfoejMappe(const QString& mappe) override { modtaget.append(mappe); }
    void visStrukturer(const QStringList& navne) override { modtaget += navne; }
    // Only the pattern *.txt is accepted, so any other pattern, such as *.doc in
    // currentElementToToolWindows, is recorded but answered with false.
    bool visType(const QString& moenster) override
    {
        modtaget.append(moenster);
        return moenster == u"*.txt";
    }
    void forbered(const QString& maal, const QString& placering, const QString& navn) override
    {
        modtaget += QStringList{maal, placering, navn};
    }
    // All doubles made by one test's factories share the caller's list, so the calls of different
    // tool windows can be checked in their overall order.
    QStringList& modtaget;
};

// A tool window with unsaved edits: it lets the program close only when told to.
class UgemtVaerktoej : public QWidget, public MaaLukke {
public:
    // Starts out false, so the main form's close is refused until the test sets lukkes.
    bool maaLukke() override { return lukkes; }
    bool lukkes = false;
};

// The Klipbord element type is set before the window is shown, so the element manager can sort it
// among the tabs; clipboardTabsStandFirst relies on this.
QWidget* klipbord(Tmainform& main, const QString& caption)
{
    auto* window = new QWidget;
    window->setWindowTitle(caption);
    setElementType(window, ElementType::Klipbord);
    main.elementstyring().visElement(window);
    return window;
}

// Collects the tab captions from left to right.
QStringList tabs(Tmainform& main)
{
    QStringList texts;
    for (int i = 0; i < main.elementstyring().tc()->count(); ++i)
        texts.append(main.elementstyring().tc()->tabText(i));
    return texts;
}

// Only the first sub-window with an exactly matching caption is closed, so closing two windows
// with the same caption takes two calls. Flushing the deferred deletes destroys windows scheduled
// by the close before the caller inspects tabs or counts.
void lukElement(Tmainform& main, const QString& caption)
{
    for (QMdiSubWindow* sub : main.elementstyring().mdi()->subWindowList())
        if (sub->widget()->windowTitle() == caption) {
            sub->close();
            break;
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Finds an action by object name; the result is null when no child has that name.
QAction* handling(Tmainform& main, const char* navn) { return main.findChild<QAction*>(QLatin1String(navn)); }

}  // namespace

// Each private slot is one behaviour of the main form, and init and cleanup give every slot a
// fresh home, set of boxes and program entry.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void explorerNumberingAndTabs();
    void clipboardTabsStandFirst();
    void everyWindowKindHasItsAction_data();
    void everyWindowKindHasItsAction();
    void panelWidthRules();
    void propertiesPageFourHasNoTitle();
    void stylesAndUnknownStyle();
    void optionsSurviveARestart();
    void structureMenu();
    void clipboardSide();
    void currentElementToToolWindows();
    void callsFromTheGallery();
    void toolWindowOfItsOwn();

private:
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
    // Borrowed from entry, so it dangles once entry is reset; optionsSurviveARestart re-points it
    // after building a new entry.
    Tmainform* main = nullptr;
};

void MainWindowTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    main = &entry->mainform();
    // The factory is installed before start, so even the explorer that start opens is a
    // TestStifinder and the tests can dynamic_cast it.
    main->elementstyring().setStifinderFabrik([](Tmainform& m) { return new TestStifinder(m); });
    main->opt.TryedBefore = true;  // no welcome page in the information window
    entry->start();
    main->FormActivate();
}

void MainWindowTest::cleanup()
{
    // Torn down in the reverse order of init, so the program is gone before the boxes it reports
    // to and the home it writes in.
    entry.reset();
    boxes.reset();
    home.reset();
}

void MainWindowTest::explorerNumberingAndTabs()
{
    QCOMPARE(tabs(*main), QStringList{"Stifinder 1"});
    // The action and the direct call each add one explorer, and the newest tab becomes current,
    // which gives index 2.
    handling(*main, "aStifinder")->trigger();
    main->elementstyring().makeNewStifinder();
    QCOMPARE(tabs(*main), QStringList({"Stifinder 1", "Stifinder 2", "Stifinder 3"}));
    QCOMPARE(main->elementstyring().tc()->currentIndex(), 2);

    lukElement(*main, "Stifinder 1");
    QCOMPARE(main->NewCount, 2);
    main->elementstyring().makeNewStifinder();
    QCOMPARE(tabs(*main), QStringList({"Stifinder 2", "Stifinder 3", "Stifinder 3"}));
    // The lookup ignores case, since the lowercase name finds Stifinder 2. An unknown caption
    // gives null, and the only box text recorded by the check below is the not-found message.
    QVERIFY(main->getWinform("stifinder 2"));
    QVERIFY(!main->getWinform("Stifinder 9"));
    QCOMPARE(boxes->texts(), QStringList{"Der blev ikke fundet en Filfinder.\nDer skal være en Filfinder for at "
                                         "udføre funktionen."});

    // Choosing a tab shows its window.
    main->elementstyring().tc()->setCurrentIndex(0);
    QCOMPARE(main->elementstyring().mdi()->activeSubWindow()->widget()->windowTitle(), QStringLiteral("Stifinder 2"));

    // Stifinder 3 is listed twice because each lukElement call closes only the first match.
    for (const char* caption : {"Stifinder 2", "Stifinder 3", "Stifinder 3"})
        lukElement(*main, caption);
    QVERIFY(tabs(*main).isEmpty());
    QCOMPARE(main->NewCount, 0);
    main->elementstyring().makeNewStifinder();
    // Once the count is back at 0, numbering starts again at 1.
    QCOMPARE(tabs(*main), QStringList{"Stifinder 1"});

    auto* explorer = dynamic_cast<TestStifinder*>(main->getWinform("Stifinder 1"));
    // Only the existing folder reaches gaaTilMappe; across both calls the explorer is asked to
    // update once.
    main->elementstyring().aktiverWinform(true, home->path());
    main->elementstyring().aktiverWinform(true, home->path() + "/findes ikke");
    QCOMPARE(explorer->besoegt, QStringList{home->path()});
    QCOMPARE(explorer->opdateringer, 1);
}

// Clipboard tabs stand before explorer tabs whatever the creation order: Klipbord 3 is created
// after Stifinder 2 but still comes before Stifinder 1.
void MainWindowTest::clipboardTabsStandFirst()
{
    klipbord(*main, "Klipbord 1");
    klipbord(*main, "Klipbord 2");
    main->elementstyring().makeNewStifinder();
    klipbord(*main, "Klipbord 3");
    QCOMPARE(tabs(*main), QStringList({"Klipbord 1", "Klipbord 2", "Klipbord 3", "Stifinder 1", "Stifinder 2"}));
}

// One row per action: object name, visible text, tooltip and shortcut.
void MainWindowTest::everyWindowKindHasItsAction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("aStifinder") << "aStifinder" << "Stifinder" << "Åben en ny stifinder: Ctrl+1" << QKeySequence("Ctrl+1");
    QTest::newRow("opretGenveje") << "opretGenveje" << "Genveje" << "Opret genveje til mapper og programmer: Ctrl+2"
                                  << QKeySequence("Ctrl+2");
    QTest::newRow("progInsert") << "progInsert" << "Indfør" << "Indfør, rediger eller fjern program: Ctrl+3"
                                << QKeySequence("Ctrl+3");
    QTest::newRow("OpretSmappe") << "OpretSmappe" << "Opret" << "Åben boksen til oprettelse af strukturmapper: Ctrl+4"
                                 << QKeySequence("Ctrl+4");
    QTest::newRow("findTekst") << "findTekst" << "Søg" << "Søg i tekstdokumenter i mapper: Ctrl+5" << QKeySequence("Ctrl+5");
    QTest::newRow("aBilledGal") << "aBilledGal" << "Billeder" << "Åben Galleri til bmp, jpg samt ico billedfiler: Ctrl+6"
                                << QKeySequence("Ctrl+6");
    QTest::newRow("visKalender") << "visKalender" << "Kalender" << "Vis kalender: Ctrl+7" << QKeySequence("Ctrl+7");
    QTest::newRow("aWmi") << "aWmi" << "WMI" << "WMI: Ctrl+8" << QKeySequence("Ctrl+8");
    QTest::newRow("winApp") << "winApp" << "Applets" << "Åben Window Applets: Ctrl+9" << QKeySequence("Ctrl+9");
    QTest::newRow("aVisKlipbordet") << "aVisKlipbordet" << "Klipbord" << "Åben eller vis klipbord: Ctrl+0"
                                    << QKeySequence("Ctrl+0");
    QTest::newRow("aInfo") << "aInfo" << "Information" << "Information angående aktive element: F1" << QKeySequence("F1");
    QTest::newRow("LukProgram") << "LukProgram" << "Luk programmet" << "Lukker programmet: Ctrl+Q" << QKeySequence("Ctrl+Q");
    QTest::newRow("minimizeProgram") << "minimizeProgram" << "Minimer" << "Minimer programmet: Alt+M"
                                     << QKeySequence("Alt+M");
}

void MainWindowTest::everyWindowKindHasItsAction()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, key);
    QAction* action = handling(*main, name.toLatin1().constData());
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->toolTip(), hint);
    QCOMPARE(action->shortcut(), key);
    // Every program of the main menu shows its picture there.
    if (main->findChild<QMenu*>("PuProgrammer")->actions().contains(action))
        QVERIFY(!action->icon().isNull());
}

// Hiding the main panel narrows both the width and the minimum width by 302, taking the minimum
// from 1228 to 926. OpenElement is then enabled to undo this, and it also selects the first
// Hovedbog page and its title. QTRY waits because the enabled state may change only after events
// are processed.
void MainWindowTest::panelWidthRules()
{
    auto* panel = main->findChild<QWidget*>("mainPanel");
    const int width = main->width();
    handling(*main, "aPanelV")->trigger();
    QVERIFY(panel->isHidden());
    QCOMPARE(main->width(), width - 302);
    QCOMPARE(main->minimumWidth(), 1228 - 302);
    QTRY_VERIFY(handling(*main, "OpenElement")->isEnabled());
    handling(*main, "OpenElement")->trigger();
    QVERIFY(!panel->isHidden());
    QCOMPARE(main->width(), width);
    QCOMPARE(main->minimumWidth(), 1228);
    QCOMPARE(main->findChild<QTabWidget*>("Hovedbog")->currentIndex(), 0);
    QCOMPARE(main->findChild<QLabel*>("informationsKnappenL")->text(), QStringLiteral("Programmer med funktioner"));
    QTRY_VERIFY(!handling(*main, "OpenElement")->isEnabled());
}

// The title label is empty while Programbog shows page 4, and it reads Egenskaber again on page 0.
void MainWindowTest::propertiesPageFourHasNoTitle()
{
    auto* title = main->findChild<QLabel*>("informationsKnappenL");
    main->findChild<QTabWidget*>("Hovedbog")->setCurrentIndex(4);
    main->findChild<QTabWidget*>("Programbog")->setCurrentIndex(4);
    QCOMPARE(title->text(), QString());
    main->findChild<QTabWidget*>("Programbog")->setCurrentIndex(0);
    QCOMPARE(title->text(), QStringLiteral("Egenskaber"));
}

// Emitting textActivated stands in for the user picking Zircon, which stores the name and applies
// its palette and style sheet. An unknown name leaves both the palette and the combo box as they
// were, and Windows clears the style sheet.
void MainWindowTest::stylesAndUnknownStyle()
{
    QCOMPARE(designNavne().size(), 10);
    QCOMPARE(designNavne().first(), QStringLiteral("Windows"));
    QCOMPARE(QResource(":/designs/sky.design").compressionAlgorithm(), QResource::ZlibCompression);
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor("#e6f0fa"));  // "Sky" from the start
    auto* box = main->findChild<QComboBox*>("designBox");
    QCOMPARE(box->maxVisibleItems(), 10);
    Q_EMIT box->textActivated(QStringLiteral("Zircon"));
    QCOMPARE(main->opt.designName, QStringLiteral("Zircon"));
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor("#eef2f0"));
    QVERIFY(qApp->styleSheet().contains("#226b59"));
    main->findChild<Egenskabsside*>()->anvendDesign(QStringLiteral("Ukendt"));
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor("#eef2f0"));
    QCOMPARE(box->currentText(), QStringLiteral("Zircon"));
    main->findChild<Egenskabsside*>()->anvendDesign(QStringLiteral("Windows"));
    QVERIFY(qApp->styleSheet().isEmpty());
}

// Three options are changed and the panel is hidden before the close, so the saved options file
// holds 45 lines. Assigning a new entry destroys the old one, and the new form reads the options
// back without start being called. The saved width 1300 comes back as 998 because the hidden panel
// takes 302 off it.
void MainWindowTest::optionsSurviveARestart()
{
    main->resize(1300, 900);
    main->findChild<QPushButton*>("max240Knap")->click();
    main->findChild<QGroupBox*>("bogfanerBox")->findChildren<QAbstractButton*>().first()->click();
    handling(*main, "aPanelV")->trigger();
    QVERIFY(main->close());
    const auto lines = platform::readTextLines(main->folders.optFilnavn);
    QCOMPARE(lines->size(), 45);
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    main = &entry->mainform();
    QCOMPARE(main->opt.maxElementer, 240);
    QCOMPARE(main->opt.bogfanerBox, 0);
    QCOMPARE(main->opt.mainPanelVisible, false);
    QCOMPARE(main->size(), QSize(1300 - 302, 900));
    QVERIFY(main->findChild<QWidget*>("mainPanel")->isHidden());
    QCOMPARE(main->findChild<QLineEdit*>("maxFindEdit")->text(), QStringLiteral("240"));
}

void MainWindowTest::structureMenu()
{
    const QString folder = main->folders.mappestrukturDir;
    home->make({"a/b/"});
    QVERIFY(platform::writeTextLines(folder + "Mine.txt", {home->path() + "/a/b"}));
    // write takes a path relative to home, so the home prefix and its separator are cut from the
    // structure folder; this assumes that folder lies inside home.
    home->write(folder.mid(home->path().size() + 1) + "ikke en struktur.doc", "x");
    main->loadMappeStruktur(false);
    QMenu* menu = main->PuMappeStruk();
    // Only Mine.txt becomes a menu entry, the .doc file does not, and it stands third in the menu.
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions()[2]->text(), QStringLiteral("Mine"));
    QCOMPARE(menu->actions()[2]->toolTip(), QStringLiteral("Aktiver Mine"));

    // Triggering the entry records its index and caption as the last structure used and loads it
    // into the first explorer's struktur1.
    menu->actions()[2]->trigger();
    QCOMPARE(main->opt.OnClickIndex, 2);
    QCOMPARE(main->opt.OnClickCaption, QStringLiteral("Mine"));
    auto* explorer = dynamic_cast<TestStifinder*>(main->getWinform("Stifinder 1"));
    QVERIFY(explorer->struktur1.topLevelItemCount() > 0);

    // Once the file is gone, CallOnClick cannot find the remembered caption: it shows the box and
    // resets the index to -1 and the caption to empty.
    QVERIFY(QFile::remove(folder + "Mine.txt"));
    main->loadMappeStruktur(false);
    main->CallOnClick();
    QCOMPARE(boxes->texts(), QStringList{"Sidste hjemmelavede struktur:\nMine\nblev ikke fundet.\nStrukturmenuen må "
                                         "være blevet ændret siden sidst."});
    QCOMPARE(main->opt.OnClickIndex, -1);
    QCOMPARE(main->opt.OnClickCaption, QString());
}

void MainWindowTest::clipboardSide()
{
    home->make({"m/", "f.txt"});
    main->elementstyring().makeNewStifinder();
    auto* first = dynamic_cast<TestStifinder*>(main->getWinform("Stifinder 1"));
    auto* second = dynamic_cast<TestStifinder*>(main->getWinform("Stifinder 2"));
    QWidget shared;
    first->brugKlipbord(&shared);
    // Handing the clipboard to the second explorer moves the first one's clipboard widget across
    // to it.
    main->setKlipbord(second);
    QCOMPARE(second->klipbord(), &shared);

    // The data is received as m then f.txt. The padded folder name arrives trimmed, the missing
    // path is dropped, and m, given again among the files, is not received a second time.
    main->kopierKlipbordsdata("stifinder 1", {" " + *home / "m" + " ", *home / "væk"}, {*home / "f.txt", *home / "m"});
    QCOMPARE(first->modtaget, QStringList());
    QCOMPARE(second->modtaget, QStringList({*home / "m", *home / "f.txt"}));
    // The counts are shown by the first explorer, not by the second one that now holds the
    // clipboard.
    main->udskivKlipbordInf("3", "");
    QCOMPARE(first->antal, QStringList({"3", ""}));

    // After the close, NewCount is 1, so the next two explorers are titled Stifinder 2 and
    // Stifinder 3; handing the clipboard on then ends in the error box.
    lukElement(*main, "Stifinder 1");
    main->elementstyring().makeNewStifinder();
    main->elementstyring().makeNewStifinder();
    QCOMPARE(tabs(*main), QStringList({"Stifinder 2", "Stifinder 2", "Stifinder 3"}));
    main->setKlipbord(main->getWinform("Stifinder 3"));
    QCOMPARE(boxes->texts(), QStringList{"Der opstod en fejl.\n"});
}

void MainWindowTest::currentElementToToolWindows()
{
    QStringList modtaget;
    for (const char* navn : {"OpretSmappe", "findTekst", "opretGenveje"})
        main->vaerktoejsregister().registrer(navn, [&modtaget] { return new TestVaerktoej(modtaget); });
    auto* explorer = dynamic_cast<TestStifinder*>(main->getWinform("Stifinder 1"));
    home->make({"d/a.txt", "d/b.doc"});
    explorer->compo.setMappenavn(*home / "d");
    // The first sub-window is activated before each action so that the explorer is the current
    // element the action reads.
    main->elementstyring().mdi()->setActiveSubWindow(main->elementstyring().mdi()->subWindowList().first());

    main->elementhandlinger().aInsertMappeExecute();
    QVERIFY(main->MsRedigeret);
    QCOMPARE(main->statusTekst(), QStringLiteral("Mappen er tilføjet til strukturen."));

    // With structure 2 active the current file's pattern is passed on: *.txt is accepted and *.doc
    // is rejected. With structure 1 active, the third call adds nothing to the list.
    explorer->compo.setAktiveStruktur(2);
    explorer->compo.setFilnavn(*home / "d/a.txt");
    main->elementstyring().mdi()->setActiveSubWindow(main->elementstyring().mdi()->subWindowList().first());
    main->elementhandlinger().aFindDocExecute();
    explorer->compo.setFilnavn(*home / "d/b.doc");
    main->elementstyring().mdi()->setActiveSubWindow(main->elementstyring().mdi()->subWindowList().first());
    main->elementhandlinger().aFindDocExecute();
    explorer->compo.setAktiveStruktur(1);
    main->elementstyring().mdi()->setActiveSubWindow(main->elementstyring().mdi()->subWindowList().first());
    main->elementhandlinger().aFindDocExecute();

    // A shortcut is prepared from the path in the edit field, with the placement folder and the
    // file's base name, a. An empty field reaches no window and produces the last box.
    main->EditSti()->setText(*home / "d/a.txt");
    main->elementhandlinger().aInsertGenvejExecute();
    main->EditSti()->setText("");
    main->elementhandlinger().aInsertGenvejExecute();

    QCOMPARE(modtaget, QStringList({*home / "d", "*.txt", "*.doc", *home / "d/a.txt",
                                               main->opt.PlaceringsMappe, "a"}));
    QCOMPARE(boxes->texts(),
             QStringList({"Filtypen er ikke registreret.\nDu må selv registrere filtypen, hvis der er tale om en "
                          "tekstfil.",
                          "Der skal være valgt en tekstfiltype.\nTekstfiler kan for eksempel være filer med følgende "
                          "efternavne:\ntxt, rtf, asp, html, inc, css, js, asa, wsf, vbs, xml, bat eller ps1",
                          "Ukendt fejl: fil eller mappe synes ikke at eksistere."}));
}

void MainWindowTest::callsFromTheGallery()
{
    home->make({"g/p.jpg"});
    auto* explorer = dynamic_cast<TestStifinder*>(main->getWinform("Stifinder 1"));
    // The expected list shows the file visit followed by the deletion, then two visits of g.
    // Registering the existing folder reaches registrerElement, and the missing one gives the
    // not-found box.
    main->elementhandlinger().selectFromGal(*home / "g/p.jpg", true);
    main->elementhandlinger().RegisterEleFromGal(*home / "g");
    main->elementhandlinger().RegisterEleFromGal(*home / "væk");
    main->visKalMappe(*home / "g");
    main->strukturmenu().opretKalenderStruk({*home / "g"}, *home / "g");
    QCOMPARE(explorer->besoegt, QStringList({*home / "g/p.jpg", "slettet", *home / "g", *home / "g"}));
    QVERIFY(explorer->struktur1.topLevelItemCount() > 0);
    QCOMPARE(explorer->registreret, QStringList{*home / "g"});
    QCOMPARE(boxes->texts(), QStringList{"Elementet blev ikke fundet."});
}

void MainWindowTest::toolWindowOfItsOwn()
{
    // A name that no action carries is refused with invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, main->vaerktoejsregister().registrer("findTekstt", [] { return new QWidget; }));

    auto* vindue = new UgemtVaerktoej;
    // The name is registered with its file and a default place of x 20, y 40, height 576 and width
    // 728.
    main->vaerktoejsregister().registrer("findTekst", [vindue] { return vindue; }, {"Findoptions.txt", {20, 40, 576, 728}});
    // The file's first four lines are read as x, y, height, width: 30, 50, 400, 500 give QRect(30,
    // 50, 500, 400).
    QVERIFY(platform::writeTextLines(main->folders.OptMappe + "Findoptions.txt", {"30", "50", "400", "500", "3"}));
    // With openTekstfiler set to 1, the openTekstfiler group is disabled while the window is open
    // and enabled again once it closes.
    main->opt.openTekstfiler = 1;
    auto* gruppe = main->findChild<QGroupBox*>("openTekstfiler");
    QVERIFY(gruppe->isEnabled());
    QCOMPARE(main->vaerktoejsregister().aabn("findTekst"), vindue);
    QVERIFY(vindue->isWindow());
    QCOMPARE(vindue->geometry(), QRect(30, 50, 500, 400));
    QVERIFY(!gruppe->isEnabled());

    // The window of its own is asked before the program closes.
    QVERIFY(!main->close());
    QVERIFY(main->isVisible() && vindue->isVisible());
    vindue->lukkes = true;

    vindue->setGeometry(60, 70, 510, 410);
    vindue->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The place is written over the first four lines; the line after them is the window's own.
    QCOMPARE(*platform::readTextLines(main->folders.OptMappe + "Findoptions.txt"),
             QStringList({"60", "70", "410", "510", "3"}));
    QVERIFY(gruppe->isEnabled());

    // A window whose file holds only its place keeps its own size.
    main->vaerktoejsregister().registrer("visKalender", [] {
        auto* fast = new QWidget;
        fast->resize(300, 200);
        return fast;
    }, {"kalender.txt", {20, 40}});
    main->opt.openKalender = 1;
    QCOMPARE(main->vaerktoejsregister().aabn("visKalender")->geometry(), QRect(20, 40, 300, 200));
}

// QTEST_MAIN creates the application that the widget tests need and runs every private slot, with
// init before and cleanup after each one.
QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
