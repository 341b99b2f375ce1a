#include "FakeInputMethod.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>

FakeInputMethod::FakeInputMethod()
{
    auto fake = std::make_unique<FakeInputMethodSwitch>();
    m_switch = fake.get();
    AfxSetInputMethodSwitch(std::move(fake));
}

FakeInputMethod::~FakeInputMethod()
{
    AfxSetInputMethodSwitch(nullptr);
}

bool FocusTakesInputMethod()
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QGuiApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}
