/*
 * Checks undo of recorded file operations and the history that stores them. Each test first does
 * an operation for real in a TestHome and builds its Historikpost. It may then change the files
 * afterwards, as a user might, before calling fortryd and checking its Fortrydelse and the files
 * left. The trash is looked for under the test home's .local/share/Trash. The Historik tests write
 * entries through one object, reload them through fresh ones on the same file, and check the cap
 * on entries and the descriptions they produce.
 */
#include "fileops/motor/fortryd.h"
#include "platform/textfile.h"
#include "platform/trash.h"
#include "tests/common/testhome.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <functional>

using Art = Historikpost::Art;

namespace {

// A missing or unreadable file gives "<mangler>", so it never compares equal to real content,
// empty content included.
QByteArray indhold(const QString& sti)
{
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray("<mangler>");
}

// One row: the world before, the operation done and recorded, and the world after taking it back.
struct Raekke {
    const char* navn;
    QStringList foer;  // made before the operation (TestHome::make)
    std::function<Historikpost(const TestHome&)> udfoer;
    std::function<void(const TestHome&)> imellem;  // what the user did since, if anything
    // Paths relative to home that must and must not exist after the undo.
    QStringList findesEfter;
    QStringList findesIkkeEfter;
    // How many elements the undo is expected to take back.
    int fortrudte;
    QStringList ikkeFortrudt;  // the causes' paths, relative to home
};

// Makes an entry of the given kind stamped with the current time.
Historikpost post(Art art, QList<Historikelement> elementer)
{
    return {art, QDateTime::currentDateTime(), std::move(elementer), false};
}

// Renames each old/new pair in par and records it. For example, {"a", "b", "c", "d"} renames a to
// b and c to d, and i + 1 < size skips a trailing unpaired name.
Historikpost omdoeb(const TestHome& home, const QStringList& par)
{
    QList<Historikelement> elementer;
    for (qsizetype i = 0; i + 1 < par.size(); i += 2) {
        QFile::rename(home / par[i], home / par[i + 1]);
        elementer.append(somEfterladt(home / par[i], home / par[i + 1]));
    }
    return post(Art::Omdoeb, elementer);
}

}  // namespace

class FortrydTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takenBackAsTheWorldWasLeft();
    void aMoveIsCheckedAndHandedBack();
    void aChangedNewFileIsAskedAbout();
    void survivesARestart();
    void keepsTheLastFiftyAndNamesThem();
};

