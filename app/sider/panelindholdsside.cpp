/*
 * Builds a group box of four check boxes, each bound through binder to one tabVisCheck field of
 * MainSettings. Any change to one of them emits valgAendret.
 */
#include "app/sider/panelindholdsside.h"

#include "app/indstillingsbinder.h"

#include <QVBoxLayout>

Panelindholdsside::Panelindholdsside(IndstillingsBinder<MainSettings>& binder, QWidget* parent)
    : QGroupBox(QStringLiteral("Panel indhold"), parent)
{
    auto* side = this;
    auto* layout = new QVBoxLayout(side);
    // One callback serves all four boxes. The signal does not say which box changed, so a listener
    // must read all four settings.
    const auto skift = [this] { Q_EMIT valgAendret(); };
    layout->addWidget(binder.afkrydsning("tabVisCheck1", QStringLiteral("Søg på nettet"), &MainSettings::tabVisCheck1, skift, side));
    layout->addWidget(binder.afkrydsning("tabVisCheck2", QStringLiteral("Notater"), &MainSettings::tabVisCheck2, skift, side));
    layout->addWidget(binder.afkrydsning("tabVisCheck3", QStringLiteral("Program genveje"), &MainSettings::tabVisCheck3, skift, side));
    layout->addWidget(binder.afkrydsning("tabVisCheck4", QStringLiteral("Indhold"), &MainSettings::tabVisCheck4, skift, side));
    layout->addStretch();
}
