#include "app/tmainform.h"

#include "app/elementhandlinger.h"
#include "app/elementvinduer.h"
#include "app/filaabning.h"
#include "app/handlingsregler.h"
#include "app/hintfilter.h"
#include "app/indstillingsbinder.h"
#include "app/klipbordsstyring.h"
#include "app/lukning.h"
#include "app/opstart.h"
#include "app/opstartsprogram.h"
#include "app/returnknap.h"
#include "app/sider/egenskabsside.h"
#include "app/sider/programside.h"
#include "app/strukturmenu.h"
#include "app/tmenuexefiler.h"
#include "app/venstrepanel.h"
#include "boxes/boksbeskeder.h"
#include "boxes/tinfform.h"
#include "boxes/tspform.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int leastHeight = 776;
}

Tmainform::Tmainform(const QString& shippedProgram, const QStringList& arguments)
    : binder(std::make_unique<IndstillingsBinder<MainSettings>>(opt))
{
    setObjectName(QStringLiteral("mainform"));
    hints = new HintFilter(this);
    qApp->installEventFilter(hints);
    qApp->installEventFilter(new ReturnKnap(this));
    opstarten = std::make_unique<Opstart>(*this, shippedProgram, arguments);
    byggeVindue();
    opstarten->CreateMapper();
    HentOpt();
    if (opt.trayCheck)
        bygTray();
    if (!QFileInfo(opt.PlaceringsMappe).isDir()) {
        opt.PlaceringsMappe = folders.BrugerMappe + QStringLiteral("/Genveje");
        QDir().mkpath(opt.PlaceringsMappe);
    }
    byggeProgramliste();
    setMinimumHeight(leastHeight);
    strukturer->loadMappeStruktur(false);
    regler->opdaterSenere();
}

Tmainform::~Tmainform()
{
    // No part of the frame reaches it while its widgets close (the MDI area tells of the window it
    // activates as its windows go): the frame is no Tmainform any more by then. The parts that
    // child windows report to go before the widgets do.
    for (QObject* del : findChildren<QObject*>())
        disconnect(del, nullptr, this, nullptr);
    // Tool windows of their own ("Externt") have no parent to take them along.
    for (QWidget* vindue : vaerktoejer->vinduer())
        if (!vindue->parent())
            delete vindue;
}

void Tmainform::setBokse(Tinfform* infoBox, Tspform* questionBox)
{
    info = infoBox;
    spoergsmaal = questionBox;
    boksBeskeder = std::make_unique<BoksBeskeder>(info, spoergsmaal);
    MenuExe->beskeder = boksBeskeder.get();
    panel->setBeskeder(boksBeskeder.get());
}

Beskeder* Tmainform::beskeder() const { return boksBeskeder.get(); }

void Tmainform::HentOpt()
{
    const auto lines = platform::readTextLines(folders.optFilnavn);
    if (!lines || lines->size() != mainSettingsLineCount || !applyMainSettingsLines(*lines, opt)) {
        // A file that is there but could not be read whole is kept before it is written over.
        if (QFileInfo::exists(folders.optFilnavn))
            opstarten->sigVedAktivering(
                platform::ulaeseligIndstillingsfil(platform::gemUlaeseligFil(folders.optFilnavn)));
        applyDefaultOpt(opt);
    }
    anvendIndstillinger();
}

bool Tmainform::GemOpt()
{
    hentVinduesTilstand();
    if (platform::writeTextLines(folders.optFilnavn, mainSettingsLines(opt)))
        return true;
    const QString besked = QStringLiteral("Indstillingerne kunne ikke gemmes i filen:\n") + folders.optFilnavn;
    qWarning("%s", qUtf8Printable(besked));
    // Nobody sees a box at a close on a signal: the next start tells.
    if (lukningen->efterSignal())
        platform::writeTextLines(opstarten->ikkeGemtFil(), {QDateTime::currentDateTime().toString(QStringLiteral("d. MMMM yyyy 'kl.' HH:mm")),
                                                 folders.optFilnavn});
    // A data folder that could not be made was reported at start; say nothing twice.
    else if (info && !opstarten->dataMapperMangler())
        info->sig(besked);
    return false;
}

void Tmainform::anvendIndstillinger()
{
    QRect bounds(opt.mainLeft, opt.mainTop, opt.mainWidth, opt.mainHeight);
    const auto screens = QGuiApplication::screens();
    const bool onAScreen = std::any_of(screens.begin(), screens.end(), [&bounds](QScreen* screen) {
        return screen->availableGeometry().intersects(bounds);
    });
    if (!onAScreen && !screens.isEmpty())
        bounds.moveTopLeft({MainSettings().mainLeft, MainSettings().mainTop});
    // A window larger than its screen (a smaller screen than the one it was saved on) is made to
    // fit it, its frame included; before the window is first shown, its title bar is estimated.
    QScreen* screen = QGuiApplication::screenAt(bounds.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect plads = screen->availableGeometry();
        QSize ramme = frameGeometry().size() - geometry().size();
        if (ramme.isEmpty()) {
            const int kant = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
            ramme = QSize(2 * kant, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kant);
        }
        bounds.setSize(bounds.size().boundedTo(plads.size() - ramme));
        bounds.moveLeft(std::clamp(bounds.left(), plads.left(), plads.right() + 1 - bounds.width() - ramme.width()));
        bounds.moveTop(std::clamp(bounds.top(), plads.top(), plads.bottom() + 1 - bounds.height() - ramme.height()));
    }
    move(bounds.topLeft());
    resize(bounds.size());
    panel->anvendIndstillinger();
    anvendBogfaner();
}

