/*
 * A WMI helper for the root\cimv2 namespace that drives script files kept in the program folder.
 * One script writes the class names to classes.txt in the user's WMI folder, and those names fill
 * the combo box. For the chosen class, a generator script writes a .vbs or _Html.vbs file. A
 * one-second timer waits for that file, opens it, and then waits a limited number of ticks for its
 * .txt or .html output. It then shows the folder and selects the output. namespaceDone and wmiDone
 * gate the two loading actions, and a watcher on the WMI folder re-checks the action conditions
 * when files appear there.
 */
#include "tools/wmi/twmiform.h"

#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/tmainform.h"
#include "app/filaabning.h"
#include "app/elementhandlinger.h"
#include "app/vaerktoejsbund.h"
#include "boxes/tinfform.h"
#include "core/pathhelpers.h"
#include "core/soegeadresse.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "tools/applets/twaform.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <utility>
#include <QVBoxLayout>
#include <exception>

namespace {

constexpr int eksternBredde = 570;
constexpr int eksternHoejde = 576;
// With outputForsoegMax this gives the output roughly 60 seconds to appear.
constexpr int ventetid = 1000;      // ms between the looks for the written script and its output
constexpr int outputForsoegMax = 60;  // looks for the output before the script counts as failed
// Always the first combo entry, so a real class has an index above 0.
const QString vaelgKlasse = QStringLiteral("Vælg en wmi class");

QLabel* fedLabel(const QString& tekst, QWidget* parent)
{
    auto* label = new QLabel(tekst, parent);
    QFont fed = label->font();
    fed.setBold(true);
    label->setFont(fed);
    return label;
}

}  // namespace

// Every path is derived from main.folders. The generator scripts live under the program folder,
// while their inputs and outputs go to the user's WMI folder.
TwmiForm::TwmiForm(Tmainform& main, bool internt)
    : QWidget(&main), showInternt(internt), optFilnavn(main.folders.OptMappe + QStringLiteral("WMI.txt")),
      wmidir(main.folders.programmappe + QStringLiteral("/Programfiler")), wmiFile(wmidir + QStringLiteral("/_wmiClasses.wsf")),
      udskrivFile(wmidir + QStringLiteral("/_udskrivKode.wsf")), udskrivFileHTML(wmidir + QStringLiteral("/_udskrivKodeHTML.wsf")),
      wmiMappe(main.folders.BrugerMappe + QStringLiteral("/WMI")), classFile(wmiMappe + QStringLiteral("/classes.txt")), main(main),
      regler(new Handlingsregler(this))
{
    setWindowTitle(QStringLiteral("WMI"));
    // The folder must exist before the watcher below can watch it.
    QDir().mkpath(wmiMappe);
    wmiTimer = new QTimer(this);
    wmiTimer->setObjectName(QStringLiteral("wmiTimer"));
    wmiTimer->setInterval(ventetid);
    connect(wmiTimer, &QTimer::timeout, this, &TwmiForm::wmiTimerTimer);
    // The class list written by the script makes "Indlæs classes" possible when it appears.
    vagt = new QFileSystemWatcher(this);
    vagt->addPath(wmiMappe);
    connect(vagt, &QFileSystemWatcher::directoryChanged, regler, &Handlingsregler::opdaterSenere);

    auto* layout = new QVBoxLayout(this);
    auto* dele = new QHBoxLayout;
    dele->addWidget(byggeVenstre());
    dele->addWidget(byggeHoejre(), 1);
    layout->addLayout(dele, 1);
    layout->addLayout(vaerktoejsBund(main, this, showInternt, QStringLiteral("WMI.html"), "SpeedButton2"));
    // As a separate dialog, only the left panel is shown, at a fixed size.
    if (!showInternt) {
        panelRight->hide();
        setWindowFlag(Qt::Dialog);
        setFixedSize(eksternBredde, eksternHoejde);
    }
    regler->opdaterSenere();
}

