#pragma once

#include <QStringList>

class QAction;
class QMenu;
class StifinderVindue;
class Tmainform;

// The menu of home-made structures: named lists of folders, shown as outlines in an explorer.
class Strukturmenu {
public:
    // opret and fremstilling: the actions that make a structure and choose how one is shown.
    Strukturmenu(Tmainform& main, QAction* opret, QAction* fremstilling);

    QMenu* menu() const { return strukturMenu; }
    // Lists the stored structures anew, and in the structure window too when medMappestrukturform.
    void loadMappeStruktur(bool medMappestrukturform);
    // Shows the structure chosen last again.
    void CallOnClick();
    // Shows folders as a bullet or level outline in the first explorer window (opened when there
    // is none) and goes to gaaTil, or to the outline's folder; the explorer, or none.
    StifinderVindue* visStrukturOmrids(QStringList mapper, bool punktstruktur, const QString& gaaTil);
    void opretKalenderStruk(QStringList aList, const QString& aMappe);

private:
    void mMsOnClick(QAction* item);

    Tmainform& main;
    QMenu* strukturMenu;
};
