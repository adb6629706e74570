/*
 * Copies, and as the first half of a move pastes, listed folders and files into a destination, and
 * later deletes the sources whose copies arrived. A paste resets its state, asks for confirmation,
 * writes a journal record that lets an interrupted paste be continued, counts what it will copy,
 * then copies the listed folders before the listed files. A new folder is filled under a hidden
 * temporary name and given its real name only when whole, with its file copies checked in batches
 * first. For a move, each arrival is recorded in `ankommet` (source to final copy path), and
 * `sletFraLister` deletes only sources found there whose copy still stands. `fortsaet` picks up a
 * journal record, and `ankomFoer` then skips what already arrived.
 */
#include "fileops/motor/kopimotor.h"

#include "core/kopijournal.h"
#include "core/pathhelpers.h"
#include "platform/fejlaarsag.h"
#include "platform/filecopy.h"
#include "platform/filedelete.h"
#include "platform/filesystem.h"
#include "platform/kopikontrol.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

void Kopimotor::nyOperation(const Opgave& opgave)
{
    Filoperation::nulstil();
    metode = opgave.metode;
    ikkePastede = 0;
    ikkeKopierede = 0;
    huskAnkomne = false;
    ankommet.clear();
    udfoerte.clear();
    talt = false;
    paabegyndt = false;
    sletningFejlede = false;
    ikkeAnkomne.clear();
    andetDrev = false;
    // `mappesvar` 2 refuses all and any nonzero value means an answer was chosen for all;
    // `journalfoer` writes the same 2/1/0 back.
    afvisAlle = opgave.mappesvar == 2;
    alleValgt = opgave.mappesvar != 0;
    fortsat = opgave.fortsat;
    tilKontrol.clear();
    kontrolBytes = 0;
    kontrolFejlede.clear();
}

void Kopimotor::begyndJournal(const Opgave& opgave, bool flyt)
{
    journalfoert = opgave;
    journalFlyt = flyt;
    journalfoer();
}

void Kopimotor::journalfoer()
{
    // With no journal path, no record is kept.
    if (journal.isEmpty())
        return;
    kopijournal::Kopiering kopiering{journalfoert.dest, journalfoert.mapper, journalfoert.filer, qint64(::getpid())};
    kopiering.flyt = journalFlyt;
    // The current method is written, so a conflict answer that changes it for the rest of the
    // paste (see `bestemMaal`) rewrites the record.
    kopiering.metode = metode;
    kopiering.mappesvar = afvisAlle ? 2 : alleValgt ? 1 : 0;
    kopijournal::skriv(journal, kopiering);
}

void Kopimotor::slutJournal()
{
    // A paste the program's end cut short keeps its record, to be continued at the next start.
    if (!journal.isEmpty() && !afsluttes())
        kopijournal::fjern(journal);
}

bool Kopimotor::fortsaet(const QString& fil)
{
    const std::optional<kopijournal::Kopiering> record = kopijournal::laes(fil);
    // An unreadable record, or one marked as not continuable, is left alone and nothing is pasted.
    if (!record || !record->kanFortsaettes)
        return false;
    overtagne.clear();
    // `overtagne` collects the hidden folders taken over; `kopierTilMappe` removes each one it
    // fills again, and the rest are deleted below.
    const kopijournal::Kopiering k = kopijournal::overtag(fil, *record, journal, overtagne);
    // A continued paste asks no confirmation, and its `fortsat` flag makes `ankomFoer` skip what
    // already arrived.
    Opgave opgave{k.dest, k.mapper, k.filer, SpoergAldrig, k.metode, true, k.mappesvar};
    // A source of a move that is gone while its copy stands arrived; one that is gone without a
    // copy (its drive not mounted, say) is named as missing.
    if (k.flyt) {
        // For example, a source "/a/docs" that is gone while "/dest/docs" exists is dropped from
        // the lists.
        const auto ankommetOgFjernet = [&k](const QString& kilde) {
            return !platform::entryExists(kilde)
                && platform::entryExists(stiMed(k.dest, getLastDirectory(QFile::decodeName(kildeBytes(kilde)))));
        };
        opgave.mapper.removeIf(ankommetOgFjernet);
        opgave.filer.removeIf(ankommetOgFjernet);
    }
    const bool ok = k.flyt ? flyt(opgave) : kopier(opgave);
    // A hidden folder taken over whose source is gone, or that the paste did not reach.
    for (const QByteArray& sti : std::as_const(overtagne))
        platform::sletTrae(sti);
    overtagne.clear();
    return ok;
}

