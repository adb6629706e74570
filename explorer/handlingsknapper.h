#pragma once

#include <QObject>

class Handlingsregler;
class Programkontekst;
class QMenu;
class QToolButton;
class QWidget;
struct StifinderIndstillinger;

// Where the explorer window's actions stand: the buttons of the file-action bar and of the
// toolbar's three groups, and the file actions in the trees' pop-up menus. The actions are the
// window's, found among its children by name.
class Handlingsknapper : public QObject {
    Q_OBJECT
public:
    Handlingsknapper(QWidget& vindue, Programkontekst& main, Handlingsregler& regler, const StifinderIndstillinger& opt);

    // Puts the file actions into the trees' pop-up menus.
    void fyldTraeMenuer(QMenu* PUdirbox, QMenu* PUfilbox, QMenu* PUdirboxDrev, QMenu* PUdirPrivate);
    // Puts the buttons of the file actions in the bars.
    void placerKnapper(QWidget* topPanel, QWidget* funkPanel1);
    // "Vis alle markerknapper": the three selection buttons, or one split button.
    void setMarkerButton();

private:
    // A button for the action navn (none for nullptr), with the drop-down menu named menu.
    QToolButton* knap(QWidget* gruppe, const char* navn, const char* menu = nullptr);

    QWidget& vindue;
    Programkontekst& main;
    Handlingsregler& regler;
    const StifinderIndstillinger& opt;
};
