#pragma once

#include <QWidget>

class Programkontekst;
class QListWidget;
class Sidevaert;
class TReopenFilerY;

// The explorer's page of visited folders "sideH2": the list of the folders the window went to,
// saved and loaded on request, its lines moved, removed and sorted, and outlines made from it.
class Historieside : public QWidget {
    Q_OBJECT
public:
    // listefil: the file the list is saved in.
    Historieside(Programkontekst& main, Sidevaert& vaert, const QString& listefil, QWidget* parent);

    // A folder the window went to: into the list, which differs from its file now.
    void besoegt(const QString& mappe);
    // Selects the line before (retning -1) or after the selected one, round the ends, and goes to
    // its folder.
    void skift(int retning);
    // There is a selected line and another to go to.
    bool kanSkifte() const;

    TReopenFilerY* historieDir;
    // The list differs from what was saved or loaded last.
    bool HListeForandret = false;

private:
    // Goes to the folder of the selected line, when it exists.
    void skiftHisDir();

    Programkontekst& main;
    Sidevaert& vaert;
    QListWidget* HistorieListe = nullptr;
};
