// The main window's actions, the buttons that carry them, and their enable rules.
#include "app/elementhandlinger.h"
#include "app/elementvinduer.h"
#include "app/filaabning.h"
#include "app/handlingsregler.h"
#include "app/opstartsprogram.h"
#include "app/sider/egenskabsside.h"
#include "app/sider/genvejsside.h"
#include "app/strukturmenu.h"
#include "app/tmainform.h"
#include "app/venstrepanel.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <stdexcept>

// Creates the action through regler so it carries its hint, shortcut and trigger, then adds it to
// the window and files it by name. Every later lookup in this class goes through
// handlinger.value() with that name.
QAction* Tmainform::handling(const char* navn, const QString& tekst, const QString& hint, const QKeySequence& genvej,
                             std::function<void()> udfoer)
{
    QAction* action = regler->handlingMedGenvej(navn, tekst, hint, genvej, std::move(udfoer));
    // Added to the window itself, so the shortcut works while the main window is active, including
    // actions that sit on no menu or button.
    addAction(action);
    // A second call with the same name would replace the first action here. Lookups would then
    // find only the later one, while both stay added to the window.
    handlinger.insert(QLatin1String(navn), action);
    return action;
}

// The steps run in a set order. Every action is created first, because the icon table, the
// buttons, the program menu, the panel pages and Strukturmenu all fetch actions by name.
// byggeRegler comes last because its rules look actions up the same way.
void Tmainform::byggeHandlinger()
{
    // The register gets three callbacks: the current list of open elements, a way to show one
    // window through visElement with true, and a way to schedule a rule refresh.
    vaerktoejer = std::make_unique<Vaerktoejsregister>(
        *this, [this] { return elementerne->elementer(); },
        [this](QWidget* window) { elementerne->visElement(window, true); }, [this] { regler->opdaterSenere(); });

    // The tool windows, each opened by one pattern.
    struct Kind {
        const char* navn;
        const char* tekst;
        const char* hint;
        QKeySequence genvej;
        // Pointer to the int setting that goes with this tool. It is null for winApp, the only row
        // without one.
        int MainSettings::*aabning;
        // Name of that setting, handed to the register together with the pointer. It is null where
        // the pointer is null.
        const char* aabningsgruppe;
    };
    // The shortcuts run Ctrl+2 to Ctrl+9 in row order, plus F1 for aInfo. Ctrl+1, Ctrl+0 and
    // Ctrl+S are kept for the explorer and clipboard actions below.
    const Kind kinds[] = {
        {"opretGenveje", "Genveje", "Opret genveje til mapper og programmer: Ctrl+2", Qt::CTRL | Qt::Key_2, &MainSettings::openGenveje, "openGenveje"},
        {"progInsert", "Indfør", "Indfør, rediger eller fjern program: Ctrl+3", Qt::CTRL | Qt::Key_3, &MainSettings::openProgrammer, "openProgrammer"},
        {"OpretSmappe", "Opret", "Åben boksen til oprettelse af strukturmapper: Ctrl+4", Qt::CTRL | Qt::Key_4, &MainSettings::openStrukturer, "openStrukturer"},
        {"findTekst", "Søg", "Søg i tekstdokumenter i mapper: Ctrl+5", Qt::CTRL | Qt::Key_5, &MainSettings::openTekstfiler, "openTekstfiler"},
        {"aBilledGal", "Billeder", "Åben Galleri til bmp, jpg samt ico billedfiler: Ctrl+6", Qt::CTRL | Qt::Key_6, &MainSettings::openBilleder, "openBilleder"},
        {"visKalender", "Kalender", "Vis kalender: Ctrl+7", Qt::CTRL | Qt::Key_7, &MainSettings::openKalender, "openKalender"},
        {"aWmi", "WMI", "WMI: Ctrl+8", Qt::CTRL | Qt::Key_8, &MainSettings::openWmi, "openWmi"},
        {"winApp", "Applets", "Åben Window Applets: Ctrl+9", Qt::CTRL | Qt::Key_9, nullptr, nullptr},
        {"aInfo", "Information", "Information angående aktive element: F1", Qt::Key_F1, &MainSettings::openInfo, "openInfo"},
    };
    for (const Kind& kind : kinds) {
        const QString navn = QLatin1String(kind.navn);
        // The name is captured by value, so each lambda opens its own tool. aabnetAfBruger is
        // called only when the opened window is an AabnesAfBruger. A null result or another type
        // just ends the call.
        std::function<void()> udfoer = [this, navn] {
            if (auto* vindue = dynamic_cast<AabnesAfBruger*>(vaerktoejer->aabn(navn)))
                vindue->aabnetAfBruger();
        };
        // Information shows the page of the active window rather than just its own window.
        if (navn == QStringLiteral("aInfo"))
            udfoer = [this] { elementhandling->aInfoExecute(); };
        // Each tool action is both filed by name and given to the register with its setting, which
        // later lets byggeRegler loop over vaerktoejer->navne().
        vaerktoejer->tilfoej(handling(kind.navn, QString::fromUtf8(kind.tekst), QString::fromUtf8(kind.hint),
                                      kind.genvej, std::move(udfoer)),
                             kind.aabning, kind.aabningsgruppe);
    }
    // The same from the top bar; F1 belongs to aInfo alone, so the key stays unambiguous.
    handling("aInfo2", QStringLiteral("Information"), QStringLiteral("Information angående aktive struktur eller program: F1"),
             {}, [this] { elementhandling->aInfoExecute(); });

    // Always makes a new explorer. aVisStifinder below shows an existing one and makes one only
    // when none is open.
    handling("aStifinder", QStringLiteral("Stifinder"), QStringLiteral("Åben en ny stifinder: Ctrl+1"),
             Qt::CTRL | Qt::Key_1, [this] { elementerne->makeNewStifinder(); });
    handling("aVisKlipbordet", QStringLiteral("Klipbord"), QStringLiteral("Åben eller vis klipbord: Ctrl+0"),
             Qt::CTRL | Qt::Key_0, [this] { elementerne->visKlipbordet(); });
    handling("aVisStifinder", QStringLiteral("Stifinder"),
             QStringLiteral("Vis eller åben en Stifinder, hvis der ikke er en inde: Ctrl+S"), Qt::CTRL | Qt::Key_S,
             [this] { elementerne->openStifinder(); });
    // No text, so a button or menu that uses it shows only the icon set further down.
    handling("OpenElement", QString(), QStringLiteral("Åben nyt element: F10"), Qt::Key_F10,
             [this] { panel->visFunktioner(); });
    handling("CloseElement", QString(), QStringLiteral("Luk sidst åbnede Stifinder og dets Klipbord"), {},
             [this] { elementerne->CloseElementExecute(); });
    handling("CloseAlleElementer", QString(), QStringLiteral("Luk alle elementer undtagen Stifinder"), {},
             [this] { elementerne->CloseAlleElementerExecute(); });
    // vis gets true while the panel is hidden and false while it shows, so each press flips it.
    handling("aPanelV", QStringLiteral("Vis/Skjul"), QStringLiteral("Luk eller åben venstre panel: F8"), Qt::Key_F8,
             [this] { panel->vis(panel->isHidden()); });
    // Shows page 5, the help pages. The rule in byggeRegler disables this action while that page
    // is already shown.
    handling("aVisInfoStruk", QStringLiteral("Vis infoside"), QStringLiteral("Vis informationsstrukturen"), {},
             [this] { panel->visSide(5, 0, QStringLiteral("Velkommen")); });
    const char* const genvejslister[][3] = {{"visGT1", "Funktioner", "Genvejstaster til funktioner"},
                                            {"visGT2", "Programmer", "Genvejstaster til programmer"},
                                            {"visGT3", "F taster", "Liste over F-taster"},
                                            {"visGT4", "Ctrl+Bogstav", "Liste over Ctrl+Bogstav genveje"}};
    // The index is captured by value, so visGT1 shows inner page 0 of page 6 and visGT4 shows
    // inner page 3. The rules in byggeRegler rebuild the same names from i + 1.
    for (int i = 0; i < 4; ++i)
        handling(genvejslister[i][0], QString::fromUtf8(genvejslister[i][1]), QString::fromUtf8(genvejslister[i][2]), {},
                 [this, i] { panel->visSide(6, i, QStringLiteral("Program genveje")); });
    handling("mVisEside", QStringLiteral("Bestem fremstillingsform"),
             QStringLiteral("Strukturer kan fremstilles som punkt eller niveau strukturer"), {},
             [this] { panel->visSide(4, 2, QString()); });
    // The lambda exists before samme does, so it finds its own action by name. It copies the
    // action's check state into opt.sammeKlipbord. The last rule in byggeRegler copies it back the
    // other way.
    QAction* samme = handling("aSammeKlipbord", QStringLiteral("Anvend samme klipbord"),
                              QStringLiteral("Hvis valgt bruger alle stifindere samme klipbord og ellers hvert sit"), {},
                              [this] { opt.sammeKlipbord = handlinger.value("aSammeKlipbord")->isChecked(); });
    // Made checkable only after creation. The action's check mark is what the trigger reads.
    samme->setCheckable(true);
    handling("aInsertMappe", QStringLiteral("Tilføj"),
             QStringLiteral("Indfør aktuelle mappe i ny hjemmelavet struktur: Ctrl+T"), Qt::CTRL | Qt::Key_T,
             [this] { elementhandling->aInsertMappeExecute(); });
    handling("aFindDoc", QStringLiteral("Søg"), QStringLiteral("Søg efter tekst i tekstdokumenter"), {},
             [this] { elementhandling->aFindDocExecute(); });
    handling("aInsertGenvej", QStringLiteral("Opret"), QStringLiteral("Opret genvej til aktuelle element"), {},
             [this] { elementhandling->aInsertGenvejExecute(); });
    // The rest of the window-arranging actions act on the MDI area through elementerne.
    handling("WindowClose1", QStringLiteral("Luk"), QStringLiteral("Luk aktuelle"), {},
             [this] { elementerne->mdi()->closeActiveSubWindow(); });
    handling("WindowCascade1", QStringLiteral("På stribe"), QStringLiteral("Arranger på stribe"), {},
             [this] { elementerne->mdi()->cascadeSubWindows(); });
    handling("WindowTileHorizontal1", QStringLiteral("Horisontalt"), QStringLiteral("Arranger horisontalt"), {},
             [this] { elementerne->arrangerElementer(Qt::Vertical); });
    handling("WindowTileVertical1", QStringLiteral("Vertikalt"), QStringLiteral("Arranger vertikalt"), {},
             [this] { elementerne->arrangerElementer(Qt::Horizontal); });
    // Goes through the window's normal close, not a direct exit.
    handling("LukProgram", QStringLiteral("Luk programmet"), QStringLiteral("Lukker programmet: Ctrl+Q"),
             Qt::CTRL | Qt::Key_Q, [this] { close(); });
    handling("minimizeProgram", QStringLiteral("Minimer"), QStringLiteral("Minimer programmet: Alt+M"),
             Qt::ALT | Qt::Key_M, [this] { showMinimized(); });
    handling("aGoBoks", QStringLiteral("Kørkassen"), QStringLiteral("Åbner Kør-kassen"), Qt::META | Qt::Key_R,
             [this] { aabning->aGoBoksExecute(); });
    handling("aOpenStifinder", QString(), QStringLiteral("Åben aktuelle mappe i Window Stifinder: Ctrl+Alt+S"),
             Qt::CTRL | Qt::ALT | Qt::Key_S, [this] { aabning->aOpenStifinderExecute(); });

    // The icon theme's picture where the desktop has one, else the style's own.
    const struct {
        const char* navn;
        // Icon theme name, tried first.
        const char* temaikon;
        // Style pixmap used when the theme gives no icon.
        QStyle::StandardPixmap ikon;
    } ikoner[] = {{"OpenElement", "", QStyle::SP_FileDialogNewFolder},
                  {"CloseElement", "", QStyle::SP_DialogCloseButton},
                  {"CloseAlleElementer", "", QStyle::SP_DialogDiscardButton},
                  {"aPanelV", "", QStyle::SP_ArrowLeft},
                  {"aOpenStifinder", "", QStyle::SP_DirOpenIcon},
                  {"aInfo2", "", QStyle::SP_MessageBoxInformation},
                  {"aStifinder", "system-file-manager", QStyle::SP_DirHomeIcon},
                  {"aVisStifinder", "", QStyle::SP_DirHomeIcon},
                  {"aInfo", "help-about", QStyle::SP_MessageBoxInformation},
                  {"opretGenveje", "emblem-symbolic-link", QStyle::SP_FileLinkIcon},
                  {"progInsert", "application-x-executable", QStyle::SP_ComputerIcon},
                  {"OpretSmappe", "folder-new", QStyle::SP_FileDialogNewFolder},
                  {"findTekst", "edit-find", QStyle::SP_FileDialogContentsView},
                  {"aBilledGal", "image-x-generic", QStyle::SP_FileIcon},
                  {"visKalender", "x-office-calendar", QStyle::SP_FileDialogDetailedView},
                  {"aWmi", "computer", QStyle::SP_DriveHDIcon},
                  {"winApp", "preferences-system", QStyle::SP_DesktopIcon}};
    // Each name must match an action created above: value() returns null for an unknown name, and
    // setIcon is called on the result without a check.
    for (const auto& ikon : ikoner)
        handlinger.value(QLatin1String(ikon.navn))
            ->setIcon(QIcon::fromTheme(QLatin1String(ikon.temaikon), style()->standardIcon(ikon.ikon)));
    // The button is found by object name among the window's children and must exist.
    // setDefaultAction lets the button take the action's icon, tooltip and trigger, so these
    // buttons follow the enable rules too.
    const auto paaKnap = [this](const char* knap, const char* navn) {
        findChild<QToolButton*>(QLatin1String(knap))->setDefaultAction(handlinger.value(QLatin1String(navn)));
    };
    paaKnap("openButton", "OpenElement");
    paaKnap("closeButton", "CloseElement");
    paaKnap("SpeedButton3", "CloseAlleElementer");
    paaKnap("SpeedButton1", "aInfo2");
    paaKnap("SpeedButton25", "aPanelV");
    paaKnap("infMappe", "aOpenStifinder");

    // Parented to the window, which owns it. The program button and its action below only point at
    // it.
    PuProgrammer = new QMenu(this);
    PuProgrammer->setObjectName(QStringLiteral("PuProgrammer"));
    PuProgrammer->addAction(handlinger.value("aStifinder"));
    PuProgrammer->addSeparator();
    for (const char* navn : {"aInfo", "opretGenveje", "progInsert", "OpretSmappe", "findTekst", "aBilledGal"})
        PuProgrammer->addAction(handlinger.value(QLatin1String(navn)));
    PuProgrammer->addSeparator();
    for (const char* navn : {"visKalender", "aWmi", "winApp"})
        PuProgrammer->addAction(handlinger.value(QLatin1String(navn)));
    PuProgrammer->addSeparator();
    // Only a text entry here. The comment says the program list gives it its submenu.
    PuProgrammer->addAction(QStringLiteral("Programmer"));  // the program list gives it its submenu
    // The program button only drops the menu down, just below itself.
    auto* programmerAction = new QAction(QStringLiteral("Programmer"), this);
    programmerAction->setObjectName(QStringLiteral("programmerAction"));
    programmerAction->setToolTip(QStringLiteral("Programmer"));
    programmerAction->setMenu(PuProgrammer);
    auto* progMenu = findChild<QToolButton*>(QStringLiteral("progMenu"));
    progMenu->setDefaultAction(programmerAction);
    // Set after setDefaultAction, so the button opens the menu on a single press.
    progMenu->setPopupMode(QToolButton::InstantPopup);  // an action with a menu made it a split button
    // Runs before each opening, so the ikon property is set from aVisStifinder's enabled state at
    // that moment.
    connect(PuProgrammer, &QMenu::aboutToShow, this, [this] {
        QAction* vis = handlinger.value("aVisStifinder");
        vis->setProperty("ikon", vis->isEnabled() ? 22 : 73);
    });

    // The order of this list is the order handed to the panel's pages.
    QList<QAction*> funktioner;
    for (const char* navn : {"aStifinder", "aVisKlipbordet", "aVisStifinder", "findTekst", "OpretSmappe", "aBilledGal",
                             "progInsert", "opretGenveje", "aInfo", "aInsertMappe", "aInsertGenvej", "aFindDoc", "winApp",
                             "aWmi", "visKalender"})
        funktioner.append(handlinger.value(QLatin1String(navn)));
    startprogram = new Opstartsprogram(*this, this);
    // A changed start folder reactivates the element windows with that folder, passing true.
    connect(startprogram, &Opstartsprogram::opstartsmappeAendret, this,
            [this](const QString& mappe) { elementerne->aktiverWinform(true, mappe); });
    // The panel's pages are built only now, after the actions they show exist. hovedhandling also
    // searches these pages for actions of their own.
    panel->byggeSider(funktioner, handlinger.value("aSammeKlipbord"), *startprogram);
    connect(panel->egenskaber(), &Egenskabsside::bogfanerValgt, this, &Tmainform::anvendBogfaner);
    connect(panel->egenskaber(), &Egenskabsside::stoerrelseOensket, this, qOverload<const QSize&>(&Tmainform::resize));
    strukturer = std::make_unique<Strukturmenu>(*this, handlinger.value("OpretSmappe"), handlinger.value("mVisEside"));

    // The enable rules read the active sub-window, the panel's page, the shortcut page's tab and
    // the path text. Each change to one of these schedules a refresh, so the actions follow.
    connect(elementerne->mdi(), &QMdiArea::subWindowActivated, regler, &Handlingsregler::opdaterSenere);
    connect(panel->hovedbog(), &QTabWidget::currentChanged, regler, &Handlingsregler::opdaterSenere);
    connect(panel->genvejsside()->bog(), &QTabWidget::currentChanged, regler, &Handlingsregler::opdaterSenere);
    connect(editSti, &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    // Four actions are kept apart in programhandlinger, apart from their place in handlinger.
    programhandlinger = {handlinger.value("aVisKlipbordet"), handlinger.value("OpretSmappe"), handlinger.value("mVisEside"),
                         handlinger.value("aBilledGal")};
    byggeRegler();
}

// Each rule is a predicate that regler ties to one action by name. The final entry has no action
// and only keeps a check mark in step.
void Tmainform::byggeRegler()
{
    const auto regel = [this](const char* navn, std::function<bool()> Update) {
        regler->tilfoej(handlinger.value(QLatin1String(navn)), std::move(Update));
    };
    // The lambdas keep this raw pointer, so they rely on elementerne still holding the same object
    // while regler runs them.
    const Elementstyring* elementer = elementerne.get();
    const auto aktivType = [elementer] { return elementType(elementer->aktivtElement()); };
    // Checks for an active element before its type, so elementType is never asked about a null
    // window here.
    const auto stifinderAktiv = [elementer, aktivType] {
        return elementer->aktivtElement() && aktivType() == ElementType::Stifinder;
    };
    const auto panelVist = [this] { return !panel->isHidden(); };
    const auto side = [this] { return panel->hovedbog()->currentIndex(); };
    // F10 opens the panel's function page only while the panel is hidden.
    regel("OpenElement", [panelVist] { return !panelVist(); });
    // Disabled only when the panel is visible and already shows page 5.
    regel("aVisInfoStruk", [panelVist, side] { return !(panelVist() && side() == 5); });
    // The QByteArray holding "visGT1" to "visGT4" is a temporary. It lives until the end of the
    // full expression, which covers regel's lookup by that name.
    for (int i = 0; i < 4; ++i)
        regel(QStringLiteral("visGT%1").arg(i + 1).toLatin1().constData(), [this, panelVist, side, i] {
            // Disabled only when that exact tab of page 6 is shown. For example, visGT2 is
            // disabled when the panel shows page 6 with inner tab 1 current.
            return !(panelVist() && side() == 6 && panel->genvejsside()->bog()->currentIndex() == i);
        });
    regel("aVisStifinder", [stifinderAktiv] { return !stifinderAktiv(); });
    regel("aVisKlipbordet",
          [elementer, aktivType] { return !(elementer->aktivtElement() && aktivType() == ElementType::Klipbord); });
    // All three conditions must hold: at least one element is open, processCount is zero, and an
    // explorer is the active element.
    regel("CloseElement", [this, elementer, stifinderAktiv] {
        return !elementer->elementer().isEmpty() && processCount == 0 && stifinderAktiv();
    });
    // Enabled only when the active element is of type Andet, so not an explorer and not a
    // clipboard.
    regel("CloseAlleElementer",
          [elementer, aktivType] { return elementer->aktivtElement() && aktivType() == ElementType::Andet; });
    // Whether explorers share a clipboard can only change while no element is open.
    regel("aSammeKlipbord", [elementer] { return elementer->elementer().isEmpty(); });
    regel("aStifinder", [elementer] { return elementer->harStifinderFabrik(); });
    for (const char* navn : {"aInsertMappe", "aFindDoc", "aInsertGenvej"})
        regel(navn, stifinderAktiv);
    // Each registered tool action is enabled exactly when the register says it can be opened.
    for (const QString& navn : vaerktoejer->navne())
        regler->tilfoej(handlinger.value(navn), [this, navn] { return vaerktoejer->kanAabnes(navn); });
    // The shortcut window wants a current element to make a shortcut to.
    regel("opretGenveje", [this] {
        // opretGenveje gets a further rule after the loop. Besides the register's check, the path
        // field must not be empty.
        return vaerktoejer->kanAabnes(QStringLiteral("opretGenveje")) && !editSti->text().isEmpty();
    });
    // Follows aInfo's enabled state as it stands when this rule runs.
    regel("aInfo2", [this] { return handlinger.value("aInfo")->isEnabled(); });
    // Puts the check mark back from the setting on each update, so the action shows
    // opt.sammeKlipbord even when the setting changed some other way.
    regler->tilfoej([this] { handlinger.value("aSammeKlipbord")->setChecked(opt.sammeKlipbord); });
}

// The panel search is the default argument to value(), so findChild runs on every call, even when
// handlinger has the name. An action in handlinger wins over one found in the panel. If neither
// has the name, std::invalid_argument is thrown with the name in its message.
QAction* Tmainform::hovedhandling(const QString& navn) const
{
    // The pages' actions are their own, found among the panel's children.
    QAction* action = handlinger.value(navn, panel->findChild<QAction*>(navn));
    if (!action)
        throw std::invalid_argument("the main window has no action " + navn.toStdString());
    return action;
}
