#pragma once

// Internal to the toolkit: the widgets behind its windows and controls.
#include "platform/handles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <optional>

// A numbered top-level window. The close box only reports; the program closes the window.
class PlatformWindow final : public QWidget {
public:
    explicit PlatformWindow(int number);
    int number() const { return number_; }
    // The activation of a newly opened window is reported at once; the window system's own
    // report of the same activation, whenever it comes, is then not reported twice.
    void expectActivation() { activationReported_ = true; }
    void noteUserInput() { activationReported_ = false; }

protected:
    bool event(QEvent* event) override;

private:
    int number_;
    bool activationReported_ = false;
};

// A push button whose text wraps over as many lines as it needs, centred.
class MultiLineButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Which picture a control shows, so that showing it again costs no repaint.
class ShownPicture {
public:
    // True when the picture differs from the one shown, which it then becomes.
    bool changesTo(PictureHandle picture);

private:
    std::optional<qint64> key_;
};

// A push button without text that shows a picture centred, clipped to its face.
class PictureButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;
    const QPixmap& picture() const { return picture_; }
    void showPicture(PictureHandle picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    ShownPicture shown_;
};

// Static text wrapped at word boundaries, left-aligned or centred. In edit layout a last line
// that does not fit entirely is left out instead of being cut.
class TextLabel final : public QFrame {
public:
    using QFrame::QFrame;
    QString text() const { return text_; }
    void setText(const QString& text, bool centred, bool editLayout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool centred_ = false;
    bool editLayout_ = false;
};

// A group box as the classic desktop draws it: an etched border whose top line the title
// interrupts, with nothing filled in.
class GroupFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture at its own size; every click of either mouse button is the control's event.
class PictureControl final : public QLabel {
public:
    PictureControl(int number, QWidget* parent);
    void showPicture(PictureHandle picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int number_;
    ShownPicture shown_;
};

// A drop-down list that reports every notification: focus, popup shown and hidden, selection.
// Dropped, its list is as tall as asked when its entries need that much.
class DropDownList final : public QComboBox {
public:
    DropDownList(int number, int droppedHeight, QWidget* parent);
    void showPopup() override;
    void hidePopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int number_;
    int droppedHeight_ = 0;
};
