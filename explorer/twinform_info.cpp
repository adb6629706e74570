// The explorer's "Egenskaber" (Ctrl+E): the information window of the selected file, folder or
// drive, as a long operation after the safety question.
#include "explorer/twinform.h"
#include "explorer/operationstilstand.h"

#include "app/programkontekst.h"
#include "fileops/tmetodecompo.h"
#include "core/beskeder.h"
#include "tree/strukturnode.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QStyle>

// Sets up the information window, then makes the "Info" action with Ctrl+E that runs InfoExecute;
// its text and icon are set after creation.
void Twinform::byggeInfo()
{
    metodeX->setInfoVindue(main.hovedvindue(), main.folders.ikonDir);
    QAction* info = handling("Info", QStringLiteral("Se valgte elements egenskaber: Ctrl+E"), Qt::CTRL | Qt::Key_E,
                             [this] { InfoExecute(); });
    info->setText(QStringLiteral("Egenskaber"));
    info->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
}

void Twinform::InfoExecute()
{
    // If the safety question is answered no, nothing opens.
    if (!tilstand->maaFortsaette(QStringLiteral("Skal information åbnes alligevel?")))
        return;
    // The choice runs inside a long operation started with 0.
    tilstand->langOperation(0, [this] {
        // The element kind picks the call: a file by its file name, a drive by its folder name,
        // and folders, user and system folders by the folder info.
        switch (metodeX->getID()) {
        case idFil:
            metodeX->showFileInfo(FStrukturY->Filnavn());
            break;
        case idDrev:
            metodeX->showDriveInfo(FStrukturY->Mappenavn());
            break;
        case idMappe:
        case idBruger:
        case idSystem:
            metodeX->showMappeInfo();
            break;
        default:
            // Other kinds show folder info only while the file tree is the active structure;
            // otherwise nothing opens.
            if (FStrukturY->AktiveStruktur() == 2)
                metodeX->showMappeInfo();
        }
    });
}
