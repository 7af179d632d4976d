#include "winsys/enter_clicks.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "winsys/keys.h"

namespace {

class EnterClicks : public QObject {
public:
    explicit EnterClicks(QAbstractButton& button) : QObject(&button), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || !isEnterKey(key->key()))
            return false;
        // One click per press, however long the key is held.
        if (!key->isAutoRepeat())
            button_.click();
        return true;
    }

private:
    QAbstractButton& button_;
};

}  // namespace

void clickOnEnter(QAbstractButton& button)
{
    button.installEventFilter(new EnterClicks(button));
}
