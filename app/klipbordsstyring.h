#pragma once

#include "app/elementstyring.h"

#include <QStringList>

class QWidget;

// The clipboard windows of the explorers: making one, sharing the first explorer's clipboard, and
// passing clipboard data and counts between the explorers.
class Klipbordsstyring {
public:
    Klipbordsstyring(Tmainform& main, Elementstyring& elementer);

    // A new clipboard window is made by the factory the clipboard registers.
    void setKlipbordFabrik(Elementstyring::StifinderFabrik fabrik) { klipbordFabrik = std::move(fabrik); }
    QWidget* getKlipbord();
    // A new explorer uses the clipboard of "Stifinder 1" when all are to share one.
    void setKlipbord(QWidget* aWinform);
    // Hands existing folders and files to every explorer but the one of aCaption.
    void kopierKlipbordsdata(const QString& aCaption, const QStringList& Mliste, const QStringList& Fliste);
    void udskivKlipbordInf(const QString& antMapper, const QString& antFiler);

private:
    Tmainform& main;
    Elementstyring& elementer;
    Elementstyring::StifinderFabrik klipbordFabrik;
};
