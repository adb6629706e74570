/*
 * Wraps pages in frameless scroll areas and builds tab books of such pages; bogside undoes the
 * wrapping to reach a page again.
 */
#include "app/rulbarside.h"

#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>

QScrollArea* rulbarSide(QWidget* side)
{
    // The area takes the page's parent before setWidget moves the page into the area's viewport.
    auto* area = new QScrollArea(side->parentWidget());
    area->setObjectName(side->objectName() + QStringLiteral("Rul"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(side);
    area->viewport()->setAutoFillBackground(false);
    side->setAutoFillBackground(false);
    return area;
}

QWidget* bogside(const QTabWidget* book, int index)
{
    auto* area = qobject_cast<QScrollArea*>(book->widget(index));
    // A tab whose widget is not a scroll area gives null.
    return area ? area->widget() : nullptr;
}

QTabWidget* rulbarBog(const char* name, const QStringList& pages, QWidget* parent)
{
    auto* book = new QTabWidget(parent);
    book->setObjectName(QLatin1String(name));
    for (const QString& page : pages)
        book->addTab(rulbarSide(new QWidget(book)), page);
    return book;
}
