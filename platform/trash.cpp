/*
 * Moves elements into a per-user trash in the freedesktop.org layout, puts them back, and lists
 * and empties the trash folders of a mount. flytTilPapirkurv picks a trash through papirkurvFor,
 * claims a free name by creating its information file exclusively, then renames the element into
 * "files". Across file systems, flytKopierende copies the tree, writes it to disk and only then
 * removes the source. gendanFraPapirkurv goes the same way back and removes the information file
 * only once the element is in place. emptyTrash clears exactly the folders that trashFolders
 * returns.
 */
#include "platform/trash.h"

#include "platform/drives.h"
#include "platform/filecopy.h"
#include "platform/filedelete.h"
#include "platform/filesystem.h"
#include "platform/registry.h"
#include "platform/userfolders.h"

#include <QDateTime>
#include <QDir>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// stat follows links, so a link is judged by the device of what it points at; false when either
// path cannot be read.
bool sammeFilsystem(const QString& a, const QString& b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev;
}

QString stiMedRod(const QString& top, const QString& navn)
{
    // Keeps the root mount from giving a double slash: "/" and ".Trash" give "/.Trash".
    return top.endsWith(u'/') ? top + navn : top + u'/' + navn;
}

bool egenMappe(const QString& path)
{
    const QFileInfo info(path);
    // isDir follows a link, so the link test keeps a link to a folder out.
    return info.isDir() && !info.isSymLink();
}

}  // namespace

