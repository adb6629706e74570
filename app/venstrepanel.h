#pragma once

#include "app/mainsettings.h"

#include <QList>
#include <QWidget>

class Beskeder;
class Dosside;
class Egenskabsside;
class Genvejsside;
class Hjaelpesider;
template <class S>
class IndstillingsBinder;
class Notatside;
class Opstartsprogram;
class Programside;
class QAction;
class QLabel;
class QTabWidget;
class QToolButton;
class Tmainform;

// The main window's left panel "mainPanel": the page control "Hovedbog" with its pages and
// their inner books, the panel's title with its information button, and showing and hiding it.
class Venstrepanel : public QWidget {
    Q_OBJECT
public:
    Venstrepanel(Tmainform& main, IndstillingsBinder<MainSettings>& binder);
    // The pages that carry the frame's actions and options: the functions page, the properties
    // pages; sammeKlipbord is the action the clipboard page shows.
    void byggeSider(const QList<QAction*>& funktioner, QAction* sammeKlipbord, Opstartsprogram& startprogram);
    void setBeskeder(Beskeder* beskeder);

    QTabWidget* hovedbog() const { return Hovedbog; }
    Genvejsside* genvejsside() const { return genveje; }
    Programside* programside() const { return programmer; }
    Egenskabsside* egenskaber() const { return egenskabsside; }
    // The widgets that hold the inner books with their rows of tabs.
    QList<QWidget*> bogfaner() const;

    // The settings' pages and visibility shown; the current ones kept in the settings.
    void anvendIndstillinger();
    void gemIndstillinger();
    // The pages loaded at the main window's first activation.
    void foersteAktivering();
    // At the very first start: the welcome page and the properties.
    void visVelkomst();
    void HovedbogChange();
    // Shows the panel on a page and an inner page, with a title for the panel when it is not null.
    void visSide(int side, int inderSide, const QString& titel);
    void visFunktioner();
    void visEgenskabsside(int side, const QString& titel);
    void visProgramside() { visSide(1, 0, QString()); }
    // Shows or hides the panel, the frame growing or shrinking by its width.
    void vis(bool vis);

    // The help pages, once registered: a page file (a name with ".html"); page 5 is theirs to fill.
    void setHjaelpesider(Hjaelpesider* sider) { hjaelpesider = sider; }
    QWidget* informationsside() const { return infoPlads; }
    void InfoHelp(const QString& S);
    // Opens an HTML file the program wrote in the desktop's browser; with none, on the help page.
    void visHtmlSide(const QString& sti);

private:
    void informationsKnappenClick();
    void bestemTabs();

    Tmainform& main;
    IndstillingsBinder<MainSettings>& binder;
    QToolButton* informationsKnappen = nullptr;
    QLabel* informationsKnappenL = nullptr;
    QTabWidget* Hovedbog = nullptr;
    QTabWidget* funkBog = nullptr;
    QTabWidget* Programbog = nullptr;
    Genvejsside* genveje = nullptr;
    Dosside* dosside = nullptr;
    Programside* programmer = nullptr;
    Notatside* notatside = nullptr;
    Egenskabsside* egenskabsside = nullptr;
    QWidget* infoPlads = nullptr;
    Hjaelpesider* hjaelpesider = nullptr;
};
