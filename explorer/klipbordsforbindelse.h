#pragma once

#include "app/elementvinduer.h"
#include "explorer/sider/klipbordsvaert.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>

class Operationstilstand;
class Programkontekst;
class Sidevaert;
class TKlipbordsLister;
class Tlisteform;
class TMetodeCompo;
class TPasteObjekt;

// The explorer's clipboard: which clipboard window it uses (its own, or the shared one of
// "Stifinder 1"), what goes into it (copy, cut, drops from the desktop, other explorers' data),
// and the paste from it into the selected folder with the paste engine.
class Klipbordsforbindelse : public QObject, public StifinderKlipbord, public Klipbordsvaert {
    Q_OBJECT
public:
    Klipbordsforbindelse(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, TMetodeCompo& metode,
                         QObject* parent);

    // Takes the clipboard to use and makes the actions "Copy", "Cut" and "Paste", once the
    // window's rules exist.
    void byg();

    QWidget* klipbord() const override;
    void brugKlipbord(QWidget* klipbord) override;
    void modtagKlipbordsdata(const QStringList& mapper, const QStringList& filer) override;
    void visKlipbordAntal(const QString& antMapper, const QString& antFiler) override;
    void registrerElement(const QString& element) override;
    // Puts an existing folder or file into the clipboard.
    void tilKlipbordet(const QString& sti, bool fil);
    // Gathers the selected elements of the active tree into the clipboard, to be moved when flyt.
    void KopierElementer(bool flyt);
    // Registers files and folders dropped from the desktop; others are passed over.
    void registrerSlip(const QList<QUrl>& elementer);
    // Copies or moves the clipboard's ticked elements into the selected folder.
    void PasteExecute();
    TPasteObjekt& paste() const { return *PasteObj; }
    // The clipboard in use; a new one of its own when the one it used is gone; none when no
    // clipboard window can be made.
    TKlipbordsLister* klipbordsLister();
    // The window closes: a clipboard of its own goes with it, emptied.
    void lukEgetKlipbord();

    int klipbordslinjer(bool mapper) const override;
    int klipbordselementer() const override;
    bool annullerKlipbord(bool mapper, bool filer) override;
    void beregnKlipbordStoerrelse() override;
    void fortsaetKopiering(const QString& fil) override;
    bool funktionerTilladt() const override;
    void visKlipbordAendret() override;
    bool overfoerKlipbordsdata() override;
    void klipbordsGendannelse() override;
    bool kanGendanneKlipbord() const override;

Q_SIGNALS:
    // The page of the window to show after the clipboard changed ("Vis indstillinger").
    void visSide(int side);
    // The clipboard's size as the page of the current element shows it.
    void stoerrelseVist(const QString& tekst);
    // Other explorers' data arrived.
    void dataModtaget();
    // The clipboard's counts of folders and files, for the page of the current element.
    void antalVist(const QString& antMapper, const QString& antFiler);

private:
    // The paste engine's events: load its lists and destination; the user's answer to its question.
    void loadListerne();
    void lukKlipbordKontrol(bool ok);
    // Runs a paste (koer) with the window's options, its record kept in journal, and records it
    // in the history.
    void saetInd(bool flyt, const QString& journal, const std::function<void()>& koer);
    void visKlipbordside(int side);

    Sidevaert& vaert;
    Programkontekst& main;
    Operationstilstand& tilstand;
    TMetodeCompo& metodeX;
    TPasteObjekt* PasteObj = nullptr;
    QPointer<Tlisteform> FKlipbord;
    bool egetKlipbord = false;
};
