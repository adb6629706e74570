#include "app/treopenfiler.h"
#include "explorer/sider/navnesoegeside.h"
#include "tests/common/listesider.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"
#include "tests/common/testsidevaert.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// How many lines of a tree, at any depth, read one of the texts.
int linjerMed(const QTreeWidget* tree, const QStringList& tekster)
{
    int antal = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        antal += tekster.contains((*it)->text(0));
    return antal;
}

}  // namespace

// The explorer's search page on its own, used as the user does.
class SoegesideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void soegning();
    void slutOgFejl_data();
    void slutOgFejl();
    void stopOgLukning();
    void rens();
    void fundneMappersOmrids();

private:
    template <class T>
    T* felt(const char* navn) const
    {
        return side->findChild<T*>(QLatin1String(navn));
    }
    // Searches the element for the text through the page, and waits for the search to end.
    void soeg(const QString& element, const QString& tekst);
    void udfoer(const char* navn) const;

    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> kontekst;
    std::unique_ptr<TestSidevaert> vaert;
    QPointer<Navnesoegeside> side;
};

void SoegesideTest::init()
{
    home = std::make_unique<TestHome>();
    home->make({"s/xabcx.txt", "s/Abc/indre abc.md", "s/Rapport.txt", "s/rapport.txt", "s/noter.TXT", "tom/"});
    boxes = std::make_unique<ScriptedBoxes>();
    kontekst = std::make_unique<TestProgramkontekst>();
    vaert = std::make_unique<TestSidevaert>();
    side = new Navnesoegeside(*kontekst, *vaert, vaert.get());
}

void SoegesideTest::cleanup()
{
    vaert.reset();
    kontekst.reset();
    boxes.reset();
    home.reset();
}

void SoegesideTest::udfoer(const char* navn) const
{
    QTest::qWait(1);  // the rules have run
    QAction* action = side->findChild<QAction*>(QLatin1String(navn));
    QVERIFY2(action && action->isEnabled(), navn);
    action->trigger();
}

void SoegesideTest::soeg(const QString& element, const QString& tekst)
{
    kontekst->EditSti()->setText(element);
    felt<QLineEdit>("findTekstEdit")->setText(tekst);
    udfoer("aSearch");
    QTRY_COMPARE(felt<QPushButton>("findTekstKnap")->text(), QStringLiteral("Søg"));
}

void SoegesideTest::soegning()
{
    soeg(*home / "s", "ABC");
    QCOMPARE(captions(*side->findDir), QStringList{"Abc"});
    QCOMPARE(captions(*side->findFiler).size(), 2);
    QVERIFY(captions(*side->findFiler).contains("indre abc.md") && captions(*side->findFiler).contains("xabcx.txt"));
    QCOMPARE(felt<QLabel>("mapperOverskrift")->text(), QStringLiteral("Der er undersøgt 1:1 mappenavne"));
    QCOMPARE(felt<QLabel>("filerOverskrift")->text(), QStringLiteral("Der er undersøgt 5:2 filnavne"));
    QCOMPARE(felt<QLineEdit>("BarEdit")->text(), QStringLiteral("100%"));
    QCOMPARE(felt<QLabel>("mappeLabel")->text(), QStringLiteral("s"));
    // Between searches the label names the folder the next one covers, however the current
    // element changed (a path tab, a click in a tree).
    kontekst->EditSti()->setText(*home / "tom");
    QCOMPARE(felt<QLabel>("mappeLabel")->text(), QStringLiteral("tom"));
    QCOMPARE(felt<QListWidget>("filBoxen")->count(), 2);
    // Two files whose names differ in case are two hits; a file as the element searches its folder.
    soeg(*home / "s/xabcx.txt", "rapport");
    QCOMPARE(side->findFiler->Antal(), 2);
    QVERIFY(side->findDir->Antal() == 0 && felt<QListWidget>("mappeBoxen")->count() == 0);
    // A double click on a hit shows it.
    QListWidget* filer = felt<QListWidget>("filBoxen");
    filer->setCurrentRow(0);
    Q_EMIT filer->itemDoubleClicked(filer->item(0));
    QCOMPARE(vaert->kald.last(), "gaaTilFil: " + side->findFiler->GetFilnavn(0));
}

void SoegesideTest::slutOgFejl_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("maks");
    QTest::addColumn<QString>("barEdit");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("sagt");
    QTest::newRow("the largest number of hits") << "s" << 2 << "" << "Søgningen stoppede ved maksimum antal (2)."
                                                 << QStringList{};
    QTest::newRow("an empty folder") << "tom" << 120 << "100%" << "Søgningen er færdig: 0 mapper og 0 filer fundet."
                                     << QStringList{};
    QTest::newRow("a start folder gone") << "væk" << 120 << "Søg efter" << ""
                                         << QStringList{"Søgemappen kunne ikke åbnes:\n%1væk"};
}

