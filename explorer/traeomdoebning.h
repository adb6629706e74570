#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Sidevaert;
class TMetodeCompo;

// The in-place rename of a node in the explorer's two trees: the start of the edit, its end, and
// the refresh of the renamed entry's tree a second later.
class Traeomdoebning : public QObject {
    Q_OBJECT
public:
    Traeomdoebning(Sidevaert& vaert, TMetodeCompo& metode, QTreeWidget* mappeStruktur, QTreeWidget* filStruktur,
                   QObject* parent);

    // Starts the in-place rename of the selected node of the active tree.
    void startOmdoebning();
    // Selects the entry of tree that stands for sti, when there is one.
    static void vaelgSti(QTreeWidget* tree, const QString& sti);

Q_SIGNALS:
    // A refresh changed which tree is active: the window shows it.
    void aktivStrukturSkift();

private:
    void forbindOmdoebning(QTreeWidget* tree);
    void omdoebningSlut(QTreeWidget* tree, QTreeWidgetItem* item);
    // An entry in hand: the tree (1 or 2) and the path it stands for.
    struct Valg {
        int struktur = 0;
        QString sti;
        bool operator==(const Valg&) const = default;
    };
    Valg valgtElement() const;
    // Reads the renamed entry's tree again a second after the rename; it selects that entry again
    // only while it is still the one in hand.
    void opfriskEfterOmdoebning(QTimer* timer);

    Sidevaert& vaert;
    TMetodeCompo& metodeX;
    QTreeWidget* MappeStruktur;
    QTreeWidget* FilStruktur;
    QString OldNodeTekst;
    QTreeWidgetItem* redigeres = nullptr;
    // An in-place edit is open, from its start until its editor closes.
    bool redigering = false;
    // The entry each refresh timer was started for.
    QHash<QTimer*, Valg> omdoebt;
    // Refreshes that waited for an open edit to end.
    QList<QTimer*> udsatteOpfriskninger;
    QTimer* Timer = nullptr;
    QTimer* TimerFil = nullptr;
};