// Whether an earlier, interrupted paste already left this source at `maal`. Both must be of the
// same type: links with the same link text, or regular files with the same size and times within 2
// s.
bool Kopimotor::ankomFoer(const QByteArray& kilde, const QByteArray& maal) const
{
    struct stat k, m;
    if (::lstat(kilde.constData(), &k) != 0 || ::lstat(maal.constData(), &m) != 0
        || (k.st_mode & S_IFMT) != (m.st_mode & S_IFMT))
        return false;
    if (S_ISLNK(k.st_mode)) {
        char a[4096], b[4096];
        const ssize_t la = ::readlink(kilde.constData(), a, sizeof a);
        const ssize_t lb = ::readlink(maal.constData(), b, sizeof b);
        // `readlink` does not terminate its text, so exactly `la` bytes are compared.
        return la >= 0 && la == lb && std::equal(a, a + la, b);
    }
    // A file system with coarse times (whole or even seconds, or steps of 10 ms) keeps the time
    // rounded.
    const qint64 forskel = (qint64(k.st_mtim.tv_sec) - qint64(m.st_mtim.tv_sec)) * 1000000000
        + (qint64(k.st_mtim.tv_nsec) - qint64(m.st_mtim.tv_nsec));
    // Anything but a regular file, a folder included, is never taken as arrived here; folders are
    // handled by `kopierTilMappe`.
    if (!S_ISREG(k.st_mode) || k.st_size != m.st_size || std::abs(forskel) >= 2000000000)
        return false;
    // A move deletes the source of what arrived: its copy, which the interruption may have caught
    // before it reached the drive, must hold the same bytes.
    return !huskAnkomne || platform::ensIndhold(kilde, maal);
}

bool Kopimotor::klar(const Opgave& opgave, bool flyt)
{
    if (opgave.dest.isEmpty())
        return false;
    // Any setting other than `SpoergAltid` starts without asking; `paabegyndt` also gates
    // `fuldfoert`.
    paabegyndt = opgave.spm != SpoergAltid || spoergsmaal.bekraeftKopi(opgave.dest, flyt, opgave.filer, opgave.mapper);
    return paabegyndt;
}

bool Kopimotor::fuldfoert() const
{
    // Files left out by the user's choice (`ikkePastede`) do not make the paste incomplete.
    return paabegyndt && !stoppet() && ikkeKopierede == 0 && ikkeAnkomne.isEmpty() && !sletningFejlede;
}

QString Kopimotor::resultat() const
{
    if (stoppet())
        return QStringLiteral("ukendt antal bytes, da kopieringsfunktionen blev afbrudt.");
    // Nothing was counted, for example when the paste never started, so there is no result text.
    if (!talt)
        return {};
    return heltal(optaltFiler) + (optaltFiler == 1 ? QStringLiteral(" fil: ") : QStringLiteral(" filer: "))
        + cifferStoerrelse(optaltBytes);
}

void Kopimotor::optael(const Opgave& opgave)
{
    tal = {};
    tal.antalMapper = int(opgave.mapper.size());
    fremgang.optaellingBegynder(Filfremgang::Fase::Kopiering, opgave.mapper, opgave.dest);
    MappeOptaelling optaelling;
    optaelling.mapper = tal.antalMapper;
    optaelling.nyMappe = [this](qint64 mapper) { fremgang.mapperOptalt(mapper); };
    for (const QString& mappe : opgave.mapper)
        if (!erMappe(kildeBytes(mappe)) || !getMappeInfo(mappe, optaelling))
            sig(findesIkke(QStringLiteral("Mappen"), mappe));
    tal.antalMapper = int(optaelling.mapper);
    tal.antalFiler = int(optaelling.filer);
    tal.totalSize = optaelling.bytes;
    for (const QString& fil : opgave.filer) {
        tal.totalSize += getFilensSize(fil);
        ++tal.antalFiler;
    }
    talt = true;
    // Kept apart because `kopiFremgang` counts `tal.antalFiler` down as files are done.
    optaltFiler = tal.antalFiler;
    optaltBytes = tal.totalSize;
    fremgang.optaellingSlut(Filfremgang::Fase::Kopiering);
}

