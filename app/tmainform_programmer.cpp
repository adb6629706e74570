// The program list: the submenu "Programmer", the left panel's page of programs, and running the
// current program with the selection.
#include "app/elementvinduer.h"
#include "app/sider/programside.h"
#include "app/tmainform.h"
#include "app/tmenuexefiler.h"
#include "boxes/tinfform.h"
#include "platform/shell.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>

// Points the program list at ProgItem.txt in OptMappe and hangs it under the last action of
// PuProgrammer, then wires its callbacks. It then loads the programs, keeping the result in
// programlistefejl, selects the saved program, shows its caption and hands the list to the program
// page.
void Tmainform::byggeProgramliste()
{
    MenuExe = new TMenuExeFiler(this);
    MenuExe->Itemfile = folders.OptMappe + QStringLiteral("ProgItem.txt");
    MenuExe->MainItem = PuProgrammer->actions().constLast();
    // The three slots below the programs' icons.
    MenuExe->IconList = {style()->standardIcon(QStyle::SP_ComputerIcon), style()->standardIcon(QStyle::SP_DesktopIcon),
                         style()->standardIcon(QStyle::SP_FileIcon)};
    MenuExe->OnKlik = [this](QAction* item, const QString& caption, bool fundet) { MenuExeKlik(item, caption, fundet); };
    MenuExe->OnParam = [this](const QString& program, const QString& caption) { MenuExeParam(program, caption); };
    programlistefejl = MenuExe->HentProgrammer();
    MenuExe->setAktuelleProgram(opt.exeProgram);
    InfoProg(MenuExe->getAktuelleCaption());
    programside->setProgramliste(MenuExe);
}

// A missing program gives a message, and the message text says it will be removed from the list. A
// found program with no item reloads the program box, and a found program with an item does
// nothing here.
void Tmainform::MenuExeKlik(QAction* item, const QString& caption, bool fundet)
{
    if (!fundet)
        info->sig(caption + QStringLiteral(" blev ikke fundet.\rDet vil blive slettet fra listen."));
    else if (!item)
        programside->loadProgramBox();
}

// The active explorer supplies its selection as a parameter string. Otherwise the path bar's text
// becomes one quoted argument, or an empty text when the bar is empty.
QString Tmainform::parameterTekst()
{
    if (auto* explorer = dynamic_cast<StifinderVindue*>(aktivtElement()))
        return explorer->strukturCompo().makeParamString();
    const QString sti = editSti->text();
    return sti.isEmpty() ? QString() : platform::quoteArgument(sti);
}

// Page 1 is the page of chosen programs.
void Tmainform::visProgramside() { visSide(1, 0, QString()); }
