#include "yes_no_question.h"

#include <QGuiApplication>
#include <QMessageBox>

bool askYesNo(QWidget* parent, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), prompt,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
