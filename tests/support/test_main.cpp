// One QApplication for all tests of a binary, on the headless platform that CTest selects.
#include "platform/pause.h"
#include "platform/platform_services.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

void NoPause(int) {}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests run the whole program in a fresh process of their own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Layouts are in pixels for 96 dpi, and no text may depend on the machine's language.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StartPlatformServices();
    ReplacePauseForTesting(NoPause);
    const int result = RUN_ALL_TESTS();
    ShutDownLibraries();
    return result;
}