void FortrydTest::takenBackAsTheWorldWasLeft()
{
    const auto skriv = [](const QString& sti, const QByteArray& bytes) {
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::Append));
        fil.write(bytes);
    };
    // Rows where something happened in between expect nothing undone and the changed path
    // reported. The untouched rows expect every element taken back.
    const QList<Raekke> raekker = {
        {"omdøb", {"a.txt"}, [](const TestHome& h) { return omdoeb(h, {"a.txt", "b.txt"}); }, {},
         {"a.txt"}, {"b.txt"}, 1, {}},
        {"endelsesomdøb", {"d/x.txt", "d/y.txt"},
         [](const TestHome& h) { return omdoeb(h, {"d/x.txt", "d/x.md", "d/y.txt", "d/y.md"}); }, {},
         {"d/x.txt", "d/y.txt"}, {"d/x.md", "d/y.md"}, 2, {}},
        {"omdøbt, og det gamle navn er taget siden", {"a.txt"},
         [](const TestHome& h) { return omdoeb(h, {"a.txt", "b.txt"}); },
         [](const TestHome& h) { h.write("a.txt", "ny"); }, {"a.txt", "b.txt"}, {}, 0, {"b.txt"}},
        {"ny mappe", {},
         [](const TestHome& h) {
             QDir().mkpath(h / "Ny mappe");
             return post(Art::NyMappe, {somEfterladt({}, h / "Ny mappe")});
         },
         {}, {}, {"Ny mappe"}, 1, {}},
        {"ny fil", {},
         [](const TestHome& h) {
             h.write("Ny.txt", "");
             return post(Art::NyFil, {somEfterladt({}, h / "Ny.txt")});
         },
         {}, {}, {"Ny.txt"}, 1, {}},
        {"kopi", {"kilde/f.txt", "maal/"},
         [](const TestHome& h) {
             // Undoing a copy is expected to put the copy in the trash and leave the source in
             // place.
             QFile::copy(h / "kilde/f.txt", h / "maal/f.txt");
             return post(Art::Kopi, {somEfterladt(h / "kilde/f.txt", h / "maal/f.txt")});
         },
         {}, {"kilde/f.txt", ".local/share/Trash/files/f.txt"}, {"maal/f.txt"}, 1, {}},
        {"kopi, ændret siden", {"kilde/f.txt", "maal/"},
         [](const TestHome& h) {
             QFile::copy(h / "kilde/f.txt", h / "maal/f.txt");
             return post(Art::Kopi, {somEfterladt(h / "kilde/f.txt", h / "maal/f.txt")});
         },
         [skriv](const TestHome& h) { skriv(h / "maal/f.txt", "mere"); }, {"maal/f.txt"}, {}, 0, {"maal/f.txt"}},
        {"papirkurv", {"d/a.txt", "d/b/"},
         [](const TestHome& h) {
             QList<Historikelement> elementer;
             for (const QString& navn : {"d/a.txt", "d/b"}) {
                 QString sted;
                 // sted receives where the trash put the element, and it is recorded as the
                 // entry's second path so the undo can bring the element back.
                 platform::flytTilPapirkurv(h / navn, nullptr, &sted);
                 elementer.append({h / navn, sted, -1, {}});
             }
             return post(Art::Papirkurv, elementer);
         },
         {}, {"d/a.txt", "d/b"}, {".local/share/Trash/files/a.txt"}, 2, {}},
        {"papirkurv, og pladsen er taget siden", {"d/a.txt"},
         [](const TestHome& h) {
             QString sted;
             platform::flytTilPapirkurv(h / "d/a.txt", nullptr, &sted);
             return post(Art::Papirkurv, {{h / "d/a.txt", sted, -1, {}}});
         },
         [](const TestHome& h) { h.write("d/a.txt", "ny"); }, {"d/a.txt", ".local/share/Trash/files/a.txt"}, {}, 0,
         {"d/a.txt"}},
    };
    for (const Raekke& r : raekker) {
        // A fresh home for each row, so rows never see each other's files.
        TestHome home;
        home.make(r.foer);
        const Historikpost udfoert = r.udfoer(home);
        if (r.imellem)
            r.imellem(home);
        const Fortrydelse udfald = fortryd(udfoert);
        QVERIFY2(udfald.fortrudte == r.fortrudte, r.navn);
        // On a count mismatch, the message lists the actual lines.
        QVERIFY2(udfald.ikkeFortrudt.size() == r.ikkeFortrudt.size(), qPrintable(udfald.ikkeFortrudt.join(u'\n')));
        for (qsizetype i = 0; i < r.ikkeFortrudt.size(); ++i)
            QVERIFY2(udfald.ikkeFortrudt[i].startsWith(home / r.ikkeFortrudt[i] + ": "), r.navn);
        for (const QString& sti : r.findesEfter)
            QVERIFY2(QFileInfo::exists(home / sti), qPrintable(QString::fromUtf8(r.navn) + ": " + sti));
        for (const QString& sti : r.findesIkkeEfter)
            QVERIFY2(!QFileInfo::exists(home / sti), qPrintable(QString::fromUtf8(r.navn) + ": " + sti));
    }
}

void FortrydTest::aMoveIsCheckedAndHandedBack()
{
    TestHome home;
    home.make({"kilde/m/inde.txt", "kilde/n.txt", "maal/"});
    QList<Historikelement> elementer;
    // The folder m and the file n.txt are moved by rename, each recorded as it goes.
    for (const QString& navn : {"m", "n.txt"}) {
        QVERIFY(QFile::rename(home / "kilde/" + navn, home / "maal/" + navn));
        elementer.append(somEfterladt(home / "kilde/" + navn, home / "maal/" + navn));
    }
    // The file placed again where it came from is not moved back over.
    home.write("kilde/n.txt", "ny");
    const Fortrydelse udfald = fortryd(post(Art::Flyt, elementer));
    // Only the folder is handed back in flytTilbage, and it is still in maal, as the last check
    // shows. The file gets a line naming the taken place.
    QCOMPARE(udfald.flytTilbage, QList<Historikelement>{elementer[0]});
    QCOMPARE(udfald.ikkeFortrudt, QStringList{ikkeFortrudtLinje(home / "maal/n.txt", "et andet element står nu på " + home / "kilde/n.txt")});
    QVERIFY(QFileInfo::exists(home / "maal/m/inde.txt"));
}

