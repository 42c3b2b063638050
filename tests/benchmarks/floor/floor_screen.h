#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

// A screen's floor: the same window and widgets made with Qt alone, with the program's texts,
// fonts and pictures. Widgets that a screen makes once are made once. The widgets of the page are
// either made anew on every pass, the old ones deleted, or, as a program made with Qt alone shows
// a page, made once and given the next page's texts and pictures.
class FloorScreen {
public:
    enum class PagePass { MadeAnew, UpdatedInPlace };
    explicit FloorScreen(PagePass pass);
    virtual ~FloorScreen() = default;
    FloorScreen(const FloorScreen&) = delete;
    FloorScreen& operator=(const FloorScreen&) = delete;

    QWidget& window() { return window_; }
    // Shows the window with its first page, centred on the primary display as the screens are.
    void Show();
    // Shows the page of the current item.
    virtual void ShowPage() = 0;
    // The bottom row's buttons of the page on screen.
    QPushButton& previousButton() { return *previousButton_; }
    QPushButton& nextButton() { return *nextButton_; }

protected:
    template <typename Widget> Widget& AddLasting(const QRect& place) {
        auto* widget = new Widget(&window_);
        Place(*widget, place);
        return *widget;
    }
    // A label made once, wrapping its text at word boundaries as the screens' labels do.
    QLabel& AddLastingLabel(const QRect& place, const QString& text);
    // Starts a page pass; the page's widgets follow in the same order and kinds on every pass.
    void BeginPage();
    template <typename Widget> Widget& PageWidget(const QRect& place) {
        if (placed_ == page_.size()) {
            page_.push_back(std::make_unique<Widget>(&window_));
            ReportClicks(*page_.back());
        }
        QWidget& widget = *page_[placed_++];
        Place(widget, place);
        return static_cast<Widget&>(widget);
    }
    // A label of the page, wrapping its text as the lasting ones do.
    enum class Border { None, Sunken };
    QLabel& PageLabel(const QRect& place, const QString& text, Qt::Alignment alignment, Border border);
    // Gives a frame the sunken border of the screens' panels.
    static void SinkPanel(QFrame& panel);
    // A picture of the page at its own size.
    void PagePicture(QPoint topLeft, const QPixmap& picture);
    // Previous, next and the button that ends the page, at the places of the screens' bottom row.
    void AddBottomRow(const QString& previousText, const QString& nextText, const QString& leaveText);
    // Called once the click on a button of the page has been handled, as the screens act after their
    // wait.
    virtual void Clicked(QAbstractButton&) {}

private:
    static void Place(QWidget& widget, const QRect& place);
    void ReportClicks(QWidget& widget);

    QWidget window_;
    PagePass pass_;
    std::vector<std::unique_ptr<QWidget>> page_;
    std::size_t placed_ = 0;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
};

// A floor that pages through items 1 to count with its previous and next buttons, going round at
// the ends or stopping there.
class PagingFloorScreen : public FloorScreen {
public:
    enum class Ends { Wrap, Stop };
    PagingFloorScreen(PagePass pass, int first, int count, Ends ends);

protected:
    int item() const { return item_; }
    void Clicked(QAbstractButton& button) override;

private:
    int item_;
    int count_;
    Ends ends_;
};

// A push button whose text wraps over several lines, centred, as the question pages need.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
