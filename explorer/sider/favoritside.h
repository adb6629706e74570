#pragma once

#include <QWidget>

class Programkontekst;
class QLineEdit;
class Sidevaert;
class TReopenFilerX;

// One of the explorer's favourite pages, "sideFav1" of the favourite folders or "sideFav2" of the
// favourite files: the list, its lines moved, removed, renamed and sorted, outlines made from it,
// its folder or file shown, put into the clipboard, and the files run, edited or opened with the
// active program.
class Favoritside : public QWidget {
    Q_OBJECT
public:
    // filer: the page of the files, else of the folders; listefil: the file the list is kept in.
    Favoritside(Programkontekst& main, Sidevaert& vaert, bool filer, const QString& listefil, QWidget* parent);

    TReopenFilerX* FavListe;

private:
    // What the list does on a click, and the system clipboard watched for text.
    void forbindListen();
    void visFilnavn(int index);
    // Runs or edits a file of the list; a file that is gone is said so.
    void koer(const QString& fil, bool redigering);
    // The folder or file into the explorer's clipboard; one that is gone is said so.
    void tilKlipbordet(const QString& sti);

    Programkontekst& main;
    Sidevaert& vaert;
    const bool filer;
    QLineEdit* RenamEdit = nullptr;
    bool systemklipbordHarTekst = false;
};
