// The properties page "Egenskaber" and what its options do at once.
#include "app/sider/egenskabsside.h"

#include "app/designs.h"
#include "app/indstillingsbinder.h"
#include "app/programkontekst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The standard window size: the Standard button asks for it, and visStoerrelse compares the
// current size against it.
constexpr int standardBredde = 1270;
constexpr int standardHoejde = 870;
// The index of the chosen size is stored in Fontbox, and anvendTraeFont adds 8 to it, so Lille,
// Mellem and Stor give 8, 9 and 10.
const QStringList fontStoerrelser = {QStringLiteral("Lille"), QStringLiteral("Mellem"), QStringLiteral("Stor")};
// The order matters, because FontnavnBox stores an index into this list. value() gives an empty
// name for an index outside it.
const QStringList fontNavne = {QStringLiteral("Tahoma"),  QStringLiteral("Lucida Fax"), QStringLiteral("Lucida Sans"),
                               QStringLiteral("Arial"),   QStringLiteral("Verdana"),    QStringLiteral("Default")};

}  // namespace

Egenskabsside::Egenskabsside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent)
    : QWidget(parent), program(program)
{
    auto* side = this;
    auto* layout = new QVBoxLayout(side);
    // QVM_VERSION must be a string literal macro, because QStringLiteral takes it as one at
    // compile time.
    layout->addWidget(new QLabel(QStringLiteral("qvmMirvel version ") + QStringLiteral(QVM_VERSION), side));

    designBox = new QComboBox(side);
    designBox->setObjectName(QStringLiteral("designBox"));
    designBox->addItems(designNavne());
    // The list opens with every design visible, with no scrolling.
    designBox->setMaxVisibleItems(designBox->count());
    // The box takes the page's width rather than its longest name; its list shows the names whole.
    designBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    designBox->setMinimumContentsLength(8);
    // textActivated fires only when the user chooses, so the setCurrentText calls in
    // visIndstillinger and anvendDesign do not come back here. The name is stored in the options
    // before it is applied.
    connect(designBox, &QComboBox::textActivated, this, [this](const QString& navn) {
        this->program.opt.designName = navn;
        anvendDesign(navn);
    });
    auto* designRow = new QHBoxLayout;
    designRow->addWidget(new QLabel(QStringLiteral("Design"), side));
    designRow->addWidget(designBox, 1);
    layout->addLayout(designRow);

    // Both font groups share one effect, which sends the current size and name together.
    const auto fontEffekt = [this] { anvendTraeFont(); };
    layout->addWidget(binder.valgGruppe("Fontbox", QStringLiteral("Skriftstørrelse"), fontStoerrelser, &MainSettings::Fontbox,
                                        fontEffekt, side));
    layout->addWidget(binder.valgGruppe("FontnavnBox", QStringLiteral("Skrifttype"), fontNavne, &MainSettings::FontnavnBox,
                                        fontEffekt, side));
    const auto linjerEffekt = [this] {
        // Emits the option's current value so the tree windows can switch their lines on or off.
        Q_EMIT this->program.signaler.strukturLinjerAendret(this->program.opt.CheckStrukturLinjer);
    };
    layout->addWidget(binder.afkrydsning("CheckStrukturLinjer", QStringLiteral("Mappestruktur med linjer"),
                                         &MainSettings::CheckStrukturLinjer, linjerEffekt, side));
    layout->addWidget(binder.valgGruppe("bogfanerBox", QStringLiteral("Fremstillings muligheder"),
                                        {QStringLiteral("Fladknapper"), QStringLiteral("Knapper"), QStringLiteral("Tabs")},
                                        &MainSettings::bogfanerBox, [this] { Q_EMIT bogfanerValgt(); }, side));

    auto* maxRow = new QHBoxLayout;
    maxRow->addWidget(new QLabel(QStringLiteral("Maximum antal"), side));
    maxFindEdit = new QLineEdit(side);
    maxFindEdit->setObjectName(QStringLiteral("maxFindEdit"));
    maxFindEdit->setReadOnly(true);
    maxFindEdit->setMaximumWidth(60);
    maxRow->addWidget(maxFindEdit);
    // Each button computes its new value when clicked, from the value in the options at that
    // moment.
    const auto maxKnap = [&](const char* navn, const QString& tekst, std::function<int()> nyVaerdi) {
        auto* knap = new QPushButton(tekst, side);
        knap->setObjectName(QLatin1String(navn));
        knap->setMaximumWidth(44);
        connect(knap, &QPushButton::clicked, this, [this, nyVaerdi] { setMaxElementer(nyVaerdi()); });
        maxRow->addWidget(knap);
    };
    // Plus has no upper limit. Minus stops at 10: 25 becomes 15, 15 becomes 10, and 10 stays 10.
    maxKnap("maxOpKnap", QStringLiteral("+"), [this] { return this->program.opt.maxElementer + 10; });
    maxKnap("maxNedKnap", QStringLiteral("-"), [this] { return std::max(10, this->program.opt.maxElementer - 10); });
    layout->addLayout(maxRow);
    auto* presetRow = new QHBoxLayout;
    // Presets set the maximum directly, whatever it was before.
    for (const int antal : {120, 240, 360, 480}) {
        auto* knap = new QPushButton(QString::number(antal), side);
        knap->setObjectName(QStringLiteral("max%1Knap").arg(antal));
        connect(knap, &QPushButton::clicked, this, [this, antal] { setMaxElementer(antal); });
        presetRow->addWidget(knap);
    }
    layout->addLayout(presetRow);

    auto* sizeRow = new QHBoxLayout;
    breddeLabel = new QLabel(side);
    hoejdeLabel = new QLabel(side);
    standardSize = new QPushButton(QStringLiteral("Standard"), side);
    standardSize->setObjectName(QStringLiteral("standardSize"));
    standardSize->setToolTip(QStringLiteral("Sæt standard størrelse"));
    // Only asks for the size. The window that resizes is expected to report back through
    // visStoerrelse, which disables the button.
    connect(standardSize, &QPushButton::clicked, this,
            [this] { Q_EMIT stoerrelseOensket(QSize(standardBredde, standardHoejde)); });
    sizeRow->addWidget(breddeLabel);
    sizeRow->addWidget(hoejdeLabel);
    layout->addLayout(sizeRow);
    layout->addWidget(standardSize, 0, Qt::AlignLeft);

    const QString naesteStart = QStringLiteral("Fungerer ved næste programopstart");
    // These options are bound like the others but have no effect now; the tooltip says they take
    // effect at the next start.
    for (QCheckBox* check :
         {binder.afkrydsning("trayCheck", QStringLiteral("Minimer til system bakken"), &MainSettings::trayCheck, {}, side),
          binder.afkrydsning("minimerCheck", QStringLiteral("Minimer ved opstart"), &MainSettings::minimerCheck, {}, side)}) {
        check->setToolTip(naesteStart);
        layout->addWidget(check);
    }

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel(QStringLiteral("StartUp-program"), side));
    auto* startProgDoButton = new QPushButton(QStringLiteral("Udfør"), side);
    startProgDoButton->setObjectName(QStringLiteral("startProgDoButton"));
    startProgDoButton->setToolTip(QStringLiteral("Tilføj eller fjern programmet som StartUp-program"));
    // The click is passed on as a signal; adding or removing the start-up entry is left to
    // whatever is connected to it.
    connect(startProgDoButton, &QPushButton::clicked, this, &Egenskabsside::opstartsprogramOensket);
    startRow->addWidget(startProgDoButton);
    startRow->addStretch();
    layout->addLayout(startRow);
    layout->addStretch();
}

