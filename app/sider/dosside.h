#pragma once

#include <QWidget>

class Beskeder;
class Handlingsregler;
class Programkontekst;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TReopenFilerY;

// The page "Dos": the list of console commands, each a file in dosMappe whose name is the command
// and whose lines are its description, with the actions that edit the list, and the buttons that
// ask the window for a console, PowerShell or the run box.
class Dosside : public QWidget {
    Q_OBJECT
public:
    Dosside(Programkontekst& program, QWidget* parent);

    // The boxes the command list tells its own failures in, made after the page.
    void setBeskeder(Beskeder* beskeder);
    // The command list from "dosfiler.txt"; without that file, from the command files there are.
    void hentDosFiler();

Q_SIGNALS:
    void konsolOensket();
    void powerShellOensket();
    void koerboksOensket();

private:
    // Writes the command list's file; a failure is said and leaves "Gem" enabled.
    bool gemDosListe();
    void aInsertDosExecute();
    void aSletDosExecute();
    // Moves the selected command one place up (-1) or down (1).
    void flytDos(int retning);
    void sorterDos();
    void redigerDos(QTabWidget* dosBog);
    void nyDos();

    Programkontekst& program;
    Handlingsregler* regler;
    TReopenFilerY* dosFiler;
    QListWidget* dosBoxen;
    QPlainTextEdit* MemoDos;
    QLineEdit* dosEdit;
    QPlainTextEdit* dosMemo;
    QCheckBox* dosCheck;
    QPushButton* gemDosKnap;
};
