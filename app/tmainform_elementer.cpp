// The child windows: the element tabs, the numbering of explorer windows, and the registry of
// tool windows the tools reach through the main window.
#include "app/elementvinduer.h"
#include "boxes/modalseam.h"
#include "boxes/tinfform.h"
#include "app/handlingsregler.h"
#include "app/hintfilter.h"
#include "app/tmainform.h"
#include "fileops/motor/filoperation.h"
#include "core/pathhelpers.h"
#include "app/vaerktoejsregister.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <stdexcept>

// Sub-windows without a widget are skipped, and the rest keep creation order.
QList<QWidget*> Tmainform::elementer() const
{
    QList<QWidget*> windows;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget())
            windows.append(sub->widget());
    return windows;
}

// Creation order means first() is the oldest explorer, which openStifinder and aktiverWinform rely
// on.
QList<QWidget*> Tmainform::stifindere() const
{
    QList<QWidget*> windows;
    for (QWidget* window : elementer())
        if (elementType(window) == ElementType::Stifinder)
            windows.append(window);
    return windows;
}

QWidget* Tmainform::aktivtElement() const
{
    QMdiSubWindow* sub = mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

StifinderVindue* Tmainform::aktivStifinder() { return dynamic_cast<StifinderVindue*>(aktivtElement()); }

// With WA_DeleteOnClose, closing the sub-window deletes it and its widget, and that fires the
// destroyed connection that registrerElement sets up.
QMdiSubWindow* Tmainform::visElement(QWidget* window, bool maksimeret)
{
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The keys of a window's own menu (Ctrl+F4 closes it) work in that window: with the main
    // window as their reach, the same key of two windows is ambiguous and neither fires.
    for (QAction* action : sub->systemMenu()->actions())
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (maksimeret)
        sub->showMaximized();
    else
        sub->show();
    // Making the sub-window active matters because InsertTab and SetTCindex work on
    // aktivtElement().
    mdiArea->setActiveSubWindow(sub);
    return sub;
}

// A window already registered only gets its tab focused. A new one gets a tab, plus a cleanup that
// removes the tab by the title captured here once the sub-window is destroyed.
void Tmainform::registrerElement(QMdiSubWindow* sub)
{
    QWidget* window = sub ? sub->widget() : nullptr;
    if (!window)
        return;
    if (registreredeElementer.contains(window)) {
        fokusTab(window->windowTitle());
    } else {
        registreredeElementer.append(window);
        // InsertTab uses the active window, so this assumes the registered sub-window is the
        // active one, as visElement makes it.
        InsertTab();
        SetTCindex();
        const QString caption = window->windowTitle();
        elementForbindelser.append(connect(sub, &QObject::destroyed, this, [this, window, caption] {
            registreredeElementer.removeAll(window);
            CloseTab(caption);
            regler->opdaterSenere();
        }));
    }
    anvendHints(window);
    if (auto* explorer = dynamic_cast<StifinderVindue*>(window))
        explorer->FormActivate();
}

void Tmainform::InsertTab()
{
    QWidget* aktiv = aktivtElement();
    if (!aktiv)
        return;
    // Clipboard tabs are kept in front of the others. If this is the third clipboard window, it
    // goes in at index 2, after the first two.
    if (elementType(aktiv) == ElementType::Klipbord) {
        int klipborde = 0;
        for (QWidget* window : elementer())
            klipborde += elementType(window) == ElementType::Klipbord;
        elementTabs->insertTab(std::max(0, klipborde - 1), aktiv->windowTitle());
    } else {
        elementTabs->addTab(aktiv->windowTitle());
    }
}

void Tmainform::SetTCindex()
{
    QWidget* aktiv = aktivtElement();
    const int children = int(elementer().size());
    if (!aktiv || children == 0 || elementTabs->count() == 0)
        return;
    // Tabs are matched to windows by title. The signal blocker keeps the tab bar from reporting a
    // change back while it only follows the window.
    for (int i = 0; i < elementTabs->count() && i < children; ++i) {
        if (sammeTekst(elementTabs->tabText(i), aktiv->windowTitle())) {
            const QSignalBlocker quiet(elementTabs);
            elementTabs->setCurrentIndex(i);
            return;
        }
    }
}

// Returns the first tab whose text matches, or -1 if none does.
int Tmainform::tabMed(const QString& tekst) const
{
    for (int i = 0; i < elementTabs->count(); ++i)
        if (sammeTekst(elementTabs->tabText(i), tekst))
            return i;
    return -1;
}

void Tmainform::fokusTab(const QString& aName)
{
    if (const int i = tabMed(aName); i >= 0) {
        const QSignalBlocker quiet(elementTabs);
        elementTabs->setCurrentIndex(i);
    }
}

void Tmainform::CloseTab(const QString& aCapNavn)
{
    // The tab of a window that is going: the tab that becomes current activates nothing, for the
    // MDI area activates the next window itself and the going one is no sub-window any more.
    if (const int i = tabMed(aCapNavn); i >= 0) {
        const QSignalBlocker quiet(elementTabs);
        elementTabs->removeTab(i);
    }
    // With no tabs left, explorer numbering starts again from 1.
    if (elementTabs->count() == 0)
        NewCount = 0;
}

// If several windows share the tab's title, the oldest one is activated.
void Tmainform::tcChange(int index)
{
    const QString text = elementTabs->tabText(index);
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget() && sammeTekst(sub->widget()->windowTitle(), text)) {
            sub->show();
            mdiArea->setActiveSubWindow(sub);
            return;
        }
    }
}

