#pragma once

#include <QWidget>

class Programkontekst;
class QTreeWidget;

// The page "Indhold": the contents of the left panel and the help in groups. A line turns to a
// page of the panel or opens a help page; the groups fold out and in together.
class Indholdsside : public QWidget {
    Q_OBJECT
public:
    Indholdsside(Programkontekst& program, QWidget* parent);

Q_SIGNALS:
    // A line was chosen: the panel's page it names, or -1 for a line of help or none.
    void linjeValgt(int side);

private:
    QTreeWidget* indholdsListe;
};
