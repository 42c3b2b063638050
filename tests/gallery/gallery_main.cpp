// Not a test: writes pictures of the screens at the pages where their texts take the most room,
// so that a person can check that every text stands whole inside its control.
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy screen-gallery <output-directory>
#include "app/startup_steps.h"
#include "platform/platform_services.h"
#include "platform/toolkit_testing.h"
#include "tests/gallery/gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString outputDirectory;

} // namespace

void Save(const QString& name) {
    FindWindowWidget(1)->grab().save(outputDirectory + '/' + name + ".png");
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    outputDirectory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    StartPlatformServices();
    QDir().mkpath(outputDirectory);
    if (!PrepareScreens()) {
        return 1;
    }
    return RUN_ALL_TESTS();
}
