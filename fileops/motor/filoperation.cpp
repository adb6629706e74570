/*
 * Holds what every file operation shares: path helpers, the not-found message, and a registry of
 * live operations for stopAlle. Each operation registers itself in its constructor and leaves the
 * registry in its destructor. A deletion first calls optaelSletning, which fills tal and keeps one
 * count per listed folder in mappeOptaellinger, index for index. sletListerne then deletes through
 * the given steps, reporting phase progress from tal after each one.
 */
#include "fileops/motor/filoperation.h"

#include "platform/fejlaarsag.h"
#include "platform/filesystem.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

bool erMappe(const QByteArray& path)
{
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

int ikkeFundet(const QString& path)
{
    // A U+FFFD in the path means the name's bytes were not valid text, so the path cannot name the
    // entry.
    return path.contains(QChar::ReplacementCharacter) ? platform::UlaeseligtNavn : ENOENT;
}

QString findesIkke(const QString& slags, const QString& path)
{
    const int fejl = ikkeFundet(path);
    // The parts are joined with '\r', as in "Mappen\r/x\reksisterer ikke." Other causes take
    // platform::fejlaarsag's text.
    return slags + u'\r' + path + u'\r'
        + (fejl == ENOENT ? QStringLiteral("eksisterer ikke.") : platform::fejlaarsag(fejl));
}

QByteArray kildeBytes(const QString& path)
{
    QByteArray bytes = QFile::encodeName(path);
    // Removes every closing '/' but keeps a lone "/", so "/a//" becomes "/a" and "/" stays "/".
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    return bytes;
}

namespace {

// Every operation that exists, for stopAlle; all live on the user-interface thread.
QList<Filoperation*>& alleOperationer()
{
    static QList<Filoperation*> operationer;
    return operationer;
}

}  // namespace

Filoperation::Filoperation(Filspoergsmaal& spoergsmaal, Filfremgang& fremgang)
    : spoergsmaal(spoergsmaal), fremgang(fremgang)
{
    alleOperationer().append(this);
}

Filoperation::~Filoperation() { alleOperationer().removeOne(this); }

void Filoperation::stopAlle()
{
    for (Filoperation* operation : std::as_const(alleOperationer())) {
        // programmetSlutter is set before stop(), so afsluttes() already reads true when
        // standses() runs.
        operation->programmetSlutter = true;
        operation->stop();
    }
}

// Integer percent of bytes done. For example, 250 of 1000 gives 25, and a total of 0 or less gives
// 0.
int Filoperation::sletProcent() const { return tal.totalSize <= 0 ? 0 : int(tal.posSize * 100 / tal.totalSize); }

void Filoperation::nulstil()
{
    stopAnmodet = false;
    tal = {};
}

void Filoperation::optaelSletning(const QStringList& mapper, const QStringList& filer, const QString& tekst)
{
    tal = {};
    tal.antalMapper = int(mapper.size());
    fremgang.optaellingBegynder(Filfremgang::Fase::Sletning, mapper, tekst);
    mappeOptaellinger.clear();
    for (const QString& mappe : mapper) {
        MappeOptaelling optaelling;
        if (!erMappe(kildeBytes(mappe)) || !getMappeInfo(mappe, optaelling))
            sig(findesIkke(QStringLiteral("Mappen"), mappe));
        // The count is appended even for a missing or unreadable folder, so each index in
        // mappeOptaellinger matches the same index in mapper.
        mappeOptaellinger.append(optaelling);
        tal.antalFiler += int(optaelling.filer);
        tal.totalSize += optaelling.bytes;
    }
    for (const QString& fil : filer) {
        // Listed files are counted without checking that they exist.
        tal.totalSize += getFilensSize(fil);
        ++tal.antalFiler;
    }
    fremgang.optaellingSlut(Filfremgang::Fase::Sletning);
}

bool Filoperation::sletListerne(const QStringList& mapper, const QStringList& filer, const SletMappe& sletMappe,
                                const SletFil& sletFil)
{
    constexpr auto fase = Filfremgang::Fase::Sletning;
    bool alt = true;
    for (int i = 0; i < mapper.size(); ++i) {
        const QString& mappe = mapper[i];
        // A folder that no longer exists is skipped: it is neither marked done nor counted as
        // failed.
        if (!platform::entryExists(mappe))
            continue;
        tal.aktuel = mappe;
        const Udfald udfald = sletMappe(i, mappe);
        // Standset returns at once, leaving the remaining folders and files untouched.
        if (udfald == Udfald::Standset)
            return false;
        // A folder still present after a Slettet step counts as a failure. Only a folder that is
        // gone is reported done.
        if (udfald == Udfald::Fejl || platform::entryExists(mappe))
            alt = false;
        else
            fremgang.mappeFaerdig(fase, i);
        fremgang.samletProcent(fase, sletProcent());
        fremgang.mellemrum();
    }
    for (const QString& fil : filer) {
        tal.aktuel = fil;
        // Files get no existence check; their step alone decides whether it failed or stopped.
        const Udfald udfald = sletFil(fil);
        if (udfald == Udfald::Standset)
            return false;
        if (udfald == Udfald::Fejl)
            alt = false;
        fremgang.samletProcent(fase, sletProcent());
        fremgang.mellemrum();
    }
    return alt;
}
