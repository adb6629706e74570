/*
 * Drives the copy-confirmation form and the file-conflict form without showing them modally.
 * modalseam::install swaps in a lambda that gets each dialog, reads its child widgets by object
 * name, may click them, and returns the result the dialog would have given. The width test instead
 * shows the form and calls its expand and collapse actions directly, with the starting width read
 * from a text file in the test home. The conflict tests make real files with set contents and
 * modification times, then compare the labels the form fills in.
 */
#include "fileops/texistsform.h"
#include "fileops/tkopieringsform.h"
#include "boxes/modalseam.h"
#include "core/stoerrelser.h"
#include "platform/textfile.h"
#include "tests/common/testhome.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QDateTime>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QtTest>

class DialogerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test function; installing an empty function drops the lambda,
    // whose captured locals are gone once the test returns.
    void cleanup() { modalseam::install({}); }
    void confirmationShowsWhatAndWhere();
    void widthRules();
    void conflictChoiceStaysAndSetsOverwrite();
    void conflictShowsBothFiles_data();
    void conflictShowsBothFiles();
};

void DialogerTest::confirmationShowsWhatAndWhere()
{
    TestHome home;
    QMainWindow main;
    Tkopieringsform form(home.path() + "/", &main);
    QStringList vist;
    int svar = QDialog::Accepted;
    // Each showing records five strings: title, question, destination field, and the item counts
    // of the two lists. The result is whatever svar holds when the dialog is shown.
    modalseam::install([&](QDialog& box) {
        vist << box.windowTitle() << box.findChild<QLabel*>("LabelSpm")->text()
             << box.findChild<QLineEdit*>("EditDest")->text()
             << QString::number(box.findChild<QListWidget*>("mappeBox")->count())
             << QString::number(box.findChild<QListWidget*>("filBox")->count());
        return svar;
    });
    QVERIFY(form.skalElementerKopieres("/maal", false, {"/a", "/b"}, {"/m"}));
    // Rejected from here on, so the move and delete confirmations both return false.
    svar = QDialog::Rejected;
    QVERIFY(!form.skalElementerKopieres("/maal", true, {}, {"/m"}));
    QVERIFY(!form.skalElementerSlettes({"/a"}, {}, false));
    // By these counts, the copy's two-path list lands in filBox and its one-path list in mappeBox.
    // With its last argument false, the delete puts the permanent-deletion text where a
    // destination would stand.
    QCOMPARE(vist, QStringList({"Kopiering af elementer", "Skal valgte elementer kopieres?", "/maal", "1", "2",
                                "Flytning af elementer", "Skal valgte elementer flyttes?", "/maal", "1", "0",
                                "Sletning af elementer", "Skal udvalgte elementer slettes?",
                                "Ingen: Elementerne slettes permanent.", "0", "1"}));
}

void DialogerTest::widthRules()
{
    TestHome home;
    // The first line, 1700, is the width the shown form starts with.
    QVERIFY(platform::writeTextLines(home / "Spm_kopiering.txt", {"1700", "300"}));
    QMainWindow main;
    Tkopieringsform form(home.path() + "/", &main);
    form.show();
    QCOMPARE(form.width(), 1700);
    form.aUdfoldExecute();  // 1700 is not below 1675
    QCOMPARE(form.width(), 1700);
    // Each collapse takes 140 off: 1700 becomes 1560.
    form.aSammenfoldExecute();
    QCOMPARE(form.width(), 1560);
    // The folder panel gets half of the width left after 21: (1560 - 21) / 2 = 769.
    QCOMPARE(form.mappePanelBredde(), (1560 - 21) / 2);
    // Twenty more steps of 140 would go far below zero, so the width stops at its floor.
    for (int i = 0; i < 20; ++i)
        form.aSammenfoldExecute();
    QCOMPARE(form.width(), 415);  // never narrower than 415
    // Expanding from the floor adds the same 140: 415 + 140 = 555.
    form.aUdfoldExecute();
    QCOMPARE(form.width(), 555);
}

void DialogerTest::conflictChoiceStaysAndSetsOverwrite()
{
    QMainWindow main;
    TExistsForm form(&main);
    // The radio-button index to click at each showing, taken in order. -1 clicks nothing, so the
    // previous showing's choice stands.
    QList<int> valg = {TExistsForm::SpoergHverGang, TExistsForm::OpretKopier, -1};
    QList<bool> overskrivVedVisning;
    modalseam::install([&](QDialog& box) {
        // Read as the dialog opens, before this showing's click.
        overskrivVedVisning.append(box.findChild<QCheckBox*>("checkOverskriv")->isChecked());
        const int id = valg.takeFirst();
        if (id >= 0)
            box.findChild<QGroupBox*>("resultBox")->findChildren<QRadioButton*>().at(id)->click();
        return int(QDialog::Accepted);
    });
    bool overskriv = false;
    QCOMPARE(form.spoerg("/k/a.txt", "/m/a.txt", overskriv), int(TExistsForm::SpoergHverGang));
    QVERIFY(overskriv);
    QCOMPARE(form.spoerg("/k/b.txt", "/m/b.txt", overskriv), int(TExistsForm::OpretKopier));
    QVERIFY(!overskriv);
    // The choice stays for the next showing, with its check box.
    QCOMPARE(form.spoerg("/k/c.txt", "/m/c.txt", overskriv), int(TExistsForm::OpretKopier));
    // The box was checked at the first two showings and unchecked at the third, after OpretKopier
    // had been chosen.
    QCOMPARE(overskrivVedVisning, QList<bool>({true, true, false}));
}

