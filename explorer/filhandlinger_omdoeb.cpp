// The explorer's rename by dialog (Ctrl+O) and the renaming of extensions (Ctrl+U).
#include "explorer/filhandlinger.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"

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
    // There is one static QPointer per dialog type. It becomes null when the dialog is deleted, so
    // the next call makes a fresh one under the main window.
    static QPointer<Form> form;
    if (!form)
        form = new Form(main.hovedvindue());
    return *form;
}

QString udenSkraastreg(QString mappe)
{
    // Removes one trailing "/" but keeps the root: "C:/a/b/" gives "C:/a/b", and "/" stays "/".
    if (mappe.size() > 1 && mappe.endsWith(u'/'))
        mappe.chop(1);
    return mappe;
}

}  // namespace

void Filhandlinger::byggeOmdoebning()
{
    QAction* omdoeb = nyHandling(vaert, "Rename", QStringLiteral("Indfør det nye navn og omdøb: Ctrl+O"), Qt::CTRL | Qt::Key_O,
                               [this] { RenameExecute(); });
    omdoeb->setText(QStringLiteral("Omdøb"));
    QAction* endelse = nyHandling(vaert, "RenameExt",
                                QStringLiteral("Indfør det nye efternavn og ombøb samtlige filer også i undermapper: Ctrl+U"),
                                Qt::CTRL | Qt::Key_U, [this] { RenameExtExecute(); });
    endelse->setText(QStringLiteral("Omdøb"));
    // This rule is registered here, not in byggeFilregler, and ignores bloker. It needs
    // funkTilladt and exactly one current file, whose extension is the one offered.
    vaert.handlingsregler().tilfoej(endelse, [this] { return tilstand.funkTilladt() && tilstand.funkNo() == 1; });
}

void Filhandlinger::RenameExecute()
{
    if (!tilstand.maaFortsaette(QStringLiteral("Skal der omdøbes alligevel?")))
        return;
    TrenameForm& form = dialog<TrenameForm>(main);
    // The loop repeats only after an empty new name. Cancelling, any rename attempt and a missing
    // selection all leave it.
    while (true) {
        const QString gammel = vaert.strukturCompo().getSelected();
        if (gammel.isEmpty()) {
            main.beskeder()->sig(QStringLiteral("Der er ikke valgt element, der skal omdøbes."));
            return;
        }
        const QString sti = vaert.strukturCompo().getSelectedMedSti();
        // For a file the extension is kept aside and added back, so "rapport" with ".txt" becomes
        // "rapport.txt". For a folder, "C:/a/b/" has its trailing "/" cut and gives the parent
        // "C:/a".
        const bool fil = QFileInfo(sti).isFile();
        const QString ext = fil ? filExt(vaert.strukturCompo().Filnavn()) : QString();
        const QString mappe = udenSkraastreg(fil ? QFileInfo(vaert.strukturCompo().Filnavn()).path()
                                                 : QFileInfo(udenSkraastreg(vaert.strukturCompo().Mappenavn())).path());
        form.oldEdit->setText(gammel);
        form.mappeEdit->setText(mappe);
        if (!form.vis()) {
            QCoreApplication::processEvents();
            return;
        }
        const QString navn = form.newEdit->text();
        if (navn.isEmpty()) {
            main.beskeder()->sig(QStringLiteral("Der mangler et nyt navn.\rIndfør det nye navn og tryk \"Omdøb\"."));
            continue;
        }
        // A name holding "/" would move the element elsewhere.
        bool flyttet = !navn.contains(u'/');
        QString ny = stiMed(mappe, navn + ext);
        if (flyttet && fil) {
            // getNewFilename may change the wanted path to a free one and may ask about a changed
            // extension. renameNoReplace then decides whether the rename happened.
            ny = getNewFilename(sti, navn + ext, QString(), *main.beskeder());
            flyttet = platform::renameNoReplace(sti, ny);
            if (flyttet) {
                tilstand.optag(Historikpost::Art::Omdoeb, {somEfterladt(sti, ny)});
                vaert.strukturCompo().setAktiveStruktur(2);
                vaert.mappeKontrol(vaert.strukturCompo().makeStruktur2(QFileInfo(ny).path()), true);
            }
        } else if (flyttet) {
            // A taken folder name is replaced by a free one. The source loses its trailing "/" for
            // the rename and for the history.
            ny = getNewDirectoryName(ny, QString());
            QCoreApplication::processEvents();
            flyttet = platform::renameNoReplace(udenSkraastreg(sti), ny);
            if (flyttet) {
                tilstand.optag(Historikpost::Art::Omdoeb, {somEfterladt(udenSkraastreg(sti), ny)});
                // After a folder rename the current folder becomes the new path, and tree 1 is
                // unfolded to it.
                vaert.strukturCompo().setMappenavn(ny);
                vaert.strukturCompo().setAktiveStruktur(1);
                vaert.strukturCompo().udfoldStruktur1(ny, vaert.indstillinger().RadioOpstart != 1);
                vaert.mappeKontrol(vaert.strukturCompo().getDirectory(), true);
            }
        }
        // One message covers both a name with "/" and a failed rename.
        if (!flyttet)
            main.beskeder()->sig(QStringLiteral("Der opstod en fejl af ukendt art, der gjorde at emnet ikke kunne omdøbes."));
        return;
    }
}

void Filhandlinger::RenameExtExecute()
{
    if (!tilstand.maaFortsaette(QStringLiteral("Skal fil-efternavne omdøbes alligevel?")))
        return;
    TextForm& form = dialog<TextForm>(main);
    const QString filnavn = vaert.strukturCompo().Filnavn();
    // The dialog starts with the current file's folder and its extension with the dot, for example
    // "C:/docs" and ".txt".
    form.mappeEdit->setText(QFileInfo(filnavn).path());
    form.oldEdit->setText(filExt(filnavn));
    while (form.vis()) {
        QString ny = form.newEdit->text();
        if (ny.isEmpty()) {
            main.beskeder()->sig(QStringLiteral("Der mangler en ny filtype.\rIndfør filtype og tryk \"Omdøb\""));
            continue;
        }
        tilstand.langOperation(0, [&] {
            // A missing dot is added, so "md" becomes ".md". The lambda captures by reference and
            // changes ny in place.
            if (!ny.startsWith(u'.'))
                ny.prepend(u'.');
            QList<QPair<QString, QString>> omdoebte;
            const int fundne = renameFilExtIn(form.mappeEdit->text(), form.oldEdit->text(), ny,
                                              form.Check->currentIndex() == 1, &omdoebte);
            // A negative count means the folder does not exist. Then nothing is recorded and no
            // summary is shown.
            if (fundne < 0) {
                main.beskeder()->sig(QStringLiteral("Mappen findes ikke:\r") + form.mappeEdit->text());
                return;
            }
            QList<Historikelement> elementer;
            for (const auto& [fra, til] : omdoebte)
                elementer.append(somEfterladt(fra, til));
            // Every renamed pair goes into a single history entry, so one undo takes back the
            // whole extension change.
            tilstand.optag(Historikpost::Art::Omdoeb, elementer);
            tilstand.visResultat(endelsesomdoebning(fundne, int(omdoebte.size())));
        });
        return;
    }
}
