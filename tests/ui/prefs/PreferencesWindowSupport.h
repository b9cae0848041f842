#pragma once
// A fresh Options window over a fresh preferences record, in a temporary
// home with the dialog recorder answering.

#include "model/BatchGlobals.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"
#include "ui/prefs/WindowPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class PreferencesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        window = std::make_unique<WindowPreferences>();
    }
    void TearDown() override
    {
        window.reset();
        ResetProcessState();
    }

    template <class W>
    W *Get(PrefsControl id) const
    {
        auto *control = qobject_cast<W *>(window->Control(id));
        EXPECT_NE(control, nullptr) << ControlIdName(id).toStdString();
        return control;
    }
    // Types the text into the field as a user does (the old text selected first).
    void Type(PrefsControl id, const QString &text)
    {
        QLineEdit *field = Get<QLineEdit>(id);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Replaces the whole text in one change, as a paste over a selection does.
    void Paste(PrefsControl id, const QString &text)
    {
        if (auto *combo = qobject_cast<QComboBox *>(window->Control(id)))
            combo->setEditText(text);
        else
            Get<QLineEdit>(id)->setText(text);
    }
    // Picks the row of a popup as the user's choice does.
    void Pick(PrefsControl id, int row) { Get<QComboBox>(id)->setCurrentIndex(row); }
    void Click(PrefsControl id) { QTest::mouseClick(Get<QCheckBox>(id), Qt::LeftButton); }

    TempHome home;
    DialogRecorder dialogs;
    std::unique_ptr<WindowPreferences> window;
};
