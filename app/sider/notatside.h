#pragma once

#include <QWidget>
#include <functional>

class Handlingsregler;
class Programkontekst;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class StifinderVindue;

// The page "Notater": plain-text notes in NotatMappe, one file per heading, with the actions that
// save and load them (Ctrl+G and Ctrl+H where the focus is on the page).
class Notatside : public QWidget {
    Q_OBJECT
public:
    // aktivStifinder: the active explorer window, or none, for showing the notes folder.
    Notatside(Programkontekst& program, std::function<StifinderVindue*()> aktivStifinder, QWidget* parent);

    // The list of NotatMappe's notes.
    void loadNotater();

private:
    void aGemNotatExecute();
    void aHentNotatExecute();
    void nytNotat();
    void visNotatmappe();
    // True when the note has no unsaved changes, or the user says to leave them.
    bool notatKanForlades(const QString& spoergsmaal);

    Programkontekst& program;
    std::function<StifinderVindue*()> aktivStifinder;
    Handlingsregler* regler;
    QLineEdit* notatEdit;
    QLabel* NotatLabel;
    QListWidget* notatBox;
    QPlainTextEdit* notatMemo;
    // Whether the heading was typed into since the note was last saved or loaded (saving over an
    // existing note then asks first).
    bool nytNotatNavn = false;
};
