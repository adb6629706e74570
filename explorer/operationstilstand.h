#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Programkontekst;
class QProgressBar;

// The state an explorer shares between its long operations (paste, delete, rename, information,
// drag): how many run, whether functions are allowed meanwhile, the kind of the active tree's
// selected node, the busy indicator, and a close asked for while one ran.
class Operationstilstand : public QObject {
    Q_OBJECT
public:
    Operationstilstand(Programkontekst& main, QObject* parent);

    // The busy indicator beside the file-action bar, for the window's layout to place.
    QProgressBar* indikator() const { return AktivitetBoks; }
    // While another operation runs and "Informer" is on, asks first; true to go on.
    bool maaFortsaette(const QString& spoergsmaal);
    // Runs arbejde as a long operation: counted in the main window and here; art 1 reports a
    // finished paste, 2 a finished delete.
    void langOperation(int art, const std::function<void()>& arbejde);
    void setAktivitetsNr(int antal, int art);

    int aktivitetsAntal() const { return antal; }
    bool funkTilladt() const { return tilladt; }
    // The kind of the active tree's selected node, which the file actions' rules read.
    int funkNo() const { return nodeArt; }
    void setFunkNo(int art) { nodeArt = art; }
    // The window was asked to close while an operation ran; it closes when the operation ends.
    bool lukEfterOperation() const { return lukEfter; }
    void lukNaarFaerdig() { lukEfter = true; }

Q_SIGNALS:
    // The count changed by setAktivitetsNr; art as given to it.
    void aktivitetAendret(int art);
    // The last operation ended after a close was asked for: the window closes now.
    void lukVinduet();

private:
    Programkontekst& main;
    QProgressBar* AktivitetBoks;
    int antal = 0;
    bool tilladt = true;
    int nodeArt = -1;
    bool lukEfter = false;
};
