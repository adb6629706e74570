#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class Programkontekst;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class Sidevaert;
class TReopenFilerX;
struct Navneparti;
struct TReopenRec;

// The explorer's search page "sideH5": folders and files below the current element's folder whose
// names hold a text, searched on a thread of its own while the window stays in use, outlines of
// the hits, and the files of one extension shown in the folder-and-file tree.
class Navnesoegeside : public QWidget {
    Q_OBJECT
public:
    Navnesoegeside(Programkontekst& main, Sidevaert& vaert, QWidget* parent);
    ~Navnesoegeside() override;

    // The found folders and files.
    TReopenFilerX* findDir = nullptr;
    TReopenFilerX* findFiler = nullptr;
    // Starts a search of the current element's folder for the text of findTekstEdit.
    void aSearchExecute();
    // Called on the searching thread after each entry searched: a test holds the walk with it.
    std::function<void(qint64)> soegeKrog;

private:
    // Empties the hit lists and sets the headings, the status text and the bar back.
    void ClearAlt();
    void infoClearFindClick();
    // Leaves the running search: it stops, and what it still delivers is dropped.
    void stopSoegning();
    // The page as it is between searches.
    void soegningSlut();
    void modtagNavneparti(const Navneparti& parti, const QList<TReopenRec>& mapper, const QList<TReopenRec>& filer);
    // Highlights (or with isoler shows only) the files of extEdit's extension in the folder-and-file tree.
    void aExtTypeExecute(bool isoler);

    Programkontekst& main;
    Sidevaert& vaert;
    QLabel* mappeLabel = nullptr;
    QLineEdit* BarEdit = nullptr;
    QLineEdit* findTekstEdit = nullptr;
    QPushButton* findTekstKnap = nullptr;
    QLabel* mapperOverskrift = nullptr;
    QLabel* filerOverskrift = nullptr;
    QProgressBar* findBar = nullptr;
    QListWidget* mappeBoxen = nullptr;
    QListWidget* filBoxen = nullptr;
    QLineEdit* extEdit = nullptr;
    QLineEdit* antalExtEdit = nullptr;
    // The folder of the last search started.
    QString soegemappe;
    // The running search's stop flag; none between searches.
    std::shared_ptr<std::atomic_bool> soegningStop;
};
