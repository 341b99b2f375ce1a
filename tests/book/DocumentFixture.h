// SPDX-License-Identifier: MIT
#pragma once
// A phone book document with a stub list view, in a fresh working directory; every dialog must be
// expected and answered, and the wait cursor must be gone at the end.
#include "CKolvarDoc.h"
#include "MessageQueue.h"
#include "ModalHook.h"
#include "StubListView.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        doc.AddView(&view);
    }
    void TearDown() override
    {
        AfxDrainMessages();
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty()) << "a dialog nobody expected";
        EXPECT_FALSE(AfxHasQueuedModalActions()) << "an expected dialog did not come";
        AfxClearModalActions();
        AfxSetModalTestMode(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
    }

    TestEnvironment env;
    StubListView view;
    CKolvarDoc doc;
};