QWidget* TwmiForm::byggeVenstre()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelLeft"));
    // 540 pixels, so the left panel fits inside the fixed dialog width.
    panel->setFixedWidth(eksternBredde - 30);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fedLabel(QStringLiteral("WMI"), panel));
    layout->addWidget(new QLabel(QStringLiteral("root\\cimv2"), panel));
    auto* guide = new QLabel(QStringLiteral("1. Indlæs WMI klasser  2. Vælg klasse  3. Skriv scriptet eller Skriv HTML 4. Se output"), panel);
    guide->setWordWrap(true);
    layout->addWidget(guide);

    wmiBox = new QComboBox(panel);
    wmiBox->setObjectName(QStringLiteral("wmiBox"));
    wmiBox->setEditable(false);
    connect(wmiBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A class goes into the search field; the line asking for one does not.
        if (index > 0)
            findEdit->setText(wmiBox->itemText(index));
        regler->opdaterSenere();
    });
    layout->addWidget(wmiBox);

    const auto klasseValgt = [this] { return wmiBox->currentIndex() > 0; };
    // Fetching is allowed until it has run once. Loading needs classes.txt and is allowed once per
    // fetch. Both writing actions need a chosen class and their own generator script.
    QAction* handlinger[] = {
        regler->handling("AloadListe", QStringLiteral("Hent classes"),
                         QStringLiteral("Hent (opdater) systemets wmi classes til namespace root/CIMV2. Dette kan tage lidt tid!"),
                         [this] { AloadListeExecute(); }, [this] { return !namespaceDone; }),
        regler->handling("Awmi", QStringLiteral("Indlæs classes"), QStringLiteral("Indlæs classes til Namespace: root\\CIMV2 "),
                         [this] { AwmiExecute(); }, [this] { return QFileInfo(classFile).isFile() && !wmiDone; }),
        regler->handling("AmakeFile", QStringLiteral("Skriv scriptet"), QStringLiteral("Skriver scriptet og åbner det"),
                         [this] { AmakeFileExecute(false); },
                         [this, klasseValgt] { return klasseValgt() && QFileInfo(udskrivFile).isFile(); }),
        regler->handling("AmakeFileHTML", QStringLiteral("Skriv HTML"),
                         QStringLiteral("Skriver scriptet og åbner det. Når det køres er output en html fil"),
                         [this] { AmakeFileExecute(true); },
                         [this, klasseValgt] { return klasseValgt() && QFileInfo(udskrivFileHTML).isFile(); }),
    };
    auto* knapper = new QGridLayout;
    // Lays the four actions out two per row: i = 3 goes to row 1, column 1.
    for (int i = 0; i < 4; ++i)
        knapper->addWidget(knapFor(handlinger[i], panel), i / 2, i % 2);
    layout->addLayout(knapper);

    layout->addWidget(new QLabel(QStringLiteral("Søge tekst"), panel));
    auto* soeg = new QHBoxLayout;
    findEdit = new QLineEdit(panel);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setToolTip(QStringLiteral("Søgefelt"));
    soeg->addWidget(findEdit, 1);
    QPushButton* googleUrlen = tekstknap("googleUrlen", QStringLiteral("Søg"), QStringLiteral("Indfør søgetekst og søg på Google"), panel);
    connect(googleUrlen, &QPushButton::clicked, this, &TwmiForm::googleUrlenExecute);
    soeg->addWidget(googleUrlen);
    layout->addLayout(soeg);

    auto* vaerktoejer = new QHBoxLayout;
    QPushButton* winApp17 = tekstknap("winApp17", QStringLiteral("System oplysninger"),
                                      QStringLiteral("Åbner en oversigt med oplysninger om systemets elementer"), panel);
    connect(winApp17, &QPushButton::clicked, this, [this] { runApplets(this->main, QStringLiteral("systemoplysninger.vbs")); });
    QPushButton* winApp6 = tekstknap("winApp6", QStringLiteral("Enhedshåndtering"),
                                     QStringLiteral("Viser en liste over enheder i computeren eller forbundet hermed"), panel);
    connect(winApp6, &QPushButton::clicked, this, [this] { runApplets(this->main, QStringLiteral("enhedshåndtering.vbs")); });
    vaerktoejer->addWidget(winApp17);
    vaerktoejer->addWidget(winApp6);
    vaerktoejer->addStretch();
    layout->addLayout(vaerktoejer);
    layout->addStretch();
    return panel;
}