void SoegesideTest::slutOgFejl()
{
    QFETCH(QString, element);
    QFETCH(int, maks);
    QFETCH(QString, barEdit);
    QFETCH(QString, status);
    QFETCH(QStringList, sagt);
    kontekst->opt.maxElementer = maks;
    // What an earlier search left never stays.
    kontekst->UdskrivInfo(QStringLiteral("Søgningen stoppede ved maksimum antal (7)."));
    soeg(*home / element, "t");
    if (!barEdit.isEmpty())
        QCOMPARE(felt<QLineEdit>("BarEdit")->text(), barEdit);
    QCOMPARE(kontekst->statusbeskeder.last(), status);
    QCOMPARE(boxes->texts(), sagt.replaceInStrings("%1", home->path() + "/"));
    if (maks == 2)
        QCOMPARE(side->findFiler->Antal(), 2);
}

// A walk held after its third entry: Stop keeps what was found; the window closed meanwhile takes
// the page with it at once, and the walk touches nothing of it afterwards.
void SoegesideTest::stopOgLukning()
{
    for (bool luk : {false, true}) {
        auto naaet = std::make_shared<QSemaphore>();
        auto videre = std::make_shared<QSemaphore>();
        side->soegeKrog = [naaet, videre](qint64 antal) {
            if (antal == 3) {
                naaet->release();
                videre->acquire();
            }
        };
        kontekst->EditSti()->setText(*home / "s");
        felt<QLineEdit>("findTekstEdit")->setText(".");
        udfoer("aSearch");
        naaet->acquire();
        QCOMPARE(felt<QPushButton>("findTekstKnap")->text(), QStringLiteral("Stop"));
        if (luk) {
            vaert.reset();
            QVERIFY(!side);
            videre->release();
            // The search's thread has ended when it let go of its hook.
            QTRY_COMPARE(videre.use_count(), 1L);
            QCoreApplication::processEvents();
            return;
        }
        felt<QPushButton>("findTekstKnap")->click();
        videre->release();
        QTRY_COMPARE(felt<QLineEdit>("BarEdit")->text(), QStringLiteral("Søgningen blev stoppet."));
        QCOMPARE(felt<QPushButton>("findTekstKnap")->text(), QStringLiteral("Søg"));
        QVERIFY(side->findFiler->Antal() + side->findDir->Antal() >= 1);
        QVERIFY(felt<QLabel>("filerOverskrift")->text().startsWith("Der er undersøgt"));
        side->soegeKrog = {};
    }
}

void SoegesideTest::rens()
{
    soeg(*home / "s", "a");
    QVERIFY(side->findFiler->Antal() > 0);
    side->findChild<QAction*>("infoClearFind")->trigger();
    QVERIFY(felt<QLineEdit>("findTekstEdit")->text().isEmpty());
    for (const char* knap : {"sorterknapFiler", "sorterknapMapper"})
        felt<QPushButton>(knap)->click();
    QCOMPARE(felt<QListWidget>("filBoxen")->count() + felt<QListWidget>("mappeBoxen")->count(), 0);
    QCOMPARE(felt<QLabel>("filerOverskrift")->text(), QStringLiteral("Filer"));
}

// Two found folders whose names differ only in case are one point, and are both handed to the
// levels.
void SoegesideTest::fundneMappersOmrids()
{
    home->make({"x/A/", "x/a/"});
    soeg(*home / "x", "a");
    QCOMPARE(side->findDir->Antal(), 2);
    QCOMPARE(listensMapper(*side->findDir, false, false).size(), 2);
    const QTreeWidget* tree = vaert->MappeStruktur;
    udfoer("mappePunktstruktur");
    QCOMPARE(linjerMed(tree, {"A", "a"}), 1);
    QCOMPARE(vaert->kald.mid(vaert->kald.size() - 2), (QStringList{"visStruktur1", "mappeKontrol: "}));
    udfoer("mappeNiveaustruktur");
    QVERIFY(linjerMed(tree, {"A", "a"}) >= 1);
    // The files' outline has nothing to take.
    QTest::qWait(1);
    QVERIFY(!side->findChild<QAction*>("filPunktstruktur")->isEnabled());
}

QTEST_MAIN(SoegesideTest)
#include "test_navnesoegeside.moc"
