/*
 * Takes one recorded history entry back, element by element, without overwriting anything.
 * `fortryd` walks the entry's elements newest first. For each one, `afvigelse` checks whether the
 * file system still shows the element as the operation left it: its kind, size, millisecond
 * modification time, and a free original path. Only then does `fortrydElement` reverse it with a
 * non-replacing rename, `rmdir`/`unlink`, a trip to the trash or a restore from it. A made element
 * that changed but still stands is set aside in `spoerg` for `fjernAendret`, and a move is only
 * checked and handed back in `flytTilbage`; everything refused becomes a "path: cause" line.
 */
#include "fileops/motor/fortryd.h"

#include "platform/fejlaarsag.h"
#include "platform/filesystem.h"
#include "platform/trash.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace {

using Art = Historikpost::Art;

// The element at sti is the one the operation left: of its kind, size and time.
QString somEfterladtAarsag(const QString& sti, const Historikelement& element)
{
    // `exists()` follows links, so a link whose target is gone would read as missing; the
    // `isSymLink` test keeps such a link counted as present.
    const QFileInfo info(sti);
    if (!info.exists() && !info.isSymLink())
        return QStringLiteral("findes ikke længere");
    // A negative size, as `somEfterladt` records it, marks a folder; a folder's size is never
    // compared, but its time is.
    const bool mappe = element.stoerrelse < 0;
    // The times must match to the millisecond: a file touched 1 ms after the operation counts as
    // changed.
    if (info.isDir() != mappe || (!mappe && info.size() != element.stoerrelse)
        || info.lastModified().toMSecsSinceEpoch() != element.aendret.toMSecsSinceEpoch())
        return QStringLiteral("er ændret siden");
    return {};
}

QString optaget(const QString& sti)
{
    // Undo never overwrites, so the path an element goes back to must be free; an empty string
    // means it is.
    return platform::entryExists(sti) ? QStringLiteral("et andet element står nu på ") + sti : QString();
}

// Must be called straight after the failing system call, before anything else can change `errno`.
QString systemAarsag() { return platform::fejlaarsag(errno); }

// Takes one element back; the cause when it was left alone.
QString fortrydElement(Art art, const Historikelement& element, Fortrydelse& udfald)
{
    switch (art) {
    case Art::Omdoeb:
        return platform::renameNoReplace(element.til, element.fra) ? QString() : systemAarsag();
    case Art::NyMappe:
        // `rmdir` only removes an empty folder, so one filled after `afvigelse` looked fails here
        // with its cause instead of losing anything.
        return ::rmdir(QFile::encodeName(element.til).constData()) == 0 ? QString() : systemAarsag();
    case Art::NyFil:
        return ::unlink(QFile::encodeName(element.til).constData()) == 0 ? QString() : systemAarsag();
    case Art::Kopi: {
        int fejl = 0;
        return platform::flytTilPapirkurv(element.til, &fejl) ? QString() : platform::fejlaarsag(fejl);
    }
    case Art::Papirkurv: {
        int fejl = 0;
        // Restores from the trash place `til` to the original place `fra`; `fejl` carries the
        // cause when it could not.
        return platform::gendanFraPapirkurv(element.til, element.fra, &fejl) ? QString() : platform::fejlaarsag(fejl);
    }
    case Art::Flyt:
        // A move is not reversed here: the empty cause keeps it off the list of elements left
        // alone, and the caller moves it back.
        udfald.flytTilbage.append(element);
        return {};
    case Art::Slettet:
        break;
    }
    return QStringLiteral("kan ikke fortrydes");
}

}  // namespace

QString afvigelse(Art art, const Historikelement& element)
{
    switch (art) {
    case Art::Omdoeb:
    case Art::Flyt:
        if (QString aarsag = somEfterladtAarsag(element.til, element); !aarsag.isEmpty())
            return aarsag;
        return optaget(element.fra);
    case Art::NyMappe:
        // A made folder that holds anything is refused before its time is compared.
        if (QFileInfo(element.til).isDir()
            && !QDir(element.til).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            return QStringLiteral("er ikke længere tom");
        return somEfterladtAarsag(element.til, element);
    case Art::NyFil:
    case Art::Kopi:
        return somEfterladtAarsag(element.til, element);
    case Art::Papirkurv:
        // An element in the trash is only checked for presence, not for size or time.
        if (!platform::entryExists(element.til))
            return QStringLiteral("er ikke længere i papirkurven");
        return optaget(element.fra);
    case Art::Slettet:
        break;
    }
    return QStringLiteral("kan ikke fortrydes");
}

QString ikkeFortrudtLinje(const QString& sti, const QString& aarsag) { return sti + QStringLiteral(": ") + aarsag; }

Fortrydelse fortryd(const Historikpost& post)
{
    Fortrydelse udfald;
    // Extension renames and pastes go back newest first, so nothing made later stands in the way.
    for (auto it = post.elementer.crbegin(); it != post.elementer.crend(); ++it) {
        const Historikelement& element = *it;
        // A trashed element's `til` lies inside the trash, so the user is shown its original place
        // instead.
        const QString vist = post.art == Art::Papirkurv ? element.fra : element.til;
        QString aarsag = afvigelse(post.art, element);
        const bool lavet = post.art == Art::NyMappe || post.art == Art::NyFil;
        // A made element that differs but still exists goes to `spoerg` for the user; one that is
        // gone falls through and is reported as "findes ikke længere".
        if (lavet && !aarsag.isEmpty() && platform::entryExists(element.til)) {
            udfald.spoerg.append(element);
            continue;
        }
        if (aarsag.isEmpty())
            aarsag = fortrydElement(post.art, element, udfald);
        if (aarsag.isEmpty()) {
            // A move is taken back by the caller, which counts it.
            if (post.art != Art::Flyt)
                ++udfald.fortrudte;
        } else {
            // For example "/home/a/b.txt: er ændret siden".
            udfald.ikkeFortrudt.append(ikkeFortrudtLinje(vist, aarsag));
        }
    }
    return udfald;
}

// No check is made here: the user has already agreed to lose the element as it now stands.
QString fjernAendret(const Historikelement& element)
{
    int fejl = 0;
    return platform::flytTilPapirkurv(element.til, &fejl) ? QString() : platform::fejlaarsag(fejl);
}