int Kopimotor::kopiFremgang(qint64 stoerrelse)
{
    tal.posSize += stoerrelse;
    --tal.antalFiler;
    // 250 of 1000 bytes gives 25; a total of 0 gives 100 instead of dividing by zero.
    const int procent = tal.totalSize <= 0 ? 100 : int(tal.posSize * 100 / tal.totalSize);
    fremgang.samletProcent(Filfremgang::Fase::Kopiering, procent);
    fremgang.mellemrum();
    return procent;
}

bool Kopimotor::kopier(Opgave& opgave)
{
    nyOperation(opgave);
    // No destination, or a declined confirmation, ends the paste before any journal record is
    // written.
    if (!klar(opgave, false))
        return false;
    begyndJournal(opgave, false);
    optael(opgave);
    fremgang.faseBegynder(Filfremgang::Fase::Kopiering);
    kopierListerne(opgave);
    fremgang.faseSlut(Filfremgang::Fase::Kopiering);
    slutJournal();
    return fuldfoert();
}

// The copy half of a move: `huskAnkomne` records arrivals for the delete and makes `ankomFoer`
// compare bytes. Files left out also make the result false here.
bool Kopimotor::kopierFraLister(const Opgave& opgave)
{
    optael(opgave);
    fremgang.faseBegynder(Filfremgang::Fase::Kopiering);
    huskAnkomne = true;
    kopierListerne(opgave);
    fremgang.faseSlut(Filfremgang::Fase::Kopiering);
    return ikkePastede == 0 && ikkeKopierede == 0;
}

bool Kopimotor::bestemMaal(const QByteArray& kilde, QByteArray& maal, bool& erstat)
{
    // Returns whether to copy at all, may rename `maal`, and sets `erstat` to replace an existing
    // target.
    erstat = metode == Overskriv;
    // "Overskriv ikke" needs no look: the copy is made exclusively and leaves an existing target be.
    if (metode == Overskriv || metode == OverskrivIkke)
        return true;
    struct stat st;
    const bool findes = ::lstat(maal.constData(), &st) == 0;
    if (metode == OpretKopi) {
        const QString navn = QFile::decodeName(maal);
        // A name the text form cannot hold keeps its bytes unless it is taken.
        if (findes || QFile::encodeName(navn) == maal)
            maal = QFile::encodeName(getNewFilnavn(navn, QStringLiteral("Kopi")));
        return true;
    }
    // With `Spoerg` and a free target there is nothing to ask.
    if (!findes)
        return true;
    const Filspoergsmaal::Konfliktsvar svar = spoergsmaal.konflikt(QFile::decodeName(kilde), QFile::decodeName(maal));
    // An answer may set a method for the rest of the paste; the record is rewritten and the file
    // decided again under it. `Spoerg` means the answer holds for this file only.
    metode = svar.metode;
    if (metode != Spoerg) {
        journalfoer();
        return bestemMaal(kilde, maal, erstat);
    }
    erstat = svar.overskriv;
    if (!svar.overskriv)
        ++ikkePastede;
    return svar.overskriv;
}

