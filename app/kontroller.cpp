/*
 * Small factory functions for buttons tied to actions, wrapped explanation labels, and closing a
 * window; each new widget is parented to the given widget.
 */
#include "app/kontroller.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

QPushButton* tekstknap(const char* navn, const QString& tekst, const QString& hint, QWidget* parent)
{
    auto* knap = new QPushButton(tekst, parent);
    knap->setObjectName(QLatin1String(navn));
    knap->setToolTip(hint);
    return knap;
}

QPushButton* knapFor(QAction* action, const QString& tekst, const QString& hint, QWidget* parent)
{
    QPushButton* knap = tekstknap("", tekst, hint, parent);
    // The starting state is copied because enabledChanged reports only later changes.
    knap->setEnabled(action->isEnabled());
    QObject::connect(knap, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, knap, &QPushButton::setEnabled);
    return knap;
}

QPushButton* knapFor(QAction* action, QWidget* parent)
{
    QPushButton* knap = knapFor(action, action->text(), action->toolTip(), parent);
    // Only the caption and hint follow changed, because the enabled state already follows through
    // the other overload. The lambda's context is knap, so the connection goes when the button
    // does.
    QObject::connect(action, &QAction::changed, knap, [knap, action] {
        knap->setText(action->text());
        knap->setToolTip(action->toolTip());
    });
    return knap;
}

void lukVindue(QWidget* vindue)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(vindue->parentWidget()))
        sub->close();
    else
        vindue->close();
}

QLabel* forklaring(const QString& tekst, QWidget* parent)
{
    auto* label = new QLabel(tekst, parent);
    label->setWordWrap(true);
    return label;
}
