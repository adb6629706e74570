/*
 * Keeps a tab bar in step with the child windows of an MDI area. A sub-window is registered at its
 * first activation: it gets a tab (clipboard tabs grouped in front), and on its destruction that
 * tab is removed and the action rules are updated later. Tabs and windows are matched by caption
 * without regard to case in both directions. Explorer windows are made by the registered factory
 * and numbered through main.NewCount, which restarts at zero when none remain, and the close
 * action uses that number to pick a window.
 */
#include "app/elementstyring.h"

#include "app/elementvinduer.h"
#include "app/handlingsregler.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "core/pathhelpers.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>

Elementstyring::Elementstyring(Tmainform& main, QMdiArea* mdi, QTabBar* faner, Handlingsregler& regler)
    : main(main)
    , mdiArea(mdi)
    , elementTabs(faner)
    , regler(regler)
{
    // Any activation of a sub-window, by the user or by code, goes through registrerElement;
    // choosing a tab activates the window of that caption.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &Elementstyring::registrerElement);
    connect(elementTabs, &QTabBar::currentChanged, this, &Elementstyring::tcChange);
}

Elementstyring::~Elementstyring()
{
    // Child windows that outlive the frame's parts must not report back to them.
    for (const QMetaObject::Connection& forbindelse : std::as_const(elementForbindelser))
        disconnect(forbindelse);
}

QList<QWidget*> Elementstyring::elementer() const
{
    QList<QWidget*> windows;
    // Sub-windows without a widget are left out; the order is creation order.
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget())
            windows.append(sub->widget());
    return windows;
}

QList<QWidget*> Elementstyring::stifindere() const
{
    QList<QWidget*> windows;
    for (QWidget* window : elementer())
        if (elementType(window) == ElementType::Stifinder)
            windows.append(window);
    return windows;
}

QWidget* Elementstyring::aktivtElement() const
{
    QMdiSubWindow* sub = mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

StifinderVindue* Elementstyring::aktivStifinder() const { return dynamic_cast<StifinderVindue*>(aktivtElement()); }

QMdiSubWindow* Elementstyring::visElement(QWidget* window, bool maksimeret)
{
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    // Closing deletes the sub-window, which fires the destroyed handler that registrerElement
    // connects.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The keys of a window's own menu (Ctrl+F4 closes it) work in that window: with the main
    // window as their reach, the same key of two windows is ambiguous and neither fires.
    for (QAction* action : sub->systemMenu()->actions())
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (maksimeret)
        sub->showMaximized();
    else
        sub->show();
    // Activation reaches registrerElement through subWindowActivated, which gives a new window its
    // tab.
    mdiArea->setActiveSubWindow(sub);
    return sub;
}

void Elementstyring::registrerElement(QMdiSubWindow* sub)
{
    QWidget* window = sub ? sub->widget() : nullptr;
    if (!window)
        return;
    // A window seen before only has its tab selected; a new one gets a tab and exactly one
    // destroyed handler.
    if (registreredeElementer.contains(window)) {
        fokusTab(window->windowTitle());
    } else {
        registreredeElementer.append(window);
        InsertTab();
        SetTCindex();
        // The caption is taken at registration, so the tab is removed by the text it was given
        // even if the title changed later.
        const QString caption = window->windowTitle();
        elementForbindelser.append(connect(sub, &QObject::destroyed, this, [this, window, caption] {
            // The window pointer is only compared here, as its object is being destroyed.
            registreredeElementer.removeAll(window);
            CloseTab(caption);
            regler.opdaterSenere();
        }));
    }
    // Hints are applied at every activation, not only the first.
    main.anvendHints(window);
    if (auto* explorer = dynamic_cast<StifinderVindue*>(window))
        explorer->FormActivate();
}

void Elementstyring::InsertTab()
{
    QWidget* aktiv = aktivtElement();
    if (!aktiv)
        return;
    // Clipboard tabs stay in front. With two clipboards open (the active one counted), a new
    // clipboard's tab goes in at index 1, after the first one's; other windows append at the end.
    if (elementType(aktiv) == ElementType::Klipbord) {
        int klipborde = 0;
        for (QWidget* window : elementer())
            klipborde += elementType(window) == ElementType::Klipbord;
        elementTabs->insertTab(std::max(0, klipborde - 1), aktiv->windowTitle());
    } else {
        elementTabs->addTab(aktiv->windowTitle());
    }
}

void Elementstyring::SetTCindex()
{
    QWidget* aktiv = aktivtElement();
    const int children = int(elementer().size());
    if (!aktiv || children == 0 || elementTabs->count() == 0)
        return;
    // Only the first tabs, as many as there are child windows, are searched. The blocker keeps
    // tcChange from activating a window again.
    for (int i = 0; i < elementTabs->count() && i < children; ++i) {
        if (sammeTekst(elementTabs->tabText(i), aktiv->windowTitle())) {
            const QSignalBlocker quiet(elementTabs);
            elementTabs->setCurrentIndex(i);
            return;
        }
    }
}

int Elementstyring::tabMed(const QString& tekst) const
{
    for (int i = 0; i < elementTabs->count(); ++i)
        if (sammeTekst(elementTabs->tabText(i), tekst))
            return i;
    return -1;
}

void Elementstyring::fokusTab(const QString& aName)
{
    if (const int i = tabMed(aName); i >= 0) {
        const QSignalBlocker quiet(elementTabs);
        elementTabs->setCurrentIndex(i);
    }
}

void Elementstyring::CloseTab(const QString& aCapNavn)
{
    // The tab of a window that is going: the tab that becomes current activates nothing, for the
    // MDI area activates the next window itself and the going one is no sub-window any more.
    if (const int i = tabMed(aCapNavn); i >= 0) {
        const QSignalBlocker quiet(elementTabs);
        elementTabs->removeTab(i);
    }
    // With no tabs left, the explorer numbering starts over.
    if (elementTabs->count() == 0)
        main.NewCount = 0;
}

void Elementstyring::tcChange(int index)
{
    const QString text = elementTabs->tabText(index);
    // The first match in creation order wins, so of two windows with the same caption the older
    // one is always chosen.
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget() && sammeTekst(sub->widget()->windowTitle(), text)) {
            sub->show();
            mdiArea->setActiveSubWindow(sub);
            return;
        }
    }
}

