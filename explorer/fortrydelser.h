#pragma once

#include "fileops/motor/historik.h"

#include <QObject>
#include <QStringList>
#include <optional>

class Operationstilstand;
class Programkontekst;
class QMenu;
class Sidevaert;
class TPasteObjekt;

// Taking the explorer's file operations back, also after a restart: "Fortryd" (Alt+Backspace)
// takes back the newest operation not yet taken back, its menu lists the last operations newest
// first, and "Gentag" (Alt+Shift+Backspace) does the last one taken back again, once. Elements no
// longer as the operation left them are left alone and named; nothing is overwritten unasked.
class Fortrydelser : public QObject {
    Q_OBJECT
public:
    Fortrydelser(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, QObject* parent);

    void FortrydExecute();
    // Takes back each operation not yet taken back from the newest down to the one at index.
    void fortrydTil(qsizetype index);
    void GentagExecute();
    // The menu of the last operations, as the button and the page show it.
    QMenu* menu() const { return liste; }

private:
    // Takes back the operation at index as far as it can, and tells what was left alone.
    void fortrydEn(qsizetype index);
    // Moves elements back where they came from through the paste engine, with its progress,
    // Stop and conflict questions; the lines of those left alone are added to ikkeFortrudt.
    int flytTilbage(const QList<Historikelement>& elementer, QStringList& ikkeFortrudt);
    // Copies or moves (flyt) each element's fra into the folder of its til, folder by folder.
    QList<Historikelement> overfoer(const QList<Historikelement>& elementer, bool flyt);
    void fyldMenu();
    // A new operation was recorded: the one taken back is no longer done again.
    void efterNyOperation();
    // The hint of "Fortryd" and the rules after the history changed.
    void visHistorikken();

    Sidevaert& vaert;
    Programkontekst& main;
    Operationstilstand& tilstand;
    QMenu* liste;
    TPasteObjekt* flytter;
    // The operation last taken back, which "Gentag" does again.
    std::optional<Historikpost> gentagelse;
};
