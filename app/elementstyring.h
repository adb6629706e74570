#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <functional>

class Handlingsregler;
class QMdiArea;
class QMdiSubWindow;
class QString;
class QTabBar;
class QWidget;
class StifinderVindue;
class Tmainform;

// The child windows inside the frame: the element tabs over them, the numbering of the explorer
// windows, and finding, showing, arranging and closing them.
class Elementstyring : public QObject {
    Q_OBJECT
public:
    using StifinderFabrik = std::function<QWidget*(Tmainform& main)>;
    Elementstyring(Tmainform& main, QMdiArea* mdi, QTabBar* faner, Handlingsregler& regler);
    ~Elementstyring() override;

    // New explorer windows are made by the factory that the explorer registers.
    void setStifinderFabrik(StifinderFabrik fabrik) { stifinderFabrik = std::move(fabrik); }
    bool harStifinderFabrik() const { return bool(stifinderFabrik); }
    QMdiArea* mdi() const { return mdiArea; }
    QTabBar* tc() const { return elementTabs; }

    QList<QWidget*> elementer() const;
    QList<QWidget*> stifindere() const;
    QWidget* aktivtElement() const;
    StifinderVindue* aktivStifinder() const;
    // Shows a made child window inside the frame, maximised when asked.
    QMdiSubWindow* visElement(QWidget* window, bool maksimeret = false);
    QWidget* makeNewStifinder();
    void openStifinder();
    // The first explorer window brought forward (made when there is none), going to potMappe when
    // it is a folder, else refreshed when opdater.
    void aktiverWinform(bool opdater, const QString& potMappe);
    // The first explorer window brought forward with the frame, or a new one made when there is none.
    StifinderVindue* fremStifinder();
    void aktiverElement(QWidget* window);
    // The explorer window of that caption, without a message when there is none.
    QWidget* stifinderMedNavn(const QString& aCaption) const;
    // The same, said in the information box when there is none.
    QWidget* getWinform(const QString& aCaption);
    // Shows the clipboard window again, also one the user closed (it is only hidden).
    void visKlipbordet();
    void CloseElementExecute();
    void CloseAlleElementerExecute();
    // Tiles the child windows side by side (Qt::Horizontal) or one above the other (Qt::Vertical).
    void arrangerElementer(Qt::Orientation retning);

private:
    void registrerElement(QMdiSubWindow* sub);
    void InsertTab();
    void SetTCindex();
    // The first tab whose text is tekst, without regard to case; -1 when none is.
    int tabMed(const QString& tekst) const;
    void fokusTab(const QString& aName);
    void CloseTab(const QString& aCapNavn);
    void tcChange(int index);

    Tmainform& main;
    QMdiArea* mdiArea;
    QTabBar* elementTabs;
    Handlingsregler& regler;
    StifinderFabrik stifinderFabrik;
    QList<QWidget*> registreredeElementer;
    QList<QMetaObject::Connection> elementForbindelser;
};
