#pragma once

#include "app/elementstyring.h"
#include "app/programkontekst.h"
#include "app/vaerktoejsregister.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class BoksBeskeder;
class Elementhandlinger;
class Filaabning;
class Handlingsregler;
class HintFilter;
template <class S>
class IndstillingsBinder;
class Klipbordsstyring;
class Lukning;
class Opstart;
class Opstartsprogram;
class QLabel;
class QSystemTrayIcon;
class Strukturmenu;
class TMenuExeFiler;
class Tinfform;
class Tspform;
class Venstrepanel;

// The main window: the frame of the program and the owner of the program-wide state (the data
// folders, the main settings, the counters of running operations and explorer windows). Its parts
// are classes of their own: the left panel, the child windows, the clipboards, opening files, the
// structure menu and what is done with the current element.
class Tmainform : public QMainWindow, public Programkontekst {
    Q_OBJECT
public:
    // shippedProgram: the installed tree "Program"; arguments: those after the program name.
    Tmainform(const QString& shippedProgram, const QStringList& arguments);
    ~Tmainform() override;

    // The two message boxes of the run, made after the main window.
    void setBokse(Tinfform* info, Tspform* spoergsmaal);
    Tinfform* infform() const { return info; }
    Tspform* spform() const { return spoergsmaal; }
    Beskeder* beskeder() const override;
    void HentOpt();
    bool GemOpt();

    Venstrepanel& venstrepanel() const { return *panel; }
    Elementstyring& elementstyring() const { return *elementerne; }
    Klipbordsstyring& klipbordsstyring() const { return *klipborde; }
    Filaabning& filaabning() const { return *aabning; }
    Strukturmenu& strukturmenu() const { return *strukturer; }
    Elementhandlinger& elementhandlinger() const { return *elementhandling; }
    Vaerktoejsregister& vaerktoejsregister() const { return *vaerktoejer; }
    Lukning& lukning() const { return *lukningen; }
    Opstart& opstart() const { return *opstarten; }
    TMenuExeFiler* MenuExe = nullptr;  // the program list
    // One of the main window's actions by its name; an unknown name is a programming error:
    // std::invalid_argument.
    QAction* hovedhandling(const QString& navn) const;

    // The status bar: panel 0 the current program, panel 2 messages and hints.
    void InfoProg(const QString& S);
    QString statusTekst() const;
    void UdskrivInfo(const QString& S) override;
    // Posts a notification to the desktop's notification centre.
    bool makeInfo(const QString& overskrift, const QString& tekst) override;
    QLineEdit* EditSti() const override { return editSti; }
    QWidget* hovedvindue() override { return this; }
    // What the parts do for the engines, pages and tool windows.
    void InfoHelp(const QString& S) override;
    void visEgenskabsside(int side, const QString& titel) override;
    void anvendBogfanerPaa(const QList<QWidget*>& faner) const override;
    void skiftBlokering() override;
    void FontboxClick() override;
    void runFilname(const QString& aFilename, int fileRunNumber) override;
    void OpenFilen(const QString& aFilnavn, bool forRedigering) override;
    void OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn) override;
    void visKalMappe(const QString& aMappe) override;
    QWidget* getWinform(const QString& aCaption) override;
    QWidget* stifinderMedNavn(const QString& aCaption) const override;
    void aktiverElement(QWidget* window) override;
    QWidget* getKlipbord() override;
    void setKlipbord(QWidget* aWinform) override;
    void kopierKlipbordsdata(const QString& aCaption, const QStringList& Mliste, const QStringList& Fliste) override;
    void udskivKlipbordInf(const QString& antMapper, const QString& antFiler) override;
    QMenu* PuMappeStruk() const override;
    void loadMappeStruktur(bool medMappestrukturform) override;
    void CallOnClick() override;

    // The frame shown, not minimised, in front and active.
    void fremad();
    // Runs the steps of the first activation; later activations do nothing.
    void FormActivate();
    bool MsRedigeret = false;  // a structure is being made and not saved
    // Counts a long operation starting (+1) or ending (-1); the close action follows.
    void aendrProcessCount(int aendring) override;
    // A window shows its hints only while an operation runs and "Vis hints" is on.
    void anvendHints(QWidget* vindue) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void byggeVindue();
    QWidget* byggeTopPanel();
    QWidget* byggeStiPanel();
    void byggeStatusbar();
    void byggeHandlinger();
    QAction* handling(const char* navn, const QString& tekst, const QString& hint, const QKeySequence& genvej,
                      std::function<void()> udfoer);
    void byggeRegler();
    void byggeProgramliste();
    void anvendIndstillinger();
    void hentVinduesTilstand();
    void anvendBogfaner();
    void bygTray();

    std::unique_ptr<Opstart> opstarten;
    int ncNumber = 0;  // the notifications posted
    Tinfform* info = nullptr;
    Tspform* spoergsmaal = nullptr;
    std::unique_ptr<BoksBeskeder> boksBeskeder;
    std::unique_ptr<IndstillingsBinder<MainSettings>> binder;
    QHash<QString, QAction*> handlinger;
    Handlingsregler* regler = nullptr;
    HintFilter* hints = nullptr;
    Opstartsprogram* startprogram = nullptr;
    Venstrepanel* panel = nullptr;
    QTabBar* elementTabs = nullptr;
    QLineEdit* editSti = nullptr;
    QLabel* infobarProgram = nullptr;
    QLabel* infobarBesked = nullptr;
    QMenu* PuProgrammer = nullptr;
    QSystemTrayIcon* tray = nullptr;
    std::unique_ptr<Vaerktoejsregister> vaerktoejer;
    std::unique_ptr<Elementstyring> elementerne;
    std::unique_ptr<Klipbordsstyring> klipborde;
    std::unique_ptr<Filaabning> aabning;
    std::unique_ptr<Strukturmenu> strukturer;
    std::unique_ptr<Elementhandlinger> elementhandling;
    std::unique_ptr<Lukning> lukningen;
};