void FortrydTest::aChangedNewFileIsAskedAbout()
{
    TestHome home;
    home.write("Ny.txt", "");
    home.make({"Ny mappe/"});
    const Historikpost fil = post(Art::NyFil, {somEfterladt({}, home / "Ny.txt")});
    const Historikpost mappe = post(Art::NyMappe, {somEfterladt({}, home / "Ny mappe")});
    home.write("Ny.txt", "skrevet i");
    home.write("Ny mappe/inde.txt", "x");
    // For a new file that was written into and a new folder that gained a file, fortryd removes
    // nothing and asks instead. fjernAendret then removes the element and returns an empty string.
    for (const Historikpost& p : {fil, mappe}) {
        const Fortrydelse udfald = fortryd(p);
        QCOMPARE(udfald.spoerg, p.elementer);
        QCOMPARE(udfald.fortrudte, 0);
        QVERIFY(QFileInfo::exists(p.elementer[0].til));
        QCOMPARE(fjernAendret(p.elementer[0]), QString());
        QVERIFY(!QFileInfo::exists(p.elementer[0].til));
    }
    // The changed file went to the trash with what was written into it.
    QCOMPARE(indhold(home / ".local/share/Trash/files/Ny.txt"), QByteArray("skrevet i"));
}

void FortrydTest::survivesARestart()
{
    TestHome home;
    home.make({"a.txt"});
    const QString fil = home / "Stifinder 1.historik";
    {
        Historik historik(fil);
        historik.hent();
        QVERIFY(historik.poster().isEmpty());
        // A newline in the name checks that the stored form keeps it across a reload.
        QVERIFY(historik.tilfoej(omdoeb(home, {"a.txt", "b\nmed linje.txt"})));
        // A permanent delete with no place recorded, which cannot be taken back.
        QVERIFY(historik.tilfoej(post(Art::Slettet, {{home / "væk.txt", {}, 4, {}}})));
    }
    Historik igen(fil);
    igen.hent();
    QCOMPARE(igen.poster().size(), 2);
    QCOMPARE(igen.poster()[0].elementer[0].til, home / "b\nmed linje.txt");
    QVERIFY(!igen.poster()[1].kanFortrydes());
    // The delete for good is passed over: the rename is the one to take back.
    QCOMPARE(igen.naesteFortrydelse(), 0);
    QCOMPARE(fortryd(igen.poster()[0]).fortrudte, 1);
    // Marks the rename undone in the file, so the third reload sees the flag and has nothing left
    // to undo.
    QVERIFY(igen.saetFortrudt(0, true));
    QVERIFY(QFileInfo::exists(home / "a.txt"));

    Historik tredje(fil);
    tredje.hent();
    QVERIFY(tredje.poster()[0].fortrudt);
    QCOMPARE(tredje.naesteFortrydelse(), -1);

    // A file that is no history gives an empty one.
    QVERIFY(platform::writeTextLines(fil, {"[{\"art\": \"ukendt\"}", "ikke json"}));
    tredje.hent();
    QVERIFY(tredje.poster().isEmpty());
}

void FortrydTest::keepsTheLastFiftyAndNamesThem()
{
    TestHome home;
    Historik historik(home / "h");
    // Five more than the cap: the oldest five are dropped, so the first one kept is the one named
    // "5".
    for (int i = 0; i < Historik::maksimum + 5; ++i)
        QVERIFY(historik.tilfoej(post(Art::NyFil, {{{}, home / QString::number(i), 0, {}}})));
    QCOMPARE(historik.poster().size(), Historik::maksimum);
    QCOMPARE(historik.poster().constFirst().elementer[0].til, home / "5");

    // Two elements moved from a into b, one byte each.
    const QList<Historikelement> to = {{home / "a/x", home / "b/x", 1, {}}, {home / "a/y", home / "b/y", 1, {}}};
    // Several elements are counted, while a single one is named by its file name. The folder shown
    // is the one holding the element's new path.
    QCOMPARE(post(Art::Flyt, to).beskrivelse(), "Flyt 2 elementer til " + home / "b");
    QCOMPARE(post(Art::Kopi, {to[0]}).beskrivelse(), "Kopier x til " + home / "b");
    QCOMPARE(post(Art::Omdoeb, {to[0]}).beskrivelse(), QStringLiteral("Omdøb x til x"));
    QCOMPARE(post(Art::Papirkurv, {to[1]}).beskrivelse(), QStringLiteral("Læg y i papirkurven"));
    QCOMPARE(post(Art::Slettet, to).beskrivelse(), QStringLiteral("Slet 2 elementer permanent"));
}

QTEST_GUILESS_MAIN(FortrydTest)
#include "test_fortryd.moc"
