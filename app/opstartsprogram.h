#pragma once

#include <QObject>
#include <QString>

class Programkontekst;
class QTimer;

// The switch that adds the program to the programs started at log-in, or removes it again: a link
// to the program is made in PlaceringsMappe, and once it has appeared (a tick a second, ten ticks
// at most) the start-up entry is written, or removed when there is one already.
class Opstartsprogram : public QObject {
    Q_OBJECT
public:
    Opstartsprogram(Programkontekst& program, QObject* parent);

    // Says that it takes a while, then starts.
    void startProgDoButtonClick();
    void makeOpstartProg();
    void startProgTimerTimer();
    QTimer* startProgTimer() const { return spTimer; }
    QString SPtimerFilename;
    int SPtimerCount = 0;

Q_SIGNALS:
    // An entry was written to or removed from the start-up folder.
    void opstartsmappeAendret(const QString& mappe);

private:
    Programkontekst& program;
    QTimer* spTimer;
};
