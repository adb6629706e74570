#pragma once

#include <QWidget>

class QAction;

// The properties page "Klipbord": whether every explorer uses the same clipboard. Its check box
// follows the window's action "aSammeKlipbord", which may change only while no element is open.
class Klipbordsside : public QWidget {
    Q_OBJECT
public:
    Klipbordsside(QAction* sammeKlipbord, QWidget* parent);
};
