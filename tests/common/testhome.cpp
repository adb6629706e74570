/*
 * Gives each test its own HOME. The constructor points HOME at the temporary folder dir, unsets
 * the XDG folder variables so only HOME decides where those folders are, and makes Danish the
 * default locale. The destructor restores HOME and deletes the tree. write and make create entries
 * below it by relative path.
 */
#include "tests/common/testhome.h"

#include "platform/filedelete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
const char* const xdgVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

TestHome::TestHome()
    : oldHome(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(dir.path()));
    for (const char* name : xdgVariables)
        qunsetenv(name);
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
}

TestHome::~TestHome()
{
    qputenv("HOME", oldHome);
    // Removed by its bytes first: the temporary folder cannot remove a name that is not valid text.
    platform::sletTrae(QFile::encodeName(dir.path()));
}

void TestHome::write(const QString& relative, const QByteArray& bytes) const
{
    const QString file = *this / relative;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(file));
}

void TestHome::make(const QStringList& entries) const
{
    for (const QString& entry : entries) {
        // A trailing slash makes the entry a folder. Any other entry becomes an empty file, and
        // write makes its parent folders first.
        if (entry.endsWith(u'/'))
            QDir().mkpath(*this / entry);
        else
            write(entry, QByteArray());
    }
}