Kopimotor::Kopiudfald Kopimotor::kopierFil(const QByteArray& source, const QByteArray& target, bool erstat, qint64* stoerrelse,
                                           bool skjult, bool listet)
{
    // A stop before this file counts it as not copied.
    if (stoppet()) {
        ++ikkeKopierede;
        return Kopiudfald::IkkeKopieret;
    }
    const auto filFremgang = [this, stoerrelse](qint64 kopieret, qint64 total) {
        if (stoerrelse)
            *stoerrelse = total;
        // Rounded: 1 byte of 3 gives (100 + 1) / 3 = 33.
        fremgang.filProcent(total > 0 ? int((kopieret * 100 + total / 2) / total) : 100);
        fremgang.mellemrum();
        // Tells the copy whether to go on: false once stopped.
        return !stoppet();
    };
    int fejl = 0;
    const platform::KopiResultat resultat = platform::kopierFil(source, target, erstat, filFremgang, &fejl, skjult);
    if (resultat == platform::KopiResultat::Kopieret) {
        struct stat st;
        // With checking off, or a source that is not a regular file, the copy is taken as it is.
        if (!kontroller || ::lstat(source.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return Kopiudfald::Kopieret;
        // The drive is written out once for a batch of copies, not once for each small file. A full
        // batch is checked before this copy joins the next, so a copy is always still waiting
        // when its caller notes it as arrived.
        constexpr int batchFiler = 4096;
        constexpr qint64 batchBytes = 512LL * 1024 * 1024;
        // A batch holding 4096 files or 512 MiB is checked before this copy is added.
        if (tilKontrol.size() >= batchFiler || kontrolBytes >= batchBytes)
            kontrollerVentende();
        tilKontrol.append({source, target, listet});
        kontrolBytes += st.st_size;
        return Kopiudfald::Kopieret;
    }
    // An exclusive create that met an existing target means the file was left out, not that it
    // failed.
    if (resultat == platform::KopiResultat::Fejl && fejl == EEXIST && !erstat) {
        ++ikkePastede;
        return Kopiudfald::Udeladt;
    }
    // A kind of file that cannot be copied gets `SaerligFil`, and a missing source the code from
    // `ikkeFundet`.
    sidsteFejl = resultat == platform::KopiResultat::IkkeKopieret ? platform::SaerligFil
        : fejl == ENOENT                                         ? ikkeFundet(QFile::decodeName(source))
                                                                 : fejl;
    ++ikkeKopierede;
    return Kopiudfald::IkkeKopieret;
}

namespace {

// "." or "..", which a folder listing gives besides its entries.
bool punktnavn(const char* navn) { return navn[0] == '.' && (navn[1] == 0 || (navn[1] == '.' && navn[2] == 0)); }

// True for a folder with anything in it.
bool harIndhold(const QByteArray& sti)
{
    // A folder that cannot be read counts as empty.
    DIR* dir = ::opendir(sti.constData());
    if (!dir)
        return false;
    bool noget = false;
    while (const dirent* entry = ::readdir(dir))
        if (!punktnavn(entry->d_name)) {
            noget = true;
            break;
        }
    ::closedir(dir);
    return noget;
}

}  // namespace

void Kopimotor::kontrollerVentende()
{
    if (tilKontrol.isEmpty())
        return;
    QList<std::pair<QByteArray, QByteArray>> par;
    par.reserve(tilKontrol.size());
    for (const Kontrol& kontrol : std::as_const(tilKontrol))
        par.append({kontrol.kilde, kontrol.kopi});
    // One result per pair in the same order; 0 means the copy matches its original.
    const QList<int> udfald = platform::kontrollerKopier(par, [this] { fremgang.mellemrum(); });
    for (qsizetype i = 0; i < udfald.size(); ++i) {
        if (udfald[i] == 0)
            continue;
        const Kontrol& kontrol = tilKontrol[i];
        // A copy that is not its original is never left under its name.
        ::unlink(kontrol.kopi.constData());
        ++ikkeKopierede;
        // Lets `kontrolFejletUnder` find failures inside a folder being finished.
        kontrolFejlede.append(kontrol.kilde);
        const QString kopi = QFile::decodeName(kontrol.kopi);
        // A listed file is reported at once and dropped from the undo record; a file inside a
        // folder joins the summary in `ikkeAnkomne`.
        if (kontrol.listet) {
            sigFilIkkeKopieret(QFile::decodeName(kontrol.kilde), kopi, platform::fejlaarsag(udfald[i]));
            udfoerte.removeIf([&kopi](const Historikelement& element) { return element.til == kopi; });
        } else {
            ikkeAnkomne.append({QFile::decodeName(kontrol.kilde), udfald[i]});
        }
        // Drops the failed source and each recorded folder above it: a failure at "/a/b/c.txt"
        // removes "/a/b" and "/a", so a move deletes neither.
        ankommet.removeIf([&kontrol](QHash<QByteArray, QByteArray>::iterator it) {
            return kontrol.kilde == it.key() || kontrol.kilde.startsWith(it.key() + '/');
        });
    }
    tilKontrol.clear();
    kontrolBytes = 0;
}

bool Kopimotor::kontrolFejletUnder(const QByteArray& source, qsizetype foer) const
{
    // Only failures since position `foer` count, and the `'/'` keeps "/a/bc" from matching "/a/b".
    return std::any_of(kontrolFejlede.cbegin() + foer, kontrolFejlede.cend(),
                       [&source](const QByteArray& kilde) { return kilde.startsWith(source + '/'); });
}

void Kopimotor::husk(const QByteArray& source, const QByteArray& kopi)
{
    // Arrivals are recorded only during a move.
    if (huskAnkomne)
        ankommet.insert(source, kopi);
}

// Returns 0 or an errno value; `helt` tells whether everything arrived. An existing folder is
// merged into directly, and any other existing entry gives `ENOTDIR`.
int Kopimotor::kopierTilMappe(const QByteArray& source, const QByteArray& target, const QByteArray& endelig, bool iSkjult,
                              bool& helt)
{
    helt = false;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            return ENOTDIR;
        helt = kopierMappe(source, target, endelig, iSkjult);
        return 0;
    }
    struct stat kildeStat;
    if (::lstat(source.constData(), &kildeStat) != 0)
        return errno;
    // Inside a hidden tree, entries take their final names; only the top folder gets a temporary
    // name.
    const QByteArray lav = iSkjult ? target : platform::midlertidigtNavn(target);
    // A paste that is continued fills the hidden folder it took over.
    struct stat overtaget;
    if (::mkdir(lav.constData(), 0700) != 0) {
        // Only a continued paste reuses an existing hidden folder; taking it off `overtagne` keeps
        // `fortsaet` from deleting it.
        if (!(fortsat && errno == EEXIST && ::lstat(lav.constData(), &overtaget) == 0 && S_ISDIR(overtaget.st_mode)))
            return errno;
        overtagne.removeOne(lav);
    }
    helt = kopierMappe(source, lav, endelig, true);
    // Its copies are checked before it gets its name.
    if (!iSkjult) {
        // Only failures from this folder's own checks count against it.
        const qsizetype fejlFoer = kontrolFejlede.size();
        kontrollerVentende();
        helt = helt && !kontrolFejletUnder(source, fejlFoer);
    }
    // Applied after filling, since adding entries changes a folder's own times.
    platform::saetMappeEgenskaber(lav, kildeStat);
    // A folder left unfinished as the program ends stays hidden, to be filled when the paste is
    // continued at the next start.
    const bool tilFortsaettelse = afsluttes() && !helt;
    // A target that appeared meanwhile makes the non-replacing rename fail, and the copies stay
    // hidden.
    if (iSkjult || (!tilFortsaettelse && platform::renameNoReplace(lav, target)))
        return 0;
    // The copies stay under the hidden name and are reported; nothing of the source counts as
    // arrived, so a move deletes none of it.
    const int fejl = tilFortsaettelse ? EINTR : errno;
    helt = false;
    // Source "/a/b" removes "/a/b" and everything recorded under it.
    ankommet.removeIf([&source](QHash<QByteArray, QByteArray>::iterator it) {
        return it.key() == source || it.key().startsWith(source + '/');
    });
    return fejl;
}

// Reads the whole listing first and closes the folder, then copies; returns whether all of it
// arrived.
bool Kopimotor::kopierMappe(const QByteArray& source, const QByteArray& target, const QByteArray& endelig, bool skjult)
{
    tal.aktuel = QFile::decodeName(source);
    DIR* dir = ::opendir(source.constData());
    if (!dir) {
        ++ikkeKopierede;
        sig(QStringLiteral("Mappen\r") + QFile::decodeName(source) + u'\r'
            + (errno == ENOENT ? QStringLiteral("eksisterer ikke.")
                               : QStringLiteral("kunne ikke læses. ") + platform::fejlaarsag(errno)));
        return false;
    }
    struct Indgang {
        QByteArray navn;
        bool mappe;
    };
    std::vector<Indgang> indgange;
    while (const dirent* entry = ::readdir(dir)) {
        const char* navn = entry->d_name;
        if (punktnavn(navn))
            continue;
        // `DT_UNKNOWN` is resolved without following links, so a link to a folder is copied as a
        // link, not descended into.
        bool mappe = entry->d_type == DT_DIR;
        struct stat st;
        if (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(dir), navn, &st, AT_SYMLINK_NOFOLLOW) == 0)
            mappe = S_ISDIR(st.st_mode);
        indgange.push_back({QByteArray(navn), mappe});
    }
    ::closedir(dir);
    bool helt = true;
    const qsizetype kontrolFejlFoer = kontrolFejlede.size();
    for (const Indgang& indgang : indgange) {
        // Copies still waiting are checked later by `kopierListerne`.
        if (stoppet())
            return false;
        const QByteArray kilde = source + '/' + indgang.navn;
        QByteArray maal = target + '/' + indgang.navn;
        if (indgang.mappe) {
            bool delHelt = false;
            // `endelig` carries the path this entry will have once its hidden parent is renamed,
            // so arrivals are recorded where the copy will stand.
            if (const int fejl = kopierTilMappe(kilde, maal, endelig + '/' + indgang.navn, skjult, delHelt)) {
                ++ikkeKopierede;
                ikkeAnkomne.append({QFile::decodeName(kilde), fejl});
            }
            helt = delHelt && helt;
            continue;
        }
        bool erstat = false;
        // The copy tells the size; a file left out, not copied or there already is looked at for it.
        qint64 stoerrelse = -1;
        Kopiudfald udfald = Kopiudfald::Udeladt;
        // When continuing, a file already matching its target is taken as copied without copying
        // again.
        if (fortsat && ankomFoer(kilde, maal))
            udfald = Kopiudfald::Kopieret;
        // In a hidden folder of the paste, a file under its name is an unfinished copy of its own.
        else if (fortsat && skjult)
            udfald = kopierFil(kilde, maal, true, &stoerrelse, skjult);
        else if (bestemMaal(kilde, maal, erstat))
            udfald = kopierFil(kilde, maal, erstat, &stoerrelse, skjult);
        if (udfald == Kopiudfald::Kopieret)
            husk(kilde, endelig + maal.mid(target.size()));
        else
            helt = false;
        // After a stop, files are not listed one by one.
        if (udfald == Kopiudfald::IkkeKopieret && !stoppet())
            ikkeAnkomne.append({QFile::decodeName(kilde), sidsteFejl});
        struct stat st;
        if (stoerrelse < 0)
            stoerrelse = ::lstat(kilde.constData(), &st) == 0 ? st.st_size : 0;
        kopiFremgang(stoerrelse);
    }
    // Copies in a visible folder are checked before the folder counts as arrived.
    if (!skjult)
        kontrollerVentende();
    helt = helt && !kontrolFejletUnder(source, kontrolFejlFoer);
    // A folder is recorded as arrived only when whole, so a move deletes only such folders.
    if (helt)
        husk(source, endelig);
    return helt;
}