// Fills in the two controls the binder does not manage: the design box and the read-only maximum
// field.
void Egenskabsside::visIndstillinger()
{
    designBox->setCurrentText(program.opt.designName);
    maxFindEdit->setText(QString::number(program.opt.maxElementer));
}

// Writes the option and the field together. The field is read-only, so these buttons are the only
// way to change it.
void Egenskabsside::setMaxElementer(int antal)
{
    program.opt.maxElementer = antal;
    maxFindEdit->setText(QString::number(antal));
}

void Egenskabsside::anvendTraeFont()
{
    // The size is 8 plus the chosen index. The name comes from fontNavne by index.
    Q_EMIT program.signaler.traeFontAendret(8 + program.opt.Fontbox, fontNavne.value(program.opt.FontnavnBox));
}

void Egenskabsside::anvendDesign(const QString& navn)
{
    // anvendDesignNavn reports whether the name was known. An unknown name leaves the box showing
    // the previous design.
    if (!anvendDesignNavn(navn))
        return;
    designBox->setCurrentText(navn);
}

void Egenskabsside::visStoerrelse(QSize stoerrelse)
{
    breddeLabel->setText(QStringLiteral("Bredde: %1").arg(stoerrelse.width()));
    hoejdeLabel->setText(QStringLiteral("Højde: %1").arg(stoerrelse.height()));
    // The Standard button is disabled when the window is already at the standard size, 1270 by
    // 870.
    standardSize->setEnabled(stoerrelse != QSize(standardBredde, standardHoejde));
}
