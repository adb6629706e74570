#pragma once

#include "app/elementvinduer.h"
#include "explorer/sider/klipbordsvaert.h"
#include "explorer/sider/sidevaert.h"
#include "explorer/stifinderindstillinger.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

class Aktuelleside;
class Stifinderegenskabsside;
class Favoritside;
class Handlingsknapper;
class Handlingsregler;
class Historieside;
class QAction;
class QMenu;
class QSplitter;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class Programkontekst;
class TKlipbordsLister;
class TSkrivTekstfiler;
class Tlisteform;
class TMetodeCompo;
class Traeomdoebning;
class Operationstilstand;
class Sletning;
class TPasteObjekt;
class TStrukturCompo;
template <class S>
class IndstillingsBinder;

// The explorer window "Stifinder N": the folder tree and the folder-and-file tree, the path
// tabs, back and forward over the visited folders, and the options of its own option file.
class Twinform : public QWidget,
                 public StifinderVindue,
                 public StifinderKlipbord,
                 public StifinderSletning,
                 public Sidevaert,
                 public Klipbordsvaert {
    Q_OBJECT
public:
    explicit Twinform(Programkontekst& main);
    ~Twinform() override;

    TStrukturCompo& strukturCompo() override { return *FStrukturY; }
    void gaaTilMappe(const QString& folder) override;
    void gaaTilFil(const QString& fil) override;
    void visStruktur1() override;
    QWidget& stifinder() override { return *this; }
    Handlingsregler& handlingsregler() override { return *regler; }
    StifinderIndstillinger& indstillinger() override { return opt; }
    IndstillingsBinder<StifinderIndstillinger>& indstillingsbinder() override { return *binder; }
    void udfoldTilMappe(const QString& mappe) override;
    // Puts a folder or file into this explorer's clipboard.
    void tilKlipbordet(const QString& sti, bool fil) override;
    void opdater() override;
    void FormActivate() override;
    void showStrukturInfo() override;

    QWidget* klipbord() const override;
    void brugKlipbord(QWidget* klipbord) override;
    void modtagKlipbordsdata(const QStringList& mapper, const QStringList& filer) override;
    void visKlipbordAntal(const QString& antMapper, const QString& antFiler) override;
    void registrerElement(const QString& element) override;
    void beregnKlipbordStoerrelse() override;
    int klipbordslinjer(bool mapper) const override;
    int klipbordselementer() const override;
    bool annullerKlipbord(bool mapper, bool filer) override;
    bool funktionerTilladt() const override;
    void visKlipbordAendret() override;
    bool overfoerKlipbordsdata() override;
    bool kanGendanneKlipbord() const override;
    // Gathers the selected elements of the active tree into the clipboard, to be moved when flyt.
    void KopierElementer(bool flyt);
    // Registers files and folders dropped from the desktop in the clipboard; others are passed over.
    void registrerSlip(const QList<QUrl>& elementer);
    // Copies or moves the clipboard's ticked elements into the selected folder.
    void PasteExecute();
    // The paste engine's events: load its lists and destination; the user's answer to its question.
    void loadListerne();
    void lukKlipbordKontrol(bool ok);
    // Registers the last paste's folders and files in the clipboard again.
    void klipbordsGendannelse() override;
    TPasteObjekt* PasteObj = nullptr;
    void sletTilPapirkurv() override;
    // Shows the information window of the selected file, folder or drive.
    void InfoExecute();
    // Gathers the dragged (selected) elements and pastes them where they were dropped: 0 a path
    // tab, 1 the folder tree, 2 the folder-and-file tree, at punkt of it.
    void slipElementer(int maal, const QPoint& punkt);
    void Rename2Execute();
    // Renames the selected element through the dialog "Omdøb".
    void RenameExecute();
    // Gives the files of the current file's kind in its folder another extension.
    void RenameExtExecute();
    void NyMappeExecute();
    // Makes a new file of the kind of navn in the current folder and starts naming it.
    void makeFiler(const QString& navn);
    // Switches "Bloker funktioner" and says what it means now.
    void ActionUpdExecute();

    // Makes denneSti the current element: the main window's path field, the history, and with
    // medSti the path tabs.
    void mappeKontrol(const QString& denneSti, bool medSti) override;
    // The folder chosen in the folder tree shown in the folder-and-file tree and as the current element.
    void mappeIStruktur1Valgt();
    void udskrivSti(const QString& sti);
    QString getStien(int index) const;
    void mirvelChange(int index);
    void TilbageExecute();
    void FremExecute();
    void setBeskedInfo(const QString& tekst);
    TMetodeCompo& metode() const { return *metodeX; }
    Traeomdoebning& traeomdoebning() const { return *omdoebning; }
    Operationstilstand& operationer() const { return *tilstand; }
    Sletning& sletning() const { return *sletter; }
    // The pop-up menu that a right click on a tree shows now, by the active tree and the kind of
    // its selected node; none where the tree has no menu.
    QMenu* traeMenu(const QTreeWidget* tree) const;
    // Switches the file actions between their plain and their blocking enable rules, and has
    // every rule run again.
    void setActionUpdates(bool bloker);
    bool blokerFunktioner() const { return bloker; }

    void HentOpt();
    void GemOpt();

    QString StifinderNavn;
    QString optFilnavn;
    bool opstart = true;
    QString aktuelleSti;
    QStringList stiArray;
    bool favChanged = false;
    StifinderIndstillinger opt;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void byggeVindue();
    QWidget* byggeRedskabslinje();
    QWidget* byggeHoejrePanel();
    void byggeHandlinger();
    void byggePaste();
    void byggeInfo();
    void byggeFilhandlinger();
    void byggeFilregler();
    void byggeOmdoebning();
    void byggeStrukturhandlinger();
    // The buttons that save and load the structure, and the one for how it is shown.
    void saetStrukturknapper(bool aktive);
    // Writes the HTML page side of the selected files into the folder of the selected path tab
    // and opens it.
    void skrivHTMLliste(const QString& side, QString (TSkrivTekstfiler::*skriv)(const QString&, const QStringList&));
    void aInsertFavoritmappeExecute();
    void forbindTraek();
    // A drag between the trees or onto the path tabs; true when the event was handled here.
    bool traekHaendelse(QObject* watched, QEvent* event);
    // After the count of long operations changed: the indicator's hints, the rules, and with art 1
    // or 2 the result of a finished paste or delete.
    void visAktivitet(int art);
    // Gives the explorer its clipboard: its own, or the shared one of "Stifinder 1".
    void newMetodeObjekt();
    // The clipboard in use; a new one of its own when the one it used is gone; none when no
    // clipboard window can be made.
    TKlipbordsLister* klipbordsLister();
    QAction* handling(const char* navn, const QString& hint, const QKeySequence& genvej, std::function<void()> udfoer);
    void byggeRegler();
    void forbindTraeer();
    bool makeOpstartStrukturer();
    void bestemTabs();
    void anvendRedskabsplacering();
    void anvendFaneplacering();
    // Refills the folder tree down to the current folder, with all drives unless only the
    // current drive is wanted.
    void opdaterStruktur1(bool alleDrev);
    void aktivStruktur(int struktur);
    void visAktivStruktur();

    QString indstillingsfejl;  // said at the first activation: the option file could not be read whole
    Programkontekst& main;
    std::unique_ptr<TMetodeCompo> metodeX;
    TStrukturCompo* FStrukturY;  // the tree engine, owned by metodeX
    std::unique_ptr<IndstillingsBinder<StifinderIndstillinger>> binder;
    Handlingsregler* regler = nullptr;
    QMenu* PUlister = nullptr;
    bool strukturknapperAktive = true;
    QTreeWidget* MappeStruktur = nullptr;
    QTreeWidget* FilStruktur = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* topPanel = nullptr;
    QWidget* Redskabslinje = nullptr;
    QWidget* funkPanel1 = nullptr;
    QTabBar* mirvel = nullptr;
    QTabWidget* winBog = nullptr;
    QTabWidget* favoritBog = nullptr;
    Historieside* historieside = nullptr;
    Favoritside* favoritMapper = nullptr;
    Favoritside* favoritFiler = nullptr;
    Aktuelleside* aktuelleside = nullptr;
    Stifinderegenskabsside* egenskabsside = nullptr;
    QMenu* PUdrev1 = nullptr;
    QMenu* PUdrev2 = nullptr;
    QMenu* PUdirbox = nullptr;
    QMenu* PUfilbox = nullptr;
    QMenu* PUdirboxDrev = nullptr;
    QMenu* PUdirPrivate = nullptr;
    bool bloker = false;
    // The drive (mount point) a drag started from.
    QString DrevSource;
    QPointer<Tlisteform> FKlipbord;
    bool egetKlipbord = false;
    Traeomdoebning* omdoebning = nullptr;
    Handlingsknapper* knapper = nullptr;
    Operationstilstand* tilstand;
    Sletning* sletter = nullptr;
};
