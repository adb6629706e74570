#pragma once

#include <QWidget>

class Programkontekst;
class QTabWidget;

// The page "Program genveje": the four shortcut-key lists, each on a page of its own book; a key
// is explained by its help page or by a text in the information box.
class Genvejsside : public QWidget {
    Q_OBJECT
public:
    Genvejsside(Programkontekst& program, QWidget* parent);

    // The book of the lists ("genvejsBog"), in the order of genvejslister().
    QTabWidget* bog() const { return genvejsBog; }

private:
    QTabWidget* genvejsBog;
};
