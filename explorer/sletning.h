#pragma once

#include <QObject>

class Operationstilstand;
class Programkontekst;
class Sidevaert;
class TDeleteObjekt;

// The explorer's deleting of the selected elements of the active tree, to the trash or
// permanently: its two actions and the delete engine, run as a long operation.
class Sletning : public QObject {
    Q_OBJECT
public:
    Sletning(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, QObject* parent);

    // Deletes the selected elements of the active tree, to the trash or permanently.
    // bekraeftet: the user has agreed to this deletion already, the confirmation window is not shown.
    void SletElementer(bool tilPapirkurv, bool bekraeftet = false);
    TDeleteObjekt* DeleteObj = nullptr;

private:
    void DeleteElementer(bool tilPapirkurv, bool bekraeftet);

    Sidevaert& vaert;
    Programkontekst& main;
    Operationstilstand& tilstand;
};
