/*
 * Makes the information buttons of the explorer's pages and the row that places one at its right
 * end. A click opens the named page through the program context's InfoHelp.
 */
#include "explorer/sider/hjaelpknap.h"

#include "app/programkontekst.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

QToolButton* hjaelpKnap(const char* navn, const QString& hint, const QString& side, Programkontekst& main,
                        QWidget* parent)
{
    auto* knap = new QToolButton(parent);
    knap->setObjectName(QLatin1String(navn));
    knap->setToolTip(hint);
    knap->setAutoRaise(true);
    knap->setIcon(knap->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // main is captured by reference, so the program context must outlive the button. The
    // connection ends when parent is destroyed.
    QObject::connect(knap, &QToolButton::clicked, parent, [&main, side] { main.InfoHelp(side); });
    return knap;
}

QHBoxLayout* hjaelpRaekke(QToolButton* knap)
{
    auto* row = new QHBoxLayout;
    // The stretch pushes the button to the right, and callers insert a title before it at index 0.
    row->addStretch();
    row->addWidget(knap);
    return row;
}
