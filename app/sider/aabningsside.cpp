/*
 * Builds the settings page as an explanation label followed by one choice group per tool window,
 * with a stretch at the end. Each group is bound by the binder to an int field of MainSettings
 * through a member pointer.
 */
#include "app/sider/aabningsside.h"

#include "app/indstillingsbinder.h"
#include "app/kontroller.h"

#include <QLabel>
#include <QVBoxLayout>

Aabningsside::Aabningsside(IndstillingsBinder<MainSettings>& binder, QWidget* parent) : QWidget(parent)
{
    auto* side = this;
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(forklaring(QStringLiteral("Programmer kan åbnes internt i eller externt altså uden for programmet."),
                                 side));
    // Every group offers the same two choices, with Internt listed first.
    const QStringList maader = {QStringLiteral("Internt"), QStringLiteral("Externt")};
    const struct {
        const char* navn;
        const char* titel;
        // A pointer to an int member lets one loop bind each group to its own MainSettings field.
        int MainSettings::*felt;
    } grupper[] = {
        {"openInfo", "Information", &MainSettings::openInfo},
        {"openGenveje", "Genveje", &MainSettings::openGenveje},
        {"openProgrammer", "Programmer", &MainSettings::openProgrammer},
        {"openStrukturer", "Strukturer", &MainSettings::openStrukturer},
        {"openTekstfiler", "Tekstfiler", &MainSettings::openTekstfiler},
        {"openBilleder", "Billeder", &MainSettings::openBilleder},
        {"openKalender", "Kalender", &MainSettings::openKalender},
        {"openWmi", "WMI", &MainSettings::openWmi},
    };
    for (const auto& gruppe : grupper)
        layout->addWidget(binder.valgGruppe(gruppe.navn, QString::fromUtf8(gruppe.titel), maader, gruppe.felt, {}, side));
    layout->addStretch();
}
