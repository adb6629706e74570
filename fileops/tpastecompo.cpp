/*
 * Connects the copy engine motor to the dialogs and the progress window. The engine's questions
 * are answered by Tkopieringsform and TExistsForm. In the copy phase its progress calls fill
 * Tprogressform; other phases go to TFremgangsCompo's own window. Pausing sets holdt, which
 * mellemrum checks between blocks; while it is set, vent runs a nested event loop that
 * pause(false) quits through venter.
 */
#include "fileops/tpastecompo.h"

#include "boxes/boksbeskeder.h"
#include "boxes/tinfform.h"
#include "boxes/tspform.h"
#include "core/stoerrelser.h"
#include "fileops/tdeleteform.h"
#include "fileops/texistsform.h"
#include "fileops/tkopieringsform.h"
#include "fileops/tprogressform.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A bar's position, kept inside its range.
void saetPosition(QProgressBar* bar, qint64 position)
{
    // Clamping before the int cast keeps a large qint64 from wrapping; position 150 on a 0..100
    // bar becomes 100.
    bar->setValue(int(std::clamp<qint64>(position, bar->minimum(), bar->maximum())));
}

}  // namespace

// FBeskeder is declared after FInfoBox and FSpmBox, so both boxes already exist when it is made
// from them.
TPasteCompo::TPasteCompo(const QString& optMappe, QWidget* mainWindow, QObject* owner)
    : TFremgangsCompo(mainWindow, owner)
    , FSpmCopyBox(new Tkopieringsform(optMappe, mainWindow))
    , FProgressBox(new Tprogressform(mainWindow))
    , FSpmHandling(new TExistsForm(mainWindow))
    , FSpmBox(new Tspform(mainWindow))
    , FInfoBox(new Tinfform(mainWindow))
    , FBeskeder(std::make_unique<BoksBeskeder>(FInfoBox, FSpmBox))
{
    setBeskeder(FBeskeder.get());
    connect(FProgressBox->stopButton, &QPushButton::clicked, this, [this] { motor.stop(); });
    // The one button toggles: it holds a running copy and releases a held one.
    connect(FProgressBox->pauseButton, &QPushButton::clicked, this, [this] { pause(!holdt); });
    // A closed window leaves no button to continue with: the copy goes on.
    connect(FProgressBox, &Tprogressform::lukket, this, [this] { pause(false); });
}

// Each QPointer is null once its box was destroyed elsewhere, and deleting null does nothing.
TPasteCompo::~TPasteCompo()
{
    delete FSpmCopyBox;
    delete FProgressBox;
    delete FSpmHandling;
    delete FSpmBox;
    delete FInfoBox;
}

Tkopieringsform* TPasteCompo::SpmCopyBox() const { return FSpmCopyBox; }
Tprogressform* TPasteCompo::ProgressBox() const { return FProgressBox; }
TExistsForm* TPasteCompo::SpmHandling() const { return FSpmHandling; }
Tspform* TPasteCompo::SpmBox() const { return FSpmBox; }

void TPasteCompo::setBoxCaption(const QString& caption)
{
    FProgressBox->setWindowTitle(caption + QStringLiteral(" kopierer valgte elementer"));
}

Kopimotor::Opgave TPasteCompo::opgave() const { return {ConstDest, PasteMapper, PasteFiler, IntSpm, IntPasteMetode}; }

bool TPasteCompo::bekraeftKopi(const QString& dest, bool flyt, const QStringList& filer, const QStringList& mapper)
{
    // onPasteElements hears the answer whether it is yes or no.
    const bool ja = FSpmCopyBox->skalElementerKopieres(dest, flyt, filer, mapper);
    if (onPasteElements)
        onPasteElements(ja);
    return ja;
}

// The delete pass of a move was confirmed with the move.
bool TPasteCompo::bekraeftSletning(const QStringList&, const QStringList&, bool) { return true; }

Filspoergsmaal::Konfliktsvar TPasteCompo::konflikt(const QString& source, const QString& target)
{
    Konfliktsvar svar;
    // spoerg returns the method and sets overskriv through the reference.
    svar.metode = FSpmHandling->spoerg(source, target, svar.overskriv);
    return svar;
}

TFremgangsform* TPasteCompo::vindue(Fase fase) const
{
    return fase == Fase::Kopiering ? FProgressBox : TFremgangsCompo::vindue(fase);
}

