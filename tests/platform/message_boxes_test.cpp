#include "platform/message_boxes.h"
#include "tests/support/scripted_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

QMessageBox* OpenBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

TEST(MessageBoxes, YesNoBoxReturnsTheClassicCodesAndEnterChoosesNo) {
    ScriptedUser user;
    user.Then([] {
            QMessageBox* box = OpenBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Nutzungsbedingungen"));
            EXPECT_EQ(box->text(), QStringLiteral("Zeile 1\nZeile 2"));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        })
        .PressKey(Qt::Key_Return);
    EXPECT_EQ(ShowMessageBox("Nutzungsbedingungen", "Zeile 1\rZeile 2", MessageBoxButtons::YesNo),
              MESSAGE_BOX_NO);

    user.AnswerMessageBox(MESSAGE_BOX_YES);
    EXPECT_EQ(ShowMessageBox("Frage", "Ja?", MessageBoxButtons::YesNo), MESSAGE_BOX_YES);
}

TEST(MessageBoxes, OkBoxReturnsOne) {
    ScriptedUser user;
    user.Then([] { EXPECT_EQ(OpenBox()->buttons().size(), 1); }).AnswerMessageBox(MESSAGE_BOX_OK);
    EXPECT_EQ(ShowMessageBoxOk("Information", "Funktion wird nicht unterstützt"), MESSAGE_BOX_OK);
}

// Escape and the close box answer an OK box, but a Yes/No box waits for one of its buttons.
TEST(MessageBoxes, OnlyItsButtonsAnswerAYesNoBox) {
    const auto escape = [](ScriptedUser& user) { user.PressKey(Qt::Key_Escape); };
    // What the window system asks of a window when its close box is clicked.
    const auto closeBox = [](ScriptedUser& user) {
        user.Then([] {
            ASSERT_NE(OpenBox(), nullptr);
            OpenBox()->windowHandle()->close();
        });
    };
    const struct {
        const char* what;
        MessageBoxButtons buttons;
        std::function<void(ScriptedUser&)> act;
        bool answers;
    } cases[] = {
        {"Escape on a Yes/No box", MessageBoxButtons::YesNo, escape, false},
        {"close box of a Yes/No box", MessageBoxButtons::YesNo, closeBox, false},
        {"Escape on an OK box", MessageBoxButtons::Ok, escape, true},
        {"close box of an OK box", MessageBoxButtons::Ok, closeBox, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        c.act(user);
        if (!c.answers) {
            user.Then([] { EXPECT_NE(OpenBox(), nullptr) << "the box stays open"; })
                .AnswerMessageBox(MESSAGE_BOX_YES);
        }
        EXPECT_EQ(ShowMessageBox("Frage", "Einverstanden?", c.buttons),
                  c.answers ? MESSAGE_BOX_OK : MESSAGE_BOX_YES);
    }
}

// The program is German only: its buttons must not follow the desktop's language.
TEST(MessageBoxes, ButtonsReadGermanOnAnEnglishDesktop) {
    const QLocale desktopLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ScriptedUser user;
    user.Then([] {
            QMessageBox* box = OpenBox();
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->buttons().size(), 2);
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Ja"));
            EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("Nein"));
            EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::No);
            for (QAbstractButton* button : box->buttons()) {
                EXPECT_TRUE(button->icon().isNull()) << "text only, as on every desktop";
            }
        })
        .AnswerMessageBox(MESSAGE_BOX_NO)
        .Then([] {
            QMessageBox* box = OpenBox();
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("OK"));
        })
        .AnswerMessageBox(MESSAGE_BOX_OK);
    EXPECT_EQ(ShowMessageBox("Frage", "Weiter?", MessageBoxButtons::YesNo), MESSAGE_BOX_NO);
    EXPECT_EQ(ShowMessageBoxOk("Information", "Erledigt"), MESSAGE_BOX_OK);
    QLocale::setDefault(desktopLocale);
}

} // namespace