namespace {

// The mount point of the file system that holds path.
QString monteringAf(const QString& path)
{
    // The longest mount point that is path or above it wins: "/media/usb/a" with mounts "/media"
    // and "/media/usb" gives "/media/usb". The added slash keeps "/media/usbx" from matching
    // "/media/usb".
    QString best = QStringLiteral("/");
    for (const DriveInfo& drive : get<Drives>().mounted()) {
        const QString& rod = drive.mountPoint;
        if ((path == rod || path.startsWith(rod + u'/')) && rod.size() > best.size())
            best = rod;
    }
    return best;
}

// A trash folder with its "files" and "info" folders, made when missing; empty when it cannot be
// used (not a real folder of ours).
QString klarPapirkurv(const QString& trash)
{
    // The trash comes before its subfolders, so their mkdir finds the parent already made.
    for (const QString& del : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        const QByteArray bytes = QFile::encodeName(del);
        if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST)
            return {};
        struct stat st;
        // lstat makes a link standing in a folder's place fail the folder test, and a folder owned
        // by another user is refused.
        if (::lstat(bytes.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            return {};
    }
    return trash;
}

// The trash for what is deleted from path, and the path as its information file names it.
std::pair<QString, QString> papirkurvFor(const QString& path, const struct stat& st)
{
    const QString dataHome = get<UserFolders>().path(UserFolder::AppData);
    QDir().mkpath(dataHome);
    struct stat hjem;
    // An element on the same device as the data folder goes to the home trash and keeps its
    // absolute path.
    if (::stat(QFile::encodeName(dataHome).constData(), &hjem) == 0 && hjem.st_dev == st.st_dev)
        return {klarPapirkurv(dataHome + QStringLiteral("/Trash")), path};
    const QString top = monteringAf(path);
    // In a mount's trash, the information file names the path relative to the mount's top.
    const QString relativ = QDir(top).relativeFilePath(path);
    const QString uid = QString::number(::getuid());
    const QString faelles = stiMedRod(top, QStringLiteral(".Trash"));
    struct stat fs;
    const QByteArray faellesBytes = QFile::encodeName(faelles);
    // The shared ".Trash" is used only when it is a real folder with the sticky bit; each user
    // gets a subfolder named by uid.
    if (::lstat(faellesBytes.constData(), &fs) == 0 && S_ISDIR(fs.st_mode) && (fs.st_mode & S_ISVTX))
        if (const QString trash = klarPapirkurv(faelles + u'/' + uid); !trash.isEmpty())
            return {trash, relativ};
    if (const QString trash = klarPapirkurv(stiMedRod(top, QStringLiteral(".Trash-") + uid)); !trash.isEmpty())
        return {trash, relativ};
    // A mount where no trash can be made (read-only, or its top is not ours to write): the home
    // trash takes the element, by copying.
    return {klarPapirkurv(dataHome + QStringLiteral("/Trash")), path};
}

// Puts path at maal on another file system: a whole copy first, written to disk, then path is
// removed; when the copy or the writing to disk fails the copy is removed again and path stays.
// 0, or the system's error code.
int flytKopierende(const QString& path, const QString& maal)
{
    const QByteArray kilde = QFile::encodeName(path);
    const QByteArray til = QFile::encodeName(maal);
    // The write to disk runs only after a whole copy; on either failure the partial copy is
    // removed and the source is kept.
    int fejl = kopierTrae(kilde, til);
    if (!fejl)
        fejl = skrivTilDisk(maal);
    if (fejl) {
        sletTrae(til);
        return fejl;
    }
    return sletTrae(kilde);
}

}  // namespace

namespace {

// Sets the error code when asked for and says the failure.
bool fejlkode(int* errnoUd, int kode)
{
    if (errnoUd)
        *errnoUd = kode;
    return false;
}

}  // namespace

bool flytTilPapirkurv(const QString& path, int* errnoUd, QString* stedUd)
{
    const auto fejl = [errnoUd](int kode) { return fejlkode(errnoUd, kode); };
    const QString sti = QFileInfo(path).absoluteFilePath();
    struct stat st;
    if (::lstat(QFile::encodeName(sti).constData(), &st) != 0)
        return fejl(errno);
    const auto [trash, navngivet] = papirkurvFor(sti, st);
    if (trash.isEmpty())
        return fejl(EACCES);
    const QString navn = QFileInfo(sti).fileName();
    const QByteArray indhold = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(navngivet, "/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "\n";
    // Tries "name", "name.2", "name.3" and so on up to 9999. The exclusive create of the
    // information file claims a name, so two processes never share one.
    for (int n = 1; n < 10000; ++n) {
        const QString kandidat = n == 1 ? navn : navn + QStringLiteral(".%1").arg(n);
        const QByteArray info = QFile::encodeName(trash + QStringLiteral("/info/") + kandidat + QStringLiteral(".trashinfo"));
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fejl(errno);
        }
        // A short write counts as a failure: the information file is removed below and no move
        // happens.
        const bool skrevet = ::write(fd, indhold.constData(), size_t(indhold.size())) == indhold.size();
        ::close(fd);
        const QString maal = trash + QStringLiteral("/files/") + kandidat;
        const auto flyttet = [&] {
            if (stedUd)
                *stedUd = maal;
            return true;
        };
        // renameNoReplace never replaces an entry in "files"; an existing one gives EEXIST and the
        // next number.
        if (skrevet && renameNoReplace(sti, maal))
            return flyttet();
        // EXDEV comes when the home trash takes an element from another file system. The existence
        // check keeps the copy from merging into an entry already there.
        if (skrevet && errno == EXDEV && !entryExists(maal)) {
            const int fejlet = flytKopierende(sti, maal);
            if (fejlet == 0)
                return flyttet();
            ::unlink(info.constData());
            return fejl(fejlet);
        }
        const int kode = errno;
        ::unlink(info.constData());
        // The information name was free but "files" already held the name, so the next number is
        // tried.
        if (kode == EEXIST)
            continue;
        return fejl(kode ? kode : EIO);
    }
    // All 9999 names are taken.
    return fejl(EEXIST);
}

bool gendanFraPapirkurv(const QString& sted, const QString& original, int* errnoUd)
{
    const QFileInfo element(sted);
    // ".../Trash/files/x" gives ".../Trash/info/x.trashinfo".
    const QString info = QDir::cleanPath(element.absolutePath() + QStringLiteral("/../info/") + element.fileName()
                                         + QStringLiteral(".trashinfo"));
    if (!entryExists(sted))
        return fejlkode(errnoUd, ENOENT);
    // Restoring never overwrites: an existing original fails with EEXIST.
    if (entryExists(original))
        return fejlkode(errnoUd, EEXIST);
    if (!QDir().mkpath(QFileInfo(original).absolutePath()))
        return fejlkode(errnoUd, errno ? errno : EACCES);
    // The information file is removed only after the element is back, so a failed restore leaves
    // the trash entry whole.
    if (!renameNoReplace(sted, original)) {
        if (errno != EXDEV)
            return fejlkode(errnoUd, errno);
        if (const int fejlet = flytKopierende(sted, original))
            return fejlkode(errnoUd, fejlet);
    }
    ::unlink(QFile::encodeName(info).constData());
    return true;
}

QStringList trashFolders(const QString& mountPoint)
{
    QStringList folders;
    const QString home = get<UserFolders>().path(UserFolder::AppData) + QStringLiteral("/Trash");
    // The home trash is listed only when it lies on this mount.
    if (egenMappe(home) && sammeFilsystem(home, mountPoint))
        folders.append(home);
    const QString uid = QString::number(::getuid());
    const QString root = mountPoint.endsWith(u'/') ? mountPoint : mountPoint + u'/';
    // The contains check stops a home trash that is also one of these paths from being listed
    // twice.
    for (const QString& mount : {root + QStringLiteral(".Trash/") + uid, root + QStringLiteral(".Trash-") + uid})
        if (egenMappe(mount) && !folders.contains(mount))
            folders.append(mount);
    return folders;
}

bool emptyTrash(const QString& mountPoint)
{
    bool ok = true;
    for (const QString& trash : trashFolders(mountPoint)) {
        for (const char* del : {"files", "info"}) {
            const QString folder = trash + u'/' + QLatin1String(del);
            if (!egenMappe(folder))
                continue;
            const QDir dir(folder);
            // Hidden and System make dot files, sockets and broken links show up too.
            for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                // A link is removed itself; a folder with all it holds, links inside never followed.
                const bool fjernet = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                          : QFile::remove(entry.filePath());
                // After one failure the result stays false, but the loop still removes the rest.
                ok = ok && fjernet;
            }
        }
    }
    return ok;
}

}  // namespace platform
