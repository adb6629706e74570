#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The record of a paste in progress, kept in a file of its own in the data folder while it runs:
// its destination, its sources, the answers that hold for all of it, and the process whose hidden
// temporary copies it leaves until they are whole. The record belongs to that process while it
// runs; a record whose process is gone belongs to a paste that was interrupted, which can be
// cleaned up or continued.
namespace kopijournal {

struct Kopiering {
    QString dest;
    QStringList mapper;
    QStringList filer;
    qint64 pid = 0;
    bool flyt = false;
    // The conflict method in force (a Kopimotor::Metode) and the answer for all to replacing a
    // folder: 0 none yet, 1 yes to all, 2 no to all.
    int metode = 3;
    int mappesvar = 0;
    // A record of an earlier version tells neither the answers nor which sources are folders: it
    // can only be cleaned up.
    bool kanFortsaettes = true;
};

// Writes the record (its folder made when missing) with the start time of its process, so a later
// process of the same id is not taken for it; false when it could not be written.
bool skriv(const QString& fil, const Kopiering& kopiering);
void fjern(const QString& fil);
std::optional<Kopiering> laes(const QString& fil);

// The records in mappe of pastes whose process no longer runs.
QStringList afbrudte(const QString& mappe);

// The message for the user about an interrupted paste, with what the two answers do.
QString besked(const Kopiering& kopiering);

// For an interrupted paste: removes the unfinished copies (hidden files and folders) its process
// left at the destination (directly in it and below the folders it copied into; links are never
// followed) and the record. How many were removed; -1 when the record cannot be read.
int ryd(const QString& fil);

// Takes the interrupted paste k, read from the record fil, over to be continued by this process:
// its record is written anew as this process's in nyFil (none when empty), its hidden unfinished
// files are removed, its hidden folders (whose files are whole or under their final names, to be
// checked) get this process's temporary names, and then its old record goes; a crash midway
// leaves every unfinished copy found by one record or the other. The record as this process's,
// and the hidden folders taken over.
Kopiering overtag(const QString& fil, const Kopiering& k, const QString& nyFil, QList<QByteArray>& overtagne);

// The record's name for a paste continued from the record fil, beside any other record.
QString fortsatNavn(const QString& fil);

}  // namespace kopijournal
