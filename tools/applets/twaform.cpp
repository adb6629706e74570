/*
 * Builds the window of applets: fixed groups of buttons, each of which runs one script from the
 * program's applets folder through runApplets. runApplets first asks the script, with --tjek,
 * whether its page can be opened at all. It then either lets the script write a page of the
 * program's own with --skriv and shows that page in the left panel, or hands the script to the
 * desktop shell. registrerApplets adds a factory for the window to the tool register under
 * "winApp".
 */
#include "tools/applets/twaform.h"

#include "app/kontroller.h"
#include "app/tmainform.h"
#include "app/filaabning.h"
#include "app/venstrepanel.h"
#include "app/vaerktoejsbund.h"
#include "boxes/tinfform.h"
#include "platform/registry.h"
#include "platform/shell.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Used both for the wait for the check to start and for the wait for it to finish.
constexpr int tjekGraense = 3000;    // ms the script may take to say whether it can open its page
constexpr int skrivGraense = 30000;  // ms the script may take to write a page of the program's own
constexpr int mindsteBredde = 940;

}  // namespace

void runApplets(Tmainform& main, const QString& name)
{
    const QString sti = main.folders.appletsDir + name;
    // A missing script is reported with the same message the shell gives for a file that is not
    // found.
    if (!QFileInfo(sti).isFile()) {
        main.filaabning().ErrorInfo(platform::shellFilIkkeFundet);
        return;
    }
    // The script tells first whether anything here can open its page; it is run directly, its
    // path one argument, no shell in between.
    QProcess tjek;
    tjek.setProgram(sti);
    tjek.setArguments({QStringLiteral("--tjek")});
    // Separate channels keep stderr out of the answer read from stdout below.
    tjek.setProcessChannelMode(QProcess::SeparateChannels);
    tjek.start();
    // A script that cannot be run (no longer executable) is never handed on: opened, it would
    // show its text in an editor instead of its page.
    if (!tjek.waitForStarted(tjekGraense)) {
        main.filaabning().ErrorInfo(platform::shellAdgangNaegtet);
        return;
    }
    // A hung check is killed. The short wait after that lets the process end before the QProcess
    // object is destroyed.
    if (!tjek.waitForFinished(tjekGraense)) {
        tjek.kill();
        tjek.waitForFinished(1000);
        main.infform()->sig(QStringLiteral("Siden kunne ikke åbnes: \"%1\" svarede ikke.").arg(name));
        return;
    }
    const QString svar = QString::fromUtf8(tjek.readAllStandardOutput()).trimmed();
    // A crash or a nonzero exit is refused, and whatever the script printed is shown as the
    // reason. A script that printed nothing gets a general message instead.
    if (tjek.exitStatus() != QProcess::NormalExit || tjek.exitCode() != 0) {
        main.infform()->sig(svar.isEmpty() ? QStringLiteral("Der er intet program på denne computer, der kan åbne siden.")
                                           : svar);
        return;
    }
    // A page of the program's own (the system's facts): the script writes it and names it, and
    // the program shows it, in the browser or in its information window.
    if (svar == QStringLiteral("side")) {
        QProcess skriv;
        skriv.start(sti, {QStringLiteral("--skriv")});
        // A timeout, a crash or a nonzero exit all count as failure. On success stdout must name a
        // file that exists.
        const bool skrevet = skriv.waitForFinished(skrivGraense) && skriv.exitStatus() == QProcess::NormalExit
            && skriv.exitCode() == 0;
        const QString side = QString::fromUtf8(skriv.readAllStandardOutput()).trimmed();
        if (!skrevet || !QFileInfo(side).isFile()) {
            // The kill matters when the wait timed out and the script is still running.
            skriv.kill();
            main.infform()->sig(QStringLiteral("Siden \"%1\" kunne ikke skrives.").arg(name));
            return;
        }
        main.venstrepanel().visHtmlSide(side);
        return;
    }
    // Any other answer with exit code 0 hands the script to the shell with no arguments and no
    // working folder. A result of 32 or below is taken as an error code and shown.
    const int resultat = platform::get<platform::Shell>().open(sti, {}, QString());
    if (resultat <= 32)
        main.filaabning().ErrorInfo(resultat);
}

