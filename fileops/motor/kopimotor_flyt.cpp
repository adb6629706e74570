// The move: within one file system by renaming, to another by copying and then deleting.
#include "fileops/motor/kopimotor.h"

#include "core/pathhelpers.h"
#include "platform/fejlaarsag.h"
#include "platform/filedelete.h"
#include "platform/filesystem.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Same device and inode. lstat does not follow links, and a path that cannot be read makes it
// false.
bool sammeIndgang(const QString& a, const QString& b)
{
    struct stat sa, sb;
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 && ::lstat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool Kopimotor::flyt(Opgave& opgave)
{
    nyOperation(opgave);
    if (!klar(opgave, true))
        return false;
    begyndJournal(opgave, true);
    optael(opgave);
    // Folders go before files. Each call takes out of its list what it handled, so what stays must
    // be copied and deleted. A failure stops both calls, and tal.aktuel still names the element
    // that failed.
    if (!flytPaaSammeDrev(opgave.mapper, true, opgave.dest) || !flytPaaSammeDrev(opgave.filer, false, opgave.dest)) {
        slutJournal();
        sig(QStringLiteral("Der opstod en ukendt fejl.\r") + tal.aktuel + QStringLiteral(": ") + platform::fejlaarsag(flytFejl));
        return false;
    }
    // Set when a source lay on another file system or its rename gave EXDEV.
    if (andetDrev) {
        if (!kopierFraLister(opgave))
            sig(QStringLiteral("Der var mapper eller filer, der ikke blev kopierede til destinationen."));
        // Sources left behind make the move unfinished, whatever kept them.
        if (!sletFraLister(opgave)) {
            sletningFejlede = true;
            sig(QStringLiteral("Der var mapper eller filer, der ikke blev slettede."));
        }
        // Only a source that is gone and whose copy arrived whole enters the history as moved. A
        // source kept because its copy or its deletion failed does not.
        for (const QString& source : opgave.mapper + opgave.filer)
            if (const auto kopi = ankommet.constFind(kildeBytes(source));
                kopi != ankommet.cend() && !platform::entryExists(source))
                udfoerte.append(somEfterladt(source, QFile::decodeName(*kopi)));
    }
    slutJournal();
    if (ikkePastede > 0)
        sig(QString::number(ikkePastede)
            + (ikkePastede == 1 ? QStringLiteral(" element blev ikke flyttede på grund af den valgte indstilling \"Overskriv ikke\".")
                                : QStringLiteral(" elementer blev ikke flyttede på grund af den valgte indstilling \"Overskriv ikke\".")));
    return fuldfoert();
}

bool Kopimotor::paaSammeDrev(const QString& source, const QString& dest) const
{
    struct stat kilde, destination;
    // A source that cannot be read counts as on the same drive, so flytElement reports it as
    // missing. stat follows the destination's links, and a destination it cannot read sends the
    // source to the copy path.
    return ::lstat(QFile::encodeName(source).constData(), &kilde) != 0
        || (::stat(QFile::encodeName(dest).constData(), &destination) == 0 && kilde.st_dev == destination.st_dev);
}

bool Kopimotor::flytPaaSammeDrev(QStringList& liste, bool mapper, const QString& dest)
{
    // The clipboard shows the last entry first, so the move takes them in that order.
    for (qsizetype i = liste.size() - 1; i >= 0; --i) {
        if (!paaSammeDrev(liste[i], dest)) {
            andetDrev = true;
            continue;
        }
        tal.aktuel = liste[i];
        if (!flytElement(liste[i], mapper, dest)) {
            flytFejl = errno;
            // Another mount of the same file system cannot be renamed into: the element is copied
            // and deleted as on another drive.
            if (flytFejl == EXDEV) {
                andetDrev = true;
                continue;
            }
            return false;
        }
        // Going from the end keeps the lower indices valid after removeAt. A source that was
        // skipped, reported missing or left by the method also leaves the list, so it is not
        // copied afterwards.
        liste.removeAt(i);
    }
    return true;
}

int Kopimotor::metodeFor(const QString& source, const QString& target)
{
    // A choice for all replaces Spoerg for the rest and is journaled, so a continued paste keeps
    // it. A single answer leaves metode at Spoerg and decides only this target.
    if (metode != Spoerg)
        return metode;
    const Filspoergsmaal::Konfliktsvar svar = spoergsmaal.konflikt(source, target);
    metode = svar.metode;
    if (metode != Spoerg) {
        journalfoer();
        return metode;
    }
    return svar.overskriv ? Overskriv : OverskrivIkke;
}

bool Kopimotor::maaMappeErstattes(const QString& source, const QString& target)
{
    if (afvisAlle)
        return false;
    if (!alleValgt) {
        const Beskeder::Svar svar = spoergsmaal.spoergOmAlle(
            QStringLiteral("Der eksisterer allerede en mappe med navnet:\r") + target + u'\r'
            + QStringLiteral("Må denne mappe slettes og erstattes af den nye mappe?"));
        alleValgt = svar.alle;
        afvisAlle = svar.alle && !svar.ja;
        if (svar.alle)
            journalfoer();
        if (!svar.ja)
            return false;
    }
    // Replacing target removes it with all it holds. With dest /a and source /a/b/b the target is
    // /a/b, which holds the source, so the replacement is refused.
    if (source.startsWith(delimKon(target))) {
        sig(QStringLiteral("Mappen\r") + target + u'\r'
            + QStringLiteral("kan ikke erstattes af en mappe, som den selv indeholder."));
        return false;
    }
    return true;
}

bool Kopimotor::erstat(const QString& source, const QString& target)
{
    struct stat st;
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        if (::lstat(QFile::encodeName(source).constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            return ::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
    }
    // When either side is a folder, the target is first renamed aside to a free hidden name beside
    // it. It is renamed back if the source cannot take its name.
    const QString til = getNewFilnavn(QFileInfo(target).path() + QStringLiteral("/.") + QFileInfo(target).fileName(),
                                      QStringLiteral("erstattes"));
    if (!platform::renameNoReplace(target, til))
        return false;
    if (!platform::renameNoReplace(source, target)) {
        platform::renameNoReplace(til, target);
        return false;
    }
    // The old target is deleted only once source stands at target, and the result does not depend
    // on that deletion.
    platform::sletTrae(QFile::encodeName(til));
    return true;
}

bool Kopimotor::flytElement(const QString& source, bool mappe, const QString& dest)
{
    // A missing source is reported and counts as handled, so the move goes on with the rest.
    if (!platform::entryExists(source)) {
        sig(findesIkke(mappe ? QStringLiteral("Mappen") : QStringLiteral("Filen"), source));
        return true;
    }
    if (mappe && destinationIKilden(source, dest))
        return true;
    const QString target = stiMed(dest, getLastDirectory(QFile::decodeName(kildeBytes(source))));
    if (sammeIndgang(source, target))
        return true;
    const bool findes = platform::entryExists(target);
    // A folder declined for all is not moved, even where no folder of its name stands.
    if (mappe && !findes && metode == Overskriv && afvisAlle)
        return true;
    // Records a rename in the history and yields true, which closes the && chains below.
    const auto flyttet = [this, &source](const QString& til) {
        udfoerte.append(somEfterladt(source, til));
        return true;
    };
    if (!findes)
        return platform::renameNoReplace(source, target) && flyttet(target);
    switch (metodeFor(source, target)) {
    case OverskrivIkke:
        ++ikkePastede;
        return true;
    case OpretKopi: {
        const QString fri = mappe ? getNewDirectoryName(target, QStringLiteral("Kopi")) : getNewFilnavn(target, QStringLiteral("Kopi"));
        return platform::renameNoReplace(source, fri) && flyttet(fri);
    }
    default:
        if (mappe && !maaMappeErstattes(source, target))
            return true;
        return erstat(source, target) && flyttet(target);
    }
}
