// The frame's own widgets: the top bar with the element tabs, the left panel and the MDI area,
// the path bar of the current element, the status bar, and the tab look of the options.
#include "app/elementhandlinger.h"
#include "app/filaabning.h"
#include "app/handlingsregler.h"
#include "app/klipbordsstyring.h"
#include "app/lukning.h"
#include "app/sider/programside.h"
#include "app/tmainform.h"
#include "app/venstrepanel.h"
#include "platform/notifications.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An auto-raised tool button that carries the given object name.
QToolButton* knap(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    return button;
}

// The tab look of one page control or tab bar: 0 flat buttons, 1 buttons, 2 tabs; for tab bars
// and for the buttons that stand as tabs in rows of their own.
QString fanestil(int stil)
{
    // @fane and @valgt are placeholders, filled in below once for tab bars and once for tab-like
    // tool buttons.
    QString regler;
    switch (stil) {
    case 0:
        regler = QStringLiteral("@fane { border: none; padding: 4px 8px; margin: 1px; }"
                                "@valgt { background: palette(highlight); color: palette(highlighted-text); }");
        break;
    case 1:
        regler = QStringLiteral("@fane { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 8px;"
                                " margin: 1px; background: palette(button); }"
                                "@valgt { background: palette(light); border-color: palette(highlight); }");
        break;
    default:
        // Style 2, like any other value, returns an empty sheet, which leaves Qt's own tab look.
        return {};
    }
    // Copies regler before the next statement rewrites it in place; the reverse order would leave
    // no placeholders for the buttons.
    const QString knapper = QString(regler)
                                .replace(QStringLiteral("@fane"), QStringLiteral("QToolButton[fane=\"true\"]"))
                                .replace(QStringLiteral("@valgt"), QStringLiteral("QToolButton[fane=\"true\"]:checked"));
    return regler.replace(QStringLiteral("@fane"), QStringLiteral("QTabBar::tab"))
               .replace(QStringLiteral("@valgt"), QStringLiteral("QTabBar::tab:selected"))
           + knapper;
}

}  // namespace

// The top panel is built first because it creates elementTabs, which Elementstyring takes. The
// path bar creates editSti. byggeHandlinger comes last, after every helper it may use has been
// built.
void Tmainform::byggeVindue()
{
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(byggeTopPanel());
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* mdiArea = new QMdiArea(centre);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Elements show as sub windows inside the area; elementTabs is a separate tab bar in the top
    // panel.
    mdiArea->setViewMode(QMdiArea::SubWindowView);
    panel = new Venstrepanel(*this, *binder);
    row->addWidget(panel);
    row->addWidget(mdiArea, 1);
    column->addLayout(row, 1);
    column->addWidget(byggeStiPanel());
    setCentralWidget(centre);
    byggeStatusbar();
    regler = new Handlingsregler(this);
    elementerne = std::make_unique<Elementstyring>(*this, mdiArea, elementTabs, *regler);
    klipborde = std::make_unique<Klipbordsstyring>(*this, *elementerne);
    aabning = std::make_unique<Filaabning>(*this);
    elementhandling = std::make_unique<Elementhandlinger>(*this);
    lukningen = std::make_unique<Lukning>(*this);
    byggeHandlinger();
}

// Four tool buttons, the stretching element tab bar, and one button at the right; the tabs keep
// their natural width.
QWidget* Tmainform::byggeTopPanel()
{
    auto* topPanel = new QWidget(this);
    topPanel->setObjectName(QStringLiteral("topPanel"));
    auto* row = new QHBoxLayout(topPanel);
    row->setContentsMargins(2, 2, 2, 2);
    for (const char* navn : {"openButton", "progMenu", "closeButton", "SpeedButton3"})
        row->addWidget(knap(navn, topPanel));
    elementTabs = new QTabBar(topPanel);
    elementTabs->setObjectName(QStringLiteral("tc"));
    elementTabs->setExpanding(false);
    elementTabs->setDrawBase(false);
    row->addWidget(elementTabs, 1);
    row->addWidget(knap("SpeedButton1", topPanel));
    return topPanel;
}

