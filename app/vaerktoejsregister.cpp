/*
 * Keeps a register of tool windows, keyed by the object name of the action that opens each one.
 * tilfoej must come first for a name; registrer then adds the window factory and the outside
 * placement, and it throws for a name that tilfoej never recorded. aabn reuses a window it already
 * holds or an open element with the same object name. Failing that, it builds one from the factory
 * and shows it inside the frame or as a window of its own, depending on an option. A window of its
 * own can get a PlaceringsVogter that reads its place from a text file and writes it back when the
 * window closes.
 */
#include "app/vaerktoejsregister.h"
#include "app/programkontekst.h"
#include "core/optionlinjer.h"
#include "platform/textfile.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <array>
#include <stdexcept>

namespace {

// A window's place: left, top, height and width.
struct Placering {
    int venstre = 0;
    int top = 0;
    int hoejde = 0;
    int bredde = 0;
};
using PlaceringsLinje = OptionLinje<Placering>;
// One number per line in this order; height comes before width, unlike setGeometry.
const std::array<PlaceringsLinje, 4> placeringsLinjer = {
    PlaceringsLinje::talLinje(&Placering::venstre), PlaceringsLinje::talLinje(&Placering::top),
    PlaceringsLinje::talLinje(&Placering::hoejde), PlaceringsLinje::talLinje(&Placering::bredde)};

// Places a window of its own from its file (the defaults when the file does not hold as many
// numbers as they give), and writes its place back when it closes, keeping the lines after it.
class PlaceringsVogter : public QObject {
public:
    // antal is the number of defaults, capped at 4; defaults {10, 20} read only the place. Either
    // all of the first antal lines parse, or all the defaults are used instead, so the two are
    // never mixed. A missing file reads as empty and gives the defaults.
    PlaceringsVogter(QWidget* window, const QString& filnavn, const QList<int>& standard)
        : QObject(window), window(window), filnavn(filnavn), antal(std::min<qsizetype>(standard.size(), 4))
    {
        Placering sted;
        const QStringList linjer = platform::readTextLines(filnavn).value_or(QStringList());
        bool ok = linjer.size() >= antal;
        for (qsizetype i = 0; ok && i < antal; ++i)
            ok = placeringsLinjer[i].anvend(linjer[i], sted);
        if (!ok)
            for (qsizetype i = 0; i < antal; ++i)
                placeringsLinjer[i].anvend(QString::number(standard[i]), sted);
        // A file of the place alone keeps the window's own size.
        window->setGeometry(sted.venstre, sted.top, antal > 3 ? sted.bredde : window->width(),
                            antal > 2 ? sted.hoejde : window->height());
        // The filter is installed to catch the window's Close event.
        window->installEventFilter(this);
    }

protected:
    // Returning false lets the close go on as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            const Placering sted{window->geometry().x(), window->geometry().y(), window->height(), window->width()};
            QStringList linjer = platform::readTextLines(filnavn).value_or(QStringList());
            // Writes back as many numbers as were read, for example only left and top when antal
            // is 2. The file's lines after them are kept.
            const QStringList nye = optionLinjer(placeringsLinjer, sted).mid(0, antal);
            linjer = nye + linjer.mid(antal);
            platform::writeTextLines(filnavn, linjer);
        }
        return false;
    }

private:
    QWidget* window;
    QString filnavn;
    qsizetype antal;
};

}  // namespace

// elementer lists the open element windows, visInternt shows a window inside the frame, and
// registreret is called after each registration.
Vaerktoejsregister::Vaerktoejsregister(Programkontekst& program, std::function<QList<QWidget*>()> elementer,
                                       std::function<void(QWidget*)> visInternt, std::function<void()> registreret)
    : program(program)
    , elementer(std::move(elementer))
    , visInternt(std::move(visInternt))
    , registreret(std::move(registreret))
{
}

// operator[] creates the entry when it is missing. Calling this again for the same name replaces
// the action and the option but keeps the factory and the window. A null aabning means the window
// always opens inside.
void Vaerktoejsregister::tilfoej(QAction* action, int MainSettings::*aabning, const char* aabningsgruppe)
{
    Vaerktoej& vaerktoej = vaerktoejer[action->objectName()];
    vaerktoej.action = action;
    vaerktoej.aabning = aabning;
    vaerktoej.aabningsgruppe = aabningsgruppe;
}

