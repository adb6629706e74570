// The explorer's search in folder and file names as the user starts it on the page "Fil og
// mappenavne", up to the moment the lists hold every hit, against find -iname listing the same
// names into a pipe, on 100,000 files in 5,000 folders.
#include "app/treopenfiler.h"
#include "bench/common/median.h"
#include "explorer/sider/navnesoegeside.h"
#include "tests/common/medstifindere.h"
#include "tests/common/scriptedboxes.h"
#include "tests/common/testhome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <cstdio>
#include <random>

namespace {

// Counts the root folder too: the loop below adds 4,999 folders to it.
constexpr int antalMapper = 5000;
constexpr int antalFiler = 100000;

// A seeded tree made once: folders up to nine deep, names with blanks and æøå, about one in eight
// hidden, about a thousand names holding "rapport" in mixed case, and 50 links of which one makes a
// loop and ten point at nothing; no link is named with the needle.
void lavTrae(const QString& rod)
{
    // The stamp is written last, so a build that was cut short runs again; with its fixed seed it
    // draws the same names it drew the first time.
    const QString stempel = rod + QStringLiteral("/.lavet");
    if (QFile::exists(stempel))
        return;
    // A fixed seed gives the same tree, and the same hits, on every run.
    std::mt19937 tal(20261211);
    const QStringList ord = {QStringLiteral("bil"), QStringLiteral("æble"), QStringLiteral("Kørsel"), QStringLiteral("ø data"),
                             QStringLiteral("sommer ferie"), QStringLiteral("Regnskab"), QStringLiteral("udkast"), QStringLiteral("å")};
    const QStringList rapporter = {QStringLiteral("Årsrapport"), QStringLiteral("RAPPORT"), QStringLiteral("rapport"),
                                   QStringLiteral("MånedsRapport")};
    // Every call draws from tal, so the order of the calls fixes the names. About one name in a
    // hundred is a report name, roughly 1,050 of the 105,000, and after that choice one in eight
    // gets a leading dot.
    const auto navn = [&](int i) {
        QString n = ord[tal() % ord.size()] + QStringLiteral(" %1").arg(i);
        if (tal() % 100 == 0)
            n = rapporter[tal() % rapporter.size()] + QStringLiteral(" %1").arg(i);
        return tal() % 8 == 0 ? u'.' + n : n;
    };
    QStringList mapper{rod};
    QList<int> dybde{0};
    for (int i = 1; i < antalMapper; ++i) {
        // Draws again until the parent lies above depth 9, so no folder is deeper than nine
        // levels; the root has depth 0.
        int forael = int(tal() % unsigned(mapper.size()));
        while (dybde[forael] >= 9)
            forael = int(tal() % unsigned(mapper.size()));
        // The parent already exists, so mkpath adds a single level. The index i keeps every path
        // unique.
        mapper.append(mapper[forael] + u'/' + navn(i));
        dybde.append(dybde[forael] + 1);
        QDir().mkpath(mapper.last());
    }
    for (int i = 0; i < antalFiler; ++i) {
        // Opening a file for writing creates it empty.
        QFile fil(mapper[tal() % mapper.size()] + u'/' + navn(i) + QStringLiteral(".txt"));
        fil.open(QIODevice::WriteOnly);
    }
    for (int i = 0; i < 50; ++i) {
        const QString her = mapper[tal() % mapper.size()] + QStringLiteral("/link %1").arg(i);
        // Links 0 to 9 point at a path that is never created, link 10 points at the root and makes
        // the loop, and the rest point at random folders.
        QFile::link(i < 10 ? rod + QStringLiteral("/findes ikke") : i == 10 ? rod : mapper[tal() % mapper.size()], her);
    }
    QFile(stempel).open(QIODevice::WriteOnly);
}

QSet<QString> find(const QString& rod, const QString& noegle)
{
    QProcess proces;
    // With no shell between them, the pattern reaches find as written. By default find does not
    // follow links, so it lists the loop link without entering it.
    proces.start(QStringLiteral("find"), {rod, QStringLiteral("-iname"), u'*' + noegle + u'*'});
    proces.waitForFinished(-1);
    QSet<QString> stier;
    // The output ends in a newline, so the split leaves a last empty piece, which is skipped.
    for (const QByteArray& linje : proces.readAllStandardOutput().split('\n'))
        if (!linje.isEmpty())
            stier.insert(QString::fromUtf8(linje));
    return stier;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The tree stays where it is between runs, and its stamp spares a second build.
    const QString rod = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvm-bench-names");
    lavTrae(rod);
    TestHome home;
    ScriptedBoxes boxes;
    ProgramEntry entry(QStringLiteral(QVM_CONTENT_DIR), {});
    Twinform* explorer = startMedStifinder(entry);
    Tmainform& main = entry.mainform();
    main.opt.maxElementer = 200000;
    auto* tekst = explorer->findChild<QLineEdit*>(QStringLiteral("findTekstEdit"));
    auto* knap = explorer->findChild<QPushButton*>(QStringLiteral("findTekstKnap"));
    QAction* aSearch = explorer->findChild<QAction*>(QStringLiteral("aSearch"));
    main.EditSti()->setText(rod);
    const auto start = [&](const QString& noegle) {
        tekst->setText(noegle);
        QCoreApplication::processEvents();  // the rules enable the search
        aSearch->trigger();
    };
    const auto vent = [&] {
        // The button reads "Søg" again once the search is done; each round waits for events for at
        // most 5 ms instead of spinning.
        while (knap->text() != QStringLiteral("Søg")) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    };
    const auto soeg = [&](const QString& noegle) {
        // noegle is captured by value because the returned closure outlives the argument; start
        // and vent live in main.
        return [&, noegle] {
            start(noegle);
            vent();
        };
    };

    soeg(QStringLiteral("rapport"))();
    QSet<QString> vores;
    const Navnesoegeside* side = explorer->findChild<Navnesoegeside*>();
    // Hits come from both lists, folders and files.
    for (const TReopenFiler* liste : {static_cast<TReopenFiler*>(side->findDir), static_cast<TReopenFiler*>(side->findFiler)})
        for (int i = 0; i < liste->Antal(); ++i)
            vores.insert(liste->GetFilnavn(i));
    const QSet<QString> finds = find(rod, QStringLiteral("rapport"));
    // Compared as sets, so order makes no difference. The paths must start with rod exactly as
    // find prints it.
    if (vores != finds) {
        std::fprintf(stderr, "the hits differ: %lld against find's %lld\n", qlonglong(vores.size()), qlonglong(finds.size()));
        return 1;
    }
    std::printf("%lld hits of \"rapport\", the same as find's\n", qlonglong(vores.size()));

    const auto findTil = [&rod](const QString& noegle) {
        return [&rod, noegle] { find(rod, noegle); };
    };
    const auto tom = [] {};
    // Measured before the stop runs and printed at the end.
    const auto rapport = runderMs(tom, findTil(QStringLiteral("rapport")), soeg(QStringLiteral("rapport")), 7);
    // fd's -u takes in hidden and ignored files, -i ignores case and -F takes the needle as a
    // fixed string. The output is read and dropped.
    std::printf("fdfind -u -i -F rapport: %.1f ms\n", medianMs([&rod] {
                    QProcess fd;
                    fd.start(QStringLiteral("fdfind"), {QStringLiteral("-u"), QStringLiteral("-i"), QStringLiteral("-F"),
                                                        QStringLiteral("rapport"), rod});
                    fd.waitForFinished(-1);
                    fd.readAllStandardOutput();
                }, 5));
    std::printf("the needle \"e\":\n");
    udskrivRunder("e", "find -iname '*e*':", runderMs(tom, findTil(QStringLiteral("e")), soeg(QStringLiteral("e")), 3));
    // From the click on Stop, 10 ms into a search, to the page ready for a new one.
    auto* status = explorer->findChild<QLineEdit*>(QStringLiteral("BarEdit"));
    std::vector<double> stop;
    while (stop.size() < 5) {
        start(QStringLiteral("e"));
        QElapsedTimer ur;
        ur.start();
        while (ur.elapsed() < 10)
            QCoreApplication::processEvents();
        // Timing starts just before the click and ends when the page is ready again.
        ur.restart();
        knap->click();
        vent();
        // Only a stopped search counts. A search that ended within its first 10 ms does not, and
        // the loop tries again.
        if (status->text() == QStringLiteral("Søgningen blev stoppet."))
            stop.push_back(ur.nsecsElapsed() / 1e6);
    }
    std::sort(stop.begin(), stop.end());
    // Sorted, index 2 is the middle of five.
    std::printf("stop latency (median of 5): %.2f ms\n", stop[2]);
    std::printf("the needle \"rapport\":\n");
    udskrivRunder("name-search", "find -iname:", rapport);
    return 0;
}
