// The left panel's page of programs: the program list shown, the current program, and running it.
#include "app/sider/programside.h"

#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "app/programkontekst.h"
#include "app/tmenuexefiler.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the list, the current-program label, the Program and Indfør buttons and the
// "Visningstyper" choice. The list stays empty until setProgramliste provides its source.
Programside::Programside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent)
    : QWidget(parent), program(program), regler(new Handlingsregler(this))
{
    auto* side = this;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    programBox = new QListWidget(side);
    programBox->setObjectName(QStringLiteral("programBox"));
    programBox->setToolTip(QStringLiteral("Klik på program for at gøre det til aktive program"));
    programBox->setWordWrap(true);
    layout->addWidget(programBox, 1);
    programLabel = new QLabel(QStringLiteral("Valgt program"), side);
    programLabel->setObjectName(QStringLiteral("programLabel"));
    programLabel->setToolTip(QStringLiteral("Aktive program"));
    layout->addWidget(programLabel);

    QAction* aabn = regler->handlingMedGenvej("progOpen2", QStringLiteral("Program"),
                                              QStringLiteral("Åben valgte program eventuelt med valgt/valgte fil/filer"),
                                              {}, [this] { Q_EMIT programKoeres(); });
    QAction* indfoer = regler->handlingMedGenvej("ProgInsert2", QStringLiteral("Indfør"),
                                                 QStringLiteral("Indfør eller rediger programmer"), {},
                                                 [this] { Q_EMIT programmerIndfoeres(); });
    // Program is enabled only while a current program is set. Indfør has no rule, so it is always
    // enabled.
    regler->tilfoej(aabn, [this] { return !this->program.opt.exeProgram.isEmpty(); });
    auto* knapper = new QHBoxLayout;
    // Each tool button takes its action as default action, so its text, tooltip and enabled state
    // follow the action.
    for (const auto& [navn, action] : {std::pair{"progOpen2Knap", aabn}, std::pair{"ProgInsert2Knap", indfoer}}) {
        auto* knap = new QToolButton(side);
        knap->setObjectName(QLatin1String(navn));
        knap->setDefaultAction(action);
        knapper->addWidget(knap);
    }
    knapper->addStretch();
    layout->addLayout(knapper);
    // The radio index is stored in visProgrammer. Each change lays the list out again through
    // visProgramBox.
    layout->addWidget(binder.valgGruppe("visProgrammer", QStringLiteral("Visningstyper"),
                                        {QStringLiteral("Opstil som liste"), QStringLiteral("Opstil flydende")},
                                        &MainSettings::visProgrammer, [this] { visProgramBox(); }, side));
    // Clicks pass the item's row, the index into MenuExe that the handlers use.
    connect(programBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { programBoxClick(programBox->row(item)); });
    connect(programBox, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { programBoxDblClick(programBox->row(item)); });
    regler->opdaterSenere();
}

void Programside::setProgramliste(TMenuExeFiler* liste)
{
    // The list is only referenced, not owned. Filling happens in visProgramBox, which skips
    // filling while MenuExe is null.
    MenuExe = liste;
    visProgramBox();
}

void Programside::loadProgramBox()
{
    programBox->clear();
    // Requires MenuExe to be set. Row i shows entry i's icon and caption, which keeps rows and
    // MenuExe indices aligned.
    for (int i = 0; i < MenuExe->Filantal(); ++i)
        programBox->addItem(new QListWidgetItem(MenuExe->ikon(i), MenuExe->GetCaption(i)));
}

void Programside::visValgtProgram(const QString& caption)
{
    programLabel->setText(caption.isEmpty() ? QStringLiteral("Valgt program") : caption);
}

void Programside::visProgramBox()
{
    // With 0, items flow left to right and wrap in 130×36 cells with 16-pixel icons. Any other
    // value gives icon mode with the default grid and 32-pixel icons.
    if (program.opt.visProgrammer == 0) {
        programBox->setViewMode(QListView::ListMode);
        programBox->setFlow(QListView::LeftToRight);
        programBox->setWrapping(true);
        programBox->setGridSize(QSize(130, 36));
        programBox->setIconSize(QSize(16, 16));
    } else {
        programBox->setViewMode(QListView::IconMode);
        programBox->setGridSize(QSize());
        programBox->setIconSize(QSize(32, 32));
    }
    programBox->setResizeMode(QListView::Adjust);
    programBox->setMovement(QListView::Static);
    // Items laid out before the mode changed do not follow it: the list is filled again.
    if (MenuExe)
        loadProgramBox();
}

void Programside::programBoxClick(int nr)
{
    // A row of -1 means no item and is ignored.
    if (nr < 0)
        return;
    // The chosen file becomes both the list's current program and the stored exeProgram. The
    // emitted caption is read back from the list.
    MenuExe->setAktuelleProgram(MenuExe->GetFilnavn(nr));
    program.opt.exeProgram = MenuExe->GetFilnavn(nr);
    Q_EMIT programValgt(MenuExe->getAktuelleCaption());
    // exeProgram changed, so the Program action's rule is evaluated again.
    regler->opdaterSenere();
}

void Programside::programBoxDblClick(int nr)
{
    if (nr < 0)
        return;
    // Only exeProgram is set before running. The list's current program and the shown caption are
    // not updated here.
    program.opt.exeProgram = MenuExe->GetFilnavn(nr);
    Q_EMIT programKoeres();
}
