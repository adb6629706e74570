#pragma once

#include <QStringList>
#include <QWidget>

class Programkontekst;
class QListWidget;
class Sidevaert;

// The explorer's page of known folders "sideH1": the user's and the system's well-known folders
// one click away, outlines of them all, and the shortcuts of the main window's fixed place.
class Kendtemapperside : public QWidget {
    Q_OBJECT
public:
    Kendtemapperside(Programkontekst& main, Sidevaert& vaert, QWidget* parent);

private:
    QWidget* byggeGenvejspanel();
    // The user's contacts (0), OneDrive (1), camera pictures (2) or camera films (3) folder;
    // empty when it does not exist.
    QString getSpecialMappe(int nr) const;
    // The known folders that exist, in the order their outline takes them.
    QStringList kendteMapper() const;
    // An outline of the known folders in the folder tree: levels (form 0) or points (1).
    void makeSpMapper(int form);
    // Shows a folder as "Vælg struktur til visning af mappe" says: its content in the
    // folder-and-file tree, or unfolded in the folder tree.
    void openMappeStruktur(const QString& mappe);
    void hentGenvejeExecute();
    void runGenvejExecute();

    Programkontekst& main;
    Sidevaert& vaert;
    QListWidget* genvejsListe = nullptr;
};
