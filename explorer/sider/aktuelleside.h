#pragma once

#include <QWidget>

class Klipbordsvaert;
class Programkontekst;
class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class Sidevaert;

// The explorer's page of the current element and the clipboard "mainside": the active tree, the
// current element and its folder and file names, the clipboard's counts and size, the buttons
// that empty it, and the options of paste, delete and gathering.
class Aktuelleside : public QWidget {
    Q_OBJECT
public:
    Aktuelleside(Programkontekst& main, Sidevaert& vaert, Klipbordsvaert& klipbord, QWidget* parent);

    // The active tree: the folder tree (foerste) or the folder-and-file tree.
    void visAktivStruktur(bool foerste);
    // What the current element is ("Mappe", "Fil").
    void visElementart(const QString& art);
    // The names of the current folder and file.
    void visNavne(const QString& mappenavn, const QString& filnavn);
    // The clipboard's counts of folders and files; an empty count leaves its field as it was.
    void visKlipbordAntal(const QString& antMapper, const QString& antFiler);
    // The size of the clipboard's ticked entries, or what the calculation is doing.
    void visStoerrelse(const QString& tekst);
    // Places the window's "Fortryd" with its list of the last operations among the page's buttons.
    void visFortrydelser(QAction* fortryd, QMenu* liste);

private:
    QWidget* byggeKlipbordsKnapper();
    // Blanks the size and empties the clipboard's folder list, file list, or both.
    void annuller(bool mapper, bool filer);

    Programkontekst& main;
    Sidevaert& vaert;
    Klipbordsvaert& klipbord;
    QLineEdit* AktiveStrukturEdit = nullptr;
    QLineEdit* AktuelleElementEdit = nullptr;
    QLineEdit* mappenavnFelt = nullptr;
    QLineEdit* filnavnFelt = nullptr;
    QLineEdit* EditMappe = nullptr;
    QLineEdit* EditFil = nullptr;
    QLabel* sizeLabel = nullptr;
    QWidget* knapPanel = nullptr;
};
