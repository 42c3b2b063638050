#pragma once

#include <QProxyStyle>

// The same look on every desktop, with drop-down lists that open below their box. The colours
// are the style's own, given as the application's base palette: a palette set on the application
// instead gives every new widget a palette of its own, and the style caches what it paints under
// each widget's palette anew.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};
