/*
 * Deletes folder and file lists either to the trash or permanently. Progress advances from a count
 * made before the first deletion, and each removed element is recorded for the history. slet
 * resets its state, asks for the confirmation spm requires, counts, and then hands sletListerne
 * one callback for folders and one for files. Each callback tells sletListerne whether the element
 * was deleted, failed or stopped the run. A failed permanent deletion leaves the delete phase
 * unfinished, and resultat gives a size only once counting has happened.
 */
#include "fileops/motor/sletmotor.h"

#include "platform/fejlaarsag.h"
#include "platform/filedelete.h"
#include "platform/trash.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

bool Sletmotor::slet(const QStringList& mapper, const QStringList& filer, bool tilPapirkurv)
{
    nulstil();
    talt = false;
    udfoerte.clear();
    // SpoergAltid always asks for confirmation, and KunFoerSlet asks only before a permanent
    // deletion. A declined dialog returns false before anything is counted or deleted.
    const bool spoerg = spm == SpoergAltid || (spm == KunFoerSlet && !tilPapirkurv);
    if (spoerg && !spoergsmaal.bekraeftSletning(filer, mapper, tilPapirkurv))
        return false;
    optaelSletning(mapper, filer, tilPapirkurv ? QStringLiteral("Papirkurvs sletning") : QStringLiteral("Vedvarende sletning"));
    talt = true;
    fremgang.faseBegynder(Filfremgang::Fase::Sletning);
    bool standset = false;
    sletListerne(
        mapper, filer,
        [&](int index, const QString& mappe) {
            // The folder's files count as done by the count made before; it goes in one step.
            const MappeOptaelling& optaelling = mappeOptaellinger.at(index);
            tal.posSize += optaelling.bytes;
            tal.antalFiler -= int(optaelling.filer);
            if (tilPapirkurv)
                return FileDeleteRB(mappe) ? Udfald::Slettet : Udfald::Fejl;
            // sletTrae returns the system's error code, with 0 for success.
            if (const int fejl = platform::sletTrae(kildeBytes(mappe))) {
                sletFejl(mappe, fejl);
                standset = true;
                return Udfald::Standset;
            }
            udfoerte.append({QFileInfo(mappe).absoluteFilePath(), {}, -1, {}});
            return Udfald::Slettet;
        },
        [&](const QString& fil) {
            --tal.antalFiler;
            tal.posSize += getFilensSize(fil);
            if (tilPapirkurv)
                return FileDeleteRB(fil) ? Udfald::Slettet : Udfald::Fejl;
            // A file that is already gone counts as deleted.
            if (::unlink(QFile::encodeName(fil).constData()) != 0 && errno != ENOENT) {
                sletFejl(fil, errno);
                standset = true;
                return Udfald::Standset;
            }
            udfoerte.append({QFileInfo(fil).absoluteFilePath(), {}, 0, {}});
            return Udfald::Slettet;
        });
    // What could not go to the trash was said and the rest went on; a failed permanent deletion
    // stops, with its window left open.
    if (!standset)
        fremgang.faseSlut(Filfremgang::Fase::Sletning);
    return !standset;
}

bool Sletmotor::FileDeleteRB(const QString& sti)
{
    int fejl = 0;
    const QString original = QFileInfo(sti).absoluteFilePath();
    QString sted;
    if (platform::flytTilPapirkurv(original, &fejl, &sted)) {
        udfoerte.append({original, sted, -1, {}});
        return true;
    }
    // ENOENT means the element is gone already: no message is shown, but the result is still
    // false, so it counts as failed.
    if (fejl != ENOENT)
        sig(QStringLiteral("Elementet\r") + sti + u'\r' + QStringLiteral("kunne ikke flyttes til papirkurven: ")
            + platform::fejlaarsag(fejl));
    return false;
}

void Sletmotor::sletFejl(const QString& sti, int fejl)
{
    sig(QStringLiteral("Sletningen blev standset, da\r") + sti + u'\r' + QStringLiteral("ikke kunne slettes: ")
        + platform::fejlaarsag(fejl));
}

QString Sletmotor::resultat() const { return talt ? skaleretStoerrelse(tal.totalSize) : QString(); }
