#include "yes_no_question.h"

#include <QCoreApplication>
#include <QMessageBox>

bool askYesNo(QWidget* parent, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), prompt,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
