/*
 * Builds the page host for tests. The trees and the rules are child widgets of the host. The tree
 * engine takes the folder tree as its first structure and the file tree as its second. Requests to
 * the window only append to kald.
 */
#include "tests/common/testsidevaert.h"

#include "app/handlingsregler.h"
#include "tree/tstrukturcompo.h"

#include <QTreeWidget>

TestSidevaert::TestSidevaert()
    : MappeStruktur(new QTreeWidget(this))
    , FilStruktur(new QTreeWidget(this))
    , regler(new Handlingsregler(this))
    , compo(std::make_unique<TStrukturCompo>())
{
    compo->setStruktur1(MappeStruktur);
    compo->setStruktur2(FilStruktur);
}

TestSidevaert::~TestSidevaert() = default;

void TestSidevaert::mappeKontrol(const QString& denneSti, bool medSti)
{
    kald.append(QStringLiteral("mappeKontrol: %1%2").arg(denneSti, medSti ? QStringLiteral(" (med sti)") : QString()));
}

void TestSidevaert::tilKlipbordet(const QString& sti, bool fil)
{
    kald.append(QStringLiteral("tilKlipbordet: %1%2").arg(sti, fil ? QStringLiteral(" (fil)") : QString()));
}
