#pragma once

#include "fileops/motor/historik.h"

#include <QObject>
#include <QString>
#include <functional>

class Programkontekst;
class QProgressBar;

// The state an explorer shares between its long operations (paste, delete, rename, information,
// drag): how many run, whether functions are allowed meanwhile, the kind of the active tree's
// selected node, the busy indicator, a close asked for while one ran, and the history of what the
// operations changed.
class Operationstilstand : public QObject {
    Q_OBJECT
public:
    // historikfil: where the history is kept; it is read here.
    Operationstilstand(Programkontekst& main, const QString& historikfil, QObject* parent);

    // The busy indicator beside the file-action bar, for the window's layout to place.
    QProgressBar* indikator() const { return AktivitetBoks; }
    // While another operation runs and "Informer" is on, asks first; true to go on.
    bool maaFortsaette(const QString& spoergsmaal);
    // Runs arbejde as a long operation: counted in the main window and here; art 1 reports a
    // finished paste, 2 a finished delete.
    void langOperation(int art, const std::function<void()>& arbejde);
    void setAktivitetsNr(int antal, int art);
    // An operation is held (paused) or goes on: the busy bar rests while it is held.
    void holdAktivitet(bool holdt);
    // Tells the result of an operation in the information box, when "Besked" is on.
    void visResultat(const QString& tekst);

    int aktivitetsAntal() const { return antal; }
    bool funkTilladt() const { return tilladt; }
    // The kind of the active tree's selected node, which the file actions' rules read.
    int funkNo() const { return nodeArt; }
    void setFunkNo(int art) { nodeArt = art; }
    // The window was asked to close while an operation ran: the running operation is asked to
    // stop, and the window closes when it has ended.
    bool lukEfterOperation() const { return lukEfter; }
    void lukNaarFaerdig();

    Historik& historik() { return historikken; }
    // Records an operation in the history and tells so; nothing when it changed nothing.
    void optag(Historikpost::Art art, const QList<Historikelement>& elementer);

Q_SIGNALS:
    // The count changed by setAktivitetsNr; art as given to it.
    void aktivitetAendret(int art);
    // The last operation ended after a close was asked for: the window closes now.
    void lukVinduet();
    // The running operation is to stop at its next step.
    void stopBedt();
    // An operation was recorded in the history, or one was taken back.
    void historikAendret();

private:
    Programkontekst& main;
    QProgressBar* AktivitetBoks;
    int antal = 0;
    bool tilladt = true;
    int nodeArt = -1;
    bool lukEfter = false;
    Historik historikken;
};
