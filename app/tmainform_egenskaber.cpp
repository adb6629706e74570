// The properties pages and what their options do at once.
#include "app/indstillingsbinder.h"
#include "app/opstartsprogram.h"
#include "app/rulbarside.h"
#include "app/sider/aabningsside.h"
#include "app/sider/egenskabsside.h"
#include "app/sider/klipbordsside.h"
#include "app/sider/panelindholdsside.h"
#include "app/sider/sikkerhedsside.h"
#include "app/sider/strukturside.h"
#include "app/tmainform.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The tab look of one page control or tab bar: 0 flat buttons, 1 buttons, 2 tabs.
// The look of the tabs, for tab bars and for the buttons that stand as tabs in rows of their own.
QString fanestil(int stil)
{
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
        return {};
    }
    const QString knapper = QString(regler)
                                .replace(QStringLiteral("@fane"), QStringLiteral("QToolButton[fane=\"true\"]"))
                                .replace(QStringLiteral("@valgt"), QStringLiteral("QToolButton[fane=\"true\"]:checked"));
    return regler.replace(QStringLiteral("@fane"), QStringLiteral("QTabBar::tab"))
               .replace(QStringLiteral("@valgt"), QStringLiteral("QTabBar::tab:selected"))
           + knapper;
}

}  // namespace

void Tmainform::byggeSider()
{
    // Each page in a layout of its book page; Klipbord and Strukturer reach the book page's edges.
    const auto iBogside = [](QTabWidget* bog, int nr, QWidget* side, bool medMargener) {
        auto* layout = new QVBoxLayout(bogside(bog, nr));
        if (!medMargener)
            layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(side);
    };
    egenskabsside = new Egenskabsside(*this, *binder, Programbog);
    connect(egenskabsside, &Egenskabsside::bogfanerValgt, this, &Tmainform::anvendBogfaner);
    connect(egenskabsside, &Egenskabsside::stoerrelseOensket, this, qOverload<const QSize&>(&Tmainform::resize));
    connect(egenskabsside, &Egenskabsside::opstartsprogramOensket, startprogram, &Opstartsprogram::startProgDoButtonClick);
    iBogside(Programbog, 0, egenskabsside, true);
    iBogside(Programbog, 1, new Klipbordsside(handlinger.value("aSammeKlipbord"), Programbog), false);
    iBogside(Programbog, 2, new Strukturside(*this, *binder, Programbog), false);
    iBogside(Programbog, 3, new Sikkerhedsside(*this, *binder, Programbog), true);
    auto* panelindhold = new Panelindholdsside(*binder, Programbog);
    connect(panelindhold, &Panelindholdsside::valgAendret, this, &Tmainform::bestemTabs);
    iBogside(Programbog, 4, panelindhold, true);
    iBogside(funkBog, 1, new Aabningsside(*binder, funkBog), true);
}

void Tmainform::skiftBlokering() { findChild<QCheckBox*>(QStringLiteral("blokerCheck"))->click(); }

void Tmainform::visIndstillinger()
{
    binder->vis();
    egenskabsside->visIndstillinger();
}

void Tmainform::anvendBogfaner()
{
    // The books stand under their rows of tabs, in the widget that holds both.
    anvendBogfanerPaa({elementTabs, funkBog->parentWidget(), Programbog->parentWidget()});
    Q_EMIT signaler.bogfanerAendret(opt.bogfanerBox);
}

void Tmainform::anvendBogfanerPaa(const QList<QWidget*>& faner) const
{
    const QString stil = fanestil(opt.bogfanerBox);
    for (QWidget* fane : faner)
        fane->setStyleSheet(stil);
}

void Tmainform::FontboxClick() { egenskabsside->anvendTraeFont(); }

void Tmainform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    egenskabsside->visStoerrelse(size());
}
