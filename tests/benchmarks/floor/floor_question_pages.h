#pragma once

#include "content/content_tables.h"
#include "tests/benchmarks/floor/floor_screen.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>

// A question page's floor: the question and its three answers as wrapping buttons.
class QuestionFloorScreen : public PagingFloorScreen {
protected:
    using PagingFloorScreen::PagingFloorScreen;
    // The question at the origin, its answers below it, each in the answers' font.
    void AddQuestion(QPoint origin, const QuestionRow& question, const QFont& questionFont);
};

// The question trainer's floor for one subject area: every pass shows the question, its answers
// and the three buttons of the bottom row. Paging goes round.
class FloorQuestionTrainer final : public QuestionFloorScreen {
public:
    FloorQuestionTrainer(PagePass pass, int area, int first);
    void ShowPage() override;

private:
    int area_;
};

// The theory examination's floor over the paper drawn last: besides the question and its
// answers, every pass shows the question's number, its answered mark and the three chosen-answer
// marks. Paging stops at the first and the last question.
class FloorExamQuestions final : public QuestionFloorScreen {
public:
    explicit FloorExamQuestions(PagePass pass);
    void ShowPage() override;

private:
    QPixmap answeredTick_;
    QPixmap unansweredCross_;
    QPixmap chosenArrow_;
    QPixmap blank_;
};
