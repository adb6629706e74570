#pragma once

#include "app/mainsettings.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class Programkontekst;
class QAction;
class QWidget;

// The tool windows of the program, one of each kind by the name of the action that opens it: the
// factory the tool registers, the window once made, and the one pattern by which every tool window
// is opened, inside the frame ("Internt") or as a window of its own ("Externt").
class Vaerktoejsregister {
public:
    // Where a tool window of its own ("Externt") stands: a file in OptMappe whose first lines are
    // its left and top, its height when the defaults give three numbers and its width when they
    // give four (a window of a fixed size gives two); the window is placed from it when made and
    // the lines written back when it closes. No file: the window places itself.
    struct EksternPlacering {
        QString filnavn;
        QList<int> standard;
    };
    // elementer: the child windows inside the frame; visInternt shows a made window inside it;
    // registreret is told when a tool registers, for its action may be enabled now.
    Vaerktoejsregister(Programkontekst& program, std::function<QList<QWidget*>()> elementer,
                       std::function<void(QWidget*)> visInternt, std::function<void()> registreret);

    // A kind of tool window, opened by action; aabning the setting of its way ("Internt" or
    // "Externt"; none: always a child window) and aabningsgruppe the group of that choice on the
    // properties page.
    void tilfoej(QAction* action, int MainSettings::*aabning, const char* aabningsgruppe);
    // A name that no kind has is a programming error: std::invalid_argument.
    void registrer(const QString& actionName, std::function<QWidget*()> fabrik, EksternPlacering placering = {});
    // Shows the tool window, making it first when needed, its choice of way locked while it
    // exists. The window, or none when the tool has not registered.
    QWidget* aabn(const QString& actionName);
    // The kinds' action names.
    QList<QString> navne() const { return vaerktoejer.keys(); }
    // The tool can be opened: it has registered or its window exists.
    bool kanAabnes(const QString& actionName) const;
    // The window of that kind, or none.
    QWidget* vindue(const QString& actionName) const;
    // Every tool window that exists.
    QList<QWidget*> vinduer() const;

private:
    struct Vaerktoej {
        QAction* action = nullptr;
        int MainSettings::*aabning = nullptr;
        const char* aabningsgruppe = nullptr;
        std::function<QWidget*()> fabrik;
        EksternPlacering placering;
        QPointer<QWidget> vindue;
    };
    QWidget* aabn(Vaerktoej& vaerktoej);
    void visEksternt(QWidget* window, const EksternPlacering& placering);

    Programkontekst& program;
    std::function<QList<QWidget*>()> elementer;
    std::function<void(QWidget*)> visInternt;
    std::function<void()> registreret;
    QHash<QString, Vaerktoej> vaerktoejer;
};
