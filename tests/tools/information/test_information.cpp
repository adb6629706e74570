/*
 * Tests the information window in the running program: the tree read from a structure file and a
 * data file, the whole-word search over page files, opening pages through InfoHelp, the history
 * list and its buttons, links, F1 chosen by the active child window, the search field, the window
 * on its own or inside the frame, the shipped pages and the tree lines. For each test, init builds
 * a fresh test home, scripted message boxes and a ProgramEntry, registers the information pages
 * and starts the program, and cleanup destroys them in reverse order. The helpers find the live
 * Tinfoform among all widgets and look up its actions by object name.
 */
#include "app/elementvinduer.h"
#include "tools/information/infosoegning.h"
#include "tools/information/informationssider.h"
#include "app/programentry.h"
#include "tools/information/tinfoform.h"
#include "app/tmainform.h"
#include "app/traelinjer.h"
#include "tools/information/tstruktur.h"
#include "tools/information/turlform1.h"
#include "platform/textfile.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Returns the first Tinfoform among all application widgets, or null when no information window is
// open.
Tinfoform* infoform()
{
    // Deferred deletes are flushed first, so a window closed through deleteLater is gone before
    // the search; otherwise the checks for no window after a close would still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = qobject_cast<Tinfoform*>(widget))
            return form;
    return nullptr;
}

// Gives the file name of the page the browser shows, or an empty string when there is no form, so
// a comparison with a page name fails instead of dereferencing null.
QString vistSide(Tinfoform* form) { return form ? form->browser()->source().fileName() : QString(); }

// Collects the row texts of a list in row order; an empty list gives an empty QStringList.
QStringList linjer(const QListWidget* liste)
{
    QStringList tekster;
    for (int i = 0; i < liste->count(); ++i)
        tekster.append(liste->item(i)->text());
    return tekster;
}

// Writes folder + navn + ".html" as one line of HTML with navn as the title and krop as the body,
// or navn as the body when krop is empty; side(dir, "A") gives A.html with "A" both as the title
// and as the body.
void side(const QString& folder, const QString& navn, const QString& krop = {})
{
    QVERIFY(platform::writeTextLines(folder + navn + QStringLiteral(".html"),
                                     {QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
                                          .arg(navn, krop.isEmpty() ? navn : krop)}));
}

}  // namespace

class InformationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void treeAndDataFiles();
    void searchFindsWholeWords();
    void searchIgnoresCase_data();
    void searchIgnoresCase();
    void helpSelectsTheNodeAndOpensItsPage();
    void historyList();
    void newWindowLinkStaysInTheWindow();
    void f1ByActiveWindow_data();
    void f1ByActiveWindow();
    void searchPage();
    void externalWindow();
    void internalWindowLendsTheList();
    void shippedPagesAndTree();
    void treeLinesFollowTheOption();

private:
    // The main window with a tree of its own: "Start", "kalender" (page "Kal2"), "A", "B".
    void egenStruktur();
    Tmainform& main() { return entry->mainform(); }
    // Finds an action of the open information window by its object name; null when no window is
    // open or no action has that name.
    QAction* handling(const char* navn) const
    {
        Tinfoform* form = infoform();
        return form ? form->findChild<QAction*>(QLatin1String(navn)) : nullptr;
    }

    // home, boxes and entry are made in init and reset in cleanup, so each test runs against a new
    // program.
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<ProgramEntry> entry;
    // Set in init to the object that registrerInformation returns; it is not reset in cleanup.
    Informationssider* sider = nullptr;
};

void InformationTest::init()
{
    home = std::make_unique<TestHome>();
    boxes = std::make_unique<ScriptedBoxes>();
    // The test home and the scripted boxes already exist when the program entry is built.
    entry = std::make_unique<ProgramEntry>(QStringLiteral(QVM_CONTENT_DIR), QStringList());
    // The information pages are registered before start, so the started program has them.
    sider = &registrerInformation(main());
    main().opt.TryedBefore = true;
    entry->start();
    main().FormActivate();
}

void InformationTest::cleanup()
{
    // The program goes first, while the test home and the scripted boxes that it uses still exist.
    entry.reset();
    boxes.reset();
    home.reset();
}

