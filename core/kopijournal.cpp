/*
 * Keeps the record of a paste as a text file. The first line holds "pid starttime method move
 * folderanswer", the second the destination, and then comes one source per line, folders ending in
 * "/". afbrudte finds the records whose process is gone by comparing start times. laes parses a
 * record back, besked words it for the user, and then ryd deletes the hidden copies that carry the
 * old process's temporary mark, or overtag renames the hidden folders to this process's mark and
 * deletes the rest.
 */
#include "core/kopijournal.h"

#include "core/pathhelpers.h"
#include "platform/filecopy.h"
#include "platform/filedelete.h"
#include "platform/processer.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

namespace kopijournal {
namespace {

// Calls gemt for each hidden unfinished copy (file or folder) in mappe, and below it when dybt,
// whose name ends in maerke; links are never followed.
void findUfaerdige(const QString& mappe, const QString& maerke, bool dybt,
                   const std::function<void(const QFileInfo&)>& gemt)
{
    const QFileInfoList indgange =
        QDir(mappe).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& indgang : indgange) {
        // A hidden entry ending in the mark is taken whole and never walked into; a real folder is
        // walked only when dybt.
        if (indgang.fileName().startsWith(u'.') && indgang.fileName().endsWith(maerke))
            gemt(indgang);
        else if (dybt && indgang.isDir() && !indgang.isSymLink())
            findUfaerdige(indgang.filePath(), maerke, true, gemt);
    }
}

// Every unfinished copy of the paste: in its destination, and below the folders it copied into.
void hverUfaerdig(const Kopiering& k, const std::function<void(const QFileInfo&)>& gemt)
{
    const QString maerke = platform::midlertidigtMaerke(k.pid);
    // Only the top level of the destination is searched, while the folders the paste copied into
    // are searched all the way down.
    findUfaerdige(k.dest, maerke, false, gemt);
    for (const QString& kilde : k.mapper + k.filer) {
        // cleanPath strips a closing "/" so getLastDirectory yields the name and not an empty
        // string: "/a/b/" gives "b", and so dest/b.
        const QFileInfo info(stiMed(k.dest, getLastDirectory(QDir::cleanPath(kilde))));
        if (info.isDir() && !info.isSymLink())
            findUfaerdige(info.filePath(), maerke, true, gemt);
    }
}

// The record's first line: the process id, its start time, the method, move or copy and the
// answer for folders (the last three missing in a record of an earlier version).
struct Ejer {
    qint64 pid = 0;
    quint64 starttid = 0;
    bool gyldig = false;
};

Ejer ejer(const QString& linje)
{
    const QStringList felter = linje.split(u' ', Qt::SkipEmptyParts);
    Ejer e;
    // An empty or non-numeric first field leaves gyldig false, as for an unreadable record.
    e.pid = felter.value(0).toLongLong(&e.gyldig);
    // A missing start time reads as 0, the mark of an earlier version's record.
    e.starttid = felter.value(1).toULongLong();
    return e;
}

bool koerer(const Ejer& e)
{
    // A start time of 0 counts as no such process.
    const quint64 starttid = platform::processtarttid(e.pid);
    // A record of an earlier version has no start time: its process counts as running while one
    // of that id does.
    return starttid != 0 && (e.starttid == 0 || e.starttid == starttid);
}

}  // namespace

bool skriv(const QString& fil, const Kopiering& k)
{
    QDir().mkpath(QFileInfo(fil).path());
    // For example "1234 98765 3 0 0": pid, start time, method, copy, no folder answer yet.
    const QString ejer = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(k.pid)
                             .arg(platform::processtarttid(k.pid))
                             .arg(k.metode)
                             .arg(k.flyt ? 1 : 0)
                             .arg(k.mappesvar);
    // A folder is written with a closing "/", which tells it from a file.
    QStringList linjer{ejer, k.dest};
    for (const QString& mappe : k.mapper)
        linjer << (mappe.endsWith(u'/') ? mappe : mappe + u'/');
    linjer << k.filer;
    return platform::writeTextLines(fil, linjer);
}

void fjern(const QString& fil) { QFile::remove(fil); }

