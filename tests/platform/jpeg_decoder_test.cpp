#include "platform/pictures.h"
#include "platform/qt_handles.h"
#include "tests/support/unusual_jpegs.h"
#include "tools/jpeg_writer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int SLOT = 50;

QImage Fixture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, QColor(230, 40, 30));
    return image;
}

bool Decode(int slot, const std::vector<std::uint8_t>& bytes) {
    return DecodePictureFromMemory(slot, bytes.data(), bytes.size());
}

QColor PixelOf(PictureHandle picture, int x, int y) {
    return picture->image.pixelColor(x, y);
}

struct KindCase {
    JpegKind kind;
    const char* name;
};

class JpegKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(JpegKinds, DecodeToTheirSizeAndColours) {
    ASSERT_TRUE(Decode(SLOT, EncodeJpeg(Fixture(37, 23), GetParam().kind, 95)));
    PictureHandle picture = GetPictureHandle(SLOT);
    EXPECT_EQ(GetPictureWidth(picture), 37);
    EXPECT_EQ(GetPictureHeight(picture), 23);
    EXPECT_NEAR(PixelOf(picture, 2, 10).red(), 230, 12);
    EXPECT_NEAR(PixelOf(picture, 34, 10).blue(), 200, 12);
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegKinds,
                         ::testing::Values(KindCase{JpegKind::Baseline, "Baseline"},
                                           KindCase{JpegKind::Progressive, "Progressive"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<BadCase> BadPictures() {
    const std::vector<std::uint8_t> good = EncodeJpeg(Fixture(64, 48), JpegKind::Progressive, 90);
    std::vector<std::uint8_t> flipped = good;
    for (std::size_t i = flipped.size() / 3; i < flipped.size() - 2; i += 7) {
        flipped[i] ^= 0x5a;
    }
    return {
        {"Empty", {}},
        {"Garbage", std::vector<std::uint8_t>(500, 0x42)},
        {"HeaderOnly", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"TruncatedHalf",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"CorruptedScans", flipped},
        // Larger than any built-in picture: refused from the header, before any memory is set aside.
        {"WiderThanAnyBuiltIn", EncodeJpeg(Fixture(4097, 1), JpegKind::Baseline, 90)},
        {"TallerThanAnyBuiltIn", EncodeJpeg(Fixture(1, 4097), JpegKind::Progressive, 90)},
    };
}

class BadPicture : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPicture, LeavesTheSlotAsItWas) {
    ASSERT_TRUE(Decode(SLOT, EncodeJpeg(Fixture(10, 8), JpegKind::Baseline, 90)));
    PictureHandle before = GetPictureHandle(SLOT);
    EXPECT_FALSE(Decode(SLOT, GetParam().bytes));
    EXPECT_EQ(GetPictureHandle(SLOT), before);
    EXPECT_EQ(GetPictureWidth(GetPictureHandle(SLOT)), 10);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadPicture, ::testing::ValuesIn(BadPictures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Streams that no built-in picture is: the decoder either takes one and shows what another reader
// (Qt's own) sees in it, or refuses it like a damaged one.
class UnusualPicture : public ::testing::TestWithParam<UnusualJpeg> {};

TEST_P(UnusualPicture, IsDecodedAsAnotherReaderSeesItOrRefused) {
    ASSERT_TRUE(Decode(SLOT, EncodeJpeg(Fixture(10, 8), JpegKind::Baseline, 90)));
    PictureHandle before = GetPictureHandle(SLOT);
    ASSERT_EQ(Decode(SLOT, GetParam().bytes), GetParam().decodes);
    if (!GetParam().decodes) {
        EXPECT_EQ(GetPictureHandle(SLOT), before);
        EXPECT_EQ(GetPictureWidth(GetPictureHandle(SLOT)), 10);
        return;
    }
    const QImage seen =
        QImage::fromData(GetParam().bytes.data(), static_cast<int>(GetParam().bytes.size()), "JPEG")
            .convertToFormat(QImage::Format_RGB888);
    const QImage& decoded = GetPictureHandle(SLOT)->image;
    ASSERT_EQ(decoded.size(), seen.size());
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const QColor ours = decoded.pixelColor(x, y);
            const QColor theirs = seen.pixelColor(x, y);
            ASSERT_NEAR(ours.red(), theirs.red(), 3) << x << "," << y;
            ASSERT_NEAR(ours.green(), theirs.green(), 3) << x << "," << y;
            ASSERT_NEAR(ours.blue(), theirs.blue(), 3) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnusualPicture, ::testing::ValuesIn(UnusualJpegs()),
                         [](const auto& info) { return info.param.name; });

TEST(Pictures, EmptySlotHasNoHandleAndStaysEmpty) {
    EXPECT_EQ(GetPictureHandle(51), nullptr);
    EXPECT_FALSE(Decode(51, std::vector<std::uint8_t>(100, 0)));
    EXPECT_EQ(GetPictureHandle(51), nullptr);
    ScalePicture(51, 10, 10);
    EXPECT_EQ(GetPictureHandle(51), nullptr);
}

TEST(Pictures, ScalingStretchesInPlaceAndKeepsTheHandle) {
    ASSERT_TRUE(Decode(SLOT, EncodeJpeg(Fixture(40, 20), JpegKind::Baseline, 95)));
    PictureHandle picture = GetPictureHandle(SLOT);
    ScalePicture(SLOT, 100, 100);
    EXPECT_EQ(GetPictureHandle(SLOT), picture);
    EXPECT_EQ(GetPictureWidth(picture), 100);
    EXPECT_EQ(GetPictureHeight(picture), 100);
    // Stretched without keeping the aspect ratio: the left half is still red.
    EXPECT_NEAR(PixelOf(picture, 10, 50).red(), 230, 20);
    EXPECT_NEAR(PixelOf(picture, 90, 50).blue(), 200, 20);
}

} // namespace