void InformationTest::egenStruktur()
{
    const QString dir = main().folders.strukturDir;
    // The tab indent makes "kalender" a child of "Start"; "A" and "B" are top-level nodes.
    QVERIFY(platform::writeTextLines(dir + "/struktur.txt", {"Start", "\tkalender", "A", "B"}));
    // One data line for each tree line, in the same order: a digit, then the page name, so node
    // "kalender" opens page Kal2.
    QVERIFY(platform::writeTextLines(dir + "/data.txt", {"2Start", "0Kal2", "0A", "0B"}));
    // Pages are also written for Kalender, X and WMI, which no node names; the history test uses X
    // for an empty line and the F1 test uses WMI.
    for (const char* navn : {"Start", "Kalender", "Kal2", "A", "B", "X", "WMI"})
        side(main().folders.infoDir, QLatin1String(navn));
    // Reloads the tree from the files just written.
    sider->LoadStruktur();
}

void InformationTest::treeAndDataFiles()
{
    TStruktur tree;
    tree.Strukturfile = home->path() + "/struktur.txt";
    tree.Datafile = home->path() + "/data.txt";
    // With neither file present, loading fails.
    QVERIFY(!tree.HentStruktur());

    // Both the tab and the space indent make a child, so Start has the two children Klip and
    // Kopier.
    QVERIFY(platform::writeTextLines(tree.Strukturfile, {"Start", "\tKlip", " Kopier", "Slut"}));
    QVERIFY(tree.HentStruktur());
    QCOMPARE(tree.topLevelItemCount(), 2);
    QCOMPARE(tree.topLevelItem(0)->childCount(), 2);
    QCOMPARE(tree.topLevelItem(0)->child(1)->text(0), QStringLiteral("Kopier"));
    // A missing data file is made from the tree: picture 0, page names equal to the texts.
    QCOMPARE(*platform::readTextLines(tree.Datafile), QStringList({"0Start", "0Klip", "0Kopier", "0Slut"}));
    // The first selection of a page returns true; selecting the page that is already selected
    // returns false.
    QVERIFY(tree.setSelected("Kopier.html"));
    QVERIFY(!tree.setSelected("Kopier.html"));
    QCOMPARE(tree.SelectedData(), QStringLiteral("Kopier"));
    QVERIFY(!tree.setSelected("kopier.html"));  // page names compare exactly

    // A data file with three lines for a tree of four makes loading fail, leaves the tree empty
    // and sets an error text.
    QVERIFY(platform::writeTextLines(tree.Datafile, {"0Start", "0Klip", "0Kopier"}));
    QVERIFY(!tree.HentStruktur());
    QCOMPARE(tree.topLevelItemCount(), 0);
    QVERIFY(!tree.fejl().isEmpty());
}

void InformationTest::searchFindsWholeWords()
{
    home->write("sider/Kopier.html", "<p>Kopier filer</p>");
    home->write("sider/Store.html", "<b>KOPIER.</b>");
    home->write("sider/Kopiering.html", "<p>kopiering af filer</p>");
    home->write("sider/Sæt ind.html", "<p>Sæt ind efter kopier</p>");
    // A folder whose name ends in ".html" is no page, and the page inside it is not reported.
    home->write("sider/mappe.html/inde.html", "kopier");
    // "Kopiering" is not found because only whole words match; "KOPIER." matches despite the case
    // and the full stop.
    QCOMPARE(findInfoTekst(*home / "sider", "kopier"), QStringList({"Kopier", "Store", "Sæt ind"}));
    QCOMPARE(findInfoTekst(*home / "sider", "sæt IND"), QStringList{"Sæt ind"});
    // A fragment inside a word finds nothing.
    QCOMPARE(findInfoTekst(*home / "sider", "opier"), QStringList());
    // A folder that does not exist gives an empty result rather than an error.
    QCOMPARE(findInfoTekst(*home / "mangler", "kopier"), QStringList());
}

void InformationTest::searchIgnoresCase_data()
{
    QTest::addColumn<QString>("ord");
    QTest::addColumn<QStringList>("sider");
    QTest::newRow("ÆBLER") << "ÆBLER" << QStringList{"Frugt", "Æbler"};
    QTest::newRow("æbler") << "æbler" << QStringList{"Frugt", "Æbler"};
    QTest::newRow("Æbler") << "Æbler" << QStringList{"Frugt", "Æbler"};
    QTest::newRow("BLÅBÆR") << "BLÅBÆR" << QStringList{"Frugt"};
    QTest::newRow("øl") << "øl" << QStringList{"Øl"};
    // "müller" matches "MÜLLER" on the Øl page, so case folding covers letters beyond ASCII.
    QTest::newRow("müller") << "müller" << QStringList{"Øl"};
    // The accent counts: "CAFÉ" finds "café" on Frugt but not "cafe" on Øl.
    QTest::newRow("é is not e") << "CAFÉ" << QStringList{"Frugt"};
}

