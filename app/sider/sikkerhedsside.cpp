/*
 * Builds the security properties page from four check boxes bound to MainSettings fields, each
 * followed by a fixed explanation. blokerCheck and vhaFunkCheck also run a callback that emits
 * blokerAendret on program.signaler. The other two only store their setting.
 */
#include "app/sider/sikkerhedsside.h"

#include "app/indstillingsbinder.h"
#include "app/kontroller.h"
#include "app/programkontekst.h"

#include <QLabel>
#include <QVBoxLayout>

Sikkerhedsside::Sikkerhedsside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent)
    : QWidget(parent)
{
    auto* side = this;
    auto* layout = new QVBoxLayout(side);
    // Reads blokerCheck when it runs, so toggling "Vis hints" also emits blokerAendret, carrying
    // the blocking value unchanged.
    const auto bloker = [&program] { Q_EMIT program.signaler.blokerAendret(program.opt.blokerCheck); };
    layout->addWidget(binder.afkrydsning("sikkerhedsCheck", QStringLiteral("Informer"), &MainSettings::sikkerhedsCheck, {}, side));
    layout->addWidget(forklaring(QStringLiteral("Spørger før kopiering, flytning og sletning."), side));
    layout->addWidget(binder.afkrydsning("blokerCheck", QStringLiteral("Bloker funktioner"), &MainSettings::blokerCheck, bloker,
                                  side));
    layout->addWidget(forklaring(QStringLiteral("Funktioner, der kan komme i vejen for en kørende handling, spærres."), side));
    layout->addWidget(binder.afkrydsning("beskedCheck", QStringLiteral("Informer via besked-centeret"),
                                  &MainSettings::beskedCheck, {}, side));
    layout->addWidget(forklaring(QStringLiteral("Afsluttede kopieringer og sletninger meldes i skrivebordets "
                                                "besked-center."),
                                 side));
    layout->addWidget(binder.afkrydsning("vhaFunkCheck", QStringLiteral("Vis hints"), &MainSettings::vhaFunkCheck, bloker, side));
    layout->addWidget(forklaring(QStringLiteral("Viser hints, mens en handling kører."), side));
    layout->addStretch();
}
