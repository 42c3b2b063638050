#include "app/main_program.h"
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

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <cstdlib>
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
            user.Then([] {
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
                .Then([] { EXPECT_NE(FindControlWidget(99), nullptr) << "an unbuilt screen shows the menu"; })
                .Click(13)
                .Then([] {
                    EXPECT_EQ(
                        FindWindowWidget(1)->windowTitle(),
                        QString::fromUtf8("Gewässerkunde und Fischhege - Fragen und Antworten anschauen"));
                    EXPECT_EQ(ControlText(11).toStdString(), QuestionBank[3][1][FIELD_QUESTION_TEXT]);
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
            user.CloseWindow(1);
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
            user.Then([] {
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

} // namespace
