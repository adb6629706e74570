/*
 * Holds path and name helpers: joining with "/", comparing text with only ASCII letters folded to
 * lower case, reading extensions, and finding a free name for a copy. A free name is found by
 * cutting an old marker word off the name, then adding the marker and " (n)" until nothing exists
 * at the path. Also renames extensions across a folder and words the messages that report it.
 */
#include "core/pathhelpers.h"

#include "platform/filesystem.h"
#include "core/beskeder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

QString delimKon(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString stiMed(const QString& base, const QString& name)
{
    return delimKon(base) + name;
}

namespace {
// Folds only ASCII A–Z, so "Æ" and "æ" stay different.
char16_t foldAZ(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
}  // namespace

bool sammeTekst(const QString& a, const QString& b)
{
    // The length test is a quick way out before the character walk.
    return a.size() == b.size() && sammenlignTekst(a, b) == 0;
}

QString foldetAZ(QString tekst)
{
    for (QChar& c : tekst)
        c = QChar(foldAZ(c.unicode()));
    return tekst;
}

int sammenlignTekst(const QString& a, const QString& b)
{
    // Compares characters after folding, then length: "abc" against "ABD" gives -1 at c<d, and
    // "ab" against "abc" gives -1 on length.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = foldAZ(a[i].unicode());
        const char16_t y = foldAZ(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // Keeps the closing slash, so the folder can be joined directly with a name; a path without a
    // slash gives an empty folder.
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString trimBlanks(QString text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    qsizetype end = text.size();
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

// The name cut before the first of its blank-separated words that is the marker word, when the
// name has two words or more; a cut that would leave no name at all is not made.
QString withoutMarker(const QString& name, const QString& subTekst)
{
    // Splits on single blanks, so a double blank gives an empty word. Example: "Noter kopi (2)"
    // with marker "kopi" is cut to "Noter", while "kopi 2" stays whole because the cut would be
    // empty.
    const QStringList words = name.split(u' ');
    if (words.size() < 2)
        return name;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (sammeTekst(trimBlanks(words[i]), subTekst)) {
            const QString cut = trimBlanks(words.mid(0, i).join(u' '));
            return cut.isEmpty() ? name : cut;
        }
    }
    return name;
}

}  // namespace

QString filExt(const QString& path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 gives a name starting with a dot, such as ".bashrc", no extension; "a.tar.gz" gives
    // ".gz".
    return dot > 0 ? name.mid(dot) : QString();
}

QString getLastDirectory(const QString& path)
{
    if (path == u"/")
        return path;
    // A path ending in "/" has no last name here and gives an empty string.
    if (path.isEmpty() || path.endsWith(u'/'))
        return {};
    return fileNameOf(path);
}

QString getNewDirectoryName(const QString& aDirectory, const QString& subTekst)
{
    // "/x/Noter kopi (1)" with marker "kopi" starts at "/x/Noter". If that folder exists, the next
    // tries are "/x/Noter kopi (1)", then "(2)". Only a folder blocks a name; a file of that name
    // does not.
    QString base = trimBlanks(aDirectory);
    const QString name = fileNameOf(base);
    base = base.left(base.size() - name.size()) + withoutMarker(name, subTekst);
    QString candidate = base;
    for (int n = 1; QFileInfo(candidate).isDir(); ++n)
        candidate = base + u' ' + subTekst + QStringLiteral(" (%1)").arg(n);
    return candidate;
}

QString getNewFilename(const QString& oldFilename, const QString& newName, const QString& subTekst,
                       Beskeder& beskeder)
{
    const QString folder = folderOf(oldFilename);
    const QString oldExt = filExt(oldFilename);
    const QString newExt = filExt(newName);
    QString ext = oldExt;
    // The question is asked only for a different extension, compared with ASCII case folded, so
    // ".TXT" against ".txt" asks nothing.
    if (!newExt.isEmpty() && !sammeTekst(newExt, oldExt)) {
        const auto svar = beskeder.spoerg(QStringLiteral("Filen var af type: ") + oldExt + u'\n'
                                              + QStringLiteral("Skal den omdøbes til at være af type ") + newExt
                                              + u'?',
                                          Beskeder::AlleCheck::Skjul);
        if (svar.ja)
            ext = newExt;
    }
    // The new extension is stripped even when the answer is no: "a.txt" renamed to "b.md" and
    // refused gives "b" + subTekst + ".txt".
    const QString name = newName.left(newName.size() - newExt.size());
    // The marker follows the name directly, with no blank, unlike getNewFilnavn.
    QString candidate = folder + name + subTekst + ext;
    for (int n = 1; platform::entryExists(candidate); ++n)
        candidate = folder + name + subTekst + QStringLiteral(" (%1)").arg(n) + ext;
    return candidate;
}

QString getNewFilnavn(const QString& source, const QString& subTekst)
{
    const QString folder = folderOf(source);
    const QString ext = filExt(source);
    const QString fileName = fileNameOf(source);
    const QString original = fileName.left(fileName.size() - ext.size());
    const QString name = withoutMarker(original, subTekst);
    // A name without the marker word starts as the source itself. "/d/brev kopi.txt" with marker
    // "kopi" starts at "/d/brev.txt", and if that is taken becomes "/d/brev kopi (1).txt".
    QString result = name == original ? source : folder + name + ext;
    for (int n = 1; platform::entryExists(result); ++n)
        result = folder + name + u' ' + subTekst + QStringLiteral(" (%1)").arg(n) + ext;
    return result;
}

bool erDetEnBilledfil(const QString& extS)
{
    static const QStringList billeder = {".jpg", ".png", ".bmp", ".ico", ".gif"};
    // Lower-cased first, so ".JPG" counts.
    return billeder.contains(extS.toLower());
}

bool erDetEnTekstfil(const QString& extS)
{
    static const QStringList tekster = {".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css",
                                        ".txt", ".wsf", ".xml", ".rtf", ".asa", ".ps1"};
    return tekster.contains(extS.toLower());
}

int renameFilExtIn(const QString& aMappe, const QString& oldExt, const QString& newExt, bool alleMapper,
                   QList<QPair<QString, QString>>* omdoebte)
{
    if (!QFileInfo(aMappe).isDir())
        return -1;
    QStringList found;
    // Links to folders are never followed, so a walk cannot leave the folder or run in circles.
    QDirIterator walk(aMappe, QDir::Files | QDir::Hidden | QDir::System,
                      alleMapper ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString name = walk.fileName();
        // Every path is gathered before any rename, so the walk never meets a renamed file.
        if (name.size() >= oldExt.size() && sammeTekst(name.right(oldExt.size()), oldExt))
            found.append(path);
    }
    for (const QString& path : found) {
        // Skips a file that is gone by now.
        if (!platform::entryExists(path))
            continue;
        // The part replaced is the extension as filExt sees it, not the length of oldExt: "a.txt"
        // becomes "a" + newExt.
        const QString target = path.left(path.size() - filExt(path).size()) + newExt;
        // An existing target is left alone, and renameNoReplace refuses to overwrite.
        if (!platform::entryExists(target) && platform::renameNoReplace(path, target) && omdoebte)
            omdoebte->append({path, target});
    }
    // Returns the number found, not the number renamed; endelsesomdoebning takes both.
    return int(found.size());
}

QString endelsesomdoebning(int fundne, int omdoebte)
{
    QString tekst = QStringLiteral("Der blev omdøbt %1 %2.").arg(omdoebte).arg(omdoebte == 1 ? QStringLiteral("fil")
                                                                                                : QStringLiteral("filer"));
    // Five found and three renamed add a second sentence about 2 files.
    if (const int ikke = fundne - omdoebte; ikke > 0)
        tekst += QStringLiteral("\r%1 %2 ikke omdøbes, fordi det nye navn var taget eller ikke kunne skrives.")
                     .arg(ikke)
                     .arg(ikke == 1 ? QStringLiteral("fil kunne") : QStringLiteral("filer kunne"));
    return tekst;
}

QString udenLinjeskift(QString tekst)
{
    // "\r\n" is replaced first, so it becomes a single blank and not two.
    return tekst.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}

bool harLinjeskift(const QString& tekst) { return tekst.contains(u'\r') || tekst.contains(u'\n'); }
