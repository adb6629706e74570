#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Operationstilstand;
class Programkontekst;
class Sidevaert;
class TSkrivTekstfiler;

// The explorer's structure actions: saving and loading the folder tree's structure, the last
// home-made structure again, and HTML pages of the selected media files.
class Strukturhandlinger : public QObject {
    Q_OBJECT
public:
    // valgtFane: the path of the selected path tab.
    Strukturhandlinger(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand,
                       std::function<QString()> valgtFane, QObject* parent);

private:
    void byggeHandlinger();
    // The buttons that save and load the structure, and the one for how it is shown.
    void saetStrukturknapper(bool aktive);
    // Writes the HTML page side of the selected files into the folder of the selected path tab
    // and opens it.
    void skrivHTMLliste(const QString& side, QString (TSkrivTekstfiler::*skriv)(const QString&, const QStringList&));

    Sidevaert& vaert;
    Programkontekst& main;
    Operationstilstand& tilstand;
    std::function<QString()> valgtFane;
    bool strukturknapperAktive = true;
};
