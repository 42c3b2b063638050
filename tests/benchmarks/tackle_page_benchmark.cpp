// The heaviest page pass of the program: the tackle trainer's answer to one notification of a
// list. It reads the 15 choices, judges them, creates the 15 markers, the task label and the three
// buttons again. Beside it, the floor: the same Qt widgets made and destroyed bare, on a window
// that holds the same lists and labels. Each reports the median and the 99th percentile of its
// passes in milliseconds.
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/qt_handles.h"
#include "platform/toolkit.h"
#include "screen/screen_state.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_trainer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int SHOWN_TASK = 1;
constexpr int WINDOW_WIDTH = 800;
constexpr int WINDOW_HEIGHT = 600;
constexpr int SLOT_COUNT = 15;
constexpr int BUTTON_COUNT = 3;

// The passes' own durations, for the median and the 99th percentile.
class PassTimes {
public:
    template <typename Pass> void Time(Pass&& pass) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        times_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) {
        std::sort(times_.begin(), times_.end());
        state.counters["median_ms"] = times_[times_.size() / 2];
        state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    }

private:
    std::vector<double> times_;
};

void TrainerPass(benchmark::State& state, bool drawn) {
    BuildTackleAssemblyScreen("Angelgeräte zusammenstellen lernen");
    CurrentItem = SHOWN_TASK;
    CreateTackleTrainerPage();
    QCoreApplication::processEvents();
    PassTimes times;
    for (auto _ : state) {
        times.Time([drawn] {
            JudgeTackleSlots(CurrentItem);
            CreateTackleTrainerPage();
            if (drawn) {
                QCoreApplication::processEvents();
            }
        });
    }
    times.Report(state);
    CloseTopLevelWindow(1);
}

// The trainer's window made with Qt alone: the lists and labels that stay, then the controls that
// every pass makes again.
class BareTrainerWindow {
public:
    BareTrainerWindow() {
        window_.setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            auto* list = new QComboBox(&window_);
            list->addItems({"", "Schrotbleie auf Hauptschnur", "entfällt"});
            list->setGeometry(105, 130 + 40 * slot, 300, 22);
            lists_[static_cast<std::size_t>(slot)] = list;
            auto* label = new QLabel(QStringLiteral("Rute:.............."), &window_);
            label->setGeometry(40, 135 + 40 * slot, 70, 30);
        }
        window_.show();
    }
    ~BareTrainerWindow() { window_.close(); }
    BareTrainerWindow(const BareTrainerWindow&) = delete;
    BareTrainerWindow& operator=(const BareTrainerWindow&) = delete;

    void Pass() {
        int chosen = 0;
        for (QComboBox* list : lists_) {
            chosen += list->currentIndex();
        }
        benchmark::DoNotOptimize(chosen);
        for (std::size_t slot = 0; slot < markers_.size(); ++slot) {
            markers_[slot].reset(new QLabel(&window_));
            markers_[slot]->setPixmap(marker_);
            markers_[slot]->setGeometry(405, 130 + 40 * static_cast<int>(slot), 20, 20);
            markers_[slot]->show();
        }
        task_.reset(new QLabel(task_text_, &window_));
        task_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        task_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        task_->setWordWrap(true);
        task_->setGeometry(40, 40, 720, 60);
        task_->setFont(QtFontOf(GetFontHandle(FONT_12)));
        task_->show();
        for (std::size_t button = 0; button < buttons_.size(); ++button) {
            buttons_[button].reset(new QPushButton(QStringLiteral("Nächste Angel ==>"), &window_));
            buttons_[button]->setGeometry(40 + 260 * static_cast<int>(button), 520, 200, 40);
            buttons_[button]->show();
        }
    }

private:
    QWidget window_;
    std::array<QComboBox*, SLOT_COUNT> lists_{};
    std::array<std::unique_ptr<QLabel>, SLOT_COUNT> markers_;
    std::unique_ptr<QLabel> task_;
    std::array<std::unique_ptr<QPushButton>, BUTTON_COUNT> buttons_;
    QPixmap marker_ = PixmapOf(GetPictureHandle(PICTURE_WRONG_SLOT_MARK));
    QString task_text_ =
        QStringLiteral("Aufgabe: Stellen Sie eine Angelrute zum Fang von Karpfen und das weitere "
                       "notwendige Zubehör waidgerecht zusammen.");
};

void BarePass(benchmark::State& state, bool drawn) {
    BareTrainerWindow window;
    window.Pass();
    QCoreApplication::processEvents();
    PassTimes times;
    for (auto _ : state) {
        times.Time([&window, drawn] {
            window.Pass();
            if (drawn) {
                QCoreApplication::processEvents();
            }
        });
    }
    times.Report(state);
}

void TackleTrainerPagePass(benchmark::State& state) {
    TrainerPass(state, false);
}
BENCHMARK(TackleTrainerPagePass)->Unit(benchmark::kMicrosecond);

void TackleTrainerPagePassDrawn(benchmark::State& state) {
    TrainerPass(state, true);
}
BENCHMARK(TackleTrainerPagePassDrawn)->Unit(benchmark::kMicrosecond);

void BareQtTrainerPagePass(benchmark::State& state) {
    BarePass(state, false);
}
BENCHMARK(BareQtTrainerPagePass)->Unit(benchmark::kMicrosecond);

void BareQtTrainerPagePassDrawn(benchmark::State& state) {
    BarePass(state, true);
}
BENCHMARK(BareQtTrainerPagePassDrawn)->Unit(benchmark::kMicrosecond);

} // namespace
