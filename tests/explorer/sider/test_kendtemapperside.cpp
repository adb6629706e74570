/*
 * Tests the known-folders page alone. Each test writes a user-dirs file into a fresh HOME that
 * names some folders, makes only some of them, and builds the page inside a TestSidevaert. It then
 * triggers the outline action and checks the folder tree's top lines. It also checks that no box
 * appeared and that the window was asked only to show its first structure.
 */
#include "explorer/sider/kendtemapperside.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"
#include "tests/common/testprogramkontekst.h"
#include "tests/common/testsidevaert.h"

#include <QAction>
#include <QTreeWidget>
#include <QtTest>

// The explorer's page of known folders on its own.
class KendtemappersideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void kendteMappersOmrids();

private:
    std::unique_ptr<TestHome> home;
    std::unique_ptr<ScriptedBoxes> boxes;
    std::unique_ptr<TestProgramkontekst> kontekst;
    std::unique_ptr<TestSidevaert> vaert;
    Kendtemapperside* side = nullptr;
};

void KendtemappersideTest::init()
{
    home = std::make_unique<TestHome>();
    // Offentlig is named here but never made on disk, so the test can check that a named folder
    // that is missing is left out.
    home->write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n"
                                          "XDG_PICTURES_DIR=\"$HOME/Billeder\"\nXDG_PUBLICSHARE_DIR=\"$HOME/Offentlig\"\n");
    // Dokumenter exists only as the parent of its file, which write creates.
    home->make({"Skrivebord/", "Dokumenter/brev.txt", "Billeder/", "Contacts/", "Musik/"});
    boxes = std::make_unique<ScriptedBoxes>();
    kontekst = std::make_unique<TestProgramkontekst>();
    vaert = std::make_unique<TestSidevaert>();
    side = new Kendtemapperside(*kontekst, *vaert, vaert.get());
}

void KendtemappersideTest::cleanup()
{
    // Teardown runs in reverse order of creation. The host owns the page as its Qt child, so both
    // go while the context and HOME they use still exist.
    vaert.reset();
    kontekst.reset();
    boxes.reset();
    home.reset();
}

// The known folders that exist, in their order; those missing are left out.
void KendtemappersideTest::kendteMappersOmrids()
{
    QTest::qWait(1);  // the rules have run
    QAction* aStrukPunkt = side->findChild<QAction*>("aStrukPunkt");
    QVERIFY(aStrukPunkt && aStrukPunkt->isEnabled());
    aStrukPunkt->trigger();
    const QTreeWidget* tree = vaert->MappeStruktur;
    QStringList punkter;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        punkter << tree->topLevelItem(i)->text(0);
    QCOMPARE(punkter.mid(0, 3), QStringList({"Skrivebord", "Dokumenter", "Billeder"}));
    QVERIFY(punkter.contains("Contacts"));
    for (const char* mangler : {"OneDrive", "Favorites", "Offentlig"})
        QVERIFY2(!punkter.contains(mangler), mangler);
    QVERIFY(boxes->shown.isEmpty());
    QCOMPARE(vaert->kald, QStringList{"visStruktur1"});
}

QTEST_MAIN(KendtemappersideTest)
#include "test_kendtemapperside.moc"
