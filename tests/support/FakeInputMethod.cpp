// SPDX-License-Identifier: MIT
#include "FakeInputMethod.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>

FakeInputMethodSwitch::FakeInputMethodSwitch(bool reportsActivation)
{
    if (reportsActivation)
        ReportsActivation();
}

void FakeInputMethodSwitch::BringUpContext()
{
    active = false;
    ContextActivated();
}

void FakeInputMethodSwitch::PersonToggles()
{
    // An empty state counts as off, so toggling it gives on.
    active = !active.value_or(false);
    ContextActivated();
}

FakeInputMethod::FakeInputMethod(Reports reports)
{
    auto fake = std::make_unique<FakeInputMethodSwitch>(reports == Reports::ContextActivation);
    // Taken before the move empties fake.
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
