#pragma once

#include <QString>
#include <QWidget>

// Where a window tells a screen reader the outcome of pressing one of its
// controls, the focus staying where it is: an empty notification that shows
// itself with the outcome as its name. A screen reader speaks a
// notification when it shows. On a Qt that can announce (6.8 on), the
// outcome is announced instead and the notice stays hidden, so that it is
// heard once. The last outcome stays findable as the name.
class OutcomeNotice : public QWidget {
public:
    explicit OutcomeNotice(QWidget* window);

    void tell(const QString& outcome);
};
