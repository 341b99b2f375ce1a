// SPDX-License-Identifier: MIT
// One QApplication for the whole test binary, on the offscreen platform unless told otherwise.
#include "InputMethodSwitch.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    LoadTestResources();
    // Never the input method of the desktop the tests run in; tests that need one put in their own.
    AfxSetInputMethodSwitch(nullptr);
    return RUN_ALL_TESTS();
}