QWidget* TwmiForm::byggeHoejre()
{
    panelRight = new QWidget(this);
    panelRight->setObjectName(QStringLiteral("panelRight"));
    auto* layout = new QVBoxLayout(panelRight);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fedLabel(QStringLiteral("Information"), panelRight));
    auto* Browser = new QTextBrowser(panelRight);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    const QString side = main.folders.infoDir + QStringLiteral("WMI2.html");
    // The information page is loaded only if the file exists; otherwise the browser stays empty.
    if (QFileInfo(side).isFile())
        Browser->setSource(QUrl::fromLocalFile(side));
    layout->addWidget(Browser, 1);
    return panelRight;
}

void TwmiForm::ukendtFejl() { main.infform()->sig(QStringLiteral("Der opstod en ukendt fejl.")); }

// Batch and shell files go through main.runFilname and always count as started. Anything else is
// opened by the platform shell, where a result of 32 or less is reported and counts as failure.
bool TwmiForm::goScript(const QString& file, const QStringList& arguments, const QString& folder)
{
    const QString ext = filExt(file);
    if (sammeTekst(ext, QStringLiteral(".bat")) || sammeTekst(ext, QStringLiteral(".sh"))) {
        main.runFilname(file, 0);
        return true;
    }
    const int resultat = platform::get<platform::Shell>().open(file, arguments, folder);
    if (resultat <= 32) {
        main.filaabning().ErrorInfo(resultat);
        return false;
    }
    return true;
}

void TwmiForm::AloadListeExecute()
{
    // Without the class-listing script in the program folder, nothing happens.
    if (!QFileInfo(wmiFile).isFile())
        return;
    try {
        wmiBox->clear();
        // Removing the old list keeps "Indlæs classes" disabled until the script has written a new
        // one.
        if (QFileInfo::exists(classFile))
            QFile::remove(classFile);
        QDir().mkpath(wmiMappe);
        // The script writes "classes.txt" in its working folder, the user's own.
        goScript(wmiFile, {}, wmiMappe);
        // A fresh fetch allows loading again, while fetching itself is now disabled.
        wmiDone = false;
        namespaceDone = true;
    } catch (const std::exception&) {
        ukendtFejl();
    }
    regler->opdaterSenere();
}

// Loads classes.txt as one class per line into the combo box after the prompt entry.
void TwmiForm::AwmiExecute()
{
    if (!QFileInfo(classFile).isFile())
        return;
    const std::optional<QStringList> linjer = platform::readTextLines(classFile);
    // An unreadable file is reported as an unknown error, and the combo box keeps its contents.
    if (!linjer) {
        ukendtFejl();
        return;
    }
    QStringList klasser = *linjer;
    // A trailing empty line would otherwise become an empty class entry.
    if (!klasser.isEmpty() && klasser.last().isEmpty())
        klasser.removeLast();
    wmiBox->clear();
    wmiBox->addItem(vaelgKlasse);
    wmiBox->addItems(klasser);
    wmiBox->setCurrentIndex(0);
    wmiDone = true;
    regler->opdaterSenere();
}

