/*
 * Fills the shortcut book with one page per shortcut list. The constructor builds the book from
 * four tab titles and passes the i-th list of genvejslister() to the i-th page. The forklar
 * callback decides how a chosen key is explained.
 */
#include "app/sider/genvejsside.h"

#include "app/genvejslister.h"
#include "app/ombrudtefaner.h"
#include "app/programkontekst.h"
#include "app/rulbarside.h"
#include "core/beskeder.h"

#include <QTabWidget>
#include <QVBoxLayout>

Genvejsside::Genvejsside(Programkontekst& program, QWidget* parent)
    : QWidget(parent), genvejsBog(rulbarBog("genvejsBog",
                                            {QStringLiteral("Funktioner"), QStringLiteral("Programmer"),
                                             QStringLiteral("F taster"), QStringLiteral("Ctrl+")},
                                            this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(medOmbrudteFaner(genvejsBog));
    // A key with no help page shows its tekst in the message box instead, so each key gets an
    // explanation either way.
    const auto forklar = [&program](const Genvejstast& tast) {
        if (tast.side.isEmpty())
            program.beskeder()->sig(tast.tekst);
        else
            program.InfoHelp(tast.side);
    };
    // The lists are matched to the pages by position, so genvejslister() must stay in the same
    // order as the four tab titles given to rulbarBog.
    for (int i = 0; i < genvejslister().size(); ++i)
        byggeGenvejsliste(genvejslister().at(i), bogside(genvejsBog, i), forklar);
}
