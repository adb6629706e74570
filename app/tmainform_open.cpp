// Opening and running files, consoles, the system's file manager, and the bars that show the
// current element and program.
#include "app/elementvinduer.h"
#include "app/sider/programside.h"
#include "app/tmainform.h"

#include "app/errorinfo.h"
#include "boxes/tinfform.h"
#include "platform/notifications.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/userfolders.h"
#include "core/pathhelpers.h"

#include <QStyle>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Every run, open and console call in this file goes through the Shell service that platform::get
// returns here.
platform::Shell& shell() { return platform::get<platform::Shell>(); }

// Runs a batch file in the terminal, then leaves the user in a shell there. The file's path is
// the script's $0, an argument of its own, so no name is ever read as shell code.
QStringList batchKommando(const QString& fil)
{
    // An executable file runs directly, and any other file is fed to sh. The final exec then
    // replaces the script's shell with $SHELL, or with /bin/sh when that variable is unset or
    // empty, so the terminal stays open after the batch ends.
    return {QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("if [ -x \"$0\" ]; then \"$0\"; else sh \"$0\"; fi; exec \"${SHELL:-/bin/sh}\""), fil};
}

// A file counts as a batch file by its extension alone, .bat or .sh, whether or not it is
// executable. The extension from filExt is compared with sammeTekst against the two dotted forms.
bool erBatchfil(const QString& fil)
{
    const QString ext = filExt(fil);
    return sammeTekst(ext, QStringLiteral(".bat")) || sammeTekst(ext, QStringLiteral(".sh"));
}

}  // namespace

// Builds the path bar: a read-only editSti that shows the current element's path, two buttons that
// copy from it, and two more buttons. The click handlers read editSti at click time, not when the
// bar is built.
QWidget* Tmainform::byggeStiPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelSti"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Aktuelle element"), panel));
    editSti = new QLineEdit(panel);
    editSti->setObjectName(QStringLiteral("EditSti"));
    editSti->setReadOnly(true);
    row->addWidget(editSti, 1);
    // Captures panel and row by reference, which holds only because it is called within this
    // method. Each button gets the hint as both its tooltip and its status tip.
    const auto knap = [&](const char* name, const QString& hint, QStyle::StandardPixmap ikon) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setIcon(style()->standardIcon(ikon));
        row->addWidget(button);
        return button;
    };
    connect(knap("klipbordStiKnap", QStringLiteral("Kopier aktuelle sti til klipbordet"), QStyle::SP_DirIcon),
            &QToolButton::clicked, this, [this] {
                const QString sti = editSti->text();
                // A path to an existing file copies its folder, so "/home/a/b.txt" copies
                // "/home/a". Any other text is copied as it stands, including an empty text or a
                // path that does not exist.
                QGuiApplication::clipboard()->setText(QFileInfo(sti).isFile() ? QFileInfo(sti).absolutePath() : sti);
                UdskrivInfo(QStringLiteral("Stien blev kopieret til klipbordet"));
            });
    connect(knap("klipbordStiFilKnap", QStringLiteral("Kopier aktuelle sti med filnavn til klipbordet"),
                 QStyle::SP_FileIcon),
            &QToolButton::clicked, this, [this] {
                const QString sti = editSti->text();
                // Only an existing file is copied; a folder or an empty path gives the message
                // instead.
                if (!QFileInfo(sti).isFile()) {
                    UdskrivInfo(QStringLiteral("Der er ikke valgt et filnavn"));
                    return;
                }
                QGuiApplication::clipboard()->setText(sti);
                UdskrivInfo(QStringLiteral("Filnavnet blev kopieret til klipbordet"));
            });
    // These two buttons get only a name and an icon here; this method connects no click to them.
    knap("SpeedButton25", QString(), QStyle::SP_ArrowLeft);
    knap("infMappe", QString(), QStyle::SP_DirOpenIcon);
    return panel;
}

// Splits the status bar into the program label, a 12-pixel raised divider, and the message label,
// which takes all remaining width through its stretch of 1.
void Tmainform::byggeStatusbar()
{
    statusBar()->setObjectName(QStringLiteral("infobar"));
    infobarProgram = new QLabel(statusBar());
    infobarProgram->setObjectName(QStringLiteral("infobarProgram"));
    infobarProgram->setMinimumWidth(200);
    auto* mellem = new QLabel(statusBar());
    mellem->setFixedWidth(12);
    mellem->setFrameStyle(QFrame::Panel | QFrame::Raised);
    infobarBesked = new QLabel(statusBar());
    infobarBesked->setObjectName(QStringLiteral("infobarBesked"));
    statusBar()->addWidget(infobarProgram);
    statusBar()->addWidget(mellem);
    statusBar()->addWidget(infobarBesked, 1);
}

// Shows the current program's caption in a 9-point font. The label's width is fixed to the
// caption's width plus 8 pixels, so a caption 120 pixels wide gives 128. This fixed width
// overrides the 200-pixel minimum set in byggeStatusbar.
void Tmainform::InfoProg(const QString& S)
{
    QFont font = infobarProgram->font();
    font.setPointSize(9);
    infobarProgram->setFont(font);
    infobarProgram->setText(S);
    infobarProgram->setFixedWidth(QFontMetrics(font).horizontalAdvance(S) + 8);
    // programside can be null before the left panel exists; the status bar is then the only place
    // the caption appears.
    if (programside)
        programside->visValgtProgram(S);
}

void Tmainform::UdskrivInfo(const QString& S) { infobarBesked->setText(S); }

// Returns what UdskrivInfo last wrote to the message label.
QString Tmainform::statusTekst() const { return infobarBesked->text(); }

