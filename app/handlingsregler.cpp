/*
 * Keeps the update handlers of one window and runs all of them in one pass whenever something may
 * have changed their outcome. The actions made through handling wrap their bool handler in a rule
 * that sets the enabled state, while handlingMedGenvej adds no rule. Triggered actions, focus
 * changes, the window's Show event, and mouse or key releases inside the window all call
 * opdaterSenere. It sets ventende and queues one opdaterNu for the next turn of the event loop, so
 * a burst of requests gives a single pass. opdaterFraTraad reaches the same pass from a pool
 * thread.
 */
#include "app/handlingsregler.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

Handlingsregler::Handlingsregler(QWidget* vindue)
    : QObject(vindue)
    , vindue(vindue)
{
    // Filtering the whole application lets releases on any child widget of the window be seen,
    // since those events go to the child and not to the window.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Handlingsregler::opdaterSenere);
}

void Handlingsregler::tilfoej(QAction* action, std::function<bool()> Update)
{
    regler.append([action, Update] { action->setEnabled(Update()); });
    connect(action, &QAction::triggered, this, &Handlingsregler::opdaterSenere);
}

QAction* Handlingsregler::handling(const char* navn, const QString& tekst, const QString& hint,
                                   std::function<bool()> Update)
{
    auto* action = new QAction(tekst, vindue);
    action->setObjectName(QLatin1String(navn));
    action->setToolTip(hint);
    tilfoej(action, std::move(Update));
    return action;
}

QAction* Handlingsregler::handling(const char* navn, const QString& tekst, const QString& hint,
                                   std::function<void()> udfoer, std::function<bool()> Update)
{
    QAction* action = handling(navn, tekst, hint, std::move(Update));
    connect(action, &QAction::triggered, vindue, std::move(udfoer));
    return action;
}

QAction* Handlingsregler::handlingMedGenvej(const char* navn, const QString& tekst, const QString& hint,
                                            const QKeySequence& genvej, std::function<void()> udfoer)
{
    auto* action = new QAction(tekst, vindue);
    action->setObjectName(QLatin1String(navn));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(genvej);
    connect(action, &QAction::triggered, vindue, [udfoer] { udfoer(); });
    connect(action, &QAction::triggered, this, &Handlingsregler::opdaterSenere);
    return action;
}

void Handlingsregler::tilfoej(std::function<void()> Update) { regler.append(std::move(Update)); }

void Handlingsregler::opdaterSenere()
{
    if (ventende)
        return;
    ventende = true;
    QTimer::singleShot(0, this, &Handlingsregler::opdaterNu);
}

void Handlingsregler::opdaterNu()
{
    // Cleared before the handlers run, so a request made while they run queues a new pass instead
    // of being swallowed.
    ventende = false;
    for (const auto& regel : std::as_const(regler))
        regel();
}

void Handlingsregler::opdaterFraTraad()
{
    QPointer<Handlingsregler> self(this);
    QThreadPool::globalInstance()->start([self] {
        // A call to rules that are gone meanwhile is dropped by the event loop, releasing the task.
        if (self && !QCoreApplication::closingDown())
            QMetaObject::invokeMethod(self.data(), &Handlingsregler::opdaterNu, Qt::BlockingQueuedConnection);
    });
}

bool Handlingsregler::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A page of a book is shown with what changed elsewhere while it was hidden.
        if (watched == vindue)
            opdaterSenere();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && (widget == vindue || vindue->isAncestorOf(widget)))
            opdaterSenere();
        break;
    default:
        break;
    }
    // Returning false lets every event go on to its target; the filter only watches.
    return false;
}