// Returns null when no factory is set. The count is reset when no explorer is open and raised
// before the factory runs. With two explorers numbered 1 and 2, the next count is 3, and it is
// rolled back if the factory gives no window.
QWidget* Tmainform::makeNewStifinder()
{
    if (!stifinderFabrik)
        return nullptr;
    if (stifindere().isEmpty())
        NewCount = 0;
    ++NewCount;
    QWidget* window = stifinderFabrik(*this);
    if (!window) {
        --NewCount;
        return nullptr;
    }
    setElementType(window, ElementType::Stifinder);
    visElement(window, true);
    QApplication::processEvents();
    return window;
}

void Tmainform::openStifinder()
{
    const QList<QWidget*> explorers = stifindere();
    if (explorers.isEmpty()) {
        makeNewStifinder();
        return;
    }
    // The parent is the QMdiSubWindow that visElement wrapped the explorer in.
    auto* sub = qobject_cast<QMdiSubWindow*>(explorers.first()->parentWidget());
    sub->show();
    mdiArea->setActiveSubWindow(sub);
}

void Tmainform::aktiverWinform(bool opdater, const QString& potMappe)
{
    // A freshly made explorer gets neither potMappe nor the refresh.
    if (stifindere().isEmpty()) {
        makeNewStifinder();
        return;
    }
    openStifinder();
    auto* explorer = dynamic_cast<StifinderVindue*>(stifindere().first());
    if (!explorer)
        return;
    // A valid folder takes precedence over refreshing; a path that is not a folder falls back to a
    // refresh when opdater is set.
    if (!potMappe.isEmpty() && QFileInfo(potMappe).isDir())
        explorer->gaaTilMappe(potMappe);
    else if (opdater)
        explorer->opdater();
}

// A window that is not inside an MDI sub-window is ignored, but window itself must not be null.
void Tmainform::aktiverElement(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        mdiArea->setActiveSubWindow(sub);
}

QWidget* Tmainform::stifinderMedNavn(const QString& aCaption) const
{
    for (QWidget* window : stifindere())
        if (sammeTekst(window->windowTitle(), aCaption))
            return window;
    return nullptr;
}

// Unlike stifinderMedNavn, a miss here is also reported to the user.
QWidget* Tmainform::getWinform(const QString& aCaption)
{
    if (QWidget* window = stifinderMedNavn(aCaption))
        return window;
    info->sig(QStringLiteral("Der blev ikke fundet en Filfinder.\nDer skal være en Filfinder for at udføre funktionen."));
    return nullptr;
}

