#pragma once

#include <QList>
#include <QWidget>

class Handlingsregler;
class Programkontekst;
class QAction;

// The page "Søg på nettet": the web searches with their actions, and the message centre that
// posts a notification to the desktop.
class Soegeside : public QWidget {
    Q_OBJECT
public:
    Soegeside(Programkontekst& program, QWidget* parent);

    // The searches, whose shortcuts act anywhere in the window: the window adds them to itself.
    QList<QAction*> vindueshandlinger() const { return soegninger; }

private:
    Handlingsregler* regler;
    QList<QAction*> soegninger;
};
