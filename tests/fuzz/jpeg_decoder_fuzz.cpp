// Any bytes given as a picture, the way the program handles one: decoded into a picture slot,
// turned into what a picture control shows, stretched over the display and shown again. They are
// decoded or refused, never crash or read beyond them.
#include "platform/pictures.h"
#include "platform/qt_handles.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int FUZZED_SLOT = 1;
constexpr int DISPLAY_WIDTH = 1024;
constexpr int DISPLAY_HEIGHT = 768;

// A pixmap needs a window system; the offscreen one opens no window.
void StartOffscreenApplicationOnce() {
    static char name[] = "kellvarn_jpeg_decoder_fuzzer";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {name, platformOption, platform, nullptr};
    static int argumentCount = 3;
    if (qGuiApp == nullptr) {
        new QGuiApplication(argumentCount, arguments);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartOffscreenApplicationOnce();
    if (DecodePictureFromMemory(FUZZED_SLOT, data, size)) {
        static_cast<void>(PixmapOf(GetPictureHandle(FUZZED_SLOT)));
        ScalePicture(FUZZED_SLOT, DISPLAY_WIDTH, DISPLAY_HEIGHT);
        static_cast<void>(PixmapOf(GetPictureHandle(FUZZED_SLOT)));
    }
    ReleasePictures();
    return 0;
}