// The path bar: a read-only editSti, two buttons that copy from it at click time, and two buttons
// that get only a name and an icon.
QWidget* Tmainform::byggeStiPanel()
{
    auto* stiPanel = new QWidget(this);
    stiPanel->setObjectName(QStringLiteral("PanelSti"));
    auto* row = new QHBoxLayout(stiPanel);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("Aktuelle element"), stiPanel));
    editSti = new QLineEdit(stiPanel);
    editSti->setObjectName(QStringLiteral("EditSti"));
    editSti->setReadOnly(true);
    row->addWidget(editSti, 1);
    const auto stiKnap = [&](const char* name, const QString& hint, QStyle::StandardPixmap ikon) {
        auto* button = new QToolButton(stiPanel);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setIcon(style()->standardIcon(ikon));
        row->addWidget(button);
        return button;
    };
    connect(stiKnap("klipbordStiKnap", QStringLiteral("Kopier aktuelle sti til klipbordet"), QStyle::SP_DirIcon),
            &QToolButton::clicked, this, [this] {
                const QString sti = editSti->text();
                // An existing file copies its folder; any other text, even empty, is copied as it
                // is.
                QGuiApplication::clipboard()->setText(QFileInfo(sti).isFile() ? QFileInfo(sti).absolutePath() : sti);
                UdskrivInfo(QStringLiteral("Stien blev kopieret til klipbordet"));
            });
    connect(stiKnap("klipbordStiFilKnap", QStringLiteral("Kopier aktuelle sti med filnavn til klipbordet"),
                    QStyle::SP_FileIcon),
            &QToolButton::clicked, this, [this] {
                const QString sti = editSti->text();
                // Only an existing file is copied; anything else gives the message.
                if (!QFileInfo(sti).isFile()) {
                    UdskrivInfo(QStringLiteral("Der er ikke valgt et filnavn"));
                    return;
                }
                QGuiApplication::clipboard()->setText(sti);
                UdskrivInfo(QStringLiteral("Filnavnet blev kopieret til klipbordet"));
            });
    stiKnap("SpeedButton25", QString(), QStyle::SP_ArrowLeft);
    stiKnap("infMappe", QString(), QStyle::SP_DirOpenIcon);
    return stiPanel;
}

// Program label, a 12-pixel raised divider, and a message label that takes the rest of the width.
void Tmainform::byggeStatusbar()
{
    statusBar()->setObjectName(QStringLiteral("infobar"));
    infobarProgram = new QLabel(statusBar());
    infobarProgram->setObjectName(QStringLiteral("infobarProgram"));
    infobarProgram->setMinimumWidth(200);
    auto* mellem = new QLabel(statusBar());
    mellem->setFixedWidth(12);
    mellem->setFrameStyle(QFrame::Panel | QFrame::Raised);
    infobarBesked = new QLabel(statusBar());
    infobarBesked->setObjectName(QStringLiteral("infobarBesked"));
    statusBar()->addWidget(infobarProgram);
    statusBar()->addWidget(mellem);
    statusBar()->addWidget(infobarBesked, 1);
}

// Fixes the label to the caption's width plus 8 pixels in a 9-point font, overriding its 200-pixel
// minimum. It then shows the caption on the program page when the panel has one.
void Tmainform::InfoProg(const QString& S)
{
    QFont font = infobarProgram->font();
    font.setPointSize(9);
    infobarProgram->setFont(font);
    infobarProgram->setText(S);
    infobarProgram->setFixedWidth(QFontMetrics(font).horizontalAdvance(S) + 8);
    if (Programside* programside = panel->programside())
        programside->visValgtProgram(S);
}

void Tmainform::UdskrivInfo(const QString& S) { infobarBesked->setText(S); }

QString Tmainform::statusTekst() const { return infobarBesked->text(); }

// Each call uses a new number in the notification's identifier and returns postNotification's
// result.
bool Tmainform::makeInfo(const QString& overskrift, const QString& tekst)
{
    ++ncNumber;
    return platform::postNotification(QStringLiteral("qvm Mirvel %1").arg(ncNumber), overskrift, tekst, folders.lydFil);
}

// Styles the element tabs and the panel's books, then emits bogfanerAendret with the chosen style.
void Tmainform::anvendBogfaner()
{
    // The books stand under their rows of tabs, in the widget that holds both.
    anvendBogfanerPaa(QList<QWidget*>{elementTabs} + panel->bogfaner());
    Q_EMIT signaler.bogfanerAendret(opt.bogfanerBox);
}

// Every widget gets the same sheet; style 2 sets an empty sheet, which clears an earlier look.
void Tmainform::anvendBogfanerPaa(const QList<QWidget*>& faner) const
{
    const QString stil = fanestil(opt.bogfanerBox);
    for (QWidget* fane : faner)
        fane->setStyleSheet(stil);
}
