#include "app/opstart.h"

#include "app/contentinstall.h"
#include "app/elementvinduer.h"
#include "app/leveretprogram.h"
#include "app/tmainform.h"
#include "app/venstrepanel.h"
#include "boxes/tinfform.h"
#include "core/kopijournal.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Opstart::Opstart(Tmainform& main, const QString& shippedProgram, const QStringList& arguments)
    : main(main)
    , shippedProgram(shippedProgram)
    , startMappe(startMappeFraArgumenter(arguments))
{
}

void Opstart::CreateMapper()
{
    main.folders = brugerensDataFolders();
    main.setWindowTitle(QStringLiteral("qvmMirvel: ") + main.folders.Abrugernavn);
    opstartsProblemer = createDataFolders(main.folders, shippedProgram);
    // No place holds the shipped tree and the user has no copy of it (a copy that could not be
    // laid out is among the problems above).
    if (contentStamp(shippedProgram).isEmpty() && contentStamp(main.folders.programmappe).isEmpty())
        sigVedAktivering(manglendeProgramBesked(QCoreApplication::applicationDirPath()));
}

void Opstart::sigVedAktivering(const QString& besked)
{
    if (!besked.isEmpty())
        beskeder.append(besked);
}

QString Opstart::ikkeGemtFil() const { return main.folders.optFilnavn + QStringLiteral(".ikke-gemt"); }

QString Opstart::startMappeFraArgumenter(const QStringList& arguments)
{
    if (arguments.size() != 1 || !QFileInfo(arguments.first()).isDir())
        return {};
    return QDir::cleanPath(QFileInfo(arguments.first()).absoluteFilePath());
}

void Opstart::andenStart(const QStringList& arguments)
{
    const QString mappe = startMappeFraArgumenter(arguments);
    if (opstart) {
        // The first explorer window is not made yet: it takes the folder when it is.
        if (!mappe.isEmpty())
            startMappe = mappe;
    } else {
        StifinderVindue* explorer = main.elementstyring().aktivStifinder();
        if (!explorer)
            explorer = main.elementstyring().fremStifinder();
        if (explorer && !mappe.isEmpty())
            explorer->gaaTilMappe(mappe);
    }
    main.fremad();
}

void Opstart::FormActivate()
{
    if (!opstart)
        return;
    opstart = false;
    main.venstrepanel().foersteAktivering();
    QWidget* first = main.elementstyring().makeNewStifinder();
    main.venstrepanel().HovedbogChange();
    Tinfform* info = main.infform();
    if (!opstartsProblemer.isEmpty() && info)
        info->sig(QStringLiteral("Programmets data kan ikke gemmes, for disse mapper kunne ikke oprettes:\n")
                  + opstartsProblemer.join(u'\n')
                  + QStringLiteral("\nProgrammet starter med standardindstillingerne."));
    for (const QString& besked : std::as_const(beskeder))
        if (info)
            info->sig(besked);
    if (const auto ikkeGemt = platform::readTextLines(ikkeGemtFil()); ikkeGemt && ikkeGemt->size() == 2) {
        QFile::remove(ikkeGemtFil());
        if (info)
            info->sig(QStringLiteral("Indstillingerne blev ikke gemt, da programmet blev lukket af systemet ")
                      + ikkeGemt->value(0) + QStringLiteral(".\nDe kunne ikke skrives i filen:\n") + ikkeGemt->value(1));
    }
    // A paste that was interrupted (the program killed, the power gone) left its record: the user
    // continues it in the first explorer, or its unfinished copies are removed. A paste whose
    // program still runs is left be.
    for (const QString& fil : kopijournal::afbrudte(main.folders.kopieringsDir)) {
        const std::optional<kopijournal::Kopiering> kopiering = kopijournal::laes(fil);
        StifinderKlipbord* klipbord = stifinderKlipbord(first);
        const bool fortsaet = kopiering && info
            && info->sig(kopijournal::besked(*kopiering),
                         kopiering->kanFortsaettes && klipbord ? QStringLiteral("Fortsæt kopieringen") : QString());
        if (fortsaet)
            klipbord->fortsaetKopiering(fil);
        else
            kopijournal::ryd(fil);
    }
    if (auto* explorer = dynamic_cast<StifinderVindue*>(first); explorer && !startMappe.isEmpty())
        explorer->gaaTilMappe(startMappe);
    if (!main.opt.TryedBefore) {
        main.opt.TryedBefore = true;
        main.venstrepanel().visVelkomst();
    }
    if (main.opt.minimerCheck)
        main.showMinimized();
}
