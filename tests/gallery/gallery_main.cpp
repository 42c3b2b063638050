// Not a test: writes pictures of the screens at the pages where their texts take the most room,
// so that a person can check that every text stands whole inside its control.
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy screen-gallery <output-directory>
#include "app/startup_steps.h"
#include "platform/platform_services.h"
#include "platform/toolkit_testing.h"
#include "tests/gallery/gallery.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString outputDirectory;

} // namespace

void Save(const QString& name) {
    FindWindowWidget(1)->grab().save(outputDirectory + '/' + name + ".png");
}

void SaveWithDroppedList(const QString& name, int list) {
    QWidget* window = FindWindowWidget(1);
    // The dropped list is a window of its own, which a picture of the screen window leaves out.
    QWidget* dropped = qobject_cast<QComboBox*>(FindControlWidget(list))->view()->window();
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(window->mapFromGlobal(dropped->mapToGlobal(QPoint(0, 0))), dropped->grab());
    painter.end();
    picture.save(outputDirectory + '/' + name + ".png");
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
