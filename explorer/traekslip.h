#pragma once

#include <QObject>
#include <QString>

class Klipbordsforbindelse;
class Operationstilstand;
class Programkontekst;
class QPoint;
class QTabBar;
class Sidevaert;
class TMetodeCompo;

// Dragging elements between the explorer's trees and onto its path tabs: a drop gathers the
// dragged elements into the clipboard and pastes them at once, moving within one file system and
// copying between two, or always copying with "Anvend Drag-Drop-kopiering".
class Traekslip : public QObject {
    Q_OBJECT
public:
    // Watches the two trees of vaert's tree engine and the path tabs faner.
    Traekslip(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, TMetodeCompo& metode,
              Klipbordsforbindelse& klipbord, QTabBar* faner, QObject* parent);

    // Gathers the dragged (selected) elements and pastes them where they were dropped: 0 a path
    // tab, 1 the folder tree, 2 the folder-and-file tree, at punkt of it.
    void slipElementer(int maal, const QPoint& punkt);

Q_SIGNALS:
    // A drop on a path tab chose that tab: the window goes to its path.
    void faneValgt(int fane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sidevaert& vaert;
    Programkontekst& main;
    Operationstilstand& tilstand;
    TMetodeCompo& metodeX;
    Klipbordsforbindelse& klipbord;
    QTabBar* mirvel;
    // The drive (mount point) a drag started from.
    QString DrevSource;
};
