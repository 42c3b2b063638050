#include "tests/support/random_user.h"

#include "app/screen_dispatcher.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "platform/toolkit_testing.h"
#include "screen/screen_codes.h"
#include "tests/support/scripted_user.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <iterator>

const std::vector<int> ALL_SCREEN_CODES{SCREEN_QUESTION_BROWSER_BASE + 1,
                                        SCREEN_QUESTION_BROWSER_BASE + 2,
                                        SCREEN_QUESTION_BROWSER_BASE + 3,
                                        SCREEN_QUESTION_BROWSER_BASE + 4,
                                        SCREEN_QUESTION_BROWSER_BASE + 5,
                                        SCREEN_QUESTION_BROWSER_BASE + 6,
                                        SCREEN_QUESTION_TRAINER_BASE + 1,
                                        SCREEN_QUESTION_TRAINER_BASE + 2,
                                        SCREEN_QUESTION_TRAINER_BASE + 3,
                                        SCREEN_QUESTION_TRAINER_BASE + 4,
                                        SCREEN_QUESTION_TRAINER_BASE + 5,
                                        SCREEN_QUESTION_TRAINER_BASE + 6,
                                        SCREEN_SPECIES_BROWSER,
                                        SCREEN_SPECIES_TRAINER,
                                        SCREEN_SPECIES_EXAM,
                                        SCREEN_TACKLE_BROWSER,
                                        SCREEN_TACKLE_TRAINER,
                                        SCREEN_TACKLE_EXAM,
                                        SCREEN_THEORY_EXAM,
                                        SCREEN_RETAILER_PAGE,
                                        SCREEN_OPTIONS,
                                        SCREEN_MAIN_MENU,
                                        0,
                                        -5};
namespace {

const Qt::Key KEYS[] = {Qt::Key_Tab,    Qt::Key_Space, Qt::Key_Return,
                        Qt::Key_Escape, Qt::Key_Left,  Qt::Key_Down};

} // namespace

void RandomAction(std::mt19937& random) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        return;
    }
    std::vector<int> controls;
    for (int number = 1; number <= 99; ++number) {
        if (FindControlWidget(number) != nullptr) {
            controls.push_back(number);
        }
    }
    const int choice = std::uniform_int_distribution<int>(0, 9)(random);
    if (choice < 6 && !controls.empty()) {
        const int control =
            controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)];
        ClickWidget(FindControlWidget(control), choice == 0 ? Qt::RightButton : Qt::LeftButton, choice == 1);
    } else if (choice < 8 &&
               (QApplication::focusWidget() != nullptr || QApplication::activeWindow() != nullptr)) {
        const Qt::Key key = KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(KEYS) - 1)(random)];
        PressKey(key, choice == 7 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (choice == 8 && FindWindowWidget(1) != nullptr) {
        ClickWidgetAt(FindWindowWidget(1), QPoint(std::uniform_int_distribution<int>(0, 799)(random),
                                                  std::uniform_int_distribution<int>(0, 599)(random)));
    } else {
        ClickWidget(FindControlWidget(0));
    }
}

void OpenBackgroundWindowForTesting() {
    OpenTopLevelWindow(0, 0, 0, 800, 800, WINDOW_BORDERLESS, "Hintergrund");
    SetControlParentWindow(GetWindowHandle(0));
    CreatePictureControl(0, 0, 0, 800, 800, GetPictureHandle(PICTURE_BACKGROUND));
}

int VisitScreenWithRandomInput(int code, std::mt19937& random, int actions) {
    int taken = 0;
    {
        ScriptedUser user;
        for (int action = 0; action < actions; ++action) {
            user.Then([&random, &taken] {
                ++taken;
                RandomAction(random);
            });
        }
        user.ThenLeave();
        RunScreen(SelectScreen(static_cast<std::int8_t>(code)));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return taken;
}
