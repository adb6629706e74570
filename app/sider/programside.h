#pragma once

#include "app/mainsettings.h"

#include <QWidget>

class Handlingsregler;
class Programkontekst;
class QLabel;
class QListWidget;
class TMenuExeFiler;
template <class S>
class IndstillingsBinder;

// The page "Udvalgte programmer": the program list as tiles or large icons, the current program,
// and the buttons that run it or open the window of programs. A click makes a program the current
// one; a double click runs it.
class Programside : public QWidget {
    Q_OBJECT
public:
    // binder: the main settings' controls, among them the page's "Visningstyper".
    Programside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent);

    // The program list to show, once it is loaded; the page fills itself from it.
    void setProgramliste(TMenuExeFiler* liste);
    void loadProgramBox();
    // The current program's caption ("Valgt program" when there is none).
    void visValgtProgram(const QString& caption);

Q_SIGNALS:
    // The current program is to run with the current selection.
    void programKoeres();
    // The window of programs is to open.
    void programmerIndfoeres();
    // A program of the list became the current one.
    void programValgt(const QString& caption);

private:
    // The list as tiles or as large icons, as "Visningstyper" says.
    void visProgramBox();
    void programBoxClick(int nr);
    void programBoxDblClick(int nr);

    Programkontekst& program;
    Handlingsregler* regler;
    TMenuExeFiler* MenuExe = nullptr;
    QListWidget* programBox;
    QLabel* programLabel;
};
