/*
 * Builds the properties page that picks how structures are shown. It holds a choice group bound to
 * MainSettings::FremFormCheck, then one explanatory label per option, then a stretch. Picking an
 * option makes the binder run the lambda, which emits fremFormAendret on the program's signals.
 * The lambda holds program by reference, so the Programkontekst must outlive this page.
 */
#include "app/sider/strukturside.h"

#include "app/indstillingsbinder.h"
#include "app/kontroller.h"
#include "app/programkontekst.h"

#include <QLabel>
#include <QVBoxLayout>

Strukturside::Strukturside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent)
    : QWidget(parent)
{
    QWidget* strukturSide = this;
    auto* strukturer = new QVBoxLayout(strukturSide);
    strukturer->addWidget(binder.valgGruppe("FremFormCheck", QStringLiteral("Vis strukturer som"),
                                            {QStringLiteral("Niveaustruktur"), QStringLiteral("Punktstruktur")},
                                            &MainSettings::FremFormCheck,
                                            [&program] { Q_EMIT program.signaler.fremFormAendret(); }, strukturSide));
    strukturer->addWidget(forklaring(QStringLiteral("Niveaustruktur:\nViser punkterne i deres egentlige sammenhæng."),
                                     strukturSide));
    strukturer->addWidget(forklaring(QStringLiteral("Punktstruktur:\nViser punkterne punkt for punkt."), strukturSide));
    // The stretch takes the spare height, so the group and labels stay at the top.
    strukturer->addStretch();
}
