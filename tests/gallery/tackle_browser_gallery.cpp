// The tackle browser, every task page.
#include "content/content_layout.h"
#include "tackle/tackle_browser.h"
#include "tests/gallery/gallery.h"
#include "tests/support/scripted_user.h"

#include <gtest/gtest.h>

namespace {

constexpr int NEXT_TASK = 31;

TEST(ScreenGallery, TackleBrowserOnEveryTask) {
    ScriptedUser user;
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        const QString name = QStringLiteral("tackle-browser-task%1").arg(task, 2, 10, QLatin1Char('0'));
        user.Then([name] { Save(name); }).Click(NEXT_TASK);
    }
    user.Click(99);
    ShowTackleBrowser();
}

} // namespace
