#pragma once

#include <QObject>
#include <QString>

class Operationstilstand;
class Programkontekst;
class Sidevaert;
class TMetodeCompo;
class Traeomdoebning;

// The explorer's actions on the selected element beside copy, paste and delete: rename in place
// and by dialog, extensions renamed, a new folder and new files of twelve kinds, run, edit,
// program, pictures, the selections, emptying the trash, information, the switch of the update
// method; and the enable rules of these and of the delete actions, plain or blocking.
class Filhandlinger : public QObject {
    Q_OBJECT
public:
    Filhandlinger(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, TMetodeCompo& metode,
                  Traeomdoebning& omdoebning, QObject* parent);

    void Rename2Execute();
    // Renames the selected element through the dialog "Omdøb".
    void RenameExecute();
    // Gives the files of the current file's kind in its folder another extension.
    void RenameExtExecute();
    void NyMappeExecute();
    // Makes a new file of the kind of navn in the current folder and starts naming it.
    void makeFiler(const QString& navn);
    // Shows the information window of the selected file, folder or drive.
    void InfoExecute();
    // Switches "Bloker funktioner" and says what it means now.
    void ActionUpdExecute();
    // Switches the file actions between their plain and their blocking enable rules, and has
    // every rule run again.
    void setBlokering(bool blokerende);

private:
    void byggeFilhandlinger();
    void byggeOmdoebning();
    void byggeInfo();
    void byggeFilregler();

    Sidevaert& vaert;
    Programkontekst& main;
    Operationstilstand& tilstand;
    TMetodeCompo& metodeX;
    Traeomdoebning& omdoebning;
    bool bloker = false;
};