void Tmainform::aendrProcessCount(int aendring)
{
    processCount += aendring;
    regler->opdaterSenere();
    // The waiting close is retried from the event loop, not inside the caller that ended the last
    // operation.
    if (processCount == 0 && lukVenter) {
        lukVenter = false;
        QTimer::singleShot(0, this, &Tmainform::lukNaarMuligt);
    }
}

// Operations are stopped and modal dialogs ended first, so that lukNaarMuligt finds little to wait
// for.
void Tmainform::lukEfterSignal()
{
    lukkerEfterSignal = true;
    Filoperation::stopAlle();
    modalseam::afslutAlle();
    lukNaarMuligt();
}

void Tmainform::lukNaarMuligt()
{
    // Stops a second wait from being registered while one is pending.
    if (lukVenter)
        return;
    // Open modal dialogs postpone the close until none is left. The QPointer covers a main window
    // deleted in the meantime.
    if (modalseam::aabne() > 0) {
        lukVenter = true;
        modalseam::naarIngenAaben([vindue = QPointer<Tmainform>(this)] {
            if (!vindue)
                return;
            // The flag is cleared before the retry; otherwise the retry would stop at the first
            // check.
            vindue->lukVenter = false;
            QTimer::singleShot(0, vindue, &Tmainform::lukNaarMuligt);
        });
        return;
    }
    // Running operations postpone the close, and aendrProcessCount resumes it once the count
    // reaches zero.
    if (processCount > 0) {
        lukVenter = true;
        return;
    }
    close();
    // A tool window of its own that would not close must not keep the program from ending.
    if (lukkerEfterSignal)
        QCoreApplication::quit();
}

void Tmainform::anvendHints(QWidget* vindue) { hints->saet(vindue, processCount > 0 && opt.vhaFunkCheck); }

void Tmainform::CloseElementExecute()
{
    const QList<QWidget*> explorers = stifindere();
    QWidget* lukkes = nullptr;
    // With at most one numbered explorer and a shared clipboard, the newest explorer is closed.
    // Otherwise the one titled with the current count is closed; a count of 3 looks for "Stifinder
    // 3".
    if (NewCount <= 1 && opt.sammeKlipbord) {
        lukkes = explorers.isEmpty() ? nullptr : explorers.last();
    } else {
        for (QWidget* window : explorers)
            if (window->windowTitle() == QStringLiteral("Stifinder %1").arg(NewCount))
                lukkes = window;
    }
    if (lukkes) {
        auto* sub = qobject_cast<QMdiSubWindow*>(lukkes->parentWidget());
        sub->show();
        sub->close();
    }
    QApplication::processEvents();
}

// Only windows of type Andet are closed, newest first; explorers and clipboards stay.
void Tmainform::CloseAlleElementerExecute()
{
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        if (elementType((*it)->widget()) == ElementType::Andet)
            (*it)->close();
}

void Tmainform::registrerVaerktoej(const QString& actionName, std::function<QWidget*()> fabrik,
                                   EksternPlacering placering)
{
    vaerktoejer->registrer(actionName, std::move(fabrik), std::move(placering));
    // The action rules are refreshed so they can account for the newly registered tool.
    regler->opdaterSenere();
}

QWidget* Tmainform::aabnVaerktoej(const QString& actionName)
{
    return vaerktoejer->aabn(actionName);
}

QAction* Tmainform::hovedhandling(const QString& navn) const
{
    // The pages' actions are their own, found among the panel's children.
    QAction* action = handlinger.value(navn, mainPanel->findChild<QAction*>(navn));
    // Checks the window's own action table first, then actions found among the panel's children.
    if (!action)
        throw std::invalid_argument("the main window has no action " + navn.toStdString());
    return action;
}

void Tmainform::arrangerElementer(Qt::Orientation retning)
{
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const int count = int(subs.size());
    for (int i = 0; i < count; ++i) {
        // Windows are restored first so a maximised one takes the new geometry. Integer division
        // can leave a strip unused: width 1000 over 3 windows gives 333 each, at 0, 333 and 666.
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