// The table is built once, on the first call. Each inner list is one group box, and each Applet
// holds the button's object name, its text, its hint and the script's file name, in that order.
const QList<QList<TwaForm::Applet>>& TwaForm::grupper()
{
    static const QList<QList<Applet>> alle = {
        {{"winApp9", "Kontrolpanel", "Åbner kontrolpanelet med adgang til forskellige computerindstillinger", "kontrolpanel.vbs"},
         {"winApp20", "Windows firewall", "Åbner kontrolpanelets side der angår Windows firewall", "windows_firewall.vbs"},
         {"winApp4", "Brugerkonti", "Åbner kontrolpanelets side Brugerkonti/Brugerkonti", "bruger_konti.vbs"},
         {"winApp12", "Netværks forbindelser", "Fører til Kontrolpanel/Netværk og internet/Netværksforbindelser",
          "net_forbindelser.vbs"}},
        {{"winApp1", "Sikkerhed", "Åbner kontrolpanelets side der angår sikkerhed og vedligeholdelse", "actioncenter.vbs"},
         {"winApp2", "Programmer", "Åbner kontrolpanelets side Programmer/Fjern et program", "add_remove_programmer.vbs"},
         {"winApp19", "Skærmopløsning", "Fører til Kontrolpanel/Udseende og personlige indstillinger/Skærm/Skærmopløsning",
          "vis_egenskaber.vbs"},
         {"winApp14", "Strømstyring", "Fører til Kontrolpanel/Hardware og lyd/Strømstyring", "power_options.vbs"},
         {"winApp8", "Internet indstillinger", "Åbner en dialogboks med indstillinger for internettet", "internet_egenskaber.vbs"}},
        {{"winApp5", "Dato og klokken", "Åbner boks med mulighed for at indstille dato og klokkeslet", "dato_tid.vbs"},
         {"winApp15", "Område", "Åbner en boks med mulighed for at bestemme sprog, dato og klokkesletsformater",
          "region_sprog-info.vbs"},
         {"winApp13", "ODBC", "Åbner ODBC datakildeadministrator boksen", "ODBC.vbs"},
         {"winApp18", "Telefon og modem", "Åbner boksen Telefon og modem", "telefon_modem.vbs"},
         {"winApp10", "Lyd", "Åbner en boks angående afspilning, optagelse, lyde samt kommunikation", "lyd.vbs"}},
        {{"winApp22", "Spilleenheder", "Fører til boksen Spilleenheder", "game_controllers.vbs"},
         {"winApp6", "Enhedshåndtering", "Viser en liste over enheder i computeren eller forbundet hermed", "enhedshåndtering.vbs"},
         {"winApp11", "Egenskaber for mus", "Åbner boks hvor der kan bestemmes egenskaber for mus", "mus_egenskaber.vbs"},
         {"winApp7", "Skrifttyper", "Fører til Kontrolpanel/Udseende og personlige indstillinger/Skrifttyper", "fonts.vbs"}},
        {{"winApp17", "System oplysninger", "Åbner en oversigt med oplysninger om systemets elementer", "systemoplysninger.vbs"},
         {"winApp16", "Egenskaber for system", "Åbner en dialogboks med egenskaber for system", "system_egenskaber.vbs"}},
    };
    return alle;
}

TwaForm::TwaForm(Tmainform& main) : QWidget(&main), main(main)
{
    setWindowTitle(QStringLiteral("Window Applets"));
    setMinimumWidth(mindsteBredde);
    auto* layout = new QVBoxLayout(this);
    auto* overskrift = new QLabel(QStringLiteral("Nemadgang til forskellige Windows elementer"), this);
    QFont fed = overskrift->font();
    fed.setBold(true);
    overskrift->setFont(fed);
    layout->addWidget(overskrift);

    auto* dele = new QHBoxLayout;
    // The groups in two columns, the first three groups in the first.
    auto* knapper = new QGridLayout;
    int nr = 0;
    for (const QList<Applet>& gruppe : grupper()) {
        auto* boks = new QGroupBox(this);
        auto* raekke = new QVBoxLayout(boks);
        for (const Applet& applet : gruppe) {
            QPushButton* knap = tekstknap(applet.knap, QString::fromUtf8(applet.tekst), QString::fromUtf8(applet.hint), boks);
            const QString script = QString::fromUtf8(applet.script);
            // The script name is captured by value, since the loop variable it comes from is gone
            // once the constructor returns.
            connect(knap, &QPushButton::clicked, this, [this, script] { runApplets(this->main, script); });
            raekke->addWidget(knap);
        }
        raekke->addStretch();
        // Groups 0 to 2 fill rows 0 to 2 of the first column, and groups 3 and 4 fill rows 0 and 1
        // of the second.
        knapper->addWidget(boks, nr < 3 ? nr : nr - 3, nr < 3 ? 0 : 1);
        ++nr;
    }
    // No group sits in row 3, so the stretch takes up the spare height and keeps the boxes at the
    // top.
    knapper->setRowStretch(3, 1);
    dele->addLayout(knapper);

    auto* Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    const QString side = main.folders.infoDir + QStringLiteral("Applets2.html");
    // Without the page the browser stays empty instead of showing an error.
    if (QFileInfo(side).isFile())
        Browser->setSource(QUrl::fromLocalFile(side));
    dele->addWidget(Browser, 1);
    layout->addLayout(dele, 1);
    layout->addLayout(vaerktoejsBund(main, this, true, QStringLiteral("Applets.html")));
}

void registrerApplets(Tmainform& main)
{
    // Each call of the factory makes a new window, with the main form as its parent.
    main.vaerktoejsregister().registrer(QStringLiteral("winApp"), [&main] { return new TwaForm(main); });
}
