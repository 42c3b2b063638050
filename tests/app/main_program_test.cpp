#include "app/main_program.h"
#include "app/startup_notice_texts.h"
#include "app/startup_notices.h"
#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "platform/message_boxes.h"
#include "platform/pause.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "tests/support/control_inspection.h"
#include "tests/support/scripted_user.h"
#include "tools/jpeg_writer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// In a death test only the exit code reaches the test; a failed check inside must change it.
void ExitWithFailureIfAnyCheckFailed() {
    if (::testing::Test::HasFailure()) {
        std::_Exit(EXIT_FAILURE);
    }
}

int splashPauses = 0;

void CheckSplashDuringPause(int milliseconds) {
    ++splashPauses;
    EXPECT_EQ(milliseconds, SPLASH_DURATION_MS);
    QWidget* splash = FindWindowWidget(1);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSize(800, 200));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NE(FindControlWidget(55), nullptr);
}

// A user who accepts the terms of use and confirms the other two notices.
ScriptedUser& AcceptStartUpNotices(ScriptedUser& user) {
    return user.AnswerMessageBox(MESSAGE_BOX_OK)
        .AnswerMessageBox(MESSAGE_BOX_YES)
        .AnswerMessageBox(MESSAGE_BOX_OK);
}

TEST(OrderlyEnd, LeavesOnlyTheExitPhotoOnTheClipboard) {
    const std::vector<std::uint8_t> photo =
        EncodeJpeg(QImage(80, 60, QImage::Format_RGB32), JpegKind::Progressive, 80);
    ASSERT_TRUE(DecodePictureFromMemory(PICTURE_EXIT_PHOTO, photo.data(), photo.size()));
    QGuiApplication::clipboard()->setText(QStringLiteral("was the user had"));
    FreewareNotice = "Freeware\r";
    PutExitPhotoOnClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_FALSE(data->hasText());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(80, 60));
}

