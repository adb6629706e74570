#pragma once

#include <QList>
#include <QWidget>

class Programkontekst;
class QAction;

// The page "Programmer" of "Programmer med funktioner": a button for each of the program's
// functions, and the list of their help pages, opened by a double click, Enter or Space.
class Funktionsside : public QWidget {
    Q_OBJECT
public:
    // funktioner: the window's actions the buttons carry, in the order shown (two to a row).
    Funktionsside(Programkontekst& program, const QList<QAction*>& funktioner, QWidget* parent);
};
