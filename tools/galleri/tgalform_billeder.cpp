// The gallery's pictures: loading a folder at a grid size, the field colour, the selected
// picture's information and the actions on it and on the folder.
#include "tools/galleri/tgalform.h"

#include "app/afkortettekst.h"
#include "app/handlingsregler.h"
#include "app/mainsettings.h"
#include "app/tmainform.h"
#include "app/filaabning.h"
#include "app/elementhandlinger.h"
#include "controls/billedlaeser.h"
#include "controls/tbibpan.h"
#include "controls/tprogresscompo.h"
#include "controls/trammex.h"
#include "controls/trulskakt.h"
#include "core/beskeder.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "tools/galleri/galfarver.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// True only for an existing regular file; a folder, an empty path or a missing path gives false.
bool erFil(const QString& sti) { return QFileInfo(sti).isFile(); }

}  // namespace

// Finds an action among the form's children by object name; the result is null if no such action
// has been created yet.
QAction* TGalForm::handling(const char* navn) const { return findChild<QAction*>(QLatin1String(navn)); }

// The form's seven actions in one table: name, text, hint, shortcut, what runs and when it is
// enabled. Each is created through regler, which reevaluates the Update rules.
void TGalForm::byggeHandlinger()
{
    // Folder actions are enabled only while the panel has a folder; picture actions only while
    // BibInfo has set picFilnavn.
    const auto harMappe = [this] { return BibPan && !BibPan->Bibliotek().isEmpty(); };
    const auto harBillede = [this] { return !picFilnavn.isEmpty(); };
    const struct {
        const char* navn;
        const char* tekst;
        const char* hint;
        QKeySequence genvej;
        std::function<void()> udfoer;
        std::function<bool()> Update;
    } handlinger[] = {
        {"Amappe", "Indlæs billeder", "Indlæs billeder fra filmappen: Ctrl +I", Qt::CTRL | Qt::Key_I,
         [this] { loadBilleder(AntalV, AntalL); }, [] { return true; }},
        {"AkopierMappe", "Kopier til klipbordet", "Kopier aktuelle mappe: Ctrl+M", Qt::CTRL | Qt::Key_M,
         [this] { main.elementhandlinger().RegisterEleFromGal(BibPan->Bibliotek()); }, harMappe},
        {"AopenSF", "Vis i Windows Stifinder", "Åben aktuelle mappe i Stifinder: Ctrl+F", Qt::CTRL | Qt::Key_F,
         [this] {
             const int resultat = platform::get<platform::Shell>().open(BibPan->Bibliotek(), {}, QString());
             // A result of 32 or less counts as failure, and the number is passed to ErrorInfo for
             // its message.
             if (resultat <= 32)
                 main.filaabning().ErrorInfo(resultat);
         },
         harMappe},
        {"AKopier", "Kopier til klipbordet", "Kopier valgte billede: Ctrl+C", Qt::CTRL | Qt::Key_C,
         [this] { main.elementhandlinger().RegisterEleFromGal(picFilnavn); }, harBillede},
        {"ADelete", "Slet valgte fil i stifinderen", "Slet valgte: Ctrl+D", Qt::CTRL | Qt::Key_D, [this] { slet(); }, harBillede},
        {"Avis", "Find og marker valgte billede i filstrukturen", "Marker valgte billede i struktur 2: Ctrl+V eller højreklik",
         Qt::CTRL | Qt::Key_V, [this] { main.elementhandlinger().selectFromGal(picFilnavn, false); }, harBillede},
        {"AOpenPic", "Åben valgte i andet program", "Åben valgte eventuelt til redigering: Ctrl+K", Qt::CTRL | Qt::Key_K,
         [this] { main.runFilname(picFilnavn, 0); }, harBillede},
    };
    for (const auto& h : handlinger) {
        QAction* action = regler->handling(h.navn, QString::fromUtf8(h.tekst), QString::fromUtf8(h.hint), h.udfoer, h.Update);
        action->setShortcut(h.genvej);
        // The shortcuts work only while focus is inside this form, so keys such as Ctrl+C keep
        // their meaning in other windows.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
}

void TGalForm::forbindPanel()
{
    connect(BibPan, &TBibPan::OnProgress, StepPan, &TProgressCompo::setPosition);
    connect(BibPan, &TBibPan::OnAntalIalt, this, [this](int antal) {
        // The same split as opdaterRul, with BibPan->Antal() as the page and the current position
        // kept: e.g. Antal 12 of 50 in all gives NyePos(12, 38, position).
        BibRul->NyePos(BibPan->Antal(), antal - BibPan->Antal(), BibRul->Position());
        antalEdit->setText(QString::number(antal));
        regler->opdaterSenere();
    });
    // The count is known before the pictures are read, and they are shown while they are.
    connect(BibPan, &TBibPan::OnListet, antalEdit, [this](int antal) { antalEdit->setText(QString::number(antal)); });
    // A two-way link: the panel's first shown number moves the scroll bar, and dragging the scroll
    // bar sets the panel's start number.
    connect(BibPan, &TBibPan::OnStartNr, BibRul, &TRulskakt::NyPosition);
    connect(BibRul, &TRulskakt::OnPosition, BibPan, [this](int position) { BibPan->NytStartNr(position, false); });
    connect(BibPan, &TBibPan::OnNewDown, this, [this](int item) { BibInfo(item, true); });
    connect(BibPan, &TBibPan::OnMus, this, [this](Qt::MouseButton knap, int item) {
        BibInfo(item, true);
        // A right click on a picture also runs Avis, which marks the picture in the file
        // structure.
        if (knap == Qt::RightButton && !picFilnavn.isEmpty())
            handling("Avis")->trigger();
    });
    // The picture's size is known once it has been read.
    connect(BibPan, &TBibPan::OnBilledLaest, this, [this](int item) {
        // Only the picture whose information is on show is refreshed; infoItem is -1 while nothing
        // is shown, so no item matches.
        if (item == infoItem)
            BibInfo(item, true);
    });
}

void TGalForm::loadBilleder(int columns, int rows)
{
    // The folder comes from main's current element path; a file path is replaced by its folder,
    // e.g. a path ending "ferie/a.jpg" gives the "ferie" folder.
    QString mappe = main.EditSti()->text();
    if (erFil(mappe))
        mappe = QFileInfo(mappe).absolutePath();
    visMappe(mappe, columns, rows);
}

void TGalForm::visMappe(const QString& mappe, int columns, int rows)
{
    // Setting up the panel runs synchronously, so the wait cursor covers it and is restored before
    // any message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Navnfelt->setHeleTekst(QString());
    mappeFelt->setText(mappe);
    // Counts below 1 are raised to 1 before they reach the fields, the options and the panel.
    AntalV = std::max(columns, 1);
    AntalL = std::max(rows, 1);
    {
        // The counts are applied once, below, with the folder.
        const QSignalBlocker v(BVedit);
        const QSignalBlocker l(BLedit);
        BVedit->setText(QString::number(AntalV));
        BLedit->setText(QString::number(AntalL));
    }
    main.opt.GBoxV = AntalV;
    main.opt.GBoxL = AntalL;
    visFeltknapper();
    BibPan->NyeFelterVL(AntalV, AntalL);
    // A path that is not an existing folder empties the panel instead of loading it.
    BibPan->setBibliotek(QFileInfo(mappe).isDir() ? mappe : QString());
    BibPan->InitAlleUp();
    BibPan->InitFocus(0);
    opdaterRul();
    StepPan->setPosition(0);
    QApplication::restoreOverrideCursor();
    regler->opdaterSenere();
    // With no pictures, the information is cleared and the message names the accepted picture
    // types from billedtyperTekst.
    if (BibPan->Poster().isEmpty()) {
        BibInfo(-1, false);
        main.beskeder()->sig(QStringLiteral("For at indlæse billeder skal der være valgt en billedfil af type ") + billedtyperTekst()
                             + QStringLiteral(" i mappe-fil-strukturen, altså struktur 2."));
        return;
    }
    BibPan->setFocus();
    BibInfo(0, true);
}

void TGalForm::opdaterRul()
{
    // The page size is computed in 64 bits so a large grid cannot overflow, then capped at
    // INT_MAX. The range is the pictures beyond one page and never below 0: e.g. 4 x 6 = 24 of 30
    // gives NyePos(24, 6, 0), and 10 pictures give a range of 0.
    const qint64 side = qint64(AntalV) * AntalL;
    BibRul->NyePos(int(std::min<qint64>(side, INT_MAX)), int(std::max<qint64>(0, BibPan->AntalIalt() - side)), 0);
}

void TGalForm::aendrAntal(bool vandret, int trin)
{
    // The panel's folder is cleared, so stepping a count empties the grid until pictures are
    // loaded again.
    BibPan->setBibliotek(QString());
    int& antal = vandret ? AntalV : AntalL;
    // A step that would go below one field keeps 1 and says so: e.g. a count of 1 with trin -1
    // stays 1.
    if (antal + trin < 1) {
        antal = 1;
        main.UdskrivInfo(QStringLiteral("Et felt er mindste feltantal"));
    } else {
        antal += trin;
    }
    (vandret ? BVedit : BLedit)->setText(QString::number(antal));
}

void TGalForm::anvendAntal()
{
    // toInt gives 0 for empty or non-numeric text, which the clamp turns into 1.
    AntalV = std::max(BVedit->text().toInt(), 1);
    AntalL = std::max(BLedit->text().toInt(), 1);
    main.opt.GBoxV = AntalV;
    main.opt.GBoxL = AntalL;
    visFeltknapper();
    BibPan->NyeFelterVL(AntalV, AntalL);
    opdaterRul();
    StepPan->setPosition(0);
}

void TGalForm::visFeltknapper()
{
    // Checks the button whose size equals the current counts and unchecks the others; a size with
    // no button, such as 5 x 5, leaves all unchecked.
    for (const auto& [knap, felter] : std::as_const(feltknapper))
        knap->setChecked(felter == QSize(AntalV, AntalL));
}

void TGalForm::anvendPalet()
{
    BibRF->FarveRamme = palette().color(QPalette::Button);
    BibRF->FarveOmrids = palette().color(QPalette::Highlight);
    // Until byggeMidte has made the panel there is nothing to repaint.
    if (BibPan)
        BibPan->update();
}

// Applies a background colour by its galFarver index. The index is stored in main.opt.colIndex,
// and the colour goes to the colour button's icon, the progress control (with bjaelkeFarve's bar
// colour) and the panel's fields.
void TGalForm::setBgFarve(int index)
{
    const QColor farve = galFarve(index);
    main.opt.colIndex = index;
    QPixmap ikon(16, 16);
    ikon.fill(farve);
    colButton2->setIcon(QIcon(ikon));
    StepPan->Color = farve;
    StepPan->ColorStep = bjaelkeFarve(farve);
    StepPan->update();
    BibPan->setFeltFarve(farve);
}

void TGalForm::BibInfo(int item, bool show)
{
    // Records which item is on show, so OnBilledLaest can refresh it once its size has been read.
    infoItem = show ? item : -1;
    // show false or an index outside 0..Poster().size()-1 clears all fields and picFilnavn, which
    // disables the picture actions.
    if (!show || item < 0 || item >= BibPan->Poster().size()) {
        picFilnavn.clear();
        Navnfelt->setHeleTekst(QString());
        Breddefelt->clear();
        Hojdefelt->clear();
        regler->opdaterSenere();
        return;
    }
    // The true variant of GetFilnavn is what the actions use, and the false variant is what
    // Navnfelt shows.
    picFilnavn = BibPan->GetFilnavn(item, true);
    Navnfelt->setHeleTekst(BibPan->GetFilnavn(item, false));
    // A width or height of 0 or less means it is not yet read and shows as an empty field.
    const auto maal = [](int v) { return v > 0 ? QString::number(v) : QString(); };
    Breddefelt->setText(maal(BibPan->GetBredde(item)));
    Hojdefelt->setText(maal(BibPan->GetHojde(item)));
    BibFelt->setText(QStringLiteral("Bredde: ") + QString::number(BibPan->FeltBredde()) + QStringLiteral(" Højde: ")
                     + QString::number(BibPan->FeltHojde()));
    regler->opdaterSenere();
}

void TGalForm::slet()
{
    // The file is taken before the question, so the answer applies to the picture that was
    // selected when it was asked.
    const QString fil = picFilnavn;
    if (!main.beskeder()
             ->spoerg(QStringLiteral("Filnavn:\n") + QFileInfo(fil).fileName() + QStringLiteral("\nSkal filen slettes til papirkurven?"),
                      Beskeder::AlleCheck::Skjul)
             .ja)
        return;
    // A picture removed meanwhile by another program: said, and the pictures read anew.
    if (!erFil(fil)) {
        main.beskeder()->sig(QStringLiteral("Filen blev ikke fundet."));
        visMappe(BibPan->Bibliotek(), AntalV, AntalL);
        return;
    }
    // Hands the file to selectFromGal with true as its second argument, whereas Avis passes false.
    main.elementhandlinger().selectFromGal(fil, true);
}

void TGalForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The saved background colour is applied only on the first show; later shows only reactivate.
    if (opstart) {
        opstart = false;
        setBgFarve(main.opt.colIndex);
    }
    aktiveret();
}

void TGalForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange is used only when the form is a top-level window; inside the MDI area the
    // subWindowActivated connection calls aktiveret instead.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        aktiveret();
    else if (event->type() == QEvent::PaletteChange)
        anvendPalet();
}

void TGalForm::aktiveret()
{
    main.anvendHints(this);
    BibPan->setFocus();
}

bool TGalForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the + and - buttons are in statusTekster. Entering one prints its status text and
    // leaving clears it; the event still goes on to the base class.
    if (statusTekster.contains(watched)) {
        if (event->type() == QEvent::Enter)
            main.UdskrivInfo(statusTekster.value(watched));
        else if (event->type() == QEvent::Leave)
            main.UdskrivInfo(QString());
    }
    return QWidget::eventFilter(watched, event);
}

void TGalForm::closeEvent(QCloseEvent* event)
{
    // The counts are saved on close as well, since a change through the counters only reaches the
    // options in anvendAntal.
    main.opt.GBoxV = AntalV;
    main.opt.GBoxL = AntalL;
    QWidget::closeEvent(event);
}

void registrerGalleri(Tmainform& main)
{
    // The factory builds an internal form when main.opt.openBilleder is 0, and "Gallery.txt" with
    // placering sets where the form is placed.
    main.vaerktoejsregister().registrer(QStringLiteral("aBilledGal"), [&main] { return new TGalForm(main, main.opt.openBilleder == 0); },
                            {QStringLiteral("Gallery.txt"), TGalForm::placering});
}