void DialogerTest::conflictShowsBothFiles_data()
{
    // The columns give the contents and age of the incoming file under k and of the one already
    // under m. They also give the marker text expected after each info line, and whether the
    // equal-files label shows.
    QTest::addColumn<QByteArray>("ny");
    QTest::addColumn<int>("nyAlder");  // seconds before now
    QTest::addColumn<QByteArray>("der");
    QTest::addColumn<int>("derAlder");
    QTest::addColumn<QString>("nyMaerker");
    QTest::addColumn<QString>("derMaerker");
    QTest::addColumn<bool>("ens");
    QTest::newRow("the copy newer and larger") << QByteArray("abcdef") << 0 << QByteArray("abc") << 86400
                                               << " (nyere, større)" << "" << false;
    QTest::newRow("the one there newer, the copy larger") << QByteArray("abcdef") << 86400 << QByteArray("abc") << 0
                                                           << " (større)" << " (nyere)" << false;
    QTest::newRow("same size, other bytes") << QByteArray("abc") << 60 << QByteArray("abd") << 60 << "" << ""
                                            << false;
    QTest::newRow("the same bytes") << QByteArray("abc") << 0 << QByteArray("abc") << 3600 << " (nyere)" << ""
                                    << true;
    // Two pictures: each is shown as a thumbnail.
    const auto billede = [](Qt::GlobalColor farve, int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(farve);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data;
    };
    const QByteArray roed = billede(Qt::red, 300), blaa = billede(Qt::blue, 20);
    // PNG sizes depend on the encoder, so which side gets the larger marker is worked out from the
    // bytes actually made.
    QTest::newRow("pictures") << roed << 0 << blaa << 0 << (roed.size() > blaa.size() ? " (større)" : "")
                              << (roed.size() < blaa.size() ? " (større)" : "") << false;
}

void DialogerTest::conflictShowsBothFiles()
{
    QFETCH(QByteArray, ny);
    QFETCH(int, nyAlder);
    QFETCH(QByteArray, der);
    QFETCH(int, derAlder);
    QFETCH(QString, nyMaerker);
    QFETCH(QString, derMaerker);
    QFETCH(bool, ens);
    TestHome home;
    // Rows whose incoming bytes start with the PNG signature get a .png name, and both thumbnails
    // are then expected.
    const bool billeder = ny.startsWith("\x89PNG");
    const QString navn = billeder ? "a.png" : "a.txt";
    home.write("k/" + navn, ny);
    home.write("m/" + navn, der);
    const QDateTime nu = QDateTime::currentDateTime();
    // Backdates each file's modification time by its row's age, so the newer marker follows from
    // nyAlder and derAlder.
    for (const auto& [sti, alder] : {std::pair{home / "k/" + navn, nyAlder}, {home / "m/" + navn, derAlder}}) {
        QFile f(sti);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(nu.addSecs(-alder), QFileDevice::FileModificationTime));
    }
    QMainWindow main;
    TExistsForm form(&main);
    QStringList vist;
    bool ensVist = false;
    QList<bool> billederVist;
    modalseam::install([&](QDialog& box) {
        for (const char* felt : {"kildeBillede", "maalBillede"}) {
            auto* label = box.findChild<QLabel*>(felt);
            // A thumbnail counts only when its label is visible and holds a pixmap.
            billederVist << (!label->isHidden() && !label->pixmap().isNull());
        }
        vist << box.findChild<QLabel*>("kildeInfo")->text() << box.findChild<QLabel*>("maalInfo")->text()
             << box.findChild<QLineEdit*>("dirEdit")->text() << box.findChild<QLineEdit*>("filEdit")->text();
        auto* ensLabel = box.findChild<QLabel*>("ensLabel");
        ensVist = !ensLabel->isHidden() && ensLabel->text() == "Filerne er ens";
        return int(QDialog::Accepted);
    });
    bool overskriv = false;
    form.spoerg(home / "k/" + navn, home / "m/" + navn, overskriv);
    // The expected info line is the size text, a comma, the locale's short date and time, then the
    // markers. For "abcdef" that is getSizeString(6), the time, then " (nyere, større)".
    const auto tekst = [&](const QByteArray& data, int alder, const QString& maerker) {
        return getSizeString(data.size()) + ", " + QLocale().toString(nu.addSecs(-alder), QLocale::ShortFormat) + maerker;
    };
    // The folder field holds the destination folder and the file field the bare name.
    QCOMPARE(vist, QStringList({tekst(ny, nyAlder, nyMaerker), tekst(der, derAlder, derMaerker), home / "m", navn}));
    QCOMPARE(ensVist, ens);
    QCOMPARE(billederVist, QList<bool>({billeder, billeder}));
}

QTEST_MAIN(DialogerTest)
#include "test_dialoger.moc"