// Throws std::invalid_argument for a name that tilfoej never recorded.
void Vaerktoejsregister::registrer(const QString& actionName, std::function<QWidget*()> fabrik,
                                   EksternPlacering placering)
{
    if (!vaerktoejer.contains(actionName))
        throw std::invalid_argument("no tool window opens with the action " + actionName.toStdString());
    Vaerktoej& vaerktoej = vaerktoejer[actionName];
    vaerktoej.fabrik = std::move(fabrik);
    vaerktoej.placering = std::move(placering);
    registreret();
}

// An unknown name gives nullptr.
QWidget* Vaerktoejsregister::aabn(const QString& actionName)
{
    const auto fundet = vaerktoejer.find(actionName);
    return fundet == vaerktoejer.end() ? nullptr : aabn(*fundet);
}

// value() gives an empty Vaerktoej for unknown names, so the answer is then false. Open elements
// are not searched here.
bool Vaerktoejsregister::kanAabnes(const QString& actionName) const
{
    const Vaerktoej vaerktoej = vaerktoejer.value(actionName);
    return bool(vaerktoej.fabrik) || bool(vaerktoej.vindue);
}

QWidget* Vaerktoejsregister::vindue(const QString& actionName) const
{
    // Null for unknown names and for tools whose window has not been opened.
    return vaerktoejer.value(actionName).vindue;
}

// Collects only the tools that hold a window.
QList<QWidget*> Vaerktoejsregister::vinduer() const
{
    QList<QWidget*> windows;
    for (const Vaerktoej& vaerktoej : vaerktoejer)
        if (vaerktoej.vindue)
            windows.append(vaerktoej.vindue);
    return windows;
}

// First adopts an open element whose object name matches the action's; the last match wins.
QWidget* Vaerktoejsregister::aabn(Vaerktoej& vaerktoej)
{
    if (!vaerktoej.vindue) {
        for (QWidget* window : elementer())
            if (window->objectName() == vaerktoej.action->objectName())
                vaerktoej.vindue = window;
    }
    // Builds a window only when none was found. A factory that returns null leaves nothing stored.
    // The window is named after the action so later searches find it.
    if (!vaerktoej.vindue && vaerktoej.fabrik) {
        QWidget* window = vaerktoej.fabrik();
        if (!window)
            return nullptr;
        window->setObjectName(vaerktoej.action->objectName());
        vaerktoej.vindue = window;
        // The way of opening cannot change while the window exists.
        if (auto* gruppe = vaerktoej.aabningsgruppe ? program.hovedvindue()->findChild<QGroupBox*>(QLatin1String(vaerktoej.aabningsgruppe)) : nullptr) {
            gruppe->setEnabled(false);
            QObject::connect(window, &QObject::destroyed, gruppe, [gruppe] { gruppe->setEnabled(true); });
        }
        // An option value of 1 shows the window on its own; any other value, or no option, shows
        // it inside.
        if (vaerktoej.aabning && program.opt.*vaerktoej.aabning == 1)
            visEksternt(window, vaerktoej.placering);
        else
            visInternt(window);
        return window;
    }
    // A window inside an MDI sub window is shown and made the active sub window; any other window
    // is shown, raised and activated.
    if (QWidget* window = vaerktoej.vindue) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
            sub->show();
            sub->mdiArea()->setActiveSubWindow(sub);
        } else {
            window->show();
            window->raise();
            window->activateWindow();
        }
    }
    return vaerktoej.vindue;
}

// With no parent the window stands on its own, and WA_DeleteOnClose deletes it when it closes. The
// guard is a child of the window, so it goes with it. The guard places the window before the first
// show, and only when a file name is given.
void Vaerktoejsregister::visEksternt(QWidget* window, const EksternPlacering& placering)
{
    window->setParent(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!placering.filnavn.isEmpty())
        new PlaceringsVogter(window, program.folders.OptMappe + placering.filnavn, placering.standard);
    window->show();
}
