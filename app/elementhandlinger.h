#pragma once

class QString;
class Tmainform;

// What the main window does with the current element through an explorer or a tool window: add it
// to a structure, search its kind of documents, make a shortcut to it, show or register a file a
// tool window found, and show the help page of the active window.
class Elementhandlinger {
public:
    explicit Elementhandlinger(Tmainform& main);

    void aInsertMappeExecute();
    void aFindDocExecute();
    void aInsertGenvejExecute();
    // Selects the file in the first explorer window, and deletes it to the trash when medDelete.
    void selectFromGal(const QString& aFilnavn, bool medDelete);
    // Puts a folder or file into the first explorer window's clipboard.
    void RegisterEleFromGal(const QString& aEleNavn);
    // The first explorer window shows a folder; a folder that is gone is said as one of the
    // program's important folders deleted.
    void visKalMappe(const QString& aMappe);
    // The help page of the active child window (F1).
    void aInfoExecute();

private:
    Tmainform& main;
};
