#include "app/startup_notice_texts.h"
#include "app/startup_notices.h"
#include "platform/message_boxes.h"
#include "tests/support/scripted_user.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

// The texts are written to a length, not to an exact count: within a tenth of it either way fits.
constexpr double LENGTH_TOLERANCE = 0.1;
constexpr int CAPTION_LENGTH = 62;
// The first four pieces of the terms of use make up their opening paragraph, and each of them
// stresses a phrase in capitals; the piece that follows the paragraph does not.
constexpr int CAPITALISED_PIECE_COUNT = 4;
constexpr int WORDS_IN_A_CAPITALISED_PHRASE = 3;

int Characters(std::string_view text) {
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
}

bool IsAbout(int length, int expected) {
    return length >= expected * (1 - LENGTH_TOLERANCE) && length <= expected * (1 + LENGTH_TOLERANCE);
}

std::vector<std::string> Repeated(int count, const std::string& ending) {
    return std::vector<std::string>(static_cast<std::size_t>(count), ending);
}

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct PieceEndings {
    const char* text;
    std::span<const std::string_view> pieces;
    std::vector<std::string> endings;
};

TEST(StartupNoticeTexts, EachPieceEndsWithItsBlankOrLineBreaksAndHasNoOther) {
    const PieceEndings cases[] = {
        {"freeware notice", FREEWARE_NOTICE_PIECES, Repeated(2, "\r") + Repeated(1, "\r\r")},
        {"terms of use", TERMS_OF_USE_PIECES, Repeated(3, " ") + Repeated(11, "\r")},
        {"link disclaimer", LINK_DISCLAIMER_PIECES, Repeated(10, "\r") + Repeated(1, "")},
    };
    for (const PieceEndings& text : cases) {
        SCOPED_TRACE(text.text);
        ASSERT_EQ(text.pieces.size(), text.endings.size());
        for (std::size_t i = 0; i < text.pieces.size(); ++i) {
            const std::string piece(text.pieces[i]);
            const std::string& ending = text.endings[i];
            EXPECT_TRUE(piece.ends_with(ending)) << "piece " << i + 1;
            const std::string body = piece.substr(0, piece.size() - ending.size());
            EXPECT_FALSE(body.empty() || body.ends_with(' ') || body.ends_with('\r')) << "piece " << i + 1;
            EXPECT_EQ(body.find_first_of("\r\n"), std::string::npos) << "piece " << i + 1;
        }
    }
}

struct TextShape {
    const char* text;
    const std::string* joined;
    int lines;
    bool endsWithLineBreak;
    int length;
    // 0 where the text has no such bound.
    int firstLine;
    int longestLine;
};

TEST(StartupNoticeTexts, JoinedTextsHaveTheirLinesAndLengths) {
    MakePublisherNotice();
    BuildLegalTexts();
    const TextShape cases[] = {
        {"publisher notice", &PublisherNotice, 4, false, 70, 0, 0},
        {"terms of use", &TermsOfUse, 11, true, 1550, 445, 0},
        {"link disclaimer", &LinkDisclaimer, 11, false, 970, 0, 103},
    };
    for (const TextShape& shape : cases) {
        SCOPED_TRACE(shape.text);
        const QString text = QString::fromStdString(*shape.joined);
        EXPECT_EQ(text.toStdString(), *shape.joined) << "valid UTF-8";
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
        EXPECT_TRUE(IsAbout(Characters(*shape.joined), shape.length)) << Characters(*shape.joined);
        QStringList lines = text.split(QLatin1Char('\r'));
        EXPECT_EQ(lines.back().isEmpty(), shape.endsWithLineBreak);
        if (shape.endsWithLineBreak) {
            lines.removeLast();
        }
        ASSERT_EQ(lines.size(), shape.lines);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.isEmpty());
            if (shape.longestLine > 0) {
                EXPECT_LE(line.size(), shape.longestLine) << line.toStdString();
            }
        }
        if (shape.firstLine > 0) {
            EXPECT_TRUE(IsAbout(static_cast<int>(lines.front().size()), shape.firstLine))
                << lines.front().size();
        }
    }
}

