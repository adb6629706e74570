// The explorer's rename by dialog (Ctrl+O) and the renaming of extensions (Ctrl+U).
#include "explorer/twinform.h"
#include "explorer/operationstilstand.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "explorer/tomdoebform.h"
#include "platform/filesystem.h"
#include "core/beskeder.h"
#include "core/pathhelpers.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

namespace {

// Each dialog exists once for the program, on top of its main window.
template <class Form>
Form& dialog(Programkontekst& main)
{
    // The QPointer becomes null once its form is destroyed, so the next call makes a new form,
    // parented to the main window, instead of returning a deleted one.
    static QPointer<Form> form;
    if (!form)
        form = new Form(main.hovedvindue());
    return *form;
}

// Removes one closing "/" but leaves a lone "/" as it is, so the root keeps its name. For example,
// "/home/a/" becomes "/home/a", "/" stays "/", and "/a//" becomes "/a/".
QString udenSkraastreg(QString mappe)
{
    if (mappe.size() > 1 && mappe.endsWith(u'/'))
        mappe.chop(1);
    return mappe;
}

}  // namespace

void Twinform::byggeOmdoebning()
{
    QAction* omdoeb = handling("Rename", QStringLiteral("Indfør det nye navn og omdøb: Ctrl+O"), Qt::CTRL | Qt::Key_O,
                               [this] { RenameExecute(); });
    omdoeb->setText(QStringLiteral("Omdøb"));
    QAction* endelse = handling("RenameExt",
                                QStringLiteral("Indfør det nye efternavn og ombøb samtlige filer også i undermapper: Ctrl+U"),
                                Qt::CTRL | Qt::Key_U, [this] { RenameExtExecute(); });
    endelse->setText(QStringLiteral("Omdøb"));
    // Only Ctrl+U gets an enabling rule here: it is enabled while funkTilladt() holds and funkNo()
    // is 1.
    regler->tilfoej(endelse, [this] { return tilstand->funkTilladt() && tilstand->funkNo() == 1; });
}

// The loop runs again only when the new name is empty. Every other outcome, whether cancel,
// success or failure, returns after one attempt.
void Twinform::RenameExecute()
{
    if (!tilstand->maaFortsaette(QStringLiteral("Skal der omdøbes alligevel?")))
        return;
    TrenameForm& form = dialog<TrenameForm>(main);
    while (true) {
        // The selection and the dialog fields are read again on each pass, so a retry shows the
        // current element.
        const QString gammel = FStrukturY->getSelected();
        if (gammel.isEmpty()) {
            main.beskeder()->sig(QStringLiteral("Der er ikke valgt element, der skal omdøbes."));
            return;
        }
        const QString sti = FStrukturY->getSelectedMedSti();
        const bool fil = QFileInfo(sti).isFile();
        // For a file, the extension is kept aside and appended to the typed name. For a folder,
        // the folder name is stripped before QFileInfo::path(), so the parent is shown:
        // "/home/a/b/" becomes "/home/a/b", whose path is "/home/a". Unstripped, path() would give
        // "/home/a/b".
        const QString ext = fil ? filExt(FStrukturY->Filnavn()) : QString();
        const QString mappe = udenSkraastreg(fil ? QFileInfo(FStrukturY->Filnavn()).path()
                                                 : QFileInfo(udenSkraastreg(FStrukturY->Mappenavn())).path());
        form.oldEdit->setText(gammel);
        form.mappeEdit->setText(mappe);
        // When the dialog is not confirmed, pending events are handled once before returning.
        if (!form.vis()) {
            QCoreApplication::processEvents();
            return;
        }
        const QString navn = form.newEdit->text();
        if (navn.isEmpty()) {
            main.beskeder()->sig(QStringLiteral("Der mangler et nyt navn.\rIndfør det nye navn og tryk \"Omdøb\"."));
            // Reopens the dialog after the message, with its fields filled again from the
            // selection.
            continue;
        }
        // A name holding "/" would move the element elsewhere.
        bool flyttet = !navn.contains(u'/');
        // This joined path is what the folder branch starts from. The file branch replaces it with
        // getNewFilename's result.
        QString ny = stiMed(mappe, navn + ext);
        if (flyttet && fil) {
            ny = getNewFilename(sti, navn + ext, QString(), *main.beskeder());
            // Success is decided only by the platform rename. On success the file tree is made
            // active and rebuilt for the new file's folder.
            flyttet = platform::renameNoReplace(sti, ny);
            if (flyttet) {
                aktivStruktur(2);
                mappeKontrol(FStrukturY->makeStruktur2(QFileInfo(ny).path()), true);
            }
        } else if (flyttet) {
            ny = getNewDirectoryName(ny, QString());
            QCoreApplication::processEvents();
            // The source is stripped of a closing "/" before renaming. On success the folder tree
            // takes the new name and unfolds to it.
            flyttet = platform::renameNoReplace(udenSkraastreg(sti), ny);
            if (flyttet) {
                FStrukturY->setMappenavn(ny);
                aktivStruktur(1);
                FStrukturY->udfoldStruktur1(ny, opt.RadioOpstart != 1);
                mappeKontrol(FStrukturY->getDirectory(), true);
            }
        }
        // A name holding "/" skips both branches above, so flyttet stays false and this message is
        // shown for it too.
        if (!flyttet)
            main.beskeder()->sig(QStringLiteral("Der opstod en fejl af ukendt art, der gjorde at emnet ikke kunne omdøbes."));
        return;
    }
}

void Twinform::RenameExtExecute()
{
    if (!tilstand->maaFortsaette(QStringLiteral("Skal fil-efternavne omdøbes alligevel?")))
        return;
    // The folder and old-extension fields are filled once from the current file, before the loop.
    // Whatever the user edits in them is what gets passed on.
    TextForm& form = dialog<TextForm>(main);
    const QString filnavn = FStrukturY->Filnavn();
    form.mappeEdit->setText(QFileInfo(filnavn).path());
    form.oldEdit->setText(filExt(filnavn));
    while (form.vis()) {
        QString ny = form.newEdit->text();
        if (ny.isEmpty()) {
            main.beskeder()->sig(QStringLiteral("Der mangler en ny filtype.\rIndfør filtype og tryk \"Omdøb\""));
            continue;
        }
        tilstand->langOperation(0, [&] {
            // A missing dot is added, so "txt" becomes ".txt", while ".txt" stays as it is.
            if (!ny.startsWith(u'.'))
                ny.prepend(u'.');
            // The boolean is whether the combo box's second entry is chosen.
            const int antal = renameFilExtIn(form.mappeEdit->text(), form.oldEdit->text(), ny, form.Check->currentIndex() == 1);
            // The singular " fil." is used only for exactly one, so a count of 0 reads "0 filer."
            setBeskedInfo(QStringLiteral("Der blev omdøbt %1").arg(antal)
                          + (antal == 1 ? QStringLiteral(" fil.") : QStringLiteral(" filer.")));
        });
        return;
    }
}
