#pragma once

#include <QWidget>

class Klipbordsvaert;
class Programkontekst;
class QCheckBox;
class QLabel;
class QTabWidget;
class Sidevaert;

// The explorer's page of properties "EgenSiden": how the window looks (the selection buttons, the
// places of the tool bar and the page tabs, the pages shown), the clipboard's data handed to the
// other clipboards or restored, and the window's own options (private folders, start-up, hidden
// files).
class Stifinderegenskabsside : public QWidget {
    Q_OBJECT
public:
    Stifinderegenskabsside(Programkontekst& main, Sidevaert& vaert, Klipbordsvaert& klipbord, QWidget* parent);

    // The window's name on the tab of its own options.
    void visStifindernavn(const QString& navn);
    // Shows the tab of the window's own options.
    void visStifinderfanen();
    // The hand-over to other clipboards is off again.
    void slaaOverfoerselFra();

Q_SIGNALS:
    // "Vis alle markerknapper" changed.
    void markerknapperAendret();
    // The place of the tool bar changed.
    void redskabsplaceringAendret();
    // The place of the page tabs changed.
    void faneplaceringAendret();
    // Which pages are shown changed.
    void siderAendret();

private:
    QWidget* byggeKlipbordsOverfoersel(QWidget* side);

    Programkontekst& main;
    Sidevaert& vaert;
    Klipbordsvaert& klipbord;
    QTabWidget* egenskabsBogen = nullptr;
    QCheckBox* KDTcheck = nullptr;
    QLabel* stifindernavnLabel = nullptr;
};