// Shows the text for error number Nr in the info box, followed by a newline.
void Tmainform::ErrorInfo(int Nr) { info->sig(errorTekst(Nr) + u'\n'); }

// Every shell call in this file hands its result code here, and it is passed to sigShellfejl
// together with beskeder().
void Tmainform::rapporter(int resultat) { sigShellfejl(*beskeder(), resultat); }

// Links are handled first. Then only an existing file goes on: a nonzero fileRunNumber edits it, a
// batch file runs in a console, and anything else is opened with its own folder as the working
// folder.
void Tmainform::runFilname(const QString& aFilename, int fileRunNumber)
{
    const QFileInfo fil(aFilename);
    // A link runs its target: a folder opens in an explorer window; a shortcut "<name>.lnk" runs its
    // target file, as the desktop knows no ".lnk" files; any other link to a file runs as itself,
    // keeping the name it was started by.
    if (fil.isSymLink()) {
        // canonicalFilePath resolves every link in the chain and is empty when the target does not
        // exist, so a dangling link stops here with a message.
        const QString maal = fil.canonicalFilePath();
        if (maal.isEmpty()) {
            info->sig(QStringLiteral("Genvejens mål blev ikke fundet."));
            return;
        }
        if (QFileInfo(maal).isDir()) {
            // When fremStifinder gives no explorer, the folder is not shown and nothing is
            // reported.
            if (StifinderVindue* explorer = fremStifinder())
                explorer->gaaTilMappe(maal);
            return;
        }
        if (sammeTekst(filExt(aFilename), QStringLiteral(".lnk"))) {
            // The target is already canonical and so is no longer a link, which means this
            // recursion goes only one level deep.
            runFilname(maal, fileRunNumber);
            return;
        }
    }
    // Missing paths and folders reached without a link end here without a message.
    if (!fil.isFile())
        return;
    // Any nonzero fileRunNumber opens the file for editing, batch files included.
    if (fileRunNumber != 0)
        rapporter(shell().edit(aFilename));
    else if (erBatchfil(aFilename))
        rapporter(shell().console(fil.absolutePath(), batchKommando(fil.absoluteFilePath())));
    else
        rapporter(shell().open(aFilename, {}, fil.absolutePath()));
}

// Edits the file or opens it in its own folder, with none of runFilname's link or batch handling.
void Tmainform::OpenFilen(const QString& aFilnavn, bool forRedigering)
{
    rapporter(forRedigering ? shell().edit(aFilnavn) : shell().open(aFilnavn, {}, QFileInfo(aFilnavn).absolutePath()));
}

// aFilnavn is a parameter text and may hold several quoted arguments, which splitParameterText
// separates. No working folder is given.
void Tmainform::OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn)
{
    rapporter(shell().open(aProgram, platform::splitParameterText(aFilnavn), QString()));
}

// Runs the chosen program with the active explorer's selection, or with the quoted path shown in
// the path bar.
void Tmainform::OpenTheEle() { OpenFilMedProgram(opt.exeProgram, parameterTekst()); }

// exeProgram must be set before OpenTheEle, which reads it to know which program to run.
void Tmainform::MenuExeParam(const QString& aProgram, const QString& aCaption)
{
    opt.exeProgram = aProgram;
    InfoProg(aCaption);
    OpenTheEle();
}

// Opens the console in the path itself when it is a folder, otherwise in its parent, so
// "/tmp/x.txt" gives "/tmp". An empty path is checked separately because an empty QFileInfo still
// yields a folder. A missing folder falls back to "/".
void Tmainform::dosKnapClick()
{
    const QString sti = editSti->text();
    QString folder = QFileInfo(sti).isDir() ? sti : QFileInfo(sti).absolutePath();
    if (sti.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStringLiteral("/");
    rapporter(shell().console(folder, {}));
}

// findExecutable searches PATH. When pwsh is found, it runs in a console in the home folder, and
// -NoExit keeps it open.
void Tmainform::SpeedButton81Click()
{
    const QString pwsh = QStandardPaths::findExecutable(QStringLiteral("pwsh"));
    if (pwsh.isEmpty()) {
        info->sig(QStringLiteral("PowerShell er ikke installeret (programmet pwsh blev ikke fundet)."));
        return;
    }
    rapporter(shell().console(platform::get<platform::UserFolders>().path(platform::UserFolder::Home),
                              {pwsh, QStringLiteral("-NoExit")}));
}

void Tmainform::aGoBoksExecute()
{
    // The desktops of this system open their run box with Alt+F2.
    info->sig(QStringLiteral("Tryk Alt+F2 for at åbne kør-kassen."));
}

// A file's path is replaced by its folder before the check. The folder opens in the system's file
// manager through shell().open, and an empty or missing path gives a status message instead.
void Tmainform::aOpenStifinderExecute()
{
    QString sti = editSti->text();
    if (QFileInfo(sti).isFile())
        sti = QFileInfo(sti).absolutePath();
    if (!sti.isEmpty() && QFileInfo(sti).isDir())
        shell().open(sti, {}, QString());
    else
        UdskrivInfo(QStringLiteral("Mappen blev ikke fundet."));
}

// ncNumber gives each notification its own identifier, such as "qvm Mirvel 3" for the third. The
// result is whatever postNotification returns.
bool Tmainform::makeInfo(const QString& overskrift, const QString& tekst)
{
    ++ncNumber;
    return platform::postNotification(QStringLiteral("qvm Mirvel %1").arg(ncNumber), overskrift, tekst, folders.lydFil);
}