std::optional<Kopiering> laes(const QString& fil)
{
    // An unreadable file gives an empty list, so the first line is empty and the record is
    // refused.
    const QStringList linjer = platform::readTextLines(fil).value_or(QStringList());
    const Ejer e = ejer(linjer.value(0));
    if (!e.gyldig || linjer.value(1).isEmpty())
        return std::nullopt;
    const QStringList felter = linjer.value(0).split(u' ', Qt::SkipEmptyParts);
    Kopiering k;
    k.pid = e.pid;
    k.dest = linjer.value(1);
    // Fewer than five fields marks a record of an earlier version. Such a record is not parsed
    // further, and a closing "/" is not trusted, so every source lands in filer.
    k.kanFortsaettes = felter.size() >= 5;
    if (k.kanFortsaettes) {
        // A value out of its range counts as not given: the user is asked.
        const int metode = felter[2].toInt(), mappesvar = felter[4].toInt();
        // A non-number gives 0, which lies in range; "7" becomes 3.
        k.metode = metode >= 0 && metode <= 3 ? metode : 3;
        k.flyt = felter[3] == u'1';
        k.mappesvar = mappesvar >= 0 && mappesvar <= 2 ? mappesvar : 0;
    }
    for (const QString& kilde : linjer.mid(2)) {
        if (kilde.isEmpty())
            continue;
        // A lone "/" stays a file entry, since chopping it would leave nothing.
        if (k.kanFortsaettes && kilde.endsWith(u'/') && kilde.size() > 1)
            k.mapper << kilde.chopped(1);
        else
            k.filer << kilde;
    }
    return k;
}

QStringList afbrudte(const QString& mappe)
{
    QStringList filer;
    // Only *.txt files count as records, taken in name order.
    for (const QFileInfo& fil : QDir(mappe).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (!koerer(ejer(platform::readTextLines(fil.filePath()).value_or(QStringList()).value(0))))
            filer << fil.filePath();
    return filer;
}

QString besked(const Kopiering& k)
{
    // Two folders and one file give "3 elementer".
    const qsizetype antal = k.mapper.size() + k.filer.size();
    QString tekst = QStringLiteral("Den seneste %1 blev afbrudt, før den var færdig.\rDestination: ")
                        .arg(k.flyt ? QStringLiteral("flytning") : QStringLiteral("kopiering"))
        + k.dest
        + QStringLiteral("\rDer skulle %1 %2 %3.")
              .arg(k.flyt ? QStringLiteral("flyttes") : QStringLiteral("kopieres"))
              .arg(antal)
              .arg(antal == 1 ? QStringLiteral("element") : QStringLiteral("elementer"));
    // Only a record that can be continued offers "Fortsæt kopieringen".
    if (k.kanFortsaettes)
        return tekst
            + QStringLiteral("\r\"Fortsæt kopieringen\" %1 det, der ikke nåede frem. \"OK\" fjerner de ufærdige "
                             "kopier; se så efter i destinationen, hvad der nåede frem.")
                  .arg(k.flyt ? QStringLiteral("flytter") : QStringLiteral("kopierer"));
    return tekst + QStringLiteral("\rDe ufærdige kopier fjernes. Se efter i destinationen, hvad der nåede frem, og "
                                  "kopier resten igen.");
}

int ryd(const QString& fil)
{
    const std::optional<Kopiering> k = laes(fil);
    // The record goes even when it cannot be read, and -1 is returned.
    fjern(fil);
    if (!k)
        return -1;
    int fjernet = 0;
    hverUfaerdig(*k, [&fjernet](const QFileInfo& ufaerdig) {
        // A copy counts only when sletTrae returns 0.
        if (platform::sletTrae(QFile::encodeName(ufaerdig.filePath())) == 0)
            ++fjernet;
    });
    return fjernet;
}

Kopiering overtag(const QString& fil, const Kopiering& k, const QString& nyFil, QList<QByteArray>& overtagne)
{
    Kopiering ny = k;
    ny.pid = QCoreApplication::applicationPid();
    // The new record is written before anything is renamed, so a crash leaves old marks under the
    // old record and new marks under the new one.
    if (!nyFil.isEmpty())
        skriv(nyFil, ny);
    const QString gammelt = platform::midlertidigtMaerke(k.pid);
    const QString nyt = platform::midlertidigtMaerke(ny.pid);
    hverUfaerdig(k, [&](const QFileInfo& ufaerdig) {
        const QByteArray sti = QFile::encodeName(ufaerdig.filePath());
        // Unfinished files and links are deleted; only real folders are kept and renamed.
        if (!ufaerdig.isDir() || ufaerdig.isSymLink()) {
            platform::sletTrae(sti);
            return;
        }
        // Swaps the trailing mark: the old mark's byte length is chopped off and the new one
        // appended.
        const QByteArray ny = sti.chopped(QFile::encodeName(gammelt).size()) + QFile::encodeName(nyt);
        // A folder that cannot be renamed is deleted instead.
        if (::rename(sti.constData(), ny.constData()) == 0)
            overtagne << ny;
        else
            platform::sletTrae(sti);
    });
    // When nyFil equals fil, the new record has overwritten the old, so removing it would lose the
    // record.
    if (fil != nyFil)
        fjern(fil);
    return ny;
}

QString fortsatNavn(const QString& fil)
{
    // "a.txt" becomes "a (fortsat).txt"; a name already continued is kept, so a second continue
    // does not grow it.
    const QString endelse = QStringLiteral(" (fortsat).txt");
    if (fil.endsWith(endelse))
        return fil;
    return (fil.endsWith(QStringLiteral(".txt")) ? fil.chopped(4) : fil) + endelse;
}

}  // namespace kopijournal
