#pragma once

#include "app/elementvinduer.h"
#include "explorer/sider/sidevaert.h"
#include "explorer/stifinderindstillinger.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class Aktuelleside;
class Favoritside;
class Filhandlinger;
class Handlingsregler;
class Historieside;
class Klipbordsforbindelse;
class Operationstilstand;
class Programkontekst;
class QMenu;
class QSplitter;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class Sletning;
class Stifinderegenskabsside;
class TMetodeCompo;
class Traeomdoebning;
class Traekslip;
class TStrukturCompo;
template <class S>
class IndstillingsBinder;

// The explorer window "Stifinder N": the folder tree and the folder-and-file tree, the path
// tabs, back and forward over the visited folders, the book of its pages, and the options of its
// own option file. Its clipboard, its file actions, its structure actions and dragging are parts
// of their own.
class Twinform : public QWidget, public StifinderVindue, public StifinderSletning, public Sidevaert {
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
    void tilKlipbordet(const QString& sti, bool fil) override;
    void opdater() override;
    void FormActivate() override;
    void showStrukturInfo() override;
    void sletTilPapirkurv() override;

    // Makes denneSti the current element: the main window's path field, the history, and with
    // medSti the path tabs.
    void mappeKontrol(const QString& denneSti, bool medSti) override;
    void udskrivSti(const QString& sti);
    QString getStien(int index) const;
    void mirvelChange(int index);
    void TilbageExecute();
    void FremExecute();
    // The pop-up menu that a right click on a tree shows now, by the active tree and the kind of
    // its selected node; none where the tree has no menu.
    QMenu* traeMenu(const QTreeWidget* tree) const;

    TMetodeCompo& metode() const { return *metodeX; }
    Klipbordsforbindelse& klipbordet() const { return *klipbordsdel; }
    Filhandlinger& filhandlinger() const { return *filhandlingsdel; }
    Traekslip& traekslip() const { return *traekdel; }
    Traeomdoebning& traeomdoebning() const { return *omdoebning; }
    Operationstilstand& operationer() const { return *tilstand; }
    Sletning& sletning() const { return *sletter; }

    StifinderIndstillinger opt;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The folder chosen in the folder tree shown in the folder-and-file tree and as the current element.
    void mappeIStruktur1Valgt();
    void HentOpt();
    void GemOpt();
    void byggeVindue();
    QWidget* byggeRedskabslinje();
    QWidget* byggeHoejrePanel();
    void byggeHandlinger();
    void byggeRegler();
    void forbindTraeer();
    void aInsertFavoritmappeExecute();
    // After the count of long operations changed: the indicator's hints, the rules, and with art 1
    // or 2 the result of a finished paste or delete.
    void visAktivitet(int art);
    bool makeOpstartStrukturer();
    void bestemTabs();
    void anvendRedskabsplacering();
    void anvendFaneplacering();
    // Refills the folder tree down to the current folder, with all drives unless only the
    // current drive is wanted.
    void opdaterStruktur1(bool alleDrev);
    void aktivStruktur(int struktur);
    void visAktivStruktur();

    QString StifinderNavn;
    QString optFilnavn;
    bool opstart = true;
    QString aktuelleSti;
    QStringList stiArray;
    QString indstillingsfejl;  // said at the first activation: the option file could not be read whole
    bool favChanged = false;
    Programkontekst& main;
    std::unique_ptr<TMetodeCompo> metodeX;
    TStrukturCompo* FStrukturY;  // the tree engine, owned by metodeX
    std::unique_ptr<IndstillingsBinder<StifinderIndstillinger>> binder;
    Operationstilstand* tilstand;
    Klipbordsforbindelse* klipbordsdel;
    Handlingsregler* regler = nullptr;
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
    Traeomdoebning* omdoebning = nullptr;
    Sletning* sletter = nullptr;
    Filhandlinger* filhandlingsdel = nullptr;
    Traekslip* traekdel = nullptr;
};
