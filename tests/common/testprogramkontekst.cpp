/*
 * Implements the program context for tests. The constructor makes the user's data folders from the
 * shipped content tree, fills opt with the default settings, and wires real info and question
 * boxes into BoksBeskeder. Requests meant for the main window only append a "call: argument" line
 * to kald, which tests compare in order.
 */
#include "tests/common/testprogramkontekst.h"

#include "boxes/boksbeskeder.h"
#include "boxes/tinfform.h"
#include "boxes/tspform.h"

// Member order matters here. vindue is declared before info and spoergsmaal, which take it as
// parent, and both exist before boksBeskeder receives them.
TestProgramkontekst::TestProgramkontekst()
    : editSti(std::make_unique<QLineEdit>()), info(new Tinfform(&vindue)), spoergsmaal(new Tspform(&vindue)),
      boksBeskeder(std::make_unique<BoksBeskeder>(info, spoergsmaal))
{
    folders = brugerensDataFolders();
    createDataFolders(folders, QStringLiteral(QVM_CONTENT_DIR));
    applyDefaultOpt(opt);
    editSti->setObjectName(QStringLiteral("editSti"));
}

TestProgramkontekst::~TestProgramkontekst() = default;

Beskeder* TestProgramkontekst::beskeder() const { return boksBeskeder.get(); }

bool TestProgramkontekst::makeInfo(const QString& overskrift, const QString& tekst)
{
    kald.append(QStringLiteral("makeInfo: ") + overskrift + u'\n' + tekst);
    return true;
}

void TestProgramkontekst::visEgenskabsside(int side, const QString& titel)
{
    kald.append(QStringLiteral("visEgenskabsside: %1 %2").arg(side).arg(titel));
}

void TestProgramkontekst::skiftBlokering()
{
    // The flag is flipped before the signal, so listeners get the new value.
    opt.blokerCheck = !opt.blokerCheck;
    Q_EMIT signaler.blokerAendret(opt.blokerCheck);
}

void TestProgramkontekst::runFilname(const QString& aFilename, int fileRunNumber)
{
    kald.append(QStringLiteral("runFilname: %1 %2").arg(aFilename).arg(fileRunNumber));
}

void TestProgramkontekst::OpenFilen(const QString& aFilnavn, bool forRedigering)
{
    kald.append(QStringLiteral("OpenFilen: %1%2").arg(aFilnavn, forRedigering ? QStringLiteral(" (rediger)") : QString()));
}

void TestProgramkontekst::OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn)
{
    kald.append(QStringLiteral("OpenFilMedProgram: %1 %2").arg(aProgram, aFilnavn));
}
