// The explorer's deleting: to the trash (Ctrl+D) and permanently (Shift+Del), with the safety
// question, the long-operation bracket and the walk up to a folder that still exists.
#include "explorer/sletning.h"

#include "app/programkontekst.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "fileops/tdeleteobjekt.h"
#include "core/beskeder.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QFileInfo>
#include <QStyle>

Sletning::Sletning(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , main(main)
    , tilstand(tilstand)
{
    QWidget& vindue = vaert.stifinder();
    // The delete engine is parented to this object, so it lives as long as the Sletning, and it is
    // public so other code can reach it.
    DeleteObj = new TDeleteObjekt(main.folders.OptMappe, main.hovedvindue(), main.beskeder(), this);
    // Both actions are built the same way on the explorer window and registered with the window's
    // rules. They differ only in the captured tilPapirkurv and call SletElementer without
    // confirmation.
    const auto handling = [&](const char* navn, const QString& hint, const QKeySequence& genvej,
                              bool tilPapirkurv) {
        return nyHandling(&vindue, vaert.handlingsregler(), navn, hint, genvej,
                          [this, tilPapirkurv] { SletElementer(tilPapirkurv); });
    };
    QAction* papirkurv =
        handling("DeleteToPapirkurv", QStringLiteral("Slet til papirkurv: Ctrl+D"), Qt::CTRL | Qt::Key_D, true);
    QAction* permanent =
        handling("DeletePermanent", QStringLiteral("Slet permanent: Shift+Del"), Qt::SHIFT | Qt::Key_Delete, false);
    papirkurv->setIcon(vindue.style()->standardIcon(QStyle::SP_TrashIcon));
    permanent->setIcon(vindue.style()->standardIcon(QStyle::SP_DialogDiscardButton));
    // Both actions show the same text, so only their icon, tooltip and shortcut tell them apart.
    papirkurv->setText(QStringLiteral("Slet"));
    permanent->setText(QStringLiteral("Slet"));
}

void Sletning::SletElementer(bool tilPapirkurv, bool bekraeftet)
{
    // When the state object does not let the operation go ahead after this question, nothing is
    // deleted and the file name is kept.
    if (!tilstand.maaFortsaette(QStringLiteral("Skal der slettes alligevel?")))
        return;
    tilstand.langOperation(2, [this, tilPapirkurv, bekraeftet] { DeleteElementer(tilPapirkurv, bekraeftet); });
    // The structure's current file name is emptied whenever the deletion was allowed to start.
    vaert.strukturCompo().setFilnavn(QString());
}

void Sletning::DeleteElementer(bool tilPapirkurv, bool bekraeftet)
{
    TStrukturCompo* FStrukturY = &vaert.strukturCompo();
    const StifinderIndstillinger& opt = vaert.indstillinger();
    // A confirmed deletion never asks again. Otherwise the window's spmBox option decides when the
    // engine asks.
    DeleteObj->IntSpm = bekraeftet ? TDeleteCompo::SpoergAldrig : opt.spmBox;
    DeleteObj->CloseBoxAfter = opt.LukCheck;
    QStringList mapper, filer;
    // loadLister fills both lists from the active tree's selection. Zero means nothing is
    // selected, so neither the engine nor the history is touched.
    if (FStrukturY->loadLister(mapper, filer) == 0) {
        main.beskeder()->sig(QStringLiteral("Der er ikke valgt elementer til sletning."));
        return;
    }
    const bool slettet = DeleteObj->DeleteElementer(mapper, filer, tilPapirkurv);
    // The history entry is recorded even when the engine reports failure, using what the engine
    // actually completed.
    tilstand.optag(tilPapirkurv ? Historikpost::Art::Papirkurv : Historikpost::Art::Slettet, DeleteObj->udfoerte());
    // Moving to the nearest existing folder and the status text are skipped after a failure or
    // when the window is set to close after the operation.
    if (!slettet || tilstand.lukEfterOperation())
        return;
    visNaermesteMappe(vaert);
    main.UdskrivInfo(tilPapirkurv ? QStringLiteral("Der blev slettet til papirkurv")
                                  : QStringLiteral("Der blev slettet permanent"));
}