void Kopimotor::sigIkkeAnkomne(const QList<IkkeAnkommet>& elementer)
{
    if (elementer.isEmpty())
        return;
    // At most 20 lines are shown, then "og N flere".
    constexpr int vist = 20;
    QStringList linjer{QStringLiteral("Følgende elementer blev ikke kopieret:")};
    for (const IkkeAnkommet& element : elementer.mid(0, vist))
        linjer << element.sti + QStringLiteral(": ") + platform::fejlaarsag(element.fejl);
    if (elementer.size() > vist)
        linjer << QStringLiteral("og %1 flere").arg(elementer.size() - vist);
    sig(linjer.join(u'\r'));
}

bool Kopimotor::eksistererFilen(const QString& source, const QString& target, bool kopieret)
{
    if (kopieret && platform::entryExists(target))
        return true;
    sigFilIkkeKopieret(source, target,
                       stoppet() ? QStringLiteral("Kopieringen blev standset.") : platform::fejlaarsag(sidsteFejl));
    return false;
}

void Kopimotor::sigFilIkkeKopieret(const QString& source, const QString& target, const QString& aarsag)
{
    sig(QStringLiteral("Der opstod en fejl. Filen: \r") + source + u'\r' + QStringLiteral("blev ikke kopieret til: ") + u'\r'
        + target + u'\r' + aarsag);
}

