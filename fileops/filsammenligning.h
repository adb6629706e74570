#pragma once

#include <QWidget>

class QLabel;

// The two files of a name conflict side by side: the one that would be copied and the one that
// is there, each with its size, its modification time and, for a picture, a small thumbnail. The
// newer and the larger are marked, and files of the same bytes are said to be the same.
class Filsammenligning : public QWidget {
    Q_OBJECT
public:
    explicit Filsammenligning(QWidget* parent);

    // Shows kilde against target; empty paths, or a folder, show what can be told.
    void vis(const QString& kilde, const QString& target);

private:
    QLabel* kildeBillede;
    QLabel* kildeInfo;
    QLabel* maalBillede;
    QLabel* maalInfo;
    QLabel* ensLabel;
};
