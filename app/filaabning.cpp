/*
 * Opens files, folders and programs for the main window through the platform Shell service and
 * passes most shell results to sigShellfejl, which tells those of 32 or less as messages.
 * runFilname resolves links first, then edits the file, runs a batch file in a terminal, or opens
 * the file with its default program. Program runs take their parameters from the active explorer's
 * structure or, without one, from the quoted path field.
 */
#include "app/filaabning.h"

#include "app/elementstyring.h"
#include "app/elementvinduer.h"
#include "app/errorinfo.h"
#include "app/sider/programside.h"
#include "app/tmainform.h"
#include "app/venstrepanel.h"
#include "boxes/tinfform.h"
#include "core/pathhelpers.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/userfolders.h"
#include "tree/tstrukturcompo.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

platform::Shell& shell() { return platform::get<platform::Shell>(); }

// Runs a batch file in the terminal, then leaves the user in a shell there. The file's path is
// the script's $0, an argument of its own, so no name is ever read as shell code.
QStringList batchKommando(const QString& fil)
{
    // An executable file is run directly and any other one is read by sh; either way the terminal
    // then stays in the user's $SHELL, or /bin/sh when it is unset.
    return {QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("if [ -x \"$0\" ]; then \"$0\"; else sh \"$0\"; fi; exec \"${SHELL:-/bin/sh}\""), fil};
}

bool erBatchfil(const QString& fil)
{
    const QString ext = filExt(fil);
    // The extension is compared with its dot and without regard to case, so "RUN.SH" counts as a
    // batch file.
    return sammeTekst(ext, QStringLiteral(".bat")) || sammeTekst(ext, QStringLiteral(".sh"));
}

}  // namespace

Filaabning::Filaabning(Tmainform& main)
    : main(main)
{
}

// Unlike rapporter, this shows the text of any code, success or not, in the information box.
void Filaabning::ErrorInfo(int Nr) { main.infform()->sig(errorTekst(Nr) + u'\n'); }

void Filaabning::rapporter(int resultat) { sigShellfejl(*main.beskeder(), resultat); }

void Filaabning::runFilname(const QString& aFilename, int fileRunNumber)
{
    const QFileInfo fil(aFilename);
    // A link runs its target: a folder opens in an explorer window; a shortcut "<name>.lnk" runs its
    // target file, as the desktop knows no ".lnk" files; any other link to a file runs as itself,
    // keeping the name it was started by.
    if (fil.isSymLink()) {
        const QString maal = fil.canonicalFilePath();
        // canonicalFilePath is empty when the link's target does not exist.
        if (maal.isEmpty()) {
            main.infform()->sig(QStringLiteral("Genvejens mål blev ikke fundet."));
            return;
        }
        if (QFileInfo(maal).isDir()) {
            if (StifinderVindue* explorer = main.elementstyring().fremStifinder())
                explorer->gaaTilMappe(maal);
            return;
        }
        if (sammeTekst(filExt(aFilename), QStringLiteral(".lnk"))) {
            // The recursion stops after one step, since the canonical path is no link.
            runFilname(maal, fileRunNumber);
            return;
        }
    }
    // Anything left that is not a regular file is ignored without a message.
    if (!fil.isFile())
        return;
    // A nonzero run number opens the file for editing. Zero runs batch files in a terminal in the
    // file's folder and opens other files with their default program, working in the same folder.
    if (fileRunNumber != 0)
        rapporter(shell().edit(aFilename));
    else if (erBatchfil(aFilename))
        rapporter(shell().console(fil.absolutePath(), batchKommando(fil.absoluteFilePath())));
    else
        rapporter(shell().open(aFilename, {}, fil.absolutePath()));
}

void Filaabning::OpenFilen(const QString& aFilnavn, bool forRedigering)
{
    rapporter(forRedigering ? shell().edit(aFilnavn) : shell().open(aFilnavn, {}, QFileInfo(aFilnavn).absolutePath()));
}

void Filaabning::OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn)
{
    // The parameter text is split into an argument list, and the program is given no working
    // folder.
    rapporter(shell().open(aProgram, platform::splitParameterText(aFilnavn), QString()));
}

QString Filaabning::parameterTekst()
{
    if (StifinderVindue* explorer = main.elementstyring().aktivStifinder())
        return explorer->strukturCompo().makeParamString();
    const QString sti = main.EditSti()->text();
    // The path field is quoted as a single argument; an empty field gives no parameters.
    return sti.isEmpty() ? QString() : platform::quoteArgument(sti);
}

void Filaabning::OpenTheEle() { OpenFilMedProgram(main.opt.exeProgram, parameterTekst()); }

void Filaabning::MenuExeParam(const QString& aProgram, const QString& aCaption)
{
    // The chosen program stays in the options and is used by later calls of OpenTheEle.
    main.opt.exeProgram = aProgram;
    main.InfoProg(aCaption);
    OpenTheEle();
}

void Filaabning::MenuExeKlik(QAction* item, const QString& caption, bool fundet)
{
    // A program not found is told; a found one with no menu item reloads the program box.
    if (!fundet)
        main.infform()->sig(caption + QStringLiteral(" blev ikke fundet.\rDet vil blive slettet fra listen."));
    else if (!item)
        main.venstrepanel().programside()->loadProgramBox();
}

void Filaabning::dosKnapClick()
{
    const QString sti = main.EditSti()->text();
    // A path naming a file opens the terminal in the file's folder. An empty path, or one whose
    // folder does not exist, falls back to the root "/".
    QString folder = QFileInfo(sti).isDir() ? sti : QFileInfo(sti).absolutePath();
    if (sti.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStringLiteral("/");
    rapporter(shell().console(folder, {}));
}

void Filaabning::SpeedButton81Click()
{
    const QString pwsh = QStandardPaths::findExecutable(QStringLiteral("pwsh"));
    if (pwsh.isEmpty()) {
        main.infform()->sig(QStringLiteral("PowerShell er ikke installeret (programmet pwsh blev ikke fundet)."));
        return;
    }
    // PowerShell starts in the user's home folder; -NoExit keeps it running after its start.
    rapporter(shell().console(platform::get<platform::UserFolders>().path(platform::UserFolder::Home),
                              {pwsh, QStringLiteral("-NoExit")}));
}

void Filaabning::aGoBoksExecute()
{
    // The desktops of this system open their run box with Alt+F2.
    main.infform()->sig(QStringLiteral("Tryk Alt+F2 for at åbne kør-kassen."));
}

void Filaabning::aOpenStifinderExecute()
{
    QString sti = main.EditSti()->text();
    // A file path is replaced by its folder. The shell result of opening the folder is not
    // reported.
    if (QFileInfo(sti).isFile())
        sti = QFileInfo(sti).absolutePath();
    if (!sti.isEmpty() && QFileInfo(sti).isDir())
        shell().open(sti, {}, QString());
    else
        main.UdskrivInfo(QStringLiteral("Mappen blev ikke fundet."));
}
