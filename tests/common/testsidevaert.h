#pragma once

#include "app/indstillingsbinder.h"
#include "explorer/sider/sidevaert.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QTreeWidget;

// The explorer window as a page sees it, without the window: real rules, options and bound
// controls, the tree engine on a folder tree and a folder-and-file tree of its own, and a record
// of what the page asked of the window. A page made with it as its parent stands in it.
class TestSidevaert : public QWidget, public Sidevaert {
public:
    TestSidevaert();
    ~TestSidevaert() override;

    // What the page asked of the window, in order, each as "call: argument".
    QStringList kald;
    StifinderIndstillinger opt;
    QTreeWidget* MappeStruktur;
    QTreeWidget* FilStruktur;

    QWidget& stifinder() override { return *this; }
    Handlingsregler& handlingsregler() override { return *regler; }
    StifinderIndstillinger& indstillinger() override { return opt; }
    IndstillingsBinder<StifinderIndstillinger>& indstillingsbinder() override { return binder; }
    TStrukturCompo& strukturCompo() override { return *compo; }
    void gaaTilMappe(const QString& folder) override { kald.append(QStringLiteral("gaaTilMappe: ") + folder); }
    void gaaTilFil(const QString& fil) override { kald.append(QStringLiteral("gaaTilFil: ") + fil); }
    void visStruktur1() override { kald.append(QStringLiteral("visStruktur1")); }
    void mappeKontrol(const QString& denneSti, bool medSti) override;
    void udfoldTilMappe(const QString& mappe) override { kald.append(QStringLiteral("udfoldTilMappe: ") + mappe); }
    void tilKlipbordet(const QString& sti, bool fil) override;

private:
    Handlingsregler* regler;
    IndstillingsBinder<StifinderIndstillinger> binder{opt};
    std::unique_ptr<TStrukturCompo> compo;
};