bool Kopimotor::eksistererMappe(const QString& source, const QString& target, int fejl)
{
    // A zero code with no folder at the target is reported with the cause for `ENOENT`.
    if (!fejl && erMappe(QFile::encodeName(target)))
        return true;
    sig(QStringLiteral("Der opstod en fejl, der afbrød processen. Mappen: \r") + source + u'\r'
        + QStringLiteral("blev ikke kopieret til: ") + u'\r' + target + u'\r' + platform::fejlaarsag(fejl ? fejl : ENOENT));
    return false;
}

bool Kopimotor::destinationIKilden(const QString& source, const QString& destination)
{
    // Canonical paths resolve links, so a destination reached through a link is caught; a missing
    // path gives an empty string and no report here.
    const QString kilde = QFileInfo(source).canonicalFilePath();
    const QString dest = QFileInfo(destination).canonicalFilePath();
    if (kilde.isEmpty() || dest.isEmpty() || (dest != kilde && !dest.startsWith(delimKon(kilde))))
        return false;
    sig(QStringLiteral("Mappen\r") + source + u'\r'
        + QStringLiteral("kan ikke kopieres eller flyttes ind i sig selv, da destinationen ligger i den."));
    return true;
}

void Kopimotor::kopierListerne(const Opgave& opgave)
{
    for (int i = 0; i < opgave.mapper.size(); ++i) {
        const QString& source = opgave.mapper[i];
        if (destinationIKilden(source, opgave.dest))
            continue;
        if (!erMappe(kildeBytes(source))) {
            sig(findesIkke(QStringLiteral("Mappen"), source));
            continue;
        }
        const QString target = stiMed(opgave.dest, getLastDirectory(QFile::decodeName(kildeBytes(source))));
        // Only a folder the paste created is recorded for undo, so undo never trashes a folder
        // that was there before.
        const bool ny = !platform::entryExists(target);
        bool helt = false;
        const int fejl = kopierTilMappe(kildeBytes(source), QFile::encodeName(target), QFile::encodeName(target), false, helt);
        if (fejl)
            ++ikkeKopierede;
        // A move records its elements once their sources are gone.
        else if (ny && !huskAnkomne)
            udfoerte.append(somEfterladt(source, target));
        if (eksistererMappe(source, target, fejl))
            fremgang.mappeFaerdig(Filfremgang::Fase::Kopiering, i);
    }
    for (const QString& source : opgave.filer) {
        tal.aktuel = source;
        QByteArray maal = QFile::encodeName(stiMed(opgave.dest, QFileInfo(source).fileName()));
        bool erstat = false;
        // Same order as in `kopierMappe`: the continuation check first, then the method.
        const Kopiudfald udfald = fortsat && ankomFoer(kildeBytes(source), maal) ? Kopiudfald::Kopieret
            : bestemMaal(kildeBytes(source), maal, erstat) ? kopierFil(kildeBytes(source), maal, erstat, nullptr, false, true)
                                                           : Kopiudfald::Udeladt;
        if (udfald == Kopiudfald::Kopieret) {
            husk(kildeBytes(source), maal);
            if (!huskAnkomne)
                udfoerte.append(somEfterladt(source, QFile::decodeName(maal)));
        }
        // Progress counts the file's size even when it was left out.
        kopiFremgang(getFilensSize(source));
        if (udfald != Kopiudfald::Udeladt)
            eksistererFilen(source, QFile::decodeName(maal), udfald == Kopiudfald::Kopieret);
        if (ikkePastede > 0)
            fremgang.ikkeOverskrevne(ikkePastede);
    }
    // The last batch is checked before the summary so that its failures appear in it.
    kontrollerVentende();
    sigIkkeAnkomne(ikkeAnkomne);
}