bool HasCapitalisedPhrase(std::string_view piece) {
    int capitalisedWords = 0;
    for (const QString& word : QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()))
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool capitalised = word.size() > 1 && word == word.toUpper() && word != word.toLower();
        capitalisedWords = capitalised ? capitalisedWords + 1 : 0;
        if (capitalisedWords == WORDS_IN_A_CAPITALISED_PHRASE) {
            return true;
        }
    }
    return false;
}

TEST(StartupNoticeTexts, FirstParagraphOfTheTermsIsPartlyInCapitals) {
    for (int i = 0; i < CAPITALISED_PIECE_COUNT; ++i) {
        EXPECT_TRUE(HasCapitalisedPhrase(TERMS_OF_USE_PIECES[static_cast<std::size_t>(i)]))
            << "piece " << i + 1;
    }
    EXPECT_FALSE(HasCapitalisedPhrase(TERMS_OF_USE_PIECES[CAPITALISED_PIECE_COUNT]));
}

// A blanket exclusion of liability is void in standard terms: the law keeps liability for intent,
// gross negligence and harm to life, body or health.
TEST(StartupNoticeTexts, TextsNameTheButtonsTheJudgmentTheLimitsOfLiabilityAndAPlaceholderAddress) {
    const struct {
        std::string_view text;
        const char* mention;
    } cases[] = {
        {TERMS_OF_USE_PIECES[12], "„Ja“"},
        {TERMS_OF_USE_PIECES[13], "„Nein“"},
        {TERMS_OF_USE_PIECES[10], "soweit das Gesetz"},
        {TERMS_OF_USE_PIECES[10], "Vorsatz"},
        {TERMS_OF_USE_PIECES[10], "grober Fahrlässigkeit"},
        {TERMS_OF_USE_PIECES[10], "Leben, Körper oder Gesundheit"},
        {LINK_DISCLAIMER_PIECES[0], "12. Mai 1998"},
        {LINK_DISCLAIMER_PIECES[0], "312 O 85/98"},
        {PUBLISHER_NOTICE_TEXT, "\r12345 Musterstadt"},
    };
    for (const auto& text : cases) {
        EXPECT_NE(text.text.find(text.mention), std::string_view::npos) << text.mention;
    }
}

int StoredLines(const std::string& text) {
    return static_cast<int>(QString::fromStdString(text).split(QLatin1Char('\r'), Qt::SkipEmptyParts).size());
}

// The lines that the open message box's text label lays out at the width the box gives it.
int LaidOutLinesOfOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_NE(box, nullptr) << "no message box is open";
    const auto* label = box == nullptr ? nullptr : box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return 0;
    }
    EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
    const QFontMetrics metrics(label->font());
    return (label->heightForWidth(label->width()) + metrics.leading()) / metrics.lineSpacing();
}

TEST(StartupNotices, DisclaimerKeepsItsStoredLinesAndTheTermsParagraphWraps) {
    ScriptedUser user;
    user.AnswerMessageBox(MESSAGE_BOX_OK)
        .Then([] { EXPECT_GT(LaidOutLinesOfOpenBox(), StoredLines(TermsOfUse)); })
        .AnswerMessageBox(MESSAGE_BOX_YES)
        .Then([] { EXPECT_EQ(LaidOutLinesOfOpenBox(), StoredLines(LinkDisclaimer)); })
        .AnswerMessageBox(MESSAGE_BOX_OK);
    MakePublisherNotice();
    EXPECT_TRUE(ShowLegalNotice(JoinFreewareNotice()));
}

TEST(StartupNoticeTexts, TermsOfUseCaptionHasItsLength) {
    EXPECT_EQ(Characters(TERMS_OF_USE_CAPTION), CAPTION_LENGTH);
}

} // namespace
