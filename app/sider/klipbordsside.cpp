/*
 * Builds the clipboard properties page: one check box that mirrors a shared QAction, with a fixed
 * explanation beneath it.
 */
#include "app/sider/klipbordsside.h"

#include "app/kontroller.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

Klipbordsside::Klipbordsside(QAction* sammeKlipbord, QWidget* parent) : QWidget(parent)
{
    QWidget* klipbordSide = this;
    auto* klipbord = new QVBoxLayout(klipbordSide);
    auto* KlipbordsCheck = new QCheckBox(sammeKlipbord->text(), klipbordSide);
    KlipbordsCheck->setObjectName(QStringLiteral("KlipbordsCheck"));
    // Connected to clicked rather than toggled because setChecked in the handler below does not
    // emit clicked, so copying the action's state into the box never triggers the action again.
    connect(KlipbordsCheck, &QCheckBox::clicked, sammeKlipbord, &QAction::trigger);
    // The action holds the state, and each change to it copies checked, enabled and tooltip into
    // the box. Passing the box as context drops the connection when the box is destroyed.
    connect(sammeKlipbord, &QAction::changed, KlipbordsCheck, [KlipbordsCheck, sammeKlipbord] {
        KlipbordsCheck->setChecked(sammeKlipbord->isChecked());
        KlipbordsCheck->setEnabled(sammeKlipbord->isEnabled());
        KlipbordsCheck->setToolTip(sammeKlipbord->toolTip());
    });
    klipbord->addWidget(KlipbordsCheck);
    klipbord->addWidget(forklaring(QStringLiteral("Denne egenskab kan kun ændres, hvis alle stifindere og andre "
                                                  "elementer er lukkede."),
                                   klipbordSide));
    klipbord->addStretch();
}