TEST(WholeProgram, StartsShowsTheMenuAndEndsInOrderWithExitCodeZero) {
    EXPECT_EXIT(
        {
            std::atexit(ExitWithFailureIfAnyCheckFailed);
            ReplacePauseForTesting(CheckSplashDuringPause);
            ScriptedUser user;
            AcceptStartUpNotices(user)
                .Then([] {
                    EXPECT_EQ(splashPauses, 1);
                    QWidget* background = FindWindowWidget(0);
                    ASSERT_NE(background, nullptr);
                    EXPECT_EQ(background->size(), QGuiApplication::primaryScreen()->geometry().size());
                    EXPECT_EQ(FindWindowWidget(1)->windowTitle(),
                              QString::fromUtf8("Hauptmenu Kellvarn für Nordrhein Westfalen"));
                    EXPECT_EQ(ControlFont(11).pixelSize(), 11);
                    EXPECT_FALSE(FindWindowWidget(1)->windowIcon().isNull()) << "every window shows the icon";
                })
                .Click(28)
                .AnswerMessageBox(MESSAGE_BOX_OK)
                .Then([] {
                    EXPECT_EQ(FindWindowWidget(1)->windowTitle(),
                              QString::fromUtf8("Angelgeräte zusammenstellen lernen"));
                })
                .Click(99)
                .Then([] { EXPECT_NE(FindControlWidget(96), nullptr) << "back in the menu"; })
                .Click(33)
                .Then([] {
                    EXPECT_EQ(FindWindowWidget(1)->windowTitle(),
                              QString::fromUtf8("Prüfung Angelgeräte zusammenstellen"));
                })
                .Click(99)
                .AnswerMessageBox(MESSAGE_BOX_OK)
                .Click(99)
                .AnswerMessageBox(MESSAGE_BOX_OK)
                .Then([] { EXPECT_NE(FindControlWidget(96), nullptr) << "back in the menu"; })
                .Click(13)
                .Then([] {
                    EXPECT_EQ(
                        FindWindowWidget(1)->windowTitle(),
                        QString::fromUtf8("Gewässerkunde und Fischhege - Fragen und Antworten anschauen"));
                    EXPECT_EQ(ControlText(11).toStdString(), QuestionBank[3][1][FIELD_QUESTION_TEXT]);
                })
                .Click(99)
                .Then([] { EXPECT_NE(FindControlWidget(96), nullptr) << "back in the menu"; })
                .Click(17)
                .Then([] {
                    EXPECT_EQ(FindWindowWidget(1)->windowTitle(), QString::fromUtf8("Artenkenntnis"));
                    EXPECT_NE(FindControlWidget(11), nullptr) << "the species picture";
                })
                .Click(99)
                .Then([] { EXPECT_NE(FindControlWidget(96), nullptr) << "back in the menu"; })
                .Click(97)
                .Then([] {
                    EXPECT_EQ(FindWindowWidget(1)->windowTitle(), QString::fromUtf8("Optionen und Links"));
                    EXPECT_EQ(FindWindowWidget(1)->size(), QSize(480, 600));
                })
                .Click(99)
                .Then([] { EXPECT_NE(FindControlWidget(96), nullptr) << "back in the menu"; })
                .Click(99);
            MainProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(WholeProgram, CloseBoxOfTheMenuEndsTheProgram) {
    EXPECT_EXIT(
        {
            std::atexit(ExitWithFailureIfAnyCheckFailed);
            ScriptedUser user;
            AcceptStartUpNotices(user).CloseWindow(1);
            MainProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(WholeProgram, WithoutSoundOutputItSaysSoAndEnds) {
    EXPECT_EXIT(
        {
            std::atexit(ExitWithFailureIfAnyCheckFailed);
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            ScriptedUser user;
            AcceptStartUpNotices(user)
                .Then([] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    EXPECT_EQ(box->windowTitle(), QStringLiteral("Fehler"));
                    EXPECT_EQ(box->text(),
                              QString::fromUtf8("DirectX 7 oder keine Soundkarte im System verfügbar"));
                    EXPECT_EQ(FindWindowWidget(1), nullptr) << "no screen before the sound output";
                })
                .AnswerMessageBox(MESSAGE_BOX_OK);
            MainProgram();
        },
        ::testing::ExitedWithCode(0), "");
}

QMessageBox* OpenBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QString ShownText(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// What a notice box shows: its caption, its text and its buttons' texts (sorted).
void CheckNoticeBox(const QString& caption, const std::string& text, const QStringList& buttons) {
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr) << "no message box is open";
    EXPECT_EQ(box->windowTitle(), caption);
    EXPECT_EQ(box->text(), ShownText(text));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    QStringList shown;
    for (QAbstractButton* button : box->buttons()) {
        shown << button->text();
    }
    shown.sort();
    EXPECT_EQ(shown, buttons);
}

// SDL's disk output creates this file when the sound output is opened.
std::string SoundOutputFile(const char* name) {
    return ::testing::TempDir() + name;
}

void SendSoundTo(const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

TEST(StartUpNotices, ShowTheThreeBoxesInOrderBeforeTheSoundThenTheMenu) {
    const std::string sound = SoundOutputFile("kellvarn-notices-accepted.raw");
    std::filesystem::remove(sound);
    EXPECT_EXIT(
        {
            std::atexit(ExitWithFailureIfAnyCheckFailed);
            SendSoundTo(sound);
            ScriptedUser user;
            user.Then([] {
                    CheckNoticeBox(QStringLiteral("Freewareinformation"), FreewareNotice + PublisherNotice,
                                   {QStringLiteral("OK")});
                    const QStringList lines = OpenBox()->text().split(QLatin1Char('\n'));
                    ASSERT_EQ(lines.size(), 8) << "three freeware lines, an empty line, four publisher lines";
                    for (int i = 0; i < lines.size(); ++i) {
                        EXPECT_EQ(lines[i].isEmpty(), i == 3) << "line " << i + 1;
                    }
                })
                .AnswerMessageBox(MESSAGE_BOX_OK)
                .Then([] {
                    CheckNoticeBox(QString::fromUtf8(TERMS_OF_USE_CAPTION), TermsOfUse,
                                   {QStringLiteral("Ja"), QStringLiteral("Nein")});
                    EXPECT_EQ(OpenBox()->standardButton(OpenBox()->defaultButton()), QMessageBox::No);
                })
                .AnswerMessageBox(MESSAGE_BOX_YES)
                .Then([&sound] {
                    CheckNoticeBox(QStringLiteral("Links zu anderen Internetseiten"), LinkDisclaimer,
                                   {QStringLiteral("OK")});
                    EXPECT_FALSE(std::filesystem::exists(sound)) << "no sound while the notices are open";
                    EXPECT_EQ(FindWindowWidget(1), nullptr);
                })
                .AnswerMessageBox(MESSAGE_BOX_OK)
                .Then([&sound] {
                    EXPECT_NE(FindControlWidget(99), nullptr) << "the menu follows";
                    EXPECT_TRUE(std::filesystem::exists(sound)) << "the sound output is open";
                })
                .CloseWindow(1);
            MainProgram();
        },
        ::testing::ExitedWithCode(0), "");
    std::filesystem::remove(sound);
}

TEST(StartUpNotices, EnterOnTheTermsOfUseEndsTheProgramAtOnce) {
    const std::string sound = SoundOutputFile("kellvarn-notices-declined.raw");
    std::filesystem::remove(sound);
    EXPECT_EXIT(
        {
            std::atexit(ExitWithFailureIfAnyCheckFailed);
            SendSoundTo(sound);
            QGuiApplication::clipboard()->setText(QStringLiteral("was the user had"));
            QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                             [] { ADD_FAILURE() << "the clipboard was changed"; });
            ScriptedUser user;
            // With the script run out, a third box would count as a failure.
            user.AnswerMessageBox(MESSAGE_BOX_OK)
                .Then([] { EXPECT_EQ(OpenBox()->windowTitle(), QString::fromUtf8(TERMS_OF_USE_CAPTION)); })
                .PressKey(Qt::Key_Return);
            MainProgram();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists(sound)) << "the sound output was opened";
}

} // namespace