void Tmainform::hentVinduesTilstand()
{
    const QRect bounds = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
    opt.mainLeft = bounds.left();
    opt.mainTop = bounds.top();
    opt.mainWidth = bounds.width();
    opt.mainHeight = bounds.height();
    panel->gemIndstillinger();
}

void Tmainform::bygTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray = new QSystemTrayIcon(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_DirIcon) : windowIcon(), this);
    tray->setToolTip(QStringLiteral("qvmMirvel"));
    connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason != QSystemTrayIcon::Trigger)
            return;
        showNormal();
        activateWindow();
    });
    tray->show();
}

void Tmainform::fremad()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool Tmainform::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        opstarten->FormActivate();
    if (event->type() == QEvent::StatusTip) {
        UdskrivInfo(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void Tmainform::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // With the tray icon, a minimised program lives in the notification area alone.
    if (event->type() == QEvent::WindowStateChange && tray && isMinimized())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void Tmainform::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager the window may never be activated; the first activation's
    // steps must run all the same.
    if (opstarten->venter())
        QTimer::singleShot(0, this, [this] { opstarten->FormActivate(); });
    activateWindow();
}

void Tmainform::FormActivate() { opstarten->FormActivate(); }

void Tmainform::closeEvent(QCloseEvent* event)
{
    // Closing on a signal asks nobody: no one may be there to answer.
    if (!lukningen->efterSignal() && !lukningen->maaLukke()) {
        event->ignore();
        return;
    }
    startprogram->startProgTimer()->stop();
    lukningen->FormClose();
    event->accept();
}

void Tmainform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (Egenskabsside* egenskaber = panel->egenskaber())
        egenskaber->visStoerrelse(size());
}

void Tmainform::aendrProcessCount(int aendring)
{
    processCount += aendring;
    regler->opdaterSenere();
    if (processCount == 0)
        lukningen->operationerSlut();
}

void Tmainform::anvendHints(QWidget* vindue) { hints->saet(vindue, processCount > 0 && opt.vhaFunkCheck); }

void Tmainform::byggeProgramliste()
{
    MenuExe = new TMenuExeFiler(this);
    MenuExe->Itemfile = folders.OptMappe + QStringLiteral("ProgItem.txt");
    MenuExe->MainItem = PuProgrammer->actions().constLast();
    // The three slots below the programs' icons.
    MenuExe->IconList = {style()->standardIcon(QStyle::SP_ComputerIcon), style()->standardIcon(QStyle::SP_DesktopIcon),
                         style()->standardIcon(QStyle::SP_FileIcon)};
    MenuExe->OnKlik = [this](QAction* item, const QString& caption, bool fundet) {
        aabning->MenuExeKlik(item, caption, fundet);
    };
    MenuExe->OnParam = [this](const QString& program, const QString& caption) { aabning->MenuExeParam(program, caption); };
    opstarten->sigVedAktivering(MenuExe->HentProgrammer());
    MenuExe->setAktuelleProgram(opt.exeProgram);
    InfoProg(MenuExe->getAktuelleCaption());
    panel->programside()->setProgramliste(MenuExe);
}

// What the program context asks is done by the frame's parts.
void Tmainform::InfoHelp(const QString& S) { panel->InfoHelp(S); }
void Tmainform::visEgenskabsside(int side, const QString& titel) { panel->visEgenskabsside(side, titel); }
void Tmainform::skiftBlokering() { findChild<QCheckBox*>(QStringLiteral("blokerCheck"))->click(); }
void Tmainform::FontboxClick() { panel->egenskaber()->anvendTraeFont(); }
void Tmainform::runFilname(const QString& aFilename, int fileRunNumber) { aabning->runFilname(aFilename, fileRunNumber); }
void Tmainform::OpenFilen(const QString& aFilnavn, bool forRedigering) { aabning->OpenFilen(aFilnavn, forRedigering); }
void Tmainform::OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn)
{
    aabning->OpenFilMedProgram(aProgram, aFilnavn);
}
void Tmainform::visKalMappe(const QString& aMappe) { elementhandling->visKalMappe(aMappe); }
QWidget* Tmainform::getWinform(const QString& aCaption) { return elementerne->getWinform(aCaption); }
QWidget* Tmainform::stifinderMedNavn(const QString& aCaption) const { return elementerne->stifinderMedNavn(aCaption); }
void Tmainform::aktiverElement(QWidget* window) { elementerne->aktiverElement(window); }
QWidget* Tmainform::getKlipbord() { return klipborde->getKlipbord(); }
void Tmainform::setKlipbord(QWidget* aWinform) { klipborde->setKlipbord(aWinform); }
void Tmainform::kopierKlipbordsdata(const QString& aCaption, const QStringList& Mliste, const QStringList& Fliste)
{
    klipborde->kopierKlipbordsdata(aCaption, Mliste, Fliste);
}
void Tmainform::udskivKlipbordInf(const QString& antMapper, const QString& antFiler)
{
    klipborde->udskivKlipbordInf(antMapper, antFiler);
}
QMenu* Tmainform::PuMappeStruk() const { return strukturer->menu(); }
void Tmainform::loadMappeStruktur(bool medMappestrukturform) { strukturer->loadMappeStruktur(medMappestrukturform); }
void Tmainform::CallOnClick() { strukturer->CallOnClick(); }