// Requires the WMI folder and a real class. For class X, a text run expects X.vbs and X.txt, and
// an HTML run expects X_Html.vbs and X.html.
void TwmiForm::AmakeFileExecute(bool html)
{
    if (!QFileInfo(wmiMappe).isDir() || wmiBox->currentIndex() <= 0)
        return;
    try {
        const QString klasse = wmiBox->currentText();
        // Stopping first ends any earlier wait before its paths are replaced.
        wmiTimer->stop();
        vbsFile = wmiMappe + u'/' + klasse + (html ? QStringLiteral("_Html.vbs") : QStringLiteral(".vbs"));
        outputFil = wmiMappe + u'/' + klasse + (html ? QStringLiteral(".html") : QStringLiteral(".txt"));
        // Old files are removed so the timer reacts only to files this run writes.
        for (const QString& gammel : {vbsFile, outputFil})
            QFile::remove(gammel);
        // The class name is the script's one argument; the script refuses a name that is no class.
        if (goScript(html ? udskrivFileHTML : udskrivFile, {klasse}, wmiMappe)) {
            wmiTimer->start();
        } else {
            // If the generator could not be started, clearing both paths means there is nothing
            // left to wait for.
            vbsFile.clear();
            outputFil.clear();
        }
    } catch (const std::exception&) {
        ukendtFejl();
    }
}

// Works in two phases. While vbsFile is set, it waits for the written script and opens it.
// Afterwards it waits for the output until the file exists or outputForsoeg reaches the limit.
void TwmiForm::wmiTimerTimer()
{
    if (!vbsFile.isEmpty()) {
        if (!QFileInfo::exists(vbsFile))
            return;
        // Taking the path clears it, so the script is opened only once and the next ticks wait for
        // the output.
        const QString fil = std::exchange(vbsFile, QString());
        outputForsoeg = 0;
        // ExecuteFile: a name without extension is not opened.
        const int resultat = filExt(fil).isEmpty() ? platform::shellStartet
                                                   : platform::get<platform::Shell>().open(fil, {}, wmiMappe);
        if (resultat <= 32) {
            main.filaabning().ErrorInfo(resultat);
            // If the script could not be opened, its output will not come, so the wait ends on
            // this tick.
            outputFil.clear();
        }
        if (!outputFil.isEmpty())
            return;  // the timer goes on, now for the script's output
    }
    // Each tick without output counts one look. The 60th look ends the wait even though the file
    // is still missing.
    if (!outputFil.isEmpty() && !QFileInfo::exists(outputFil) && ++outputForsoeg < outputForsoegMax)
        return;
    wmiTimer->stop();
    const QString output = std::exchange(outputFil, QString());
    // An explorer shows the folder, the one brought forward or a new one, with the output in it.
    main.visKalMappe(wmiMappe);
    // An empty path means the script failed to open and was already reported, so only the folder
    // is shown.
    if (output.isEmpty())
        return;
    if (!QFileInfo::exists(output)) {
        main.infform()->sig(QStringLiteral("Scriptet skrev ikke sit output:\n") + output);
        return;
    }
    main.elementhandlinger().selectFromGal(output, false);
}

void TwmiForm::googleUrlenExecute()
{
    // The text exactly as typed, percent-encoded as UTF-8.
    const int resultat = platform::get<platform::Shell>().openUri(soegeadresse(Soegetjeneste::Google, findEdit->text()));
    // A shell result of 32 or less is shown as an error.
    if (resultat <= 32)
        main.filaabning().ErrorInfo(resultat);
}

void TwmiForm::closeEvent(QCloseEvent* event)
{
    // Nothing runs after the window has gone.
    wmiTimer->stop();
    vbsFile.clear();
    outputFil.clear();
    QWidget::closeEvent(event);
}

void TwmiForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window of its own takes the hint setting when activated; a child window gets it from the frame.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        main.anvendHints(this);
}

void registrerWmi(Tmainform& main)
{
    // Registers a factory under "aWmi". It builds the form inside the main window when opt.openWmi
    // is 0, and as a separate dialog otherwise.
    main.vaerktoejsregister().registrer(QStringLiteral("aWmi"), [&main] { return new TwmiForm(main, main.opt.openWmi == 0); },
                            {QStringLiteral("WMI.txt"), TwmiForm::placering});
}