// Case is ignored over the whole of Unicode, as "ÆBLER", "æbler" and "Æbler" find the same.
void InformationTest::searchIgnoresCase()
{
    home->write("sider/Æbler.html", "<p>ÆBLER</p>");
    home->write("sider/Frugt.html", "<p>æbler og blåbær på café</p>");
    home->write("sider/Øl.html", "<p>ØL hos MÜLLER, cafe</p>");
    QFETCH(QString, ord);
    QTEST(findInfoTekst(*home / "sider", ord), "sider");
}

void InformationTest::helpSelectsTheNodeAndOpensItsPage()
{
    egenStruktur();
    // The request names the node text "kalender" in another case, yet that node is chosen and its
    // data page Kal2 is shown, with "Kal2" in the status bar.
    main().InfoHelp("Kalender.html");
    Tinfoform* form = infoform();
    QVERIFY(form);
    QCOMPARE(sider->informationsStruktur()->currentItem()->text(0), QStringLiteral("kalender"));
    QCOMPARE(vistSide(form), QStringLiteral("Kal2.html"));
    QCOMPARE(main().statusTekst(), QStringLiteral("Kal2"));
    // A page that does not exist leaves the shown page.
    main().InfoHelp("Findes ikke.html");
    QCOMPARE(vistSide(form), QStringLiteral("Kal2.html"));
    QCOMPARE(infoform(), form);  // one window at a time
}

void InformationTest::historyList()
{
    egenStruktur();
    // Visiting A, B and A again gives the two lines A and B: a page already in the list is not
    // added twice, and the index moves back to its line.
    main().InfoHelp("A.html");
    main().InfoHelp("B.html");
    main().InfoHelp("A.html");
    Tinfoform* form = infoform();
    QListWidget* liste = main().findChild<Turlform1*>()->urlListe();
    QCOMPARE(linjer(liste), QStringList({"A", "B"}));
    QCOMPARE(form->urlIndex, 0);
    QCOMPARE(liste->currentRow(), 0);

    // A page that no node names gives an empty line, once.
    main().InfoHelp("X.html");
    main().InfoHelp("B.html");
    main().InfoHelp("X.html");
    QCOMPARE(linjer(liste), QStringList({"A", "B", ""}));
    QCOMPARE(form->urlIndex, 2);

    // Back moves from index 2 to index 1 and shows B without changing the list.
    handling("Aback")->trigger();
    QCOMPARE(vistSide(form), QStringLiteral("B.html"));
    QCOMPARE(form->urlIndex, 1);
    handling("Afirst")->trigger();
    QCOMPARE(vistSide(form), QStringLiteral("A.html"));
    QCOMPARE(linjer(liste), QStringList({"A", "B", ""}));
    QCOMPARE(liste->currentRow(), 0);
    // The enabled state of the navigation actions is updated on the event loop, so events are
    // processed before it is read.
    QApplication::processEvents();
    QVERIFY(!handling("Aback")->isEnabled());
    QVERIFY(!handling("Afirst")->isEnabled());
    QVERIFY(handling("Aforward")->isEnabled());
    QVERIFY(handling("Alast")->isEnabled());

    // Going to the line of the page shown keeps the next visit recorded.
    handling("Afirst")->trigger();
    main().InfoHelp("B.html");
    QCOMPARE(form->urlIndex, 1);

    // Deleting every line also resets the index to -1.
    main().findChild<Turlform1*>()->AsletAlle()->trigger();
    QCOMPARE(liste->count(), 0);
    QCOMPARE(form->urlIndex, -1);
}

void InformationTest::newWindowLinkStaysInTheWindow()
{
    egenStruktur();
    side(main().folders.infoDir, "A", "<a href=\"B.html\" target=\"_blank\">Til B</a>");
    main().InfoHelp("A.html");
    Tinfoform* form = infoform();
    QTextBrowser* browser = form->browser();
    QCOMPARE(vistSide(form), QStringLiteral("A.html"));
    QTextCursor link = browser->document()->find("Til B");
    // Moves the cursor two characters into the link text, so the point taken lies inside the link
    // and not on its edge.
    link.setPosition(link.selectionStart() + 2);
    const QPoint punkt = browser->cursorRect(link).center();
    QMouseEvent hen(QEvent::MouseMove, punkt, browser->viewport()->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
    // Hovering alone sets globalUrl to the link's target.
    QApplication::sendEvent(browser->viewport(), &hen);
    QCOMPARE(QUrl(form->globalUrl).fileName(), QStringLiteral("B.html"));
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, punkt);
    QCOMPARE(vistSide(form), QStringLiteral("B.html"));
    // Counts the text browsers left; exactly one shows that the target="_blank" link opened in the
    // same window.
    int vinduer = 0;
    for (QWidget* widget : QApplication::allWidgets())
        vinduer += qobject_cast<QTextBrowser*>(widget) != nullptr;
    QCOMPARE(vinduer, 1);
}

