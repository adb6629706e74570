#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// What one file operation changed for one element, as taking it back needs to know it.
struct Historikelement {
    // The element's path before: a renamed or moved element's old path, a trashed one's original
    // place; empty for an element that was made.
    QString fra;
    // Its path after: the new name, the made element, the arrived copy, the destination, its place
    // in the trash; empty for an element deleted for good.
    QString til;
    qint64 stoerrelse = -1;  // a file's size as the operation left it; -1 for a folder
    QDateTime aendret;       // its modification time as the operation left it

    bool operator==(const Historikelement&) const = default;
};

// The element at til as it stands now: its size and modification time recorded.
Historikelement somEfterladt(const QString& fra, const QString& til);

// One operation of an explorer's history: what the user did and what it changed.
struct Historikpost {
    enum class Art { Omdoeb, NyMappe, NyFil, Kopi, Flyt, Papirkurv, Slettet };
    Art art = Art::Omdoeb;
    QDateTime udfoert;
    QList<Historikelement> elementer;
    bool fortrudt = false;

    // What the user did, as the list and the hint name it: "Omdøb a.txt til b.txt",
    // "Flyt 12 elementer til /sti".
    QString beskrivelse() const;
    // A delete for good cannot be taken back; everything else can.
    bool kanFortrydes() const { return art != Art::Slettet; }
    bool operator==(const Historikpost&) const = default;
};

// An explorer's history of file operations, oldest first, at most the last `maksimum`. It is kept
// in a small file beside the explorer's settings, written whole each time it changes.
class Historik {
public:
    static constexpr int maksimum = 50;
    explicit Historik(QString filnavn);

    // Reads the file; none, or one that cannot be read, gives an empty history.
    void hent();
    const QList<Historikpost>& poster() const { return liste; }
    // Records a finished operation, the oldest leaving when there are more than `maksimum`. False
    // when the file could not be written (the history in memory has it all the same).
    bool tilfoej(Historikpost post);
    // The newest operation that can be taken back and is not; -1 when there is none.
    qsizetype naesteFortrydelse() const;
    // Marks an operation taken back, or done again; false when the file could not be written.
    bool saetFortrudt(qsizetype index, bool fortrudt);

private:
    bool gem() const;

    QString filnavn;
    QList<Historikpost> liste;
};
