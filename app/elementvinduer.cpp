/*
 * Stores and reads a child window's kind as a dynamic property, and finds an explorer's clipboard
 * interface on the widget itself or one of its direct children.
 */
#include "app/elementvinduer.h"

#include <QWidget>

namespace {
constexpr char property[] = "qvmElementType";
}

void setElementType(QWidget* window, ElementType type) { window->setProperty(property, int(type)); }

ElementType elementType(const QWidget* window)
{
    // A window without the property reads as 0, which is Andet.
    return window ? ElementType(window->property(property).toInt()) : ElementType::Andet;
}

StifinderKlipbord* stifinderKlipbord(QWidget* window)
{
    if (!window)
        return nullptr;
    if (auto* klipbord = dynamic_cast<StifinderKlipbord*>(window))
        return klipbord;
    for (QObject* del : window->children())
        if (auto* klipbord = dynamic_cast<StifinderKlipbord*>(del))
            return klipbord;
    return nullptr;
}