void InformationTest::f1ByActiveWindow_data()
{
    QTest::addColumn<QString>("vindue");  // the active child window's kind
    QTest::addColumn<QString>("side");
    // With no child window active, F1 opens qvmStifinder.html; a Klipbord element opens
    // Klipbordet.html, a window named "aWmi" opens WMI.html, and any other window opens nothing.
    QTest::newRow("none") << "" << "qvmStifinder.html";
    QTest::newRow("clipboard") << "Klipbord" << "Klipbordet.html";
    QTest::newRow("WMI") << "aWmi" << "WMI.html";
    QTest::newRow("other") << "andet" << "";
}

void InformationTest::f1ByActiveWindow()
{
    QFETCH(QString, vindue);
    QFETCH(QString, side);
    egenStruktur();
    if (!vindue.isEmpty()) {
        auto* window = new QWidget;
        window->setObjectName(vindue);
        // Only the clipboard row marks the element type; the WMI row is told apart by its object
        // name alone.
        if (vindue == u"Klipbord")
            setElementType(window, ElementType::Klipbord);
        main().elementstyring().visElement(window);
    }
    // aInfo is the action that F1 runs.
    main().findChild<QAction*>("aInfo")->trigger();
    if (side.isEmpty())
        QVERIFY(!infoform());
    else
        QCOMPARE(vistSide(infoform()), side);
}

void InformationTest::searchPage()
{
    QAction* aSearch = main().findChild<QAction*>("aSearch");
    auto* EditFind = main().findChild<QLineEdit*>("EditFind");
    QApplication::processEvents();
    // The search action is disabled while the field is empty and is enabled once text is typed and
    // events have run.
    QVERIFY(!aSearch->isEnabled());
    EditFind->setText("papirkurven");
    QApplication::processEvents();
    QVERIFY(aSearch->isEnabled());
    // Return in the field runs the search over the shipped pages and fills the "findis" list with
    // page titles.
    QTest::keyClick(EditFind, Qt::Key_Return);
    auto* findis = main().findChild<QListWidget*>("findis");
    QVERIFY(linjer(findis).contains("Slet til papirkurv"));
    findis->setCurrentRow(int(linjer(findis).indexOf("Slet til papirkurv")));
    // Space on the chosen result opens its page.
    QTest::keyClick(findis, Qt::Key_Space);
    QCOMPARE(vistSide(infoform()), QStringLiteral("Slet til papirkurv.html"));
}

void InformationTest::externalWindow()
{
    // openInfo = 1 makes the information window a top-level window of its own, placed first at
    // (20, 40) with a size of 650 by 576.
    main().opt.openInfo = 1;
    main().InfoHelp("Klip.html");
    Tinfoform* form = infoform();
    QVERIFY(form->isWindow());
    QCOMPARE(form->width(), 650);
    QCOMPARE(form->geometry(), QRect(20, 40, 650, 576));
    // The choice of how to open is locked while the window is open and unlocked after it closes.
    QVERIFY(!main().findChild<QGroupBox*>("openInfo")->isEnabled());
    // The topic lists need the history window when the window stands on its own.
    QApplication::processEvents();
    QVERIFY(!handling("infKlipbordet")->isEnabled());
    QVERIFY(handling("infKlipbordet")->text().isEmpty());
    // Shows the history window, after which the topic action is enabled.
    handling("aVisUrlliste")->trigger();
    QApplication::processEvents();
    QVERIFY(handling("infKlipbordet")->isEnabled());
    // The clipboard topic fills the history with its titles, and Aforward then moves to the first
    // of them.
    handling("infKlipbordet")->trigger();
    QCOMPARE(linjer(main().findChild<Turlform1*>()->urlListe()), QStringList({"Klipbordet", "Egenskaber"}));
    QApplication::processEvents();
    handling("Aforward")->trigger();
    QCOMPARE(vistSide(form), QStringLiteral("Klipbordet.html"));

    form->setGeometry(100, 120, 650, 500);
    form->close();
    QVERIFY(!main().findChild<Turlform1*>()->isVisible());
    // Closing stores x, y and height in Information.txt; the width is not stored and stays 650.
    QCOMPARE(*platform::readTextLines(main().folders.OptMappe + "Information.txt"), QStringList({"100", "120", "500"}));
    QVERIFY(!infoform());
    QVERIFY(main().findChild<QGroupBox*>("openInfo")->isEnabled());
    main().InfoHelp("Klip.html");
    // Opening again restores the stored place and height.
    QCOMPARE(infoform()->geometry(), QRect(100, 120, 650, 500));
}