bool Kopimotor::sletFraLister(const Opgave& opgave)
{
    // Nothing is deleted before the copies are safe on disk.
    if (const int fejl = platform::skrivTilDisk(opgave.dest)) {
        sletningFejlede = true;
        sig(QStringLiteral("Kopierne kunne ikke skrives sikkert til drevet, så intet blev slettet ved flytningen: ")
            + platform::fejlaarsag(fejl));
        return false;
    }
    optaelSletning(opgave.mapper, opgave.filer, QStringLiteral("Sletningen er permanent"));
    fremgang.faseBegynder(Filfremgang::Fase::Sletning);
    // Only what arrived is deleted: a file whose copy arrived whole, a folder whose copy arrived
    // with all it held, and each only while its copy still stands (another program may have
    // removed it since).
    QList<IkkeAnkommet> forsvundne;
    // Returns true to keep a path. A source never recorded as arrived is kept silently; one whose
    // copy vanished or changed is kept and, if it holds nothing, reported.
    const auto behold = [this, &forsvundne](const QByteArray& sti) {
        if (!ankommet.contains(sti))
            return true;
        if (kopienStaar(sti))
            return false;
        // A folder that still holds what was kept is named by what it holds.
        if (!harIndhold(sti))
            forsvundne.append({QFile::decodeName(sti), platform::KopiForsvundet});
        return true;
    };
    const auto slettet = [this](qint64 bytes) {
        tal.posSize += bytes;
        --tal.antalFiler;
        fremgang.samletProcent(Filfremgang::Fase::Sletning, sletProcent());
        fremgang.mellemrum();
    };
    const bool alt = sletListerne(
        opgave.mapper, opgave.filer,
        [&](int, const QString& mappe) {
            // `behold` and `slettet` go to `sletTrae`; a nonzero return marks the delete as
            // failed.
            if (platform::sletTrae(kildeBytes(mappe), behold, slettet, platform::VedFejl::Fortsaet) == 0)
                return Udfald::Slettet;
            sletningFejlede = true;
            return Udfald::Fejl;
        },
        [&](const QString& fil) {
            const qint64 stoerrelse = getFilensSize(fil);
            // A kept file gives `Fejl` without setting `sletningFejlede`; its cause, if any, comes
            // through `forsvundne`.
            if (behold(kildeBytes(fil)))
                return Udfald::Fejl;
            if (::unlink(QFile::encodeName(fil).constData()) != 0) {
                sletningFejlede = true;
                return Udfald::Fejl;
            }
            --tal.antalFiler;
            tal.posSize += stoerrelse;
            return Udfald::Slettet;
        });
    fremgang.faseSlut(Filfremgang::Fase::Sletning);
    if (!forsvundne.isEmpty()) {
        sletningFejlede = true;
        sigIkkeAnkomne(forsvundne);
    }
    return alt;
}

// True when the recorded copy and the source both still exist with the same type, and regular
// files also with the same size.
bool Kopimotor::kopienStaar(const QByteArray& source) const
{
    const auto kopi = ankommet.constFind(source);
    struct stat kildeStat, kopiStat;
    if (kopi == ankommet.cend() || ::lstat(kopi->constData(), &kopiStat) != 0 || ::lstat(source.constData(), &kildeStat) != 0)
        return false;
    // A listed folder may be a link to one, whose copy is a folder.
    if (S_ISLNK(kildeStat.st_mode) && !S_ISLNK(kopiStat.st_mode) && ::stat(source.constData(), &kildeStat) != 0)
        return false;
    return (kildeStat.st_mode & S_IFMT) == (kopiStat.st_mode & S_IFMT)
        && (!S_ISREG(kildeStat.st_mode) || kildeStat.st_size == kopiStat.st_size);
}