QProgressBar* TPasteCompo::samletBjaelke(Fase fase) const
{
    return fase == Fase::Kopiering ? FProgressBox->pBarAll : TFremgangsCompo::samletBjaelke(fase);
}

void TPasteCompo::optaellingBegynder(Fase fase, const QStringList& mapper, const QString& tekst)
{
    if (fase == Fase::Sletning) {
        TFremgangsCompo::optaellingBegynder(fase, mapper, tekst);
        return;
    }
    Tprogressform& box = *FProgressBox;
    // The active bar gets at least 1 as its maximum, so with no folders the range is 0..1; three
    // folders give 0..3.
    box.kildeLabel->setText(mapper.size() == 1 ? QStringLiteral("Der kopieres 1 mappe:")
                                               : QStringLiteral("Der kopieres %1 mapper:").arg(mapper.size()));
    box.visMapper(mapper);
    box.pBarAktiv->setRange(0, std::max(int(mapper.size()), 1));
    box.pBarAktiv->setValue(0);
    box.pBar->setValue(0);
    box.pBarAll->setValue(0);
    box.LabelInfo->clear();
    box.LabelResterende->clear();
    box.infoLabel->clear();
    box.LabelProcent->setText(QStringLiteral("0%"));
    box.destinationEdit->setText(tekst);
}

void TPasteCompo::mapperOptalt(qint64 mapper)
{
    FProgressBox->setInfoBarAntal(mapper);
    saetPosition(FProgressBox->pBarAktiv, mapper);
}

void TPasteCompo::optaellingSlut(Fase fase)
{
    if (fase == Fase::Sletning) {
        TFremgangsCompo::optaellingSlut(fase);
        return;
    }
    const Filoperation::Tal& tal = motor.tal;
    FProgressBox->setInfoBarAntal(tal.antalMapper);
    // When counting ends the active bar is full, and the remaining count starts at all the files.
    saetPosition(FProgressBox->pBarAktiv, FProgressBox->pBarAktiv->maximum());
    FProgressBox->LabelInfo->setText(QStringLiteral("Der kopieres ") + heltal(tal.antalFiler)
                                     + (tal.antalFiler == 1 ? QStringLiteral(" fil: ") : QStringLiteral(" filer: "))
                                     + cifferStoerrelse(tal.totalSize));
    FProgressBox->LabelResterende->setText(heltal(tal.antalFiler));
}

void TPasteCompo::filProcent(int procent) { saetBjaelke(FProgressBox->pBar, procent); }

void TPasteCompo::pause(bool holdes)
{
    // The signal is sent only on a real change, and the nested loop is quit only when a hold is
    // released while vent is waiting.
    const bool aendret = holdt != holdes;
    holdt = holdes;
    FProgressBox->pauseButton->setText(holdt ? QStringLiteral("Fortsæt") : QStringLiteral("Pause"));
    if (!holdt && venter)
        venter->quit();
    if (aendret)
        Q_EMIT pauseAendret(holdt);
}

void TPasteCompo::faseBegynder(Fase fase)
{
    // Every phase starts unpaused.
    pause(false);
    TFremgangsCompo::faseBegynder(fase);
}

void TPasteCompo::mellemrum()
{
    TFremgangsCompo::mellemrum();
    // A mellemrum reached from events inside the waiting loop finds venter set and does not nest a
    // second wait; a stopped engine does not wait.
    if (holdt && !venter && !motor.stoppet())
        vent();
}

void TPasteCompo::standses() { pause(false); }

// The info text is saved and put back, and visFremgang shows "Sat på pause" before the loop
// blocks. venter points to the local loop and is reset before it goes out of scope.
void TPasteCompo::vent()
{
    QLabel* info = FProgressBox->LabelInfo;
    const QString foer = info->text();
    info->setText(QStringLiteral("Sat på pause"));
    visFremgang();
    QEventLoop loop;
    venter = &loop;
    loop.exec();
    venter = nullptr;
    info->setText(foer);
}

void TPasteCompo::ikkeOverskrevne(int antal)
{
    FProgressBox->infoLabel->setText(antal == 1 ? QStringLiteral("1 fil blev ikke overskrevet.")
                                                : QStringLiteral("%1 filer blev ikke overskrevede.").arg(heltal(antal)));
}
