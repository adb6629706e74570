// The switch that adds the program to the programs started at log-in, or removes it again.
#include "app/opstartsprogram.h"

#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "platform/autostart.h"
#include "platform/registry.h"
#include "platform/shelllinks.h"
#include "platform/userfolders.h"
#include "core/pathhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {
// With the one-second interval set in the constructor, the link has ten seconds to appear before
// the failure is reported.
constexpr int maxTicks = 10;
const QString linkName = QStringLiteral("qvmMirvel.lnk");
const QString startupEntryName = QStringLiteral("qvmMirvel.desktop");
const QString failedText = QStringLiteral("Det lykkedes ikke at indføre programmet som startprogram.");
}  // namespace

Opstartsprogram::Opstartsprogram(Programkontekst& program, QObject* parent)
    : QObject(parent), program(program), spTimer(new QTimer(this))
{
    spTimer->setObjectName(QStringLiteral("startProgTimer"));
    spTimer->setInterval(1000);
    connect(spTimer, &QTimer::timeout, this, &Opstartsprogram::startProgTimerTimer);
}

void Opstartsprogram::startProgDoButtonClick()
{
    program.beskeder()->sig(QStringLiteral("Det kan tage lidt tid.\nTryk OK-Knappen for at starte funktionen.\n"
                                           "Der bringes en information, når funktionen er gennemført."));
    makeOpstartProg();
}

void Opstartsprogram::makeOpstartProg()
{
    const QString programfil = QCoreApplication::applicationFilePath();
    if (!QFileInfo(programfil).isFile()) {
        program.beskeder()->sig(QStringLiteral("Genvejens mål blev ikke fundet."));
        return;
    }
    // Cleared first, so when PlaceringsMappe is not a folder, no link is made and the timer still
    // runs. With the empty name never matching, it fails after maxTicks ticks.
    SPtimerFilename.clear();
    if (QFileInfo(program.opt.PlaceringsMappe).isDir()) {
        SPtimerFilename = delimKon(program.opt.PlaceringsMappe) + linkName;
        // A link that cannot be made is reported when it has not appeared by the last tick.
        platform::createShellLink(programfil, SPtimerFilename);
    }
    SPtimerCount = 0;
    // The outcome is judged by startProgTimerTimer on each tick, not by anything createShellLink
    // returns here.
    spTimer->start();
}

void Opstartsprogram::startProgTimerTimer()
{
    ++SPtimerCount;
    const QFileInfo link(SPtimerFilename);
    // The link counts as made only once it exists as a symbolic link; its target then becomes the
    // program that the start-up entry names.
    if (!SPtimerFilename.isEmpty() && link.isSymLink()) {
        spTimer->stop();
        SPtimerCount = 0;
        const QString startupFolder = platform::get<platform::UserFolders>().path(platform::UserFolder::Autostart);
        // A desktop without any start-up program yet has no such folder: it is made here.
        if (!QDir().mkpath(startupFolder)) {
            program.beskeder()->sig(QStringLiteral("Startup-mappen kunne ikke findes.\n"));
            return;
        }
        const QString entry = startupFolder + u'/' + startupEntryName;
        // An existing entry, even a dangling link, makes this click a removal, so the same button
        // both adds and removes the program.
        if (QFileInfo(entry).exists() || QFileInfo(entry).isSymLink()) {
            program.beskeder()->sig(QFile::remove(entry) ? QStringLiteral("Programmet blev fjernet som StartUp-program.")
                                                         : failedText);
        } else {
            const bool written = platform::writeAutostartEntry(entry, link.symLinkTarget());
            program.beskeder()->sig(written ? QStringLiteral("Programmet er indført som StartUp-program.") : failedText);
        }
        // Emitted after both an addition and a removal, whatever their outcome.
        Q_EMIT opstartsmappeAendret(startupFolder);
        return;
    }
    // Reached only while no link has appeared. For example, on the tenth tick SPtimerCount is 10,
    // and the timer stops with the failure message.
    if (SPtimerCount >= maxTicks) {
        spTimer->stop();
        SPtimerCount = 0;
        program.beskeder()->sig(failedText);
    }
}