void InformationTest::internalWindowLendsTheList()
{
    main().InfoHelp("Klip.html");
    Tinfoform* form = infoform();
    auto* urlform = main().findChild<Turlform1*>();
    QVERIFY(!form->isWindow());
    // Inside the frame, the history list sits within the information window, which is itself a
    // child of the main window.
    QCOMPARE(urlform->urlListe()->window(), main().window());
    QVERIFY(form->isAncestorOf(urlform->urlListe()));
    QApplication::processEvents();
    QVERIFY(handling("infStifinder")->isEnabled());
    QCOMPARE(handling("infStifinder")->text(), QStringLiteral("Stifinder"));
    qobject_cast<QMdiSubWindow*>(form->parentWidget())->close();
    QVERIFY(!infoform());
    // Closing the sub-window gives the list back to the history window, with its line still there.
    QCOMPARE(urlform->urlListe()->parentWidget(), urlform);
    QCOMPARE(linjer(urlform->urlListe()), QStringList{"Klip"});
}

void InformationTest::shippedPagesAndTree()
{
    TStruktur* tree = sider->informationsStruktur();
    QVERIFY(tree->antalNoder() > 0);
    QStringList titler;
    // Every node of the shipped tree must have a page file named by TStruktur::sidenavn; the node
    // texts are kept in lower case for the topic check below.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        titler.append((*it)->text(0).toLower());
        const QString page = main().folders.infoDir + TStruktur::sidenavn(*it) + ".html";
        QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));
    }
    // The pages that the main window and the explorer open by name.
    for (const char* page : {"Velkommen", "qvmStifinder", "Klipbordet", "Mappestrukturen", "Filstrukturen",
                             "Besøgte mapper", "Favoritmapper", "Favoritfiler", "indstillinger", "Aktuel information",
                             "Andre egenskaber", "Særlige egenskaber", "Genvejstaster", "Programmer med funktioner",
                             "Dos", "Egenskaber1", "Egenskaber2", "Egenskaber3", "Egenskaber4", "Programmer",
                             "Indfører et program", "Program genveje"})
        QVERIFY2(QFileInfo(main().folders.infoDir + QString::fromUtf8(page) + ".html").isFile(), page);
    // The topic lists of the explorer, the clipboard, the file functions and the tools name nodes of the tree.
    main().InfoHelp("Klip.html");
    // Each topic list fills the history; each line must equal a node text, ignoring case.
    for (const char* emne : {"infStifinder", "infKlipbordet", "infFunktioner", "infProgrammer"}) {
        handling(emne)->trigger();
        for (const QString& titel : linjer(main().findChild<Turlform1*>()->urlListe()))
            QVERIFY2(titler.contains(titel.toLower()), qPrintable(titel));
    }
}

void InformationTest::treeLinesFollowTheOption()
{
    // Draws the tree with the TraeLinjer style, through which the option has a visible effect.
    QApplication::setStyle(new TraeLinjer);
    main().findChild<QAction*>("aVisInfoStruk")->trigger();
    TStruktur* tree = sider->informationsStruktur();
    tree->expandAll();
    const auto billede = [tree] { return tree->viewport()->grab().toImage(); };
    const QImage uden = billede();
    auto* linjer = main().findChild<QCheckBox*>("CheckStrukturLinjer");
    QVERIFY(!linjer->isChecked());
    linjer->click();
    // Checking the option changes the picture of the tree, and unchecking it gives back exactly
    // the first picture.
    QVERIFY(billede() != uden);
    linjer->click();
    QCOMPARE(billede(), uden);
}

// QTEST_MAIN creates the QApplication and runs every private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(InformationTest)
#include "test_information.moc"