QWidget* Elementstyring::makeNewStifinder()
{
    if (!stifinderFabrik)
        return nullptr;
    // With no explorer left the count restarts, so the new window is number 1. It is raised before
    // the factory runs and taken back when the factory makes nothing.
    if (stifindere().isEmpty())
        main.NewCount = 0;
    ++main.NewCount;
    QWidget* window = stifinderFabrik(main);
    if (!window) {
        --main.NewCount;
        return nullptr;
    }
    setElementType(window, ElementType::Stifinder);
    visElement(window, true);
    // Pending events are run before the new window is handed back.
    QApplication::processEvents();
    return window;
}

void Elementstyring::openStifinder()
{
    const QList<QWidget*> explorers = stifindere();
    if (explorers.isEmpty()) {
        makeNewStifinder();
        return;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(explorers.first()->parentWidget());
    sub->show();
    mdiArea->setActiveSubWindow(sub);
}

void Elementstyring::aktiverWinform(bool opdater, const QString& potMappe)
{
    // A newly made explorer neither goes to potMappe nor refreshes: those apply only to an
    // existing one.
    if (stifindere().isEmpty()) {
        makeNewStifinder();
        return;
    }
    openStifinder();
    // The list is read again after openStifinder, and its first entry is used.
    auto* explorer = dynamic_cast<StifinderVindue*>(stifindere().first());
    if (!explorer)
        return;
    if (!potMappe.isEmpty() && QFileInfo(potMappe).isDir())
        explorer->gaaTilMappe(potMappe);
    else if (opdater)
        explorer->opdater();
}

StifinderVindue* Elementstyring::fremStifinder()
{
    aktiverWinform(false, QString());
    // Asked from a tool window of its own, the frame comes forward over it.
    if (!main.isActiveWindow())
        main.fremad();
    return dynamic_cast<StifinderVindue*>(stifindere().value(0));
}

void Elementstyring::aktiverElement(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        mdiArea->setActiveSubWindow(sub);
}

QWidget* Elementstyring::stifinderMedNavn(const QString& aCaption) const
{
    for (QWidget* window : stifindere())
        if (sammeTekst(window->windowTitle(), aCaption))
            return window;
    return nullptr;
}

QWidget* Elementstyring::getWinform(const QString& aCaption)
{
    if (QWidget* window = stifinderMedNavn(aCaption))
        return window;
    main.infform()->sig(
        QStringLiteral("Der blev ikke fundet en Filfinder.\nDer skal være en Filfinder for at udføre funktionen."));
    return nullptr;
}

void Elementstyring::visKlipbordet()
{
    for (QWidget* window : elementer())
        if (elementType(window) == ElementType::Klipbord) {
            auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            sub->show();  // a clipboard the user closed is only hidden
            mdiArea->setActiveSubWindow(sub);
            return;
        }
}

void Elementstyring::CloseElementExecute()
{
    const QList<QWidget*> explorers = stifindere();
    QWidget* lukkes = nullptr;
    // With at most one explorer numbered and a shared clipboard, the last explorer in creation
    // order closes. Otherwise the one titled exactly "Stifinder N" for the current NewCount
    // closes: NewCount 3 closes "Stifinder 3", and nothing closes when no title matches.
    if (main.NewCount <= 1 && main.opt.sammeKlipbord) {
        lukkes = explorers.isEmpty() ? nullptr : explorers.last();
    } else {
        for (QWidget* window : explorers)
            if (window->windowTitle() == QStringLiteral("Stifinder %1").arg(main.NewCount))
                lukkes = window;
    }
    if (lukkes) {
        auto* sub = qobject_cast<QMdiSubWindow*>(lukkes->parentWidget());
        sub->show();
        sub->close();
    }
    QApplication::processEvents();
}

void Elementstyring::CloseAlleElementerExecute()
{
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList(QMdiArea::CreationOrder);
    // Going backwards in creation order, only windows of kind Andet are closed; explorers and
    // clipboards stay open.
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        if (elementType((*it)->widget()) == ElementType::Andet)
            (*it)->close();
}

void Elementstyring::arrangerElementer(Qt::Orientation retning)
{
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty())
        return;
    // Each window gets an equal, integer-divided share of the viewport. A viewport 1000 pixels
    // wide and three windows give width 333 at x 0, 333 and 666, leaving one pixel unused.
    const QRect area = mdiArea->viewport()->rect();
    const int count = int(subs.size());
    for (int i = 0; i < count; ++i) {
        // Each window is made normal first, so a maximised one takes the geometry set below.
        subs[i]->showNormal();
        if (retning == Qt::Horizontal) {
            const int w = area.width() / count;
            subs[i]->setGeometry(i * w, 0, w, area.height());
        } else {
            const int h = area.height() / count;
            subs[i]->setGeometry(0, i * h, area.width(), h);
        }
    }
}
